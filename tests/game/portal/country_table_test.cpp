// The built-in country table behind CountryInfo: rows, hosts, portal and
// country changes with their fallbacks, and the stored language record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/localization/Countries.h"
#include "game/localization/CountriesData.h"
#include "game/localization/CountryCookie.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/CountryType.h"
#include "game/localization/PortalHosts.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/store/Store.h"
#include "tests/support/TempDir.h"

namespace portal_test {
namespace {

using mirel::CountryInfo;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Checks the country table through the CountryInfo singleton and compares what it answers with the
// lists below. A test picks a portal, then a country, and reads the row's language, folder word
// and host, because a code is looked up only among the active portal's rows. That choice outlives
// a test, so most tests first set the portal they need. The cookie tests at the end use a fixture
// of their own, which replaces the store over one data folder to stand for a new run of the game.
// The portal order here counts too: it must equal the order of elements in the table.
const std::vector<std::string> kPortals = {"family", "tween", "girl", "teen", "kelbo", "plinx", "china"};
// Table order matters: the first code, arg, is the fallback of the four portals that list all 22,
// and the fallback log line joins the codes in this order.
const std::vector<std::string> kCodes = {"arg", "mx", "br", "de",    "es",    "fr", "id", "in", "it", "nl", "pl",
                                         "pt",  "ru", "se", "en_uk", "en_us", "cl", "co", "ve", "pe", "ua", "tr"};

// What a row must answer on the portals that list every code. Language numbers may repeat: es, cl,
// co, ve and pe all have 6, and ru and ua have 12.
struct Row {
    std::string code;
    int language;
    std::string familyWord;  // also the tween portal's
    std::string girlWord;
};
// Only id has two different words: permainan on family and tween, game on girl.
const std::vector<Row> kRows = {
    {"arg", 18, "juego", "juego"},   {"mx", 19, "juego", "juego"}, {"br", 7, "jogo", "jogo"},
    {"de", 5, "spiel", "spiel"},     {"es", 6, "juego", "juego"},  {"fr", 4, "jeu", "jeu"},
    {"id", 14, "permainan", "game"}, {"in", 2, "game", "game"},    {"it", 9, "gioco", "gioco"},
    {"nl", 3, "spel", "spel"},       {"pl", 11, "gra", "gra"},     {"pt", 8, "jogo", "jogo"},
    {"ru", 12, "igra", "igra"},      {"se", 10, "spel_", "spel_"}, {"en_uk", 2, "game", "game"},
    {"en_us", 1, "game", "game"},    {"cl", 6, "juego", "juego"},  {"co", 6, "juego", "juego"},
    {"ve", 6, "juego", "juego"},     {"pe", 6, "juego", "juego"},  {"ua", 12, "igra", "igra"},
    {"tr", 13, "game", "game"},
};

// Leaves the facade on this portal and code. The portal is set first, since setCountry searches
// the active portal; a code it lacks would give the host of the portal's first row instead.
std::string hostOf(const std::string& portal, const std::string& code) {
    auto& info = CountryInfo::Instance();
    info.setPortal(portal);
    info.setCountry(code);
    return info.domain();
}

// The codes of a portal grouped by shared host, each group in table order.
std::set<std::vector<std::string>> hostGroups(const std::string& portal) {
    // Hosts serve only as keys and are dropped at the end, so the tests state which codes share a
    // host without naming it. On girl, arg, mx, es, cl, co, ve and pe land under one key and come
    // out as one group.
    std::map<std::string, std::vector<std::string>> byHost;
    CountryInfo::Instance().setPortal(portal);
    // Held as a copy, because hostOf sets the portal and country on the same facade while the loop
    // runs.
    const std::vector<std::string> codes = CountryInfo::Instance().countryGroup();
    for (const auto& code : codes) byHost[hostOf(portal, code)].push_back(code);
    std::set<std::vector<std::string>> groups;
    for (auto& [host, group] : byHost) groups.insert(group);
    return groups;
}

std::vector<std::string> fallbackLines(const std::string& first, const std::string& all) {
    // The first line names the code taken instead, the second all codes the portal accepts. On a
    // portal with a single row both name the same code.
    return {"|MFW|Error in the country value,set country with default value : " + first,
            "|MFW|Please set country with value : " + all};
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    // The comma goes in front of every part except while the text is still empty, so {"a", "b"}
    // gives "a,b" and an empty list gives "".
    for (const auto& p : parts) text += (text.empty() ? "" : ",") + p;
    return text;
}

TEST(CountryTable, BeforeAnySetUpTheFacadeStandsOnFamilyAndArg) {
    // Nothing is reset here, so this holds only while no earlier test in the same process has
    // moved the singleton off its starting row.
    const auto& info = CountryInfo::Instance();
    EXPECT_EQ(info.portal(), "family");
    EXPECT_EQ(info.country(), "arg");
    EXPECT_EQ(info.language(), 18);
    EXPECT_EQ(info.gameFolderName(), "juego");
    EXPECT_EQ(info.VERSION, "v1.22.201207261657");
    EXPECT_EQ(mirel::CountryItem::VERSION, "v1.12.201108231900");
}

TEST(CountryTable, PortalsAndRowsInTableOrder) {
    // The portal list is read from the element names, in document order.
    std::vector<std::string> names;
    for (const auto& element : mirel::CountriesData::DATA().children) names.push_back(element.name);
    EXPECT_EQ(names, kPortals);

    auto& info = CountryInfo::Instance();
    for (const std::string portal : {"family", "tween", "girl", "kelbo"}) {
        SCOPED_TRACE(portal);
        // Must come before the country loop, which looks each code up among this portal's rows.
        info.setPortal(portal);
        EXPECT_THAT(info.countryGroup(), ElementsAreArray(kCodes));
        for (const Row& row : kRows) {
            SCOPED_TRACE(row.code);
            info.setCountry(row.code);
            EXPECT_EQ(info.country(), row.code);
            EXPECT_EQ(info.language(), row.language);
            // kelbo uses one word for every row, girl has its own column, and family and tween
            // share the other. For id that makes game, game and permainan.
            const std::string word = portal == std::string("kelbo")  ? "game"
                                     : portal == std::string("girl") ? row.girlWord
                                                                     : row.familyWord;
            EXPECT_EQ(info.gameFolderName(), word);
        }
    }
    struct Single {
        std::string portal, code;
        int language;
    };
    // No country is set here. The loop above ends on tr, which teen lacks, so the facade falls
    // back to en_us; plinx lacks en_us and falls back to nl, and china in turn to cn.
    for (const Single& s : {Single{"teen", "en_us", 1}, Single{"plinx", "nl", 3}, Single{"china", "cn", 17}}) {
        SCOPED_TRACE(s.portal);
        info.setPortal(s.portal);
        EXPECT_THAT(info.countryGroup(), ElementsAre(s.code));
        EXPECT_EQ(info.country(), s.code);
        EXPECT_EQ(info.language(), s.language);
        EXPECT_EQ(info.gameFolderName(), "game");
    }
}

TEST(CountryTable, HostsAreGroupedAsThePortalsShareThem) {
    using Groups = std::set<std::vector<std::string>>;
    // Takes the groups by value and adds each code as a group of one, for the countries that have
    // a host to themselves.
    auto singles = [](Groups groups, const std::vector<std::string>& codes) {
        for (const auto& code : codes) groups.insert({code});
        return groups;
    };
    // Three shared groups cover 7 + 2 + 2 codes and eleven codes stand alone: 22 codes on 14
    // hosts.
    const Groups girlAndFamily = singles({{"arg", "mx", "es", "cl", "co", "ve", "pe"}, {"in", "en_us"}, {"ru", "ua"}},
                                         {"br", "de", "fr", "id", "it", "nl", "pl", "pt", "se", "en_uk", "tr"});
    EXPECT_EQ(hostGroups("girl"), girlAndFamily);
    EXPECT_EQ(hostGroups("family"), girlAndFamily);
    // The split differs from girl and family: arg and mx part from the other Spanish rows, and
    // en_uk joins in and en_us. Four shared groups and ten single codes still make 14 hosts.
    EXPECT_EQ(hostGroups("tween"),
              singles({{"arg", "mx"}, {"es", "cl", "co", "ve", "pe"}, {"in", "en_uk", "en_us"}, {"ru", "ua"}},
                      {"br", "de", "fr", "id", "it", "nl", "pl", "pt", "se", "tr"}));
    EXPECT_EQ(hostGroups("kelbo"), (Groups{kCodes}));
    // hostsOf must list a shared host once: these portals have 22 rows but 14 different hosts.
    for (const std::string portal : {"girl", "family", "tween"})
        EXPECT_EQ(mirel::CountriesData::hostsOf(portal).size(), 14u);

    // Hosts that recur across portals, and only those.
    EXPECT_EQ(hostOf("family", "es"), hostOf("tween", "arg"));
    EXPECT_EQ(hostOf("family", "br"), hostOf("tween", "br"));
    EXPECT_EQ(hostOf("family", "pl"), hostOf("tween", "pl"));
    EXPECT_EQ(hostOf("family", "pt"), hostOf("tween", "pt"));
    EXPECT_EQ(hostOf("girl", "pt"), hostOf("tween", "pt"));
    EXPECT_EQ(hostOf("china", "cn"), mirel::portal_hosts::kChinaSite);
    // The set drops repeats while the counter keeps them. Three portals give 14 hosts each and the
    // other four one each, 46 in all. The es, br and pl matches repeat one host each and the pt
    // host appears on three portals, which adds two, so 46 - 5 = 41 remain.
    std::set<std::string> everyHost;
    std::size_t hostCount = 0;
    for (const auto& portal : kPortals) {
        for (const auto& host : mirel::CountriesData::hostsOf(portal)) {
            // regex_match must cover the whole string, and the + needs at least one character, so
            // an empty host fails as well.
            EXPECT_TRUE(std::regex_match(host, std::regex("[a-z0-9.-]+"))) << host;
            everyHost.insert(host);
            ++hostCount;
        }
    }
    EXPECT_EQ(hostCount - everyHost.size(), 5u);  // the five recurrences above
    EXPECT_EQ(everyHost.size(), 41u);
}

TEST(CountryTable, TheBuildTakesOnlyBareHostNames) {
    const std::string script = (test_support::sourceDir() / "cmake" / "PortalHostCheck.cmake").string();
    struct Case {
        std::string host;
        bool taken;
    };
    for (const Case& c : std::vector<Case>{{"www.quillo-games.co.uk", true},
                                           {"localhost", true},
                                           {"", false},
                                           {"WWW.quillo.es", false},
                                           {"http://quillo.es", false},
                                           {"quillo.es/moregames", false},
                                           {"quillo.es?x=1", false},
                                           {"quillo es", false},
                                           {"quillo_es", false},
                                           {"quillo.es\"><x", false}}) {
        SCOPED_TRACE(c.host);
        // CMake wants -D definitions before -P. The single quotes keep the shell from acting on
        // the space, ?, \" and > in the cases, so a case that itself holds a single quote would
        // break the command.
        const std::string command = std::string(MARVESTA_CMAKE) + " '-DMARVESTA_CHECK_HOST=" + c.host + "' -P '" +
                                    script + "' > /dev/null 2>&1";
        // Only the exit status counts, as the output is discarded: zero means the script accepted
        // the host.
        EXPECT_EQ(std::system(command.c_str()) == 0, c.taken);
    }
}

TEST(CountryTable, AnUnknownPortalThrowsAndChangesNothing) {
    auto& info = CountryInfo::Instance();
    // Values other than the starting family and arg, so that a reset to the defaults would show up
    // below as a change.
    info.setPortal("girl");
    info.setCountry("fr");
    rt::clearLog();
    // An unknown name, an empty one and a known one in the wrong case: portal names must match
    // exactly.
    for (const std::string bad : {"boys", "", "Girl"}) {
        try {
            info.setPortal(bad);
            ADD_FAILURE() << "no throw for " << bad;
        } catch (const rt::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Please set portal with value : family,tween,girl,teen,kelbo,plinx,china");
        }
    }
    EXPECT_EQ(info.portal(), "girl");
    EXPECT_EQ(info.country(), "fr");
    EXPECT_EQ(info.countryGroup().size(), 22u);
    EXPECT_TRUE(rt::logLines().empty());
}

TEST(CountryTable, ACodeOfNoRowFallsBackToThePortalsFirstRowWithTwoLines) {
    auto& info = CountryInfo::Instance();
    info.setPortal("girl");
    // cn is a real code, but only of the china portal, and ARG differs from arg in case alone;
    // both count as unknown on girl.
    for (const std::string bad : {"jp", "", "cn", "ARG"}) {
        SCOPED_TRACE(bad);
        // Moves off arg before each try, so the arg expected below comes from the fallback and not
        // from the previous pass. The log is cleared afterwards to hold just the fallback's lines.
        info.setCountry("fr");
        rt::clearLog();
        info.setCountry(bad);
        EXPECT_EQ(info.country(), "arg");
        EXPECT_EQ(info.language(), 18);
        EXPECT_EQ(rt::logLines(), fallbackLines("arg", joined(kCodes)));
    }
}

TEST(CountryTable, ChangingThePortalKeepsTheCodeItHasElseFallsBack) {
    auto& info = CountryInfo::Instance();
    info.setPortal("girl");
    info.setCountry("id");
    EXPECT_EQ(info.gameFolderName(), "game");
    rt::clearLog();
    // The code stays but its row is taken from the new portal, so the word changes from game to
    // permainan without a log line.
    info.setPortal("family");
    EXPECT_EQ(info.country(), "id");
    EXPECT_EQ(info.gameFolderName(), "permainan");
    EXPECT_TRUE(rt::logLines().empty());

    info.setPortal("girl");
    info.setCountry("arg");
    // teen has no arg, so the change of portal takes the same fallback as an unknown code, with
    // the same two lines.
    info.setPortal("teen");
    EXPECT_EQ(info.country(), "en_us");
    EXPECT_EQ(rt::logLines(), fallbackLines("en_us", "en_us"));
}

TEST(CountryTable, CountryByHostAnswersTheLastMatchingRowOfTheActivePortal) {
    auto& info = CountryInfo::Instance();
    // Each hostOf call moves the facade, so all hosts are collected before the portal and country
    // under test are set.
    const std::string girlSpanish = hostOf("girl", "arg");
    const std::string girlEnglish = hostOf("girl", "in");
    const std::string girlFrench = hostOf("girl", "fr");
    const std::string familyFrench = hostOf("family", "fr");
    info.setPortal("girl");
    info.setCountry("de");
    // Seven rows share this host, from arg to pe in table order, and the last one wins. The
    // English host is shared by in and en_us and gives en_us.
    EXPECT_EQ(info.getCountryByDomain(girlSpanish), "pe");
    EXPECT_EQ(info.getCountryByDomain(girlEnglish), "en_us");
    EXPECT_EQ(info.getCountryByDomain(girlFrench), "fr");
    EXPECT_EQ(info.getCountryByDomain(familyFrench), std::nullopt);  // another portal's host
    EXPECT_EQ(info.getCountryByDomain(""), std::nullopt);
    EXPECT_EQ(info.country(), "de");  // asking changes nothing
}

TEST(CountryTable, ABrokenTableFailsAtTheStart) {
    const auto table = [](const std::string& xml) { return mirel::Countries(rt::parseXml(xml)); };
    // No portal at all, a portal without rows, and a row with an empty name: each must stop the
    // constructor with the same message.
    for (const std::string xml : {"<data/>", "<data><girl/></data>",
                                  "<data><girl><country name=\"\" domain=\"a\" "
                                  "game=\"g\" language=\"1\"/></girl></data>"}) {
        SCOPED_TRACE(xml);
        try {
            (void)table(xml);
            ADD_FAILURE() << "no throw";
        } catch (const rt::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "init CountriesData error!!");
        }
    }
    // The smallest table that loads. Without any set call it stands on its first portal and that
    // portal's first row.
    const auto small = table("<data><a><country name=\"x\" domain=\"h\" game=\"g\" language=\"4\"/></a></data>");
    EXPECT_EQ(small.portal(), "a");
    EXPECT_EQ(small.current().language, 4);
}

TEST(CountryTable, DestroyStartsTheFacadeAfresh) {
    CountryInfo::Instance().setPortal("girl");
    CountryInfo::Instance().setCountry("fr");
    CountryInfo::Instance().destroy();
    // Asked before Instance() is called again, since that call builds a new facade.
    EXPECT_FALSE(CountryInfo::exists());
    EXPECT_EQ(CountryInfo::Instance().portal(), "family");
    EXPECT_EQ(CountryInfo::Instance().country(), "arg");
}

TEST(CountryTable, OnlyTheChinaCodeConstantIsRead) {
    EXPECT_EQ(mirel::CountryType::CHINA, "cn");
    EXPECT_EQ(mirel::CountryType::UNITED_KINGDOM, "en_uk");
    EXPECT_EQ(mirel::CountryType::BRAZILLIAN, "br");
}

// Gives each test its own data folder and store, and drops the cookie singleton so that no value
// in memory passes from one test to the next.
class CountryCookieTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        if (mirel::CountryCookie::exists()) mirel::CountryCookie::Instance().destroy();
        // Takes the store away from SharedObjectUtil before the fixture's members, and the store
        // with them, are destroyed.
        mirel::SharedObjectUtil::useStore(nullptr);
    }
    // A new process on the same data folder: nothing of the last one but its files.
    void restart() {
        // The cookie goes first, so the next Instance() reads through the new store. The exists()
        // check avoids creating a cookie just to destroy it.
        if (mirel::CountryCookie::exists()) mirel::CountryCookie::Instance().destroy();
        // This assignment destroys the old store while SharedObjectUtil still points to it, so
        // nothing may use that pointer before useStore below.
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(temp_.path());
        mirel::SharedObjectUtil::useStore(store_.get());
    }
    // Declared before the store and therefore destroyed after it, so the folder outlives the store
    // that writes there. It also stays the same across restart().
    test_support::TempDir temp_;
    std::unique_ptr<rt::Store> store_;
};

TEST_F(CountryCookieTest, AChoiceIsOnDiskAtOnceAndReadsBackExactly) {
    EXPECT_EQ(mirel::CountryCookie::Instance().country(), std::nullopt);
    // The cookie does not check codes against the table: jp has no row yet is kept, and an empty
    // choice comes back as an empty string, not as nullopt.
    for (const std::string code : {"es", "jp", ""}) {
        SCOPED_TRACE(code);
        mirel::CountryCookie::Instance().setCountry(code);
        // No flush at exit: the next run finds the choice all the same.
        restart();
        EXPECT_EQ(mirel::CountryCookie::Instance().country(), code);
    }
    EXPECT_TRUE(std::filesystem::exists(temp_.path() / "zodidedozav_language_v100.json"));
}

TEST_F(CountryCookieTest, AFailedWriteIsLoggedAndTheChoiceGoesOutAtExit) {
    // Every write now throws. setCountry must log that rather than pass it on, and keep the choice
    // in memory.
    store_->setWriteHook([](const rt::Record&, std::size_t, std::size_t) { throw rt::Error("disk full"); });
    rt::clearLog();
    mirel::CountryCookie::Instance().setCountry("nl");
    ASSERT_EQ(rt::logLines().size(), 1u);
    EXPECT_THAT(rt::logLines()[0], ::testing::StartsWith("|error|the language choice was not written: "));
    EXPECT_EQ(mirel::CountryCookie::Instance().country(), "nl");
    // With the hook gone the write at exit can succeed; it returns 1 for the one record still
    // waiting.
    store_->setWriteHook(nullptr);
    EXPECT_EQ(store_->flushAllAtExit(), 1u);
    restart();
    EXPECT_EQ(mirel::CountryCookie::Instance().country(), "nl");
}

TEST_F(CountryCookieTest, AValueOfAnotherTypeReadsAsText) {
    // Writes a number straight into the cookie's own record, past setCountry, to see a stored 5
    // come back as the text "5".
    auto record = store_->open("zodidedozav_language_v100");
    record->set("savedLang", 5);
    record->flush();
    restart();
    EXPECT_EQ(mirel::CountryCookie::Instance().country(), "5");
}

}  // namespace
}  // namespace portal_test
