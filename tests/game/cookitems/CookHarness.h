#pragma once
// The frame the cooking-item tests play in: a headless host with "GameMc" on
// the stage, the test recipe's own library (assets/ beside this file) in place
// of the game's, a scripted player, and every global the cooking engine
// touches reset around each test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/CookingManager.h"
#include "tests/support/GameHarness.h"

namespace cookitems_test {

using game_test::playingSounds;

// The test recipe's library, loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> testLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library = rt::AssetLibrary::load(
        game_test::sourceDir() / "tests/game/cookitems/assets", {.requireRegisteredClasses = false});
    return library;
}

// Every "finish action" an object sends, with its sender, in order.
struct Report {
    std::string code;
    rt::EventDispatcher* sender = nullptr;
};
class ReportLog : public rt::Object {
public:
    void listenTo(rt::EventDispatcher& source) {
        source.addEventListener(mirel::EventCooking::FINISH_ACTION, this, &ReportLog::onReport);
    }
    [[nodiscard]] std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& r : reports) out.push_back(r.code);
        return out;
    }
    std::vector<Report> reports;
    // Runs inside each report's dispatch (to see what the sender shows then).
    std::function<void(const Report&)> onEach;

private:
    void onReport(mirel::EventCooking& event) {
        reports.push_back({event.pram().value_or("<none>"), event.target()});
        if (onEach) onEach(reports.back());
    }
};

class CookTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = testLibrary();
        startGameMc();
    }

    // A clip of the test library, named, added to `parent`.
    std::shared_ptr<rt::Clip> addClip(rt::Container& parent, const std::string& symbol, const std::string& name,
                                      double x = 0, double y = 0) {
        auto clip = testLibrary()->createClip(symbol);
        clip->setName(name);
        clip->setPosition(x, y);
        parent.addChild(clip);
        return clip;
    }
};

}  // namespace cookitems_test
