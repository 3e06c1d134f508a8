/*
 * Leads the five award calls into send(), which gets the award's number and a reference to its
 * flag in the loaded profile.
 */
#include "game/manager/AwardManager.h"

#include "game/data/Data.h"
#include "game/quilloSystemTool/Award_HighScore.h"
#include "runtime/core/Log.h"

namespace mirel {

AwardManager& AwardManager::instance() {
    static AwardManager manager;
    return manager;
}

// The flag is the profile's own field, so setting it changes what saveUserProfile() then writes.
void AwardManager::send(int number, bool& flag) {
    if (flag) return;
    // Set and saved before the submission, whatever becomes of it.
    flag = true;
    Data::saveUserProfile();
    const std::string id = "award" + std::to_string(number);
    _submitted.push_back(id);
    Award_HighScore::instance().submitAchievement(id);
    rt::log("send award " + std::to_string(number));
}

void AwardManager::sendAward_1() {
    // Without a loaded profile nothing is sent and no flag is set, so a later call can still give
    // the award.
    if (Data::userProfile) send(1, Data::userProfile->isAward_1);
}

void AwardManager::sendAward_2() {
    if (Data::userProfile) send(2, Data::userProfile->isAward_2);
}

void AwardManager::sendAward_3() {
    if (Data::userProfile) send(3, Data::userProfile->isAward_3);
}

void AwardManager::sendAward_4() {
    if (Data::userProfile) send(4, Data::userProfile->isAward_4);
}

void AwardManager::sendAward_5() {
    if (Data::userProfile) send(5, Data::userProfile->isAward_5);
}

}  // namespace mirel
