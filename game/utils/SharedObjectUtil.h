#pragma once
// The game's gateway to the local store. Every record is named after the
// publisher, the game's cut name and the record itself ("ZodideDozav_marvesta_
// UserData"; a global record carries "global" in place of the game name) and is
// opened at the path "/".
//
// A save never fails its caller: the values stay in the record in memory and go
// out with the next save. A save that cannot be written is logged here, once,
// as an "||MFW||" line.
#include <memory>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/store/Store.h"

namespace mirel {

class SharedObjectUtil {
public:
    SharedObjectUtil() = delete;

    static inline const std::string PREFIX = "ZodideDozav";
    static inline const std::string GLOBAL = "global";

    // The game part of record names; set by init.
    static inline std::string gameName;
    // Only logged; "guest" when init got none.
    static inline std::string userName;
    // The record whose flush waits for the player's answer; none otherwise.
    static inline std::shared_ptr<rt::Record> operatedSharedObject;

    // Must run before the first record is opened.
    static void init(const std::string& sharedObjectGameName, const std::string& sharedObjectUserName);
    // The game record of that name, created when missing; none (and "create
    // error" in the developer log) when the store refuses it.
    [[nodiscard]] static std::shared_ptr<rt::Record> getLocal(const std::string& name);
    [[nodiscard]] static std::shared_ptr<rt::Record> getGlobal(const std::string& name);
    // Flushes the record. A pending flush reports its outcome later; a success
    // then logs "MFW save successed".
    static void save(const std::shared_ptr<rt::Record>& record);

    // The store records are opened in: the program's own unless tests set another
    // (a fresh store on the same folder is a restart). Null puts back the program's.
    static void useStore(rt::Store* store) { store_ = store; }
    // The data directory of that store (empty when none is known).
    [[nodiscard]] static std::filesystem::path dataDirectory() { return store().dataDirectory(); }
    // Forgets the names, the waiting record and any store set by a test.
    static void reset();
    // The store in use (also for the few records opened on it directly).
    [[nodiscard]] static rt::Store& store() { return store_ ? *store_ : rt::Store::instance(); }

private:
    [[nodiscard]] static std::shared_ptr<rt::Record> open(const std::string& fullName);
    static void onFlushStatus(rt::Event& event);
    static void logFailedSave(const std::string& recordName, const std::string& reason = "");

    static inline rt::Store* store_ = nullptr;
};

}  // namespace mirel
