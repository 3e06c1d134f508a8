#pragma once
// The game's list of analytics moments, one call per moment; the screens call
// it and it returns at once, with no result and no failure.
//
// TEMPORARY: until the analytics sender is built every call sends nothing; it
// only records the event's name (sent()).
#include <string>
#include <vector>

namespace mirel {

class GoogleManager {
public:
    // Made on first use.
    [[nodiscard]] static GoogleManager& instance();

    // The main menu, each time it is built.
    void sendMainScreen() { _sent.emplace_back("mainscreen viewed"); }
    // The main menu's start button, after it has asked for the character select.
    void sendStartGame() { _sent.emplace_back("start Game button clicked"); }
    // The cooking screen, when the recipe is finished.
    void sendResultScreen() { _sent.emplace_back("result screen viewed"); }
    // The naughty game, when it is won.
    void sendFinishConcentration() { _sent.emplace_back("final result screen viewed"); }
    // The cook book's avatar sender, after a successful upload.
    void sendAvatar() { _sent.emplace_back("picture set as avatar"); }

    // The events asked for in this run, in order.
    [[nodiscard]] const std::vector<std::string>& sent() const { return _sent; }
    // Forgets the record (tests).
    void clearSent() { _sent.clear(); }

private:
    GoogleManager() = default;

    std::vector<std::string> _sent;
};

}  // namespace mirel
