#pragma once
// The game's five one-time awards, each guarded by its flag in the saved
// profile: the first call whose flag is clear sets it, saves the profile and
// submits "award1" … "award5" to the publisher's award service (through
// Award_HighScore); every later call does nothing. An award that meets an
// unavailable service is not tried again for this profile.
#include <string>
#include <vector>

namespace mirel {

class AwardManager {
public:
    // Made on first use.
    [[nodiscard]] static AwardManager& instance();

    // A won game of food 1.
    void sendAward_1();
    // A won game of food 3.
    void sendAward_2();
    // The tenth catch.
    void sendAward_3();
    // Every food of both sides has at least one star.
    void sendAward_4();
    // Every food of both sides has three stars.
    void sendAward_5();

    // The award ids handed to the award service in this run, in order.
    [[nodiscard]] const std::vector<std::string>& submitted() const { return _submitted; }
    // Forgets the record (tests).
    void clearSubmitted() { _submitted.clear(); }

private:
    AwardManager() = default;
    void send(int number, bool& flag);

    std::vector<std::string> _submitted;
};

}  // namespace mirel
