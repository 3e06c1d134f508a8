#pragma once
// Submits award ids to the publisher's award service: at most once per run
// with the default flags, and never an id that the record "zodidedozavAward"
// holds (ids not to be sent again from this computer). Also the loading gate's
// view of the services connection (initializedFinish).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/store/Store.h"

namespace mirel {

class Award_HighScore : public IDestroyable {
public:
    static inline const std::string RECORD_NAME = "zodidedozavAward";

    // Made on first use: the submitted list starts with the record's keys.
    [[nodiscard]] static Award_HighScore& instance();
    // Whether an instance was made (and not destroyed since).
    [[nodiscard]] static bool exists() { return _instance != nullptr; }

    // The connection's finish flag: true when no connection was ever asked for.
    [[nodiscard]] static bool initializedFinish();

    void submitAchievement(const std::string& achievement, bool isRepeatedInOneGame = false,
                           bool isRepeatedInOnePC = true);
    void submitScore(double score);
    [[nodiscard]] bool isAwardsServiceAvailable() const;
    [[nodiscard]] bool isScoreServiceAvailable() const;
    [[nodiscard]] bool isComponentInitialized() const;

    // Starts the connection when none was asked for yet; in a debug connection
    // Ctrl + 1 … 9 on the stage submits "award1" … "award9".
    void init(const std::string& gameName, rt::DisplayObject& container, bool debug = false, bool isLive = true,
              const std::string& quilloId = "");

    void addEventListener(const std::string& type, const rt::ListenerToken& token, std::function<void(rt::Event&)> fn,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const rt::ListenerToken& token, bool useCapture = false);
    [[nodiscard]] bool hasEventListener(const std::string& type) const;

    // The portal's lists are not asked for by this game: these do nothing.
    void requestAchievementInfo(const std::string&) {}
    void requestAchievementList() {}
    void requestHighScoreList() {}
    void requestUserHighScoreList(const std::string&) {}

    // The ids submitted in this run and the record's keys.
    [[nodiscard]] const std::vector<std::string>& submittedList() const { return _submitted; }

    void destroy() override;

private:
    Award_HighScore();
    [[nodiscard]] bool listed(const std::string& id) const;

    static inline std::unique_ptr<Award_HighScore> _instance;
    std::vector<std::string> _submitted;
    std::shared_ptr<rt::Record> _record;
    std::weak_ptr<rt::EventDispatcher> _keyStage;
};

}  // namespace mirel
