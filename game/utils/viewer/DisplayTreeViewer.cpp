/*
 * Lists the stage's display objects as text and hosts the pages and commands that plug-ins add.
 * Views are functions, called by refresh only while the panel is on: when it is switched on, when
 * a view is chosen, and then on a frame countdown. Changes to the switch, views or commands go out
 * as CHANGED, which lets a control bar redraw itself without the viewer knowing it. Plug-ins are
 * registered after init, since their attach reads the layer and stage that init sets up.
 */
#include "game/utils/viewer/DisplayTreeViewer.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel::viewer {

namespace {

constexpr int kRefreshFrames = 10;
// Buttons are laid out 72 apart, so five end at 5 * 72 - 2 = 358 of the panel's 360; a sixth would
// start at 360, past its edge.
constexpr double kViewButtonWidth = 70;  // five fit the panel

// Rounds to two decimals and prints the shortest form, so 3.14159 gives "3.14" and 5.0 gives "5".
// The zero test also catches negative zero: -0.004 rounds to -0 and prints as "0".
std::string number(double v) {
    const double rounded = std::round(v * 100) / 100;
    if (rounded == 0) return "0";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(rounded);
}

// The program's own class of an object, when it is more than a runtime kind.
std::string programClass(const rt::DisplayObject& object) {
    // typeid looks through the reference to the object's dynamic class. If demangling fails, the
    // mangled name is used instead; the demangled buffer comes from malloc, hence the free, which
    // accepts null.
    const char* mangled = typeid(object).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (name.rfind("rt::", 0) == 0) return {};
    return name;
}

std::shared_ptr<rt::TextField> viewerLabel(const std::string& text, double w, double h) {
    auto field = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = 10;
    format.colour = DisplayTreeViewer::kTextColour;
    field->setFormat(format);
    field->setText(text);
    field->setWidth(w);
    field->setHeight(h);
    field->setSelectable(false);
    // Without mouse input the label does not take the clicks meant for the button under it.
    field->setMouseEnabled(false);
    return field;
}

// Adds the object's line before those of its children, each level indented two blanks more. The
// skipped child is left out together with all below it.
void collect(const rt::DisplayObject& object, int index, int depth, const rt::DisplayObject* skip,
             std::vector<std::string>& lines) {
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + DisplayTreeViewer::describe(object, index));
    const rt::Container* container = object.asContainer();
    if (!container) return;
    int i = 0;
    for (const auto& child : container->children()) {
        if (child.get() != skip) collect(*child, i, depth + 1, skip, lines);
        // Counted for the skipped child too, so the index shown stays the child's real place in
        // its container.
        ++i;
    }
}

}  // namespace

DisplayTreeViewer::DisplayTreeViewer(std::shared_ptr<rt::Container> container) : _container(container) {}

void DisplayTreeViewer::init() {
    rt::EventDispatcher::init();
    auto container = _container.lock();
    rt::Stage* stage = container ? container->stage() : nullptr;
    // The layer and panel stay null then, which is why later methods test them: setOn does
    // nothing, while views and commands can still be added.
    if (!stage) return;  // nothing to look into without a stage
    _stage = stage->self<rt::Stage>();

    _layer = rt::make<rt::Sprite>();
    _layer->setName("devViewer");
    stage->addChild(_layer);
    // The panel comes before the first view, because addView lays its button into _viewButtons,
    // which buildPanel makes.
    buildPanel();
    addView({TREE, [this] {
                 std::string text;
                 for (const auto& line : treeLines()) text += line + "\n";
                 return text;
             }});
    _currentView = TREE;
    _layer->addEventListener(rt::events::ENTER_FRAME, this, &DisplayTreeViewer::onEnterFrameHandler);
}

void DisplayTreeViewer::buildPanel() {
    // Leaves the bottom row free for the control bar, with a gap of 4 above it.
    const double height = rt::Stage::kHeight - kRowHeight - 4;
    _panel = rt::make<rt::Sprite>();
    _panel->setName("viewerPanel");
    _panel->setX(kPanelX);
    _panel->graphics().beginFill(0x101820, 0.85);
    _panel->graphics().drawRect(0, 0, kPanelWidth, height);
    _panel->graphics().endFill();

    _viewButtons = rt::make<rt::Sprite>();
    _viewButtons->setName("viewButtons");
    _panel->addChild(_viewButtons);

    _viewField = rt::make<rt::TextField>();
    _viewField->setName("viewText");
    rt::TextFormat format;
    format.size = 11;
    format.colour = kTextColour;
    _viewField->setFormat(format);
    _viewField->setY(kRowHeight + 2);
    _viewField->setWidth(kPanelWidth);
    // The text starts at 20 and ends at height - 20, which leaves 2 between it and the button row
    // above and 2 before the status line at height - 18.
    _viewField->setHeight(height - 2 * kRowHeight - 4);
    _viewField->setMultiline(true);
    _viewField->setWordWrap(true);
    _viewField->setSelectable(true);
    _panel->addChild(_viewField);

    _statusField = viewerLabel("", kPanelWidth, kRowHeight);
    _statusField->setName("viewerStatus");
    _statusField->setY(height - kRowHeight);
    _panel->addChild(_statusField);

    _panel->setVisible(false);
    _layer->addChild(_panel);
}

// A second call does nothing. Plug-ins are detached while the layer and stage can still be
// reached, so that they can take their listeners off; the base class is destroyed last for the
// same reason.
void DisplayTreeViewer::destroy() {
    if (isDestroyed()) return;
    for (auto it = _plugins.rbegin(); it != _plugins.rend(); ++it) (*it)->detach();
    _plugins.clear();
    if (_layer) _layer->destroy();
    _layer.reset();
    _panel.reset();
    _viewButtons.reset();
    _viewField.reset();
    _statusField.reset();
    _views.clear();
    _commands.clear();
    rt::EventDispatcher::destroy();
}

// The pointer does not keep the stage alive, and is null when there was no stage at init or it has
// gone. Callers that need it later hold a weak pointer of their own.
rt::Stage* DisplayTreeViewer::stage() const {
    auto stage = _stage.lock();
    return stage.get();
}

// --- Plug-ins ---

void DisplayTreeViewer::registerPlugin(std::shared_ptr<ViewerPlugin> plugin) {
    if (!plugin || isDestroyed()) return;
    // Held for as long as the viewer lives, which views that capture their plug-in's bare this
    // depend on.
    _plugins.push_back(plugin);
    plugin->attach(*this);
}

// --- The panel ---

void DisplayTreeViewer::setOn(bool on) {
    if (!_panel || on == _on) return;
    // Set before refresh, which writes nothing while _on is false.
    _on = on;
    _panel->setVisible(on);
    if (on) refresh();
    changed();
}

void DisplayTreeViewer::addView(View view) {
    _views.push_back(std::move(view));
    layoutViewButtons();
    changed();
}

std::vector<std::string> DisplayTreeViewer::viewTitles() const {
    std::vector<std::string> titles;
    for (const auto& view : _views) titles.push_back(view.title);
    return titles;
}

// Works while the panel is off too: the choice is kept, and the text is written when the viewer is
// next switched on.
void DisplayTreeViewer::showView(const std::string& title) {
    for (const auto& view : _views) {
        if (view.title != title) continue;
        _currentView = title;
        refresh();
        changed();
        return;
    }
}

std::string DisplayTreeViewer::viewText() const { return _viewField ? _viewField->text() : std::string(); }

// The countdown restarts even when nothing is written, so a refresh asked for by hand also puts
// off the next timed one. While off, the field keeps its old text, and viewText returns that. With
// two views of one title, the first is shown.
void DisplayTreeViewer::refresh() {
    _framesToRefresh = kRefreshFrames;
    if (!_viewField || !_on) return;
    for (const auto& view : _views) {
        if (view.title == _currentView) {
            _viewField->setText(view.text ? view.text() : std::string());
            return;
        }
    }
}

// Remakes the whole row, in the order the views were added. The handlers may hold a bare this
// because the buttons lie in the viewer's own layer, which destroy takes down.
void DisplayTreeViewer::layoutViewButtons() {
    if (!_viewButtons) return;
    while (_viewButtons->numChildren() > 0) _viewButtons->childAt(0)->destroy();
    double x = 0;
    for (const auto& view : _views) {
        auto button = makeButton(view.title, kViewButtonWidth);
        button->setName("view_" + view.title);
        button->setX(x);
        x += kViewButtonWidth + 2;
        const std::string title = view.title;
        button->addEventListener(rt::events::CLICK, rt::ListenerToken(this, "view"),
                                 [this, title](rt::Event&) { showView(title); });
        _viewButtons->addChild(button);
    }
}

void DisplayTreeViewer::changed() {
    if (isDestroyed()) return;
    rt::Event event(CHANGED);
    dispatchEvent(event);
}

void DisplayTreeViewer::onEnterFrameHandler(rt::Event&) {
    // Stay above whatever the game puts on the stage.
    if (auto stage = _stage.lock(); stage && _layer && _layer->parent() == stage.get()) {
        // The order is changed only when something else has come on top, not on each frame. The
        // parent test before it keeps childIndex from being asked about a layer that is no longer
        // on the stage.
        const int top = stage->numChildren() - 1;
        if (stage->childIndex(_layer) != top) stage->setChildIndex(_layer, top);
    }
    // refresh sets the count to 10, so the text is rewritten on the tenth frame after the last
    // refresh.
    if (_on && --_framesToRefresh <= 0) refresh();
}

// --- Commands and status ---

void DisplayTreeViewer::addCommand(Command command) {
    _commands.push_back(std::move(command));
    changed();
}

bool DisplayTreeViewer::runCommand(const std::string& caption) {
    for (const auto& command : _commands) {
        if (command.caption == caption) {
            // A copy: the command may add commands of its own.
            auto run = command.run;
            // run may grow _commands and so move its elements; neither the loop nor the reference
            // is used after this call. A command with an empty function still counts as found.
            if (run) run();
            return true;
        }
    }
    return false;
}

void DisplayTreeViewer::setStatus(std::string text) {
    // Kept apart from the field, so status() answers even when there is no panel.
    _status = std::move(text);
    if (_statusField) _statusField->setText(_status);
}

// --- The tree ---

std::vector<std::string> DisplayTreeViewer::treeLines() const {
    std::vector<std::string> lines;
    auto stage = _stage.lock();
    if (stage) collect(*stage, 0, 0, _layer.get(), lines);
    return lines;
}

// An unnamed object at index 2 starts with its kind and "#2". The program's class is added only
// when programClass finds one outside "rt::", and the frame part only for clips.
std::string DisplayTreeViewer::describe(const rt::DisplayObject& object, int index) {
    std::string line =
        object.name().empty() ? std::string(object.kindName()) + "#" + std::to_string(index) : object.name();
    line += "  ";
    line += object.kindName();
    const auto* clip = dynamic_cast<const rt::Clip*>(&object);
    if (clip && !clip->symbolName().empty()) line += " \"" + clip->symbolName() + "\"";
    if (const std::string own = programClass(object); !own.empty()) line += " " + own;
    line += "  (" + number(object.x()) + ", " + number(object.y()) + ")";
    line += object.visible() ? "  visible" : "  hidden";
    if (clip) {
        line += "  frame " + std::to_string(clip->currentFrame()) + "/" + std::to_string(clip->totalFrames());
        if (auto label = clip->currentLabel()) line += " \"" + *label + "\"";
    }
    return line;
}

std::shared_ptr<rt::Sprite> DisplayTreeViewer::makeButton(const std::string& caption, double width) {
    auto button = rt::make<rt::Sprite>();
    button->graphics().beginFill(0x2E4A62, 0.9);
    button->graphics().drawRect(0, 0, width, kRowHeight);
    button->graphics().endFill();
    // The line style is set after the filled rectangle, so only the bottom edge gets a line.
    button->graphics().lineStyle(1, 0x8FB3D1);
    button->graphics().moveTo(0, kRowHeight);
    button->graphics().lineTo(width, kRowHeight);
    button->setHandCursor(true);
    button->addChild(viewerLabel(caption, width, kRowHeight));
    return button;
}

}  // namespace mirel::viewer
