/*
 * Checks how a language code is worked out, first from locale names alone and then from the
 * process environment. The table test passes names straight to the conversion. The fixture tests
 * change LC_ALL, LC_MESSAGES and LANG for the whole process, so they must not run beside other
 * threads that read the environment. A language set by hand comes before all three variables.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "SystemFixture.h"

namespace {

TEST(Language, LocaleNamesGiveTheSystemLanguageCode) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // Codeset and modifier are dropped first, so "zh_CN.GB18030" is judged as "zh_CN". The region
    // counts just for Chinese: CN and SG give zh-CN, TW and HK give zh-TW, and other names keep
    // the bare language.
    const std::vector<Case> cases = {
        {"", "xu"},
        {"C", "xu"},
        {"POSIX", "xu"},
        {"C.UTF-8", "xu"},  // the C locale with a codeset is still the C locale
        {"en_US", "en"},
        {"en_US.UTF-8", "en"},
        {"de_DE.UTF-8", "de"},
        {"pt_BR@euro", "pt"},
        {"fr", "fr"},
        {"FR_fr", "fr"},
        {"ja_JP.eucJP", "ja"},
        {"sr_RS@latin", "sr"},
        {"sv_SE.ISO-8859-1", "sv"},
        {"zh_CN", "zh-CN"},
        {"zh_CN.GB18030", "zh-CN"},
        {"zh_SG.UTF-8", "zh-CN"},
        {"zh_TW.Big5", "zh-TW"},
        {"zh_HK", "zh-TW"},
        {"zh", "zh"},
        {"zh_MO", "zh"},
        {"nb_NO.UTF-8", "no"},
        {"nn_NO", "no"},
        {"no_NO", "no"},
        {"_US", "xu"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::languageFromLocale(c.locale), c.code) << '"' << c.locale << '"';
}

// Sets the three locale variables for one test and puts them back after it.
class LanguageFromEnvironment : public SystemTest {
protected:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        SystemTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kNames[i]);
            // An unset variable is kept apart from an empty one, and the text is copied because
            // setenv may invalidate the pointer from getenv.
            saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
        }
    }
    void TearDown() override {
        set(saved_[0], saved_[1], saved_[2]);
        SystemTest::TearDown();
    }
    static void set(const std::optional<std::string>& all, const std::optional<std::string>& messages,
                    const std::optional<std::string>& lang) {
        // The order must match kNames, as one index picks both the name and the value.
        const std::optional<std::string>* values[3] = {&all, &messages, &lang};
        for (int i = 0; i < 3; ++i) {
            if (*values[i]) {
                setenv(kNames[i], (*values[i])->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    std::optional<std::string> saved_[3];
};

TEST_F(LanguageFromEnvironment, TheFirstNonEmptyOfLcAllLcMessagesAndLangDecides) {
    const auto none = std::nullopt;
    struct Case {
        std::optional<std::string> all, messages, lang;
        const char* code;
    };
    // An empty variable is passed over like an unset one, but "C" is not empty: it decides, and
    // gives "xu" although LC_MESSAGES names German.
    const std::vector<Case> cases = {
        {none, none, none, "xu"},
        {"fr_FR.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8", "fr"},
        {"", "de_DE.UTF-8", "ja_JP.UTF-8", "de"},
        {none, "", "ja_JP.UTF-8", "ja"},
        {"", "", "", "xu"},
        {"C", "de_DE.UTF-8", "ja_JP.UTF-8", "xu"},
        {none, none, "zh_TW.UTF-8", "zh-TW"},
    };
    for (const auto& c : cases) {
        set(c.all, c.messages, c.lang);
        EXPECT_EQ(rt::systemLanguage(), c.code)
            << c.all.value_or("-") << " " << c.messages.value_or("-") << " " << c.lang.value_or("-");
    }
}

TEST_F(LanguageFromEnvironment, ASettingOverridesTheEnvironmentUntilCleared) {
    set("de_DE.UTF-8", std::nullopt, std::nullopt);
    rt::setSystemLanguage("zh-CN");
    EXPECT_EQ(rt::systemLanguage(), "zh-CN");
    rt::setSystemLanguage(std::nullopt);
    EXPECT_EQ(rt::systemLanguage(), "de");
}

}  // namespace
