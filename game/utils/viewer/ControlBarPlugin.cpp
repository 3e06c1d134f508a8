/*
 * Keeps a right-aligned row of buttons in step with the viewer by throwing the row away and making
 * it anew on each CHANGED event. Clicks go back into the viewer through setOn or runCommand; setOn
 * sends CHANGED again, so the switch's caption follows the state. The viewer must have its layer
 * before attach, as the bar is drawn there.
 */
#include "game/utils/viewer/ControlBarPlugin.h"

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/display/InputEvents.h"

namespace mirel::viewer {

namespace {
constexpr double kButtonWidth = 78;
}

void ControlBarPlugin::attach(DisplayTreeViewer& viewer) {
    _viewer = viewer.weakSelf<DisplayTreeViewer>();
    _bar = rt::make<rt::Sprite>();
    _bar->setName("viewerBar");
    _bar->setY(rt::Stage::kHeight - DisplayTreeViewer::kRowHeight);
    if (viewer.layer()) viewer.layer()->addChild(_bar);
    viewer.addEventListener(DisplayTreeViewer::CHANGED, this, &ControlBarPlugin::onViewerChangedHandler);
    rebuild();
}

void ControlBarPlugin::detach() {
    if (auto viewer = _viewer.lock())
        viewer->removeEventListener(DisplayTreeViewer::CHANGED, this, &ControlBarPlugin::onViewerChangedHandler);
    if (_bar) _bar->destroy();
    _bar.reset();
}

void ControlBarPlugin::onViewerChangedHandler(rt::Event&) { rebuild(); }

void ControlBarPlugin::rebuild() {
    auto viewer = _viewer.lock();
    if (!viewer || !_bar) return;
    while (_bar->numChildren() > 0) _bar->childAt(0)->destroy();

    // The switch's caption names what a press will do, so it reads "Viewer off" while the viewer
    // is on.
    std::vector<std::string> captions{std::string(SWITCH) + (viewer->isOn() ? " off" : " on")};
    for (const auto& command : viewer->commands()) captions.push_back(command.caption);
    const double step = kButtonWidth + 2;
    // With three captions the row starts 3 * 80 = 240 left of the stage's right edge, and the last
    // button ends 2 short of it.
    double x = rt::Stage::kWidth - step * static_cast<double>(captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto button = DisplayTreeViewer::makeButton(captions[i], kButtonWidth);
        button->setName(i == 0 ? std::string("viewerSwitch") : "command_" + captions[i]);
        button->setX(x);
        x += step;
        const std::string caption = captions[i];
        const bool isSwitch = i == 0;
        // Weak, because the viewer holds the layer and so this button; a shared pointer here would
        // close a ring of owners.
        std::weak_ptr<DisplayTreeViewer> weak = viewer;
        button->addEventListener(rt::events::CLICK, rt::ListenerToken(this, "press"),
                                 [weak, caption, isSwitch](rt::Event&) {
                                     auto v = weak.lock();
                                     if (!v) return;
                                     if (isSwitch) v->setOn(!v->isOn());
                                     else v->runCommand(caption);
                                 });
        _bar->addChild(button);
    }
}

}  // namespace mirel::viewer
