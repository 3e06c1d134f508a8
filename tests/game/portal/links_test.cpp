// The portal links byte for byte: tracking query by serving domain, the "cn"
// country, our own hosts, a change of country, and what Handler opens and logs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/CountryInfo.h"
#include "game/localization/DomainInfo.h"
#include "game/localization/GameInfo.h"
#include "game/localization/Handler.h"
#include "game/localization/Linker.h"
#include "game/localization/PortalHosts.h"
#include "runtime/core/Log.h"
#include "runtime/system/Links.h"
#include "runtime/system/PageScript.h"
#include "runtime/system/System.h"

namespace portal_test {
namespace {

using mirel::CountryInfo;
using mirel::DomainInfo;
using mirel::Linker;

// Compares each link string with one spelled out here, and then plays the click handlers that open
// those links. The names in GameInfo, the country and the serving domain are state shared by the
// whole process, so SetUp puts all three to a known start before each test: offline, portal
// "girl", country "arg". at() picks a country and returns its host, and query() writes the
// tracking query without asking Linker. The click cases then read the runtime's records of opened
// links and log lines.
const std::string kCorporate = mirel::portal_hosts::kCorporateSite;
const std::string kChina = mirel::portal_hosts::kChinaSite;

class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        mirel::GameInfo::name = "marvesta";
        mirel::GameInfo::html = "Marvesta.html";
        serveFrom("localhost");
        at("girl", "arg");
    }
    // The canned page script answers belong to the runtime, not to the fixture, so they would
    // otherwise reach the next test.
    void TearDown() override { rt::clearPageScripts(); }
    static void serveFrom(const std::string& domain) {
        // DomainInfo keeps the domain it first read, so an instance left from an earlier call must
        // go before a new domain can take effect.
        if (DomainInfo::exists()) DomainInfo::Instance().destroy();
        rt::setDocumentDomain(domain);
    }
    // The country's host.
    static std::string at(const std::string& portal, const std::string& country) {
        // The country instance outlives the test, so a country chosen here stays until the next
        // call; SetUp calls at() again for that reason.
        CountryInfo::Instance().setPortal(portal);
        CountryInfo::Instance().setCountry(country);
        return CountryInfo::Instance().domain();
    }
    static std::string query(const std::string& source, const std::string& content) {
        // The campaign is the name set in SetUp. Empty content drops the whole "&utm_content="
        // pair, and nothing is escaped here, so this helper suits plain values alone.
        return "?utm_medium=brandedgames_external&utm_campaign=marvesta&utm_source=" + source +
               (content.empty() ? "" : "&utm_content=" + content);
    }
};

TEST_F(LinksTest, FromALocalFileEveryLinkCarriesTheOfflineQuery) {
    const std::string host = at("girl", "arg");
    // "localhost" is the one serving domain in these tests that is replaced by a fixed word
    // instead of being used as the source.
    const std::string offline = "offline_play";
    EXPECT_EQ(Linker::GetMoreGameLink(std::string("Contex_Menu")),
              "http://" + host + "/" + query(offline, "Contex_Menu"));
    EXPECT_EQ(Linker::GetThisGameLink(std::string("button_preloader")),
              "http://" + host + "/juego/Marvesta.html" + query(offline, "button_preloader"));
    // Naming another game changes the page and nothing else: the host and the folder word "juego"
    // still come from the country.
    EXPECT_EQ(Linker::GetOneGameLink("Other_Game.html", std::string("x")),
              "http://" + host + "/juego/Other_Game.html" + query(offline, "x"));
    EXPECT_EQ(Linker::GetSendToFriendLink(),
              "http://" + host + "/juego/Marvesta.html" + query(offline, "send_to_friend"));
    EXPECT_EQ(Linker::GetCopyRightLink(), "http://" + kCorporate + "/" + query(offline, "Mainscreen"));
    // This address has no query and no closing slash, even where the other links carry both.
    EXPECT_EQ(Linker::GetChinaSiteLink(), "http://" + kChina);
    // None as the content leaves its pair out.
    EXPECT_EQ(Linker::GetAnalyseParameter(std::nullopt), query(offline, ""));
    EXPECT_EQ(Linker::GetMoreGameLink(std::nullopt), "http://" + host + "/" + query(offline, ""));
}

TEST_F(LinksTest, TheSourceIsTheServingDomainsLastTwoLabels) {
    struct Case {
        std::string domain, source;
    };
    for (const Case& c : std::vector<Case>{{"www.example-host.co.uk", "co.uk"},
                                           {"games.partner.net", "partner.net"},
                                           {"partner.net", "partner.net"},
                                           {"intranet", "intranet"},  // a single label stands as it is
                                           {"localhost", "offline_play"}}) {
        SCOPED_TRACE(c.domain);
        serveFrom(c.domain);
        EXPECT_EQ(DomainInfo::Instance().domainAb(), c.source);
        EXPECT_FALSE(DomainInfo::Instance().allowed());
        EXPECT_EQ(Linker::GetAnalyseParameter(std::string("logo_preloader")), query(c.source, "logo_preloader"));
    }
}

TEST_F(LinksTest, OnOurOwnHostsNoLinkCarriesAQuery) {
    const std::string host = at("girl", "fr");
    // Each of our hosts has to switch the query off by itself, so one missing from the allowed
    // list fails under its own trace.
    for (const std::string own : {mirel::portal_hosts::kOwnGames, mirel::portal_hosts::kOwnMakerTest,
                                  mirel::portal_hosts::kOwnDevelopment, mirel::portal_hosts::kOwnSandbox}) {
        SCOPED_TRACE(own);
        serveFrom(own);
        EXPECT_TRUE(DomainInfo::Instance().allowed());
        EXPECT_EQ(Linker::GetMoreGameLink(std::string("Contex_Menu")), "http://" + host + "/");
        EXPECT_EQ(Linker::GetThisGameLink(std::string("a")), "http://" + host + "/jeu/Marvesta.html");
        EXPECT_EQ(Linker::GetCopyRightLink(), "http://" + kCorporate + "/");
    }
    // Exactly our host: a sub-domain of it is somebody else's.
    serveFrom(std::string("x.") + mirel::portal_hosts::kOwnGames);
    EXPECT_FALSE(DomainInfo::Instance().allowed());
}

TEST_F(LinksTest, TheServingDomainIsReadOnceForTheRun) {
    serveFrom("games.partner.net");
    EXPECT_EQ(DomainInfo::Instance().domain(), "games.partner.net");
    // Set directly and not through serveFrom(), which would drop the instance. The source must
    // still come from "games.partner.net", not from "other.org".
    rt::setDocumentDomain("other.org");
    EXPECT_EQ(DomainInfo::Instance().domainAb(), "partner.net");
}

TEST_F(LinksTest, OnChinaTheLinksGoWithoutAQueryAndCopyrightIsTheChinaSite) {
    // On the other portals this domain would put a query on the links, so its absence below is due
    // to the country.
    serveFrom("games.partner.net");
    const std::string host = at("china", "cn");
    EXPECT_EQ(host, kChina);
    // China has its own path for more games, "/moregames/" where other hosts have a bare "/", and
    // its own folder word, "game".
    EXPECT_EQ(Linker::GetMoreGameLink(std::string("Contex_Menu")), "http://" + kChina + "/moregames/");
    EXPECT_EQ(Linker::GetThisGameLink(std::string("a")), "http://" + kChina + "/game/Marvesta.html");
    EXPECT_EQ(Linker::GetSendToFriendLink(), "http://" + kChina + "/game/Marvesta.html");
    EXPECT_EQ(Linker::GetCopyRightLink(), "http://" + kChina);
    EXPECT_EQ(Linker::GetAnalyseParameter(std::string("a")), "");
}

TEST_F(LinksTest, AfterACountryChangeTheLinksUseItsHostAndFolderWord) {
    const std::string arg = at("girl", "arg");
    EXPECT_THAT(Linker::GetThisGameLink(std::nullopt), ::testing::StartsWith("http://" + arg + "/juego/"));
    const std::string de = at("girl", "de");
    // Were the two hosts equal, the checks below could not show that the host follows the country.
    EXPECT_NE(de, arg);
    EXPECT_EQ(Linker::GetThisGameLink(std::nullopt),
              "http://" + de + "/spiel/Marvesta.html" + query("offline_play", ""));
    EXPECT_EQ(Linker::GetMoreGameLink(std::nullopt), "http://" + de + "/" + query("offline_play", ""));
}

TEST_F(LinksTest, QueryValuesArePercentEncoded) {
    // Letters, digits and the marks "-", "_", "." and "~" pass through unchanged.
    EXPECT_EQ(Linker::encodeQueryValue("Contex_Menu-1.2~x"), "Contex_Menu-1.2~x");
    // A space becomes "%20" and not "+", and "%" itself is encoded, so text that already looks
    // encoded is encoded again.
    EXPECT_EQ(Linker::encodeQueryValue("a b&c=d#e?f/g%"), "a%20b%26c%3Dd%23e%3Ff%2Fg%25");
    // Encoding goes byte by byte: the two UTF-8 bytes of one letter give two escapes.
    EXPECT_EQ(Linker::encodeQueryValue("\xC3\xBC"), "%C3%BC");
    // Left raw, this "&" would end the campaign value and start a new pair. The name is
    // process-wide; the next SetUp puts it back.
    mirel::GameInfo::name = "sweet&pie";
    EXPECT_EQ(
        Linker::GetAnalyseParameter(std::string("x=1&y")),
        "?utm_medium=brandedgames_external&utm_campaign=sweet%26pie&utm_source=offline_play&utm_content=x%3D1%26y");
}

TEST_F(LinksTest, HandlerOpensEachLinkInANewWindowAndLogsIt) {
    struct Case {
        std::function<void()> click;
        std::string link;
    };
    const std::string host = at("girl", "arg");
    // The expected links are written out here rather than taken from Linker, so a handler calling
    // the wrong link function shows up.
    const std::vector<Case> cases = {
        {[] { mirel::Handler::OnClickMoreGames(std::string("logo_preloader")); },
         "http://" + host + "/" + query("offline_play", "logo_preloader")},
        {[] { mirel::Handler::OnClickThisGame(std::string("button_x")); },
         "http://" + host + "/juego/Marvesta.html" + query("offline_play", "button_x")},
        {[] { mirel::Handler::OnClickCopyRightHandler(); },
         "http://" + kCorporate + "/" + query("offline_play", "Mainscreen")},
        {[] { mirel::Handler::OnClickGameCnHandler(); }, "http://" + kChina},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Both records are emptied for each case, and the whole lists are compared below, so a
        // second window or an extra log line fails as well.
        rt::clearLinks();
        rt::clearLog();
        c.click();
        EXPECT_EQ(rt::openedLinks(), (std::vector<rt::OpenedLink>{{c.link, "_blank"}}));
        EXPECT_EQ(rt::logLines(), std::vector<std::string>{"|Tester|" + c.link});
    }
}

TEST_F(LinksTest, ReloadingAsksThePageAndIgnoresItsFailures) {
    mirel::Handler::OnRefurbishHandler();  // no hosting page on the desktop
    EXPECT_TRUE(rt::openedLinks().empty());

    rt::clearPageScripts();
    // The reload call gets no value back, and the handler is still expected to go on and ask for
    // the page's address.
    rt::setPageScriptAnswer("location.reload", std::nullopt);
    rt::setPageScriptAnswer("window.location.href.toString", rt::Value(std::string("https://partner.net/play?id=3")));
    mirel::Handler::OnRefurbishHandler();
    // The address opens in "_top", which replaces the hosting page, unlike the "_blank" of the
    // other handlers.
    EXPECT_EQ(rt::openedLinks(), (std::vector<rt::OpenedLink>{{"https://partner.net/play?id=3", "_top"}}));
    // The size is asserted first because the next check indexes the list. The order matters too:
    // the reload is tried before the address is read.
    ASSERT_EQ(rt::pageScriptCalls().size(), 2u);
    EXPECT_EQ(rt::pageScriptCalls()[0].name, "location.reload");

    rt::clearLinks();
    rt::setPageScriptAnswer("window.location.href.toString", rt::Value(std::string("file:///etc/passwd")));
    mirel::Handler::OnRefurbishHandler();
    EXPECT_TRUE(rt::openedLinks().empty());  // the opener takes web addresses only
}

}  // namespace
}  // namespace portal_test
