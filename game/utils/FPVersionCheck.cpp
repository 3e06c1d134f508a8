/*
 * Reads the numbers out of the runtime's version string and compares them part by part with the
 * minimum. Both strings go through versionNumbers, so they are read by the same rules.
 */
#include "game/utils/FPVersionCheck.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "game/Trace.h"
#include "runtime/core/Error.h"
#include "runtime/system/System.h"

namespace mirel {

namespace {

// The whole numbers of a comma-separated list; a part without a leading number
// counts as 0.
std::vector<std::int64_t> versionNumbers(const std::string& list) {
    std::vector<std::int64_t> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string part = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Digits are no longer read once value reaches a billion, so the largest result is
        // 9,999,999,999, which 64 bits hold without overflow.
        std::int64_t value = 0;
        for (std::size_t i = 0;
             i < part.size() && std::isdigit(static_cast<unsigned char>(part[i])) && value < 1'000'000'000; ++i)
            value = value * 10 + (part[i] - '0');
        numbers.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

}  // namespace

std::string FPVersionCheck::getVersion() { return rt::runtimeVersion(); }

void FPVersionCheck::checkVersion() {
    const std::string version = getVersion();
    const std::size_t blank = version.find(' ');
    // A string without a blank gives the single number 0, which is below the minimum's leading 9
    // and is refused.
    const auto current = versionNumbers(blank == std::string::npos ? std::string() : version.substr(blank + 1));
    const auto minimum = versionNumbers(ALLOW_VERSION_MIN);
    for (std::size_t i = 0; i < minimum.size(); ++i) {
        // Parts the runtime leaves out count as 0: "LNX 9" equals 9,0,0,0 and passes, while "LNX
        // 8,5" fails at its first part.
        const std::int64_t part = i < current.size() ? current[i] : 0;
        if (part > minimum[i]) return;
        if (part < minimum[i]) {
            Trace("当前运行环境版本：" + version);
            Trace("最低需要的运行环境版本：" + ALLOW_VERSION_MIN);
            throw rt::VerifyError("The current runtime version is too low. Please use a version above " +
                                  ALLOW_VERSION_MIN);
        }
    }
}

}  // namespace mirel
