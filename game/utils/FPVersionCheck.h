#pragma once
// The runtime's version check of the start-up: the program refuses a runtime
// older than ALLOW_VERSION_MIN.
#include <string>

namespace mirel {

class AbstractRootClass;

class FPVersionCheck {
public:
    FPVersionCheck() = delete;

    // The lowest runtime version accepted: four whole numbers separated by commas.
    static inline const std::string ALLOW_VERSION_MIN = "9,0,0,0";

    // The runtime's version string: a platform word, a blank, four whole
    // numbers separated by commas ("LNX 10,0,0,0").
    [[nodiscard]] static std::string getVersion();

private:
    friend class AbstractRootClass;  // the framework's own check

    // Compares the runtime's numbers with the minimum's from the first on: the
    // first greater one passes, the first smaller one fails, a version equal to
    // the minimum passes. A failure logs the two versions and throws
    // rt::VerifyError.
    static void checkVersion();
};

}  // namespace mirel
