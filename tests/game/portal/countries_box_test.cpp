// The language chooser: its two columns in table order, which way the list
// opens, a choice that changes every translated text, logo and the context
// menu at once and survives a restart, and the portals that hide it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/display/CountriesBox.h"
#include "game/display/Logo.h"
#include "game/display/TranText.h"
#include "game/localization/Dispatcher.h"
#include "tests/game/portal/PiecesHarness.h"

namespace portal_test {
namespace {

using mirel::CountriesBox;
using mirel::CountryInfo;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class ChooserTest : public PiecesTest {
protected:
    std::shared_ptr<CountriesBox> chooserAt(double x, double y) {
        return place<CountriesBox>("Art_CountriesBox", x, y);
    }
    // The codes of the placed entries shown in one column, top to bottom.
    static std::vector<std::string> column(const CountriesBox& box, double x) {
        std::vector<std::pair<double, std::string>> cells;
        for (const auto& child : box.popList()->children())
            if (child->visible() && child->name().starts_with("l_") && child->x() == x)
                cells.emplace_back(child->y(), child->name().substr(2));
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> codes;
        for (const auto& cell : cells) codes.push_back(cell.second);
        return codes;
    }
    static double cellWidth(const CountriesBox& box) { return box.popList()->childByName("_blank")->width(); }
};

TEST_F(ChooserTest, OnTheGirlPortalItListsTwoColumnsInTableOrder) {
    setUpPortal();
    const auto box = chooserAt(300, 0);
    EXPECT_THAT(column(*box, 0), ElementsAre("arg", "br", "es", "id", "it", "pl", "ru", "en_uk", "cl", "ve", "ua"));
    EXPECT_THAT(column(*box, cellWidth(*box) - 1),
                ElementsAre("mx", "de", "fr", "in", "nl", "pt", "se", "en_us", "co", "pe", "tr"));
    EXPECT_FALSE(box->popList()->childByName("_blank")->visible());  // 22: no empty cell
    EXPECT_FALSE(box->popList()->visible());
}

TEST_F(ChooserTest, OnTheTeenPortalOneRowAndTheBlankCell) {
    setUpPortal("teen");
    const auto box = chooserAt(300, 0);
    EXPECT_THAT(column(*box, 0), ElementsAre("en_us"));
    const auto blank = box->popList()->childByName("_blank");
    EXPECT_TRUE(blank->visible());
    EXPECT_EQ(blank->x(), cellWidth(*box) - 1);
    EXPECT_EQ(blank->y(), box->popList()->childByName("l_en_us")->y());
    int shown = 0;
    for (const auto& child : box->popList()->children()) shown += child->visible() && child->name().starts_with("l_");
    EXPECT_EQ(shown, 1);
}

TEST_F(ChooserTest, ItOpensUpwardInTheLowerHalfOrAsAsked) {
    setUpPortal();
    struct Case {
        double y;
        int requested;
        bool upward;
    };
    for (const auto& c : {Case{241, 0, true}, Case{240, 0, false}, Case{0, 0, false}, Case{0, 1, true},
                          Case{300, -1, false}, Case{300, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.y) + " asked " + std::to_string(c.requested));
        const auto box = rt::make<CountriesBox>();
        box->setMenuDirection(c.requested);
        box->setPosition(200, c.y);
        gameMc_->addChild(box);
        EXPECT_EQ(box->opensUpward(), c.upward);
        const auto select = box->boxArt()->childByName("selectbox");
        const double row = box->popList()->childByName("_blank")->height() - 1;
        const auto& list = *box->popList();
        // Rows are drawn from list y − one row: a downward list's first row begins at
        // the box's bottom; an upward list's last (11th) row ends at the box's top.
        if (c.upward) EXPECT_DOUBLE_EQ(list.y() - row + 11 * row, select->y());
        else EXPECT_DOUBLE_EQ(list.y() - row, select->y() + select->height());
        gameMc_->removeChild(box);
    }
}

TEST_F(ChooserTest, AChoiceChangesEveryTextLogoAndTheContextMenuAtOnceAndSurvivesARestart) {
    setUpPortal();
    CountryInfo::Instance().setCountry("arg");
    const auto text = place<mirel::TranText>("Test_TranText");
    const auto logo = place<mirel::Logo>("Portal_Logo", 20, 420);
    const auto box = chooserAt(300, 0);
    const std::string spanish = CountryInfo::Instance().domain();
    EXPECT_EQ(box->boxArt()->childByNameAs<rt::Clip>("flag")->currentLabel(), "arg");

    // The pointer on the box opens the list; a click on Spain picks it.
    player_->moveTo(box->localToGlobal({20, 12}));
    ASSERT_TRUE(box->popList()->visible());
    const auto spain = box->popList()->childByNameAs<rt::Clip>("l_es");
    player_->moveTo(spain->localToGlobal({20, 10}));
    EXPECT_EQ(spain->currentFrame(), 2);  // the entry under the pointer
    player_->clickAt(spain->localToGlobal({20, 10}));
    EXPECT_EQ(CountryInfo::Instance().country(), "es");
    EXPECT_EQ(text->currentFrame(), 6);
    EXPECT_EQ(logo->logoClip()->currentLabel(), spanish);  // Spain shares the host
    EXPECT_FALSE(box->popList()->visible());
    EXPECT_EQ(box->boxArt()->childByNameAs<rt::Clip>("flag")->currentLabel(), "es");
    EXPECT_EQ(box->boxArt()->childByNameAs<rt::Clip>("countryName")->currentLabel(), "es");

    // Germany: another host.
    player_->moveTo(box->localToGlobal({20, 12}));
    const auto germany = box->popList()->childByNameAs<rt::Clip>("l_de");
    player_->clickAt(germany->localToGlobal({20, 10}));
    const std::string german = CountryInfo::Instance().domain();
    EXPECT_NE(german, spanish);
    EXPECT_EQ(text->currentFrame(), 5);
    EXPECT_EQ(logo->logoClip()->currentLabel(), german);
    EXPECT_EQ(menuCaptions().at(0), "MoreGame: " + german);

    // The choice is on disk: a new run starts in German.
    restart();
    rt::clearLog();
    setUpPortal();
    EXPECT_EQ(CountryInfo::Instance().country(), "de");
    EXPECT_THAT(rt::logLines(), ElementsAre("CountryCookie = de"));
}

TEST_F(ChooserTest, TheBlankCellChangesNothingAndLeavingClosesTheList) {
    setUpPortal("teen");
    const auto box = chooserAt(300, 0);
    const auto heard = rt::make<Announcements>();
    player_->moveTo(box->localToGlobal({20, 12}));
    const auto blank = box->popList()->childByName("_blank");
    player_->clickAt(blank->localToGlobal({20, 10}));
    EXPECT_TRUE(box->popList()->visible());
    EXPECT_EQ(CountryInfo::Instance().country(), "en_us");
    EXPECT_FALSE(mirel::CountryCookie::Instance().country());
    player_->moveTo({20, 460});
    EXPECT_FALSE(box->popList()->visible());
    EXPECT_TRUE(heard->of().empty());
}

TEST_F(ChooserTest, ItSetsItselfUpOnItsFirstArrivalOnly) {
    setUpPortal();
    const auto heard = rt::make<Announcements>();
    const auto box = rt::make<CountriesBox>();
    box->setReInitWhenAddToStage(true);
    gameMc_->addChild(box);
    gameMc_->removeChild(box);
    gameMc_->addChild(box);
    EXPECT_THAT(heard->of(box.get()),
                ElementsAre("BINDING_DISPLAY_INIT CountriesBox", "BINDING_DISPLAY_ADDED_TO_STAGE CountriesBox",
                            "BINDING_DISPLAY_REMOVE_TO_STAGE CountriesBox", "BINDING_DISPLAY_DEL_EVENT CountriesBox"));
    player_->moveTo(box->localToGlobal({20, 12}));
    EXPECT_FALSE(box->popList()->visible());  // inert
}

TEST_F(ChooserTest, ThePartnerAndChinaPortalsHideItAndTheChineseVersionChoosesChina) {
    for (const std::string portal : {"plinx", "china"}) {
        SCOPED_TRACE(portal);
        setUpPortal(portal);
        const auto heard = rt::make<Announcements>();
        rt::clearLog();
        const auto box = chooserAt(300, 0);
        EXPECT_FALSE(box->visible());
        EXPECT_THAT(heard->of(box.get()), ::testing::Contains("BINDING_DISPLAY_ADDED_TO_STAGE CountriesBox"));
        // This build's art has no China frames: logged, and the frames stay.
        if (portal == "china") {
            EXPECT_THAT(rt::logLines(),
                        ::testing::IsSupersetOf({"|error|the chooser's flag has no frame labelled cn",
                                                 "|error|the chooser's country name has no frame labelled cn"}));
        }
        restart();
    }
    // The Chinese version on a portal without "cn": stored "cn", the portal's first row.
    setUpPortal();
    mirel::GameInfo::cnversion = true;
    const auto box = chooserAt(300, 0);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(mirel::CountryCookie::Instance().country(), "cn");
    EXPECT_EQ(CountryInfo::Instance().country(), "arg");
}

}  // namespace
}  // namespace portal_test
