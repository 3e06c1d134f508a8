// The portal set-up: what it records, the language decision with its log
// lines, an unknown portal, and the context menu entry played through the
// headless stage's right-click menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameSetting.h"
#include "game/localization/CountryCookie.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/GameInfo.h"
#include "game/localization/Linker.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/display/Input.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/store/Store.h"
#include "runtime/system/Links.h"
#include "runtime/system/System.h"
#include "tests/support/TempDir.h"

namespace portal_test {
namespace {

using mirel::CountryInfo;
using mirel::GameInfo;
using mirel::GameSetting;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Runs the portal set-up on a sprite in a headless host, with a real store in a temporary folder,
// and reads the outcome from GameInfo, CountryInfo, the log and the context menu. A test first
// arranges what the set-up looks at, the system language and any stored choice, and then calls
// setUp(). Calling restart() stands for a new run: it drops the instances in memory and opens a
// new store on the same folder, so a choice carries over through the disk. The codes here stand in
// the order in which the set-up logs them.
const std::string kGirlCodes = "arg,mx,br,de,es,fr,id,in,it,nl,pl,pt,ru,se,en_uk,en_us,cl,co,ve,pe,ua,tr";

class PortalSetUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<rt::HeadlessHost>();
        document_ = rt::make<rt::Sprite>();
        // The fill covers the whole stage, so the pointer position used by menuCaptions() lies
        // over the document and brings up its menu.
        document_->graphics().beginFill(0xFFEEDD);
        document_->graphics().drawRect(0, 0, 660, 480);
        host_->start([&](rt::Stage& stage) { stage.addChild(document_); });
        restart();
    }
    void TearDown() override {
        // current() is null when the test has destroyed the setting itself.
        if (auto* setting = GameSetting::current()) setting->destroy();
        if (mirel::CountryCookie::exists()) mirel::CountryCookie::Instance().destroy();
        // The store was handed over as a plain pointer, so it is withdrawn here, before the
        // fixture's members are destroyed.
        mirel::SharedObjectUtil::useStore(nullptr);
    }
    // A new run on the same data folder: only what is on disk is left.
    void restart() {
        if (auto* setting = GameSetting::current()) setting->destroy();
        if (CountryInfo::exists()) CountryInfo::Instance().destroy();
        // The cookie instance goes too; otherwise a choice held in memory could pass for one read
        // from disk.
        if (mirel::CountryCookie::exists()) mirel::CountryCookie::Instance().destroy();
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(temp_.path());
        mirel::SharedObjectUtil::useStore(store_.get());
    }
    // Without a page, the page name is derived from the game's name; a given page is used as it
    // stands.
    GameSetting& setUp(const std::string& portal = "girl", std::optional<std::string> page = std::nullopt) {
        return GameSetting::setUp(*document_, false, portal, "marvesta", page, 660, 480);
    }
    std::vector<std::string> menuCaptions() {
        // The menu depends on what lies under the pointer, so the pointer is placed before the
        // entries are read.
        host_->move(300, 200);
        return host_->input().contextMenuItems();
    }

    // Declared before the store, so it is destroyed after it: the folder outlives the store that
    // works in it.
    test_support::TempDir temp_;
    std::unique_ptr<rt::Store> store_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::shared_ptr<rt::Sprite> document_;
};

TEST_F(PortalSetUpTest, RecordsThePortalTheNamesAndTheStage) {
    setUp();
    EXPECT_EQ(GameInfo::portal, "girl");
    EXPECT_EQ(GameInfo::name, "marvesta");
    EXPECT_EQ(GameInfo::html, "Marvesta.html");
    EXPECT_EQ(GameInfo::width, 660);
    EXPECT_EQ(GameInfo::height, 480);
    EXPECT_FALSE(GameInfo::cnversion);
    EXPECT_EQ(CountryInfo::Instance().portal(), "girl");
    EXPECT_EQ(GameSetting::current()->menu()->item()->caption(), "MoreGame: " + CountryInfo::Instance().domain());

    // A given page keeps its space, its small first letter and its ".htm".
    setUp("girl", std::string("my page.htm"));
    EXPECT_EQ(GameInfo::html, "my page.htm");

    struct Case {
        std::string name, portal, page;
    };
    // Words are split at a space, "_", "|" or "-", capitalised with the rest in small letters, and
    // joined by "_" for "girl" but by "-" for the other two. Separators are not merged: the two
    // spaces of "SWEET  PIE" give "Sweet--Pie.html".
    for (const Case& c : std::vector<Case>{{"sweet pie_shop", "girl", "Sweet_Pie_Shop.html"},
                                           {"sweet|pie-shop", "family", "Sweet-Pie-Shop.html"},
                                           {"SWEET  PIE", "kelbo", "Sweet--Pie.html"}}) {
        EXPECT_EQ(GameSetting::pageNameFor(c.name, c.portal), c.page);
    }
}

TEST_F(PortalSetUpTest, TheLanguageIsTheStoredChoiceElseTheSystemsElseEnglish) {
    struct Case {
        std::optional<std::string> stored;
        std::string system;
        std::string country;
        std::vector<std::string> log;
    };
    // "arg" is the first code of the list, and a country without a row falls back to it with both
    // of these lines in the log.
    const std::string firstRow = "|MFW|Error in the country value,set country with default value : arg";
    const std::string allRows = "|MFW|Please set country with value : " + kGirlCodes;
    // The cases without a stored choice must come first, because restart() leaves the folder as it
    // is and a choice written by one case would still be there for the next. "ja" becomes "jp",
    // which has no row and ends at "arg", while "el" is not known at all and gives "en_us"
    // directly. A stored "" is logged but counts as no choice. A stored "jp" also ends at "arg";
    // the system's "fr" is not tried.
    const std::vector<Case> cases = {
        {std::nullopt, "ja", "arg", {"systemLanguage = jp", firstRow, allRows}},
        {std::nullopt, "zh-TW", "arg", {"systemLanguage = cn", firstRow, allRows}},
        {std::nullopt, "el", "en_us", {"systemLanguage = null"}},
        {std::nullopt, "xu", "en_us", {"systemLanguage = en_us"}},
        {std::nullopt, "sv", "se", {"systemLanguage = se"}},
        {std::nullopt, "pt", "pt", {"systemLanguage = pt"}},
        {std::string(""), "fr", "fr", {"CountryCookie = ", "systemLanguage = fr"}},
        {std::string("es"), "fr", "es", {"CountryCookie = es"}},
        {std::string("jp"), "fr", "arg", {"CountryCookie = jp", firstRow, allRows}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system + " / " + c.stored.value_or("(none)"));
        restart();
        if (c.stored) mirel::CountryCookie::Instance().setCountry(*c.stored);
        // The second restart drops the instance that took the choice, so the set-up has to find it
        // on disk.
        restart();
        rt::setSystemLanguage(c.system);
        // Cleared right before the set-up, since the whole log is compared with the case's lines.
        rt::clearLog();
        setUp();
        EXPECT_EQ(CountryInfo::Instance().country(), c.country);
        EXPECT_EQ(rt::logLines(), c.log);
        // The decision reads the choice; it never writes one.
        EXPECT_EQ(mirel::CountryCookie::Instance().country(), c.stored);
    }
}

TEST_F(PortalSetUpTest, TheSystemLanguageComesFromTheLocale) {
    rt::setSystemLanguage(rt::languageFromLocale("ja_JP.UTF-8"));
    setUp("family");
    EXPECT_EQ(CountryInfo::Instance().country(), "arg");  // "jp" has no row
    // The region and the encoding do not count: "de_AT.UTF-8" gives "de". The second set-up in the
    // same run decides the language anew.
    rt::setSystemLanguage(rt::languageFromLocale("de_AT.UTF-8"));
    setUp("family");
    EXPECT_EQ(CountryInfo::Instance().country(), "de");
}

TEST_F(PortalSetUpTest, AnUnknownPortalThrowsAndChangesNothing) {
    rt::setSystemLanguage("fr");
    // A good set-up comes first, so there is a recorded state that the failing call could spoil.
    setUp();
    const auto menu = GameSetting::current()->menu();
    try {
        setUp("boys");
        FAIL() << "no throw";
    } catch (const rt::ArgumentError& e) {
        // The message lists the accepted portals, in this order.
        EXPECT_STREQ(e.what(), "Please set portal with value : family,tween,girl,teen,kelbo,plinx,china");
    }
    EXPECT_EQ(GameInfo::portal, "girl");
    EXPECT_EQ(CountryInfo::Instance().portal(), "girl");
    EXPECT_EQ(CountryInfo::Instance().country(), "fr");
    ASSERT_TRUE(GameSetting::current());
    // The same menu object as before: the portal is checked before the old setting is taken down.
    EXPECT_EQ(GameSetting::current()->menu(), menu);
    EXPECT_EQ(document_->contextMenu()->customItems().at(0), menu->item());
}

TEST_F(PortalSetUpTest, TheContextMenuEntryOpensMoreGamesAndFollowsTheLanguage) {
    rt::setSystemLanguage("es");
    setUp();
    const std::string spanishHost = CountryInfo::Instance().domain();
    auto captions = menuCaptions();
    // Asserted, because the entry is then read by index and chosen by index 0.
    ASSERT_EQ(captions.size(), 8u);  // the entry, then zoom, quality and printing
    EXPECT_EQ(captions[0], "MoreGame: " + spanishHost);
    EXPECT_TRUE(document_->contextMenu()->builtInItemsHidden());

    rt::clearLinks();
    // Cleared so that the full lists below hold what this one choice did.
    rt::clearLog();
    host_->input().selectContextMenu(0);
    const std::string link = mirel::Linker::GetMoreGameLink(std::string("Contex_Menu"));
    EXPECT_EQ(rt::openedLinks(), (std::vector<rt::OpenedLink>{{link, "_blank"}}));
    EXPECT_THAT(link, ::testing::EndsWith("&utm_content=Contex_Menu"));
    EXPECT_EQ(rt::logLines(), std::vector<std::string>{"|Tester|" + link});

    // The chooser's choice: a country sharing the host reads the same, another host changes it.
    CountryInfo::Instance().setCountry("cl");
    mirel::Dispatcher::langChanged();
    EXPECT_EQ(menuCaptions()[0], "MoreGame: " + spanishHost);
    CountryInfo::Instance().setCountry("de");
    mirel::Dispatcher::langChanged();
    EXPECT_EQ(menuCaptions()[0], "MoreGame: " + CountryInfo::Instance().domain());
    EXPECT_NE(CountryInfo::Instance().domain(), spanishHost);
}

TEST_F(PortalSetUpTest, ANewSetUpReplacesTheOldEntryAndDestroyLeavesNoListener) {
    // Taken before the first set-up, so the comparison at the end shows any listener that both
    // set-ups together left behind.
    const std::size_t listenersBefore = rt::EventDispatcher::liveListenerCount();
    setUp();
    const auto first = GameSetting::current()->menu();
    // Held here so the entry can still be read after its menu is destroyed.
    const auto firstItem = first->item();
    setUp("family");
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_NE(GameSetting::current()->menu(), first);
    // One entry, not two: the second set-up replaces the first one's entry instead of adding to
    // it.
    ASSERT_EQ(document_->contextMenu()->customItems().size(), 1u);
    EXPECT_NE(document_->contextMenu()->customItems()[0], firstItem);
    // The old entry hears no language change.
    const std::string oldCaption = firstItem->caption();
    CountryInfo::Instance().setCountry("tr");
    mirel::Dispatcher::langChanged();
    EXPECT_EQ(firstItem->caption(), oldCaption);
    EXPECT_EQ(document_->contextMenu()->customItems()[0]->caption(), "MoreGame: " + CountryInfo::Instance().domain());

    GameSetting::current()->destroy();
    EXPECT_EQ(GameSetting::current(), nullptr);
    // Destroying the setting also takes the context menu off the document, which itself lives on.
    EXPECT_EQ(document_->contextMenu(), nullptr);
    EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listenersBefore);
}

TEST_F(PortalSetUpTest, AChoiceSurvivesARestart) {
    rt::setSystemLanguage("en");
    setUp();
    EXPECT_EQ(CountryInfo::Instance().country(), "en_us");
    // What the language chooser does on a click.
    CountryInfo::Instance().setCountry("it");
    mirel::CountryCookie::Instance().setCountry("it");
    mirel::Dispatcher::langChanged();

    restart();  // no exit flush: the choice is already on disk
    rt::clearLog();
    setUp();
    EXPECT_EQ(CountryInfo::Instance().country(), "it");
    // A single line: with a usable stored choice the system language is not looked at or logged,
    // though it is still "en".
    EXPECT_THAT(rt::logLines(), ElementsAre("CountryCookie = it"));
    EXPECT_EQ(menuCaptions()[0], "MoreGame: " + CountryInfo::Instance().domain());
}

TEST_F(PortalSetUpTest, WithoutAMenuTheGameRunsOn) {
    // Made on the stack, so no shared pointer owns it, which is what setting a context menu needs.
    rt::Sprite loose;  // not owned: no context menu can be set on it
    GameSetting::setUp(loose, false, "girl", "marvesta", std::nullopt, 660, 480);
    ASSERT_TRUE(GameSetting::current());
    // The failure is kept as a flag on the menu and does not stop the set-up; the portal is
    // recorded as usual.
    EXPECT_TRUE(GameSetting::current()->menu()->failed());
    EXPECT_EQ(GameInfo::portal, "girl");
    // A language change, and then the teardown, must both get by without a menu entry to update or
    // remove.
    mirel::Dispatcher::langChanged();
    GameSetting::current()->destroy();
}

}  // namespace
}  // namespace portal_test
