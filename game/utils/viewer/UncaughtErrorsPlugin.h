#pragma once
// The keeper of uncaught errors: every exception that escaped a handler, as the
// host reports it on the stage ("uncaught-error"), with the tick it came in,
// kept for the whole run and listed in the view "Errors".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/viewer/ViewerPlugin.h"
#include "runtime/core/Event.h"
#include "runtime/display/Stage.h"

namespace mirel::viewer {

class UncaughtErrorsPlugin : public ViewerPlugin {
public:
    static constexpr const char* VIEW = "Errors";

    struct Record {
        std::int64_t tick = 0;
        std::string message;
    };

    [[nodiscard]] std::string name() const override { return "uncaughtErrors"; }
    void attach(DisplayTreeViewer& viewer) override;
    void detach() override;

    [[nodiscard]] const std::vector<Record>& history() const { return _history; }
    [[nodiscard]] std::string text() const;

private:
    void onUncaughtErrorHandler(rt::Event& event);

    std::weak_ptr<DisplayTreeViewer> _viewer;
    std::weak_ptr<rt::Stage> _stage;
    std::vector<Record> _history;
};

}  // namespace mirel::viewer
