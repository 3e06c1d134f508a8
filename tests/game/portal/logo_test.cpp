// The publisher logo: the fit of its picture into the 200 x 50 box at the art's
// limits and alignments, the transparent hit area that opens the more-games
// link, the host frame that follows the language, and a host without a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameClasses.h"
#include "game/Root.h"
#include "game/display/Logo.h"
#include "game/localization/CountriesData.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/Linker.h"
#include "tests/game/portal/PiecesHarness.h"

namespace portal_test {
namespace {

using mirel::CountryInfo;
using mirel::Logo;
using ::testing::ElementsAre;

TEST_F(PiecesTest, TheLogoFitsItsPictureIntoItsBox) {
    setUpPortal();
    CountryInfo::Instance().setCountry("arg");
    struct Case {
        std::string symbol;
        double maxWidth, maxHeight;
        std::string horizontal, vertical;
        double scale, x, y, width, height;
    };
    const Case cases[] = {
        {"Test_Logo_300x100", 150, 40, "Center", "Center", 0.4, 40, 5, 120, 40},
        {"Test_Logo_100x20", 150, 40, "Center", "Center", 1.5, 25, 10, 150, 30},  // it grows too
        {"Test_Logo_300x100", 150, 40, "Right", "Down", 0.4, 80, 10, 120, 40},
        {"Test_Logo_300x100", 150, 40, "Left", "Up", 0.4, 0, 0, 120, 40},
        {"Test_Logo_300x100", 300, 80, "Center", "Center", 0.5, 25, 0, 150, 50},   // limits held to 200 x 50
        {"Test_Logo_300x100", -5, 40, "Center", "Center", 0, 100, 25, 0, 0},       // a limit of 0: nothing left
        {"Test_Logo_wh", 150, 40, "Center", "Center", 0.75, 25, 6.25, 150, 37.5},  // "wh" stands for the size
        {"Test_Logo_300x100", 150, 40, "center", "Top", 0.4, 7, 3, 120, 40},  // unknown texts: where the art put it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol + " " + std::to_string(c.maxWidth) + " " + c.horizontal + " " + c.vertical);
        const auto logo = std::dynamic_pointer_cast<Logo>(mirel::Attach::getDisplayObject(c.symbol));
        logo->setMaxWidth(c.maxWidth);
        logo->setMaxHeight(c.maxHeight);
        logo->setAlignHorizontal(c.horizontal);
        logo->setAlignVertical(c.vertical);
        gameMc_->addChild(logo);            // arrival: the fit runs
        ASSERT_EQ(logo->logoClip(), logo);  // it brought its own marker: it is the logo clip
        const auto picture = logo->childAt(0);
        EXPECT_DOUBLE_EQ(picture->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(picture->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(picture->x(), c.x);
        EXPECT_DOUBLE_EQ(picture->y(), c.y);
        const auto& hit = *logo->hitArea();
        EXPECT_NEAR(hit.width(), c.width, 1e-9);
        EXPECT_NEAR(hit.height(), c.height, 1e-9);
        EXPECT_EQ(hit.x(), c.x);
        EXPECT_EQ(hit.y(), c.y);
        EXPECT_FALSE(logo->childByName("displayArea_mc")->visible());
        gameMc_->removeChild(logo);
    }
}

TEST_F(PiecesTest, PiecesThatAreTheirOwnArtAreFreedWhenLetGo) {
    setUpPortal();
    std::weak_ptr<rt::DisplayObject> logo = place<Logo>("Test_Logo_300x100");
    std::weak_ptr<rt::DisplayObject> chooser = place<mirel::AbstractBindingDisplay>("Art_CountriesBox");
    ASSERT_FALSE(logo.expired());
    gameMc_->removeChildren();  // nobody else holds them
    EXPECT_TRUE(logo.expired());
    EXPECT_TRUE(chooser.expired());
}

TEST_F(PiecesTest, APlacedLogoWithoutItsMarkerShowsTheLogoArtAlone) {
    setUpPortal();
    const auto logo = place<Logo>("Test_LogoWithChildren", 100, 100);
    ASSERT_EQ(logo->numChildren(), 1);
    EXPECT_EQ(logo->childAt(0), logo->logoClip());
    EXPECT_EQ(logo->logoClip()->symbolName(), Logo::LOGO_ART);
    EXPECT_TRUE(logo->handCursor());
    // Over the picture and the marker, the hit area lies on top.
    EXPECT_EQ(logo->logoClip()->childAt(logo->logoClip()->numChildren() - 1), logo->hitArea());
}

TEST_F(PiecesTest, AClickOnTheLogosTransparentCornerOpensTheMoreGamesLink) {
    setUpPortal();
    const auto logo = place<Logo>("Portal_Logo", 100, 100);
    const auto& hit = *logo->hitArea();
    // The fitted box's top-left corner, outside the round badge: only the hit area is there.
    const rt::Point corner = logo->logoClip()->localToGlobal({hit.x() + 1, hit.y() + 1});
    rt::clearLog();
    player_->clickAt(corner);
    const std::string link = mirel::Linker::GetMoreGameLink(std::string("logo_preloader"));
    EXPECT_EQ(rt::openedLinks(), (std::vector<rt::OpenedLink>{{link, "_blank"}}));
    EXPECT_THAT(link, ::testing::EndsWith("&utm_content=logo_preloader"));
    EXPECT_THAT(rt::logLines(), ElementsAre("|Tester|" + link));

    // Just outside the fitted box nothing opens.
    rt::clearLinks();
    player_->clickAt(logo->logoClip()->localToGlobal({hit.x() - 2, hit.y() + 1}));
    EXPECT_TRUE(rt::openedLinks().empty());
}

TEST_F(PiecesTest, TheLogoShowsTheNewHostsFrameFittedAgain) {
    setUpPortal();
    CountryInfo::Instance().setCountry("arg");
    const auto logo = place<Logo>("Portal_Logo", 100, 100);
    const auto& clip = *logo->logoClip();
    const std::string spanish = CountryInfo::Instance().domain();
    EXPECT_EQ(clip.currentLabel(), spanish);
    EXPECT_FALSE(clip.isPlaying());

    CountryInfo::Instance().setCountry("es");  // shares the Spanish host
    mirel::Dispatcher::langChanged();
    EXPECT_EQ(clip.currentLabel(), spanish);

    CountryInfo::Instance().setCountry("ru");
    mirel::Dispatcher::langChanged();
    EXPECT_EQ(clip.currentLabel(), CountryInfo::Instance().domain());
    const auto picture = clip.childAt(0);
    // The new frame's picture is fitted: at most 150 x 40, centred in the box.
    EXPECT_LE(picture->width(), 150 + 1e-9);
    EXPECT_LE(picture->height(), 40 + 1e-9);
    EXPECT_TRUE(std::abs(picture->width() - 150) < 1e-6 || std::abs(picture->height() - 40) < 1e-6);
    EXPECT_NEAR(picture->x() + picture->width() / 2, 100, 1e-6);
    EXPECT_NEAR(logo->hitArea()->width(), picture->width(), 1e-6);

    // Torn down, the logo follows the language no more.
    gameMc_->removeChild(logo);
    CountryInfo::Instance().setCountry("de");
    mirel::Dispatcher::langChanged();
    EXPECT_NE(clip.currentLabel(), CountryInfo::Instance().domain());
}

TEST_F(PiecesTest, AHostTheLogoArtLacksIsLoggedAndTheFrameStays) {
    setUpPortal();
    CountryInfo::Instance().setCountry("arg");
    const auto logo = place<Logo>("Test_Logo_300x100");
    CountryInfo::Instance().setCountry("de");  // a host the test logo has no frame for
    rt::clearLog();
    mirel::Dispatcher::langChanged();
    EXPECT_EQ(logo->currentFrame(), 1);
    EXPECT_THAT(rt::logLines(),
                ElementsAre("|error|the logo art has no frame labelled " + CountryInfo::Instance().domain()));
}

TEST(PortalArt, EveryHostAndCodeOfTheBuildsPortalHasItsFrames) {
    const auto art = rt::AssetLibrary::load(game_test::copyGameAssets({}));
    auto labelsOf = [](const rt::AssetInfo& info) {
        std::set<std::string> labels;
        for (const auto& label : info.labels) labels.insert(label.name);
        return labels;
    };
    mirel::registerGameClasses();
    const std::string portal = mirel::Root::portalType();  // the build's: "girl"
    const auto logoLabels = labelsOf(art->info(Logo::LOGO_ART));
    for (const auto& host : mirel::CountriesData::hostsOf(portal)) EXPECT_TRUE(logoLabels.contains(host)) << host;

    CountryInfo::Instance().setPortal(portal);
    const auto box = art->createClip("ArtCountriesBoxMc");
    const auto flag = box->childByNameAs<rt::Clip>("flag");
    const auto name = box->childByNameAs<rt::Clip>("countryName");
    const auto list = box->childByNameAs<rt::Container>("popList");
    ASSERT_TRUE(flag && name && list && list->childByName("_blank"));
    for (const auto& code : CountryInfo::Instance().countryGroup()) {
        SCOPED_TRACE(code);
        // The name clip stands in the flags' frame order: a choice moves it by frame number.
        EXPECT_EQ(flag->frameOfLabel(code), name->frameOfLabel(code));
        EXPECT_TRUE(flag->frameOfLabel(code));
        const auto entry = list->childByNameAs<rt::Clip>("l_" + code);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->totalFrames(), 2);
        const auto entryFlag = entry->childByNameAs<rt::Clip>("flag");
        ASSERT_TRUE(entryFlag);
        EXPECT_EQ(entryFlag->frameOfLabel(code), flag->frameOfLabel(code));
    }
    CountryInfo::Instance().destroy();
}

}  // namespace
}  // namespace portal_test
