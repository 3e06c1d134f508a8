/*
 * Records the stage's uncaught errors and offers them as a page, with the newest also put in the
 * status line. The view is added even without a stage, and then reports no errors.
 */
#include "game/utils/viewer/UncaughtErrorsPlugin.h"

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/core/Clock.h"

namespace mirel::viewer {

void UncaughtErrorsPlugin::attach(DisplayTreeViewer& viewer) {
    _viewer = viewer.weakSelf<DisplayTreeViewer>();
    if (rt::Stage* stage = viewer.stage()) {
        _stage = stage->self<rt::Stage>();
        stage->addEventListener(rt::events::UNCAUGHT_ERROR, this, &UncaughtErrorsPlugin::onUncaughtErrorHandler);
    }
    // The function uses this plug-in's history, so the plug-in must outlive the view; the viewer
    // holds both until its destroy.
    viewer.addView({VIEW, [this] { return text(); }});
}

void UncaughtErrorsPlugin::detach() {
    if (auto stage = _stage.lock())
        stage->removeEventListener(rt::events::UNCAUGHT_ERROR, this, &UncaughtErrorsPlugin::onUncaughtErrorHandler);
}

void UncaughtErrorsPlugin::onUncaughtErrorHandler(rt::Event& event) {
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    // Stamped with the clock's tick on arrival. An event of another type is recorded by its own
    // toString text.
    Record record{rt::Clock::instance().ticks(), error ? error->text : event.toString()};
    _history.push_back(record);
    if (auto viewer = _viewer.lock()) viewer->setStatus("uncaught error: " + record.message);
}

std::string UncaughtErrorsPlugin::text() const {
    if (_history.empty()) return "No uncaught errors.\n";
    std::string out = std::to_string(_history.size()) + " uncaught error(s):\n";
    // Oldest first and numbered from 1, so the first record reads "#1".
    for (std::size_t i = 0; i < _history.size(); ++i)
        out += "#" + std::to_string(i + 1) + "  tick " + std::to_string(_history[i].tick) + "  " + _history[i].message +
               "\n";
    return out;
}

}  // namespace mirel::viewer
