#pragma once
// The services connection's finish flag, as the loading gate reads it. A
// stand-in until the portal component is built: no connection is ever
// started, so the flag is set from the start.
namespace mirel {

class Award_HighScore {
public:
    Award_HighScore() = delete;

    [[nodiscard]] static bool initializedFinish() { return true; }
};

}  // namespace mirel
