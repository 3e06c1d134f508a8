/*
 * Tests calls to the scripts of a hosting page, which a desktop run does not have. Such a call
 * throws unless an answer or an error has been installed under exactly that name. Calls are also
 * recorded with their arguments, whether they succeed or not, so other tests can see what would
 * have been asked of a page.
 */
#include <string>
#include <vector>

#include "SystemFixture.h"
#include "runtime/core/Error.h"
#include "runtime/system/PageScript.h"

namespace {

class PageScript : public SystemTest {};

// Turns a thrown error into its text, so one comparison covers both that the call failed and why.
// "(no error)" marks a call that went through.
std::string messageOf(const std::string& name, const std::vector<rt::Value>& args = {}) {
    try {
        (void)rt::callPageScript(name, args);
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(PageScript, OnTheDesktopEveryCallFails) {
    for (const char* name : {"isLoginUser", "location.reload", "window.location.href.toString", ""}) {
        EXPECT_EQ(messageOf(name), "no hosting page") << name;
    }
}

TEST_F(PageScript, InstalledAnswersAndErrorsStandInForThePage) {
    rt::setPageScriptAnswer("isLoginUser", rt::Value{true});
    rt::setPageScriptAnswer("window.location.href.toString", rt::Value{std::string("https://portal.test/game")});
    // An installed answer without a value: the call succeeds and returns nothing, unlike a name
    // that was never installed, which throws.
    rt::setPageScriptAnswer("location.reload", std::nullopt);
    rt::setPageScriptError("track", "page script blocked");

    EXPECT_EQ(rt::callPageScript("isLoginUser"), rt::Value{true});
    EXPECT_EQ(rt::callPageScript("window.location.href.toString"), rt::Value{std::string("https://portal.test/game")});
    EXPECT_EQ(rt::callPageScript("location.reload"), std::nullopt);
    EXPECT_EQ(messageOf("track"), "page script blocked");
    EXPECT_EQ(messageOf("somethingElse"), "no hosting page");

    // An answer replaces an error and the other way round; removing one leaves no page.
    rt::setPageScriptError("isLoginUser", "not now");
    EXPECT_EQ(messageOf("isLoginUser"), "not now");
    rt::setPageScriptAnswer("track", rt::Value{std::int64_t{3}});
    EXPECT_EQ(rt::callPageScript("track"), rt::Value{std::int64_t{3}});
    rt::removePageScript("track");
    EXPECT_EQ(messageOf("track"), "no hosting page");
    // Clears the one name that still has its first answer, which shows that clearing reaches
    // further than removing a single name.
    rt::clearPageScripts();
    EXPECT_EQ(messageOf("window.location.href.toString"), "no hosting page");
}

TEST_F(PageScript, EveryCallIsRecordedWithItsArguments) {
    rt::setPageScriptAnswer("isLoginUser", rt::Value{false});
    (void)rt::callPageScript("isLoginUser");
    (void)rt::callPageScript("isLoginUser");
    (void)messageOf("share", {rt::Value{std::string("pic")}, rt::Value{2.5}});

    const auto& calls = rt::pageScriptCalls();
    // "share" has no answer and throws, but is still the third call on record.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "isLoginUser");
    EXPECT_EQ(calls[1].name, "isLoginUser");
    EXPECT_EQ(calls[2].name, "share");
    EXPECT_EQ(calls[2].args, (std::vector<rt::Value>{std::string("pic"), 2.5}));
}

}  // namespace
