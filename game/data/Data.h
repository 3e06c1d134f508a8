#pragma once
// Holds the saved profile for the whole run. init() loads it once at start (or
// makes the default profile "default" and saves it); whoever changes a field of
// userProfile calls saveUserProfile().
//
// Loading never loses what was saved: when the stored name is unusable but a
// readable profile is stored under "default", that profile is taken and the
// name repaired; whenever loading repairs or replaces anything it read (a bad
// name, bad fields, an unreadable profile), a copy of the record file as it was
// is kept beside it first ("<file>.corrupt", numbered when taken), an "||MFW||"
// line says what was done, and the repaired record is saved at once.
//
// The record "UserData" holds "lastProfileName" (the name of the profile saved
// last, "default") and the profile under that name. The object stored there is
// the object in userProfile, so the record always shows the current values.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "game/data/UserProfile.h"
#include "runtime/store/Store.h"

namespace mirel {

class Data : public IDestroyable {
public:
    static inline const std::string RECORD_NAME = "UserData";
    static inline const std::string LAST_PROFILE_KEY = "lastProfileName";
    static inline const std::string DEFAULT_PROFILE = "default";

    // The record "UserData"; none when the store refused it (the run then keeps
    // its progress in memory only).
    static inline std::shared_ptr<rt::Record> profileObject;
    // The profile name the record named at start.
    static inline std::string lastProfileName;
    // The current profile's name; always "default" in this game.
    static inline std::string currentUserName;
    // The current profile; never replaced after init().
    static inline std::shared_ptr<UserProfile> userProfile;

    // Loads or makes the profile; runs once at start, after SharedObjectUtil::init.
    static void init();
    // Writes the current name and profile into the record and saves it.
    static void saveUserProfile();
    // Makes a new default profile the current one under that name, and saves it.
    static void newUserProfile(const std::string& profileName);

    // Forgets the record and the profile (tests).
    static void reset();

    void destroy() override {}
};

}  // namespace mirel
