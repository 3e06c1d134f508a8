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

namespace {

// Why the stored name cannot be used; empty when it names a readable profile.
std::string whatIsWrongWithTheName(const rt::Record& record, const rt::StoreValue* name) {
    if (!name) return "is missing";
    if (!name->is_string()) return "is not a text";
    const auto& text = name->get_ref<const std::string&>();
    if (text.empty()) return "is empty";
    if (!record.has(text)) return "\"" + text + "\" names no saved profile";
    if (!record.getObject<UserProfile>(text)) return "\"" + text + "\" names a profile that cannot be read";
    return {};
}

// Keeps the record as it is on disk beside it before something read from it is
// replaced; the words to add to the log line that says what was replaced.
std::string keepCopyOf(const rt::Record& record) {
    if (auto copy = record.keepCopy()) return "(the record as it was is kept in " + copy->string() + ")";
    return "(no copy of the record could be kept)";
}

}  // namespace

void Data::init() {
    rt::Store::registerAlias<UserProfile>(UserProfile::ALIAS);
    profileObject = SharedObjectUtil::getLocal(RECORD_NAME);
    lastProfileName.clear();
    if (!profileObject) {
        newUserProfile(DEFAULT_PROFILE);  // in memory only
        return;
    }
    const rt::StoreValue* storedName = profileObject->get(LAST_PROFILE_KEY);
    if (storedName && storedName->is_string()) lastProfileName = storedName->get<std::string>();

    // The profile to take: the one the record names, else a readable one under
    // "default" (the only profile the game makes), whose name is then repaired.
    std::string name = lastProfileName;
    const std::string wrongName = whatIsWrongWithTheName(*profileObject, storedName);
    if (!wrongName.empty()) name = DEFAULT_PROFILE;
    auto stored = profileObject->getObject<UserProfile>(name);

    if (!stored) {
        // No usable profile: a new default one. Whatever stood under the name is
        // replaced, so the record is kept as it was first.
        if (profileObject->has(DEFAULT_PROFILE) || (!lastProfileName.empty() && profileObject->has(lastProfileName))) {
            const std::string unreadable =
                profileObject->has(lastProfileName) && !lastProfileName.empty() ? lastProfileName : DEFAULT_PROFILE;
            Trace("||MFW||", "saved profile", unreadable, "cannot be read; a new default profile replaces it",
                  keepCopyOf(*profileObject));
        }
        newUserProfile(DEFAULT_PROFILE);
        return;
    }

    currentUserName = name;
    userProfile = stored;
    const bool badFields = !stored->replacedFields().empty();
    if (!wrongName.empty() || badFields) {
        // Repairs go out at once, after a copy of the record as it was, so that
        // nothing stored is lost and the next start finds nothing to repair.
        const std::string copy = keepCopyOf(*profileObject);
        if (!wrongName.empty()) Trace("||MFW||", "the last profile name", wrongName + "; repaired to", name, copy);
        if (badFields)
            Trace("||MFW||", "saved profile", name,
                  "had bad fields, set to their defaults:", joined(stored->replacedFields()), copy);
        saveUserProfile();
    }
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
