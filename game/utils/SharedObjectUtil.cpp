/*
 * Builds full record names, opens the records in the store in use and writes them out. save
 * flushes at once; when the answer is pending, the record gets a status listener and onFlushStatus
 * finishes the work later. All state is static and shared by every caller, and init must come
 * before getLocal because the game name is part of those record names.
 */
#include "game/utils/SharedObjectUtil.h"

#include <exception>

#include "game/Trace.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Log.h"

namespace mirel {

namespace {
// A run-long listener: the records outlive nothing that could own it.
const rt::ListenerToken kStatusToken("SharedObjectUtil.onFlushStatus");
}  // namespace

void SharedObjectUtil::init(const std::string& sharedObjectGameName, const std::string& sharedObjectUserName) {
    gameName = sharedObjectGameName;
    userName = sharedObjectUserName.empty() ? std::string("guest") : sharedObjectUserName;
    Trace("|||MFW|||", "share object init with", gameName, userName);
    Trace("|||MFW|||", "now in share mode.");
}

std::shared_ptr<rt::Record> SharedObjectUtil::getLocal(const std::string& name) {
    return open(PREFIX + "_" + gameName + "_" + name);
}

std::shared_ptr<rt::Record> SharedObjectUtil::getGlobal(const std::string& name) {
    return open(PREFIX + "_" + GLOBAL + "_" + name);
}

std::shared_ptr<rt::Record> SharedObjectUtil::open(const std::string& fullName) {
    auto record = store().open(fullName, "/");
    // Straight to the developer log, never filtered.
    if (!record) rt::log("create error");
    return record;
}

void SharedObjectUtil::save(const std::shared_ptr<rt::Record>& record) {
    if (!record) return;
    // Gives a record whose flush goes pending an owner after save returns; the other outcomes let
    // go of it right here.
    operatedSharedObject = record;
    std::string answer;
    try {
        answer = record->flush();
    } catch (const std::exception& e) {
        logFailedSave(record->name(), e.what());
        operatedSharedObject.reset();
        return;
    }
    if (answer == rt::Record::PENDING) {
        record->addEventListener(rt::StatusEvent::STATUS, kStatusToken, &SharedObjectUtil::onFlushStatus);
    } else {
        operatedSharedObject.reset();
    }
}

void SharedObjectUtil::onFlushStatus(rt::Event& event) {
    auto* record = event.currentTargetAs<rt::Record>();
    const auto* status = dynamic_cast<const rt::StatusEvent*>(&event);
    if (!record || !status) return;
    if (status->code == rt::Record::FLUSH_SUCCESS) Trace("MFW save successed");
    else logFailedSave(record->name());
    record->removeEventListener(rt::StatusEvent::STATUS, kStatusToken);
    // Comes last because record is a raw pointer and this reference may be what keeps it alive.
    operatedSharedObject.reset();
}

// save passes the exception's text as the reason; onFlushStatus has none, so its line ends with
// the name.
void SharedObjectUtil::logFailedSave(const std::string& recordName, const std::string& reason) {
    if (reason.empty()) Trace("||MFW||", "save failed:", recordName);
    else Trace("||MFW||", "save failed:", recordName, "(" + reason + ")");
}

void SharedObjectUtil::reset() {
    // Until init runs again, getLocal builds names with an empty game part.
    gameName.clear();
    userName.clear();
    operatedSharedObject.reset();
    store_ = nullptr;
}

}  // namespace mirel
