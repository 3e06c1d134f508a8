#pragma once
// The game's list of analytics moments, one call per moment; the screens call
// it and it returns at once, with no result and no failure. The events go out
// through GoogleEvent, which drops repeats.
#include <string>
#include <vector>

namespace mirel {

class GoogleManager {
public:
    static inline const std::string USER_LOGGED_IN = "user logged in";
    static inline const std::string MAIN_SCREEN = "mainscreen viewed";
    static inline const std::string USER_SIGNED_UP = "user signed up";
    static inline const std::string START_GAME = "start Game button clicked";
    static inline const std::string RESULT_SCREEN = "result screen viewed";
    static inline const std::string FINISH_CONCENTRATION = "final result screen viewed";
    static inline const std::string AVATAR = "picture set as avatar";

    // Made on first use.
    [[nodiscard]] static GoogleManager& instance();

    // The main menu, each time it is built: "user logged in" while the player
    // is logged in, "mainscreen viewed", then the sign-up check on the
    // profile's isLogin.
    void sendMainScreen();
    // The main menu's start button, after it has asked for the character select.
    void sendStartGame() { send(START_GAME); }
    // The cooking screen, when the recipe is finished.
    void sendResultScreen() { send(RESULT_SCREEN); }
    // The naughty game, when it is won.
    void sendFinishConcentration() { send(FINISH_CONCENTRATION); }
    // The cook book's avatar sender, after a successful upload.
    void sendAvatar() { send(AVATAR); }

    // The event names handed to the sender in this run, in order (repeats
    // included: the sender drops them).
    [[nodiscard]] const std::vector<std::string>& sent() const { return _sent; }
    // Forgets the record (tests).
    void clearSent() { _sent.clear(); }

private:
    GoogleManager() = default;
    void send(const std::string& name, bool isRepeatedInOneGame = false, bool isRepeatedInOnePC = true);
    // The login state; logged out when no connection was made to ask.
    [[nodiscard]] static bool loggedIn();

    std::vector<std::string> _sent;
};

}  // namespace mirel
