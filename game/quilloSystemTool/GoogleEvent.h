#pragma once
// The web-analytics sender: owns the tracker and drops repeats. Every event
// goes out as (category = the game's cut name, the event's name, "per session",
// 0). With the default flags an event goes out at most once a run, and never
// when the record "googleEvent" holds its name.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/store/Store.h"

namespace mirel {

// The web-analytics tracker on the desktop: each event becomes one line of the
// log "analytics.log" in the data directory ("category<TAB>action<TAB>label
// <TAB>value"). The account identifier is kept for the tracker alone and never
// written to any log.
class AnalyticsTracker {
public:
    static inline const std::string LOG_NAME = "analytics.log";

    AnalyticsTracker(std::string account, bool standAlone, bool debug, std::optional<std::filesystem::path> logFile);

    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int value);

    // The lines written in this run, in order.
    [[nodiscard]] const std::vector<std::string>& lines() const { return _lines; }
    [[nodiscard]] bool standAlone() const { return _standAlone; }

private:
    std::string _account;
    bool _standAlone;
    bool _debug;
    std::optional<std::filesystem::path> _logFile;
    std::ofstream _out;  // the log, opened at the first event
    std::vector<std::string> _lines;
};

class GoogleEvent : public IDestroyable {
public:
    static inline const std::string RECORD_NAME = "googleEvent";
    static inline const std::string LABEL = "per session";

    [[nodiscard]] static GoogleEvent& instance();
    [[nodiscard]] static bool exists() { return _instance != nullptr; }

    // name: the game's cut name (the events' category); display: an object on
    // the stage. Makes the tracker once; throws ArgumentError "display need be
    // added in stage" when the object is off the stage (the tracker stays made).
    void init(const std::string& name, rt::DisplayObject& display, bool debug);

    void gaTrackEvent(const std::string& eventName, bool isRepeatedInOneGame = false, bool isRepeatedInOnePC = true);

    // None before init.
    [[nodiscard]] const AnalyticsTracker* tracker() const { return _tracker.get(); }
    [[nodiscard]] const std::vector<std::string>& sentList() const { return _sent; }

    void destroy() override;

private:
    struct Token {};

public:
    explicit GoogleEvent(Token) {}

private:
    static inline std::unique_ptr<GoogleEvent> _instance;
    std::unique_ptr<AnalyticsTracker> _tracker;
    std::string _category;
    std::vector<std::string> _sent;
    std::shared_ptr<rt::Record> _record;
};

}  // namespace mirel
