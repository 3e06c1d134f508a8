#pragma once
// The game's list of analytics moments, one call per moment; the screens call
// it and it returns at once, with no result and no failure.
//
// TEMPORARY: until the analytics sender is built every call sends nothing.

namespace mirel {

class GoogleManager {
public:
    // Made on first use.
    [[nodiscard]] static GoogleManager& instance();

    // The main menu, each time it is built.
    void sendMainScreen() {}
    // The main menu's start button, after it has asked for the character select.
    void sendStartGame() {}
    // The cooking screen, when the recipe is finished.
    void sendResultScreen() {}
    // The naughty game, when it is won.
    void sendFinishConcentration() {}
    // The cook book's avatar sender, after a successful upload.
    void sendAvatar() {}

private:
    GoogleManager() = default;
};

}  // namespace mirel
