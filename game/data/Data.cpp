#include "game/data/Data.h"

#include "game/Trace.h"
#include "game/utils/SharedObjectUtil.h"

namespace mirel {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& name : names) s += (s.empty() ? "" : ", ") + name;
    return s;
}

}  // namespace

void Data::init() {
    rt::Store::registerAlias<UserProfile>(UserProfile::ALIAS);
    profileObject = SharedObjectUtil::getLocal(RECORD_NAME);
    lastProfileName.clear();
    if (profileObject)
        if (const auto* name = profileObject->get(LAST_PROFILE_KEY); name && name->is_string())
            lastProfileName = name->get<std::string>();

    if (!lastProfileName.empty() && profileObject) {
        if (auto stored = profileObject->getObject<UserProfile>(lastProfileName)) {
            currentUserName = lastProfileName;
            userProfile = stored;
            if (!stored->replacedFields().empty())
                Trace("||MFW||", "saved profile", lastProfileName, "had bad fields, set to their defaults:",
                      joined(stored->replacedFields()));
            return;
        }
        if (profileObject->has(lastProfileName))
            Trace("||MFW||", "saved profile", lastProfileName, "cannot be read; a new default profile replaces it");
    }
    newUserProfile(DEFAULT_PROFILE);
}

void Data::saveUserProfile() {
    if (!profileObject || !userProfile) return;
    profileObject->set(LAST_PROFILE_KEY, currentUserName);
    profileObject->setObject(currentUserName, userProfile);
    SharedObjectUtil::save(profileObject);
}

void Data::newUserProfile(const std::string& profileName) {
    currentUserName = profileName;
    userProfile = rt::make<UserProfile>();
    saveUserProfile();
}

void Data::reset() {
    profileObject.reset();
    lastProfileName.clear();
    currentUserName.clear();
    userProfile.reset();
}

}  // namespace mirel
