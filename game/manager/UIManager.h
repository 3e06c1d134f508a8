#pragma once
// The screen manager: holds exactly one screen at a time on the game container
// "GameMc", starting with the main menu. It hears the nine EventUI types
// dispatched on "GameMc" itself and, before the dispatch returns, destroys the
// current screen, forces a garbage collection and builds the screen the event
// names. On every frame of "GameMc" it gives the current screen one tick; a
// screen built during a tick gets its first tick on the next frame. It catches
// nothing: an error from a screen goes back to whoever dispatched.
#include <functional>
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "game/ui/AbstractScreen.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"
#include "runtime/display/Container.h"

namespace mirel {

class UIManager : public rt::Object, public IDestroyable {
public:
    // Builds the screen for one EventUI type, with "GameMc" and the event's isBeCatch.
    using ScreenBuilder =
        std::function<std::shared_ptr<AbstractScreen>(const std::shared_ptr<rt::Container>& root, bool isBeCatch)>;

    // r: "GameMc". init() builds the main menu, then starts listening.
    explicit UIManager(std::shared_ptr<rt::Container> r);
    void init() override;
    // Destroys the current screen as a change does and stops listening.
    void destroy() override;

    // The current screen; none only during a change or after destroy().
    [[nodiscard]] const std::shared_ptr<AbstractScreen>& screen() const { return _screen; }

    // The builder for a type, for tests (a screen that asks for a change from its
    // own tick); resetScreenBuilders() puts back the game's own table.
    static void setScreenBuilder(const std::string& type, ScreenBuilder builder);
    static void resetScreenBuilders();

private:
    void onUIHandler(rt::Event& event);
    void onFrameHandler(rt::Event& event);
    void changeScreen(const std::string& type, bool isBeCatch);
    // Destroys and drops the current screen, then collects garbage.
    void removeScreen();

    std::shared_ptr<rt::Container> _root;
    std::shared_ptr<AbstractScreen> _screen;
};

}  // namespace mirel
