#pragma once
// The developer display-tree viewer: a panel over the stage that lists the
// running tree of display objects, one line each with its instance name, its
// class, position, visibility and (for clips) frame, refreshed while it shows.
// Plug-ins add further views (each a page of text in the same panel) and
// commands (buttons of the control bar); the viewer itself offers the tree.
//
//   auto viewer = rt::make<DisplayTreeViewer>(gameMc);   // takes gameMc's stage
//   viewer->registerPlugin(rt::make<ControlBarPlugin>());
//
// Everything it draws lies in one layer on top of the stage, left out of the
// tree it lists. Switched off, the panel is hidden and the layer holds only
// what plug-ins put there (the control bar).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/viewer/ViewerPlugin.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace mirel::viewer {

class DisplayTreeViewer : public rt::EventDispatcher {
public:
    static constexpr const char* VERSION = "v1.00";
    // Sent on the viewer when it is switched, a view or command is added or
    // the shown view changes.
    static inline const std::string CHANGED = "viewerChanged";
    static inline const std::string TREE = "Tree";

    struct View {
        std::string title;
        std::function<std::string()> text;  // the page as it reads now
    };
    struct Command {
        std::string caption;
        std::function<void()> run;
    };

    // `container` must be on the stage.
    explicit DisplayTreeViewer(std::shared_ptr<rt::Container> container);
    void init() override;
    // Detaches the plug-ins (last first) and removes the layer.
    void destroy() override;

    // --- Plug-ins, in the order registered ---
    void registerPlugin(std::shared_ptr<ViewerPlugin> plugin);
    [[nodiscard]] const std::vector<std::shared_ptr<ViewerPlugin>>& plugins() const { return _plugins; }

    // --- The panel ---
    [[nodiscard]] bool isOn() const { return _on; }
    void setOn(bool on);
    void addView(View view);
    [[nodiscard]] std::vector<std::string> viewTitles() const;
    // Shows the view of that title (an unknown title: nothing).
    void showView(const std::string& title);
    [[nodiscard]] const std::string& currentView() const { return _currentView; }
    // The current view's text as shown now.
    [[nodiscard]] std::string viewText() const;
    // Rewrites the shown view's text (the viewer does so every few frames).
    void refresh();

    // --- Commands ---
    void addCommand(Command command);
    [[nodiscard]] const std::vector<Command>& commands() const { return _commands; }
    // Runs the command of that caption; false when there is none.
    bool runCommand(const std::string& caption);

    // A line under the view saying what the last command did.
    void setStatus(std::string text);
    [[nodiscard]] const std::string& status() const { return _status; }

    // --- The tree ---
    // The stage's tree, depth first, two blanks of indent a level, the viewer's
    // own layer left out.
    [[nodiscard]] std::vector<std::string> treeLines() const;
    // One object: name (or its kind and index when unnamed), class, position,
    // visibility, and a clip's frame and label.
    [[nodiscard]] static std::string describe(const rt::DisplayObject& object, int index = 0);

    [[nodiscard]] rt::Stage* stage() const;
    [[nodiscard]] std::shared_ptr<rt::Container> container() const { return _container.lock(); }
    // The viewer's layer on top of the stage; plug-ins put their pieces in it.
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& layer() const { return _layer; }
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& panel() const { return _panel; }
    [[nodiscard]] const std::shared_ptr<rt::TextField>& viewField() const { return _viewField; }

    // A small captioned button in the viewer's look (a sprite with a label).
    [[nodiscard]] static std::shared_ptr<rt::Sprite> makeButton(const std::string& caption, double width);

    // Layout of the panel and the control bar row.
    static constexpr double kPanelX = 300;
    static constexpr double kPanelWidth = 360;
    static constexpr double kRowHeight = 18;
    static constexpr std::uint32_t kTextColour = 0xE6EEF5;

private:
    void buildPanel();
    void layoutViewButtons();
    void changed();
    void onEnterFrameHandler(rt::Event& event);

    std::weak_ptr<rt::Container> _container;
    std::weak_ptr<rt::Stage> _stage;
    std::vector<std::shared_ptr<ViewerPlugin>> _plugins;
    std::vector<View> _views;
    std::vector<Command> _commands;
    std::string _currentView;
    std::string _status;
    bool _on = false;
    int _framesToRefresh = 0;

    std::shared_ptr<rt::Sprite> _layer;
    std::shared_ptr<rt::Sprite> _panel;
    std::shared_ptr<rt::Sprite> _viewButtons;
    std::shared_ptr<rt::TextField> _viewField;
    std::shared_ptr<rt::TextField> _statusField;
};

}  // namespace mirel::viewer
