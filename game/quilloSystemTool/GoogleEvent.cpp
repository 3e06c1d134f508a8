#include "game/quilloSystemTool/GoogleEvent.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "game/Trace.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Error.h"

#ifndef MARVESTA_ANALYTICS_ACCOUNT
#define MARVESTA_ANALYTICS_ACCOUNT ""
#endif

namespace mirel {

AnalyticsTracker::AnalyticsTracker(std::string account, bool standAlone, bool debug,
                                   std::optional<std::filesystem::path> logFile)
    : _account(std::move(account)), _standAlone(standAlone), _debug(debug), _logFile(std::move(logFile)) {}

void AnalyticsTracker::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                  int value) {
    std::string line = category + "\t" + action + "\t" + label + "\t" + std::to_string(value);
    _lines.push_back(line);
    if (!_logFile) return;
    // The tracker's failures are its own: the game is never told. The log is
    // opened once and each line flushed as it is written, so nothing is lost
    // and later events cost no open.
    if (!_out.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(_logFile->parent_path(), ec);
        _out.open(*_logFile, std::ios::app);
    }
    _out << line << '\n';
    _out.flush();
    if (!_out) {  // a failed write is tried again, from a fresh open, with the next event
        _out.close();
        _out.clear();
    }
}

GoogleEvent& GoogleEvent::instance() {
    if (!_instance) _instance = std::make_unique<GoogleEvent>(Token{});
    return *_instance;
}

void GoogleEvent::init(const std::string& name, rt::DisplayObject& display, bool debug) {
    if (_tracker) return;
    _category = name;
    const auto dir = SharedObjectUtil::dataDirectory();
    std::optional<std::filesystem::path> logFile;
    if (!dir.empty()) logFile = dir / AnalyticsTracker::LOG_NAME;
    _tracker = std::make_unique<AnalyticsTracker>(MARVESTA_ANALYTICS_ACCOUNT, true, debug, logFile);
    _sent.clear();
    _record = SharedObjectUtil::getLocal(RECORD_NAME);
    // The stored names are listed before the stage test, so a first call that
    // throws does not leave them to be sent again.
    if (_record)
        for (const auto& key : _record->keys()) _sent.push_back(key);
    if (!display.stage()) throw rt::ArgumentError("display need be added in stage");
}

void GoogleEvent::gaTrackEvent(const std::string& eventName, bool isRepeatedInOneGame, bool isRepeatedInOnePC) {
    if (!_tracker) return;
    if (!(isRepeatedInOneGame && isRepeatedInOnePC)) {
        if (std::find(_sent.begin(), _sent.end(), eventName) != _sent.end()) return;
        if (!isRepeatedInOnePC && _record) {
            _record->set(eventName, 1);
            SharedObjectUtil::save(_record);
        }
        _sent.push_back(eventName);
    }
    _tracker->trackEvent(_category, eventName, LABEL, 0);
}

void GoogleEvent::destroy() {
    _tracker.reset();
    _sent.clear();
    _record.reset();
    _instance.reset();  // ends this object: nothing may follow
}

}  // namespace mirel
