#pragma once
// Starts the developer display-tree viewer on the game container: at once in a
// debug build, otherwise on the key press that completes its access word
// (exact case, no Enter). The viewer starts at most once per instance.
//
//   DevToolsSetting::instance()->init(gameMc, Root::__debug__);
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace mirel {

class DevToolsSetting;

// Only DevToolsSetting makes these: nobody else can build a second instance.
class Sington {
    friend class DevToolsSetting;
    Sington() = default;
};

class DevToolsSetting : public rt::Object, public IDestroyable {
public:
    // The access word, a setting of the build (MARVESTA_VIEWER_WORD).
    static std::string ACCESS_WORD;

    explicit DevToolsSetting(Sington);

    // The one instance, made at first use.
    [[nodiscard]] static const std::shared_ptr<DevToolsSetting>& instance();

    using rt::Object::init;
    // The first call keeps `container` (which must be on the stage; off the
    // stage nothing happens) and `isDebug`: with isDebug the viewer starts at
    // once, otherwise the typed characters are watched. Later calls do nothing.
    void init(const std::shared_ptr<rt::Container>& container, bool isDebug = true);
    // Stops the watcher, takes the viewer down, forgets the container and drops
    // the instance: the next instance() is a fresh one.
    void destroy() override;

    // --- State ---
    [[nodiscard]] bool isSetUp() const { return _isSetUp; }
    [[nodiscard]] bool isWatching() const { return _watching; }
    // The started viewer, or null.
    [[nodiscard]] const std::shared_ptr<viewer::DisplayTreeViewer>& viewer() const { return _viewer; }

private:
    void startViewer();
    void stopWatching();
    void onKeyDownHandler(rt::Event& event);

    std::weak_ptr<rt::Container> _container;
    std::weak_ptr<rt::Stage> _stage;
    bool _isDebug = false;
    bool _isSetUp = false;
    bool _watching = false;
    std::u32string _password;  // the last characters typed, at most the word's length
    std::shared_ptr<viewer::DisplayTreeViewer> _viewer;

    static inline std::shared_ptr<DevToolsSetting> _instance;
};

}  // namespace mirel
