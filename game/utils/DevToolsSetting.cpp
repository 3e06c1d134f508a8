/*
 * Waits for the moment to start the display-tree viewer and owns it from then on. A debug init
 * goes straight to startViewer; any other init listens for keys on the stage, and onKeyDownHandler
 * compares the latest characters with the access word. The listener comes off before the viewer
 * starts, and destroy undoes whichever of the two is active.
 */
#include "game/utils/DevToolsSetting.h"

#include "game/Trace.h"
#include "game/utils/viewer/ControlBarPlugin.h"
#include "game/utils/viewer/FileInfoPlugin.h"
#include "game/utils/viewer/FullScreenPlugin.h"
#include "game/utils/viewer/LoadedEntriesPlugin.h"
#include "game/utils/viewer/PerformancePlugin.h"
#include "game/utils/viewer/ReloadPlugin.h"
#include "game/utils/viewer/ShortcutKeysPlugin.h"
#include "game/utils/viewer/UncaughtErrorsPlugin.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/InputEvents.h"

#ifndef MARVESTA_VIEWER_WORD
#error "MARVESTA_VIEWER_WORD (the viewer's access word) is a build setting: see game/CMakeLists.txt"
#endif

namespace mirel {

std::string DevToolsSetting::ACCESS_WORD = MARVESTA_VIEWER_WORD;

DevToolsSetting::DevToolsSetting(Sington) {}

const std::shared_ptr<DevToolsSetting>& DevToolsSetting::instance() {
    if (!_instance) _instance = rt::make<DevToolsSetting>(Sington{});
    return _instance;
}

void DevToolsSetting::init(const std::shared_ptr<rt::Container>& container, bool isDebug) {
    if (_isSetUp || !container || !container->stage()) return;
    // Set only past the stage test, so a call that came too early leaves the object ready for
    // another init.
    _isSetUp = true;
    // Container and stage are held weakly: this object does not keep them alive, and each later
    // use locks and tests them.
    _container = container;
    _stage = container->stage()->self<rt::Stage>();
    _isDebug = isDebug;
    if (_isDebug) {
        startViewer();
    } else {
        _password.clear();
        if (auto stage = _stage.lock()) {
            stage->addEventListener(rt::events::KEY_DOWN, this, &DevToolsSetting::onKeyDownHandler);
            _watching = true;
        }
    }
}

void DevToolsSetting::onKeyDownHandler(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    if (!key) return;
    const std::u32string word = rt::utf8::decode(ACCESS_WORD);
    // Makes room for the next character so that the buffer slides along the typing. With a word of
    // 5 and 5 characters kept, 5 - 5 + 1 = 1 goes from the front, and the push brings it back to
    // 5.
    if (!word.empty() && _password.size() >= word.size()) _password.erase(0, _password.size() - word.size() + 1);
    // A key that makes no character (Shift alone) adds the character of code 0;
    // Enter adds its own (13).
    _password.push_back(static_cast<char32_t>(key->charCode));
    if (_password == word) {
        stopWatching();
        startViewer();
    }
}

void DevToolsSetting::stopWatching() {
    if (!_watching) return;
    if (auto stage = _stage.lock())
        stage->removeEventListener(rt::events::KEY_DOWN, this, &DevToolsSetting::onKeyDownHandler);
    _watching = false;
}

void DevToolsSetting::startViewer() {
    auto container = _container.lock();
    if (_viewer || !container || !container->stage()) return;
    _viewer = rt::make<viewer::DisplayTreeViewer>(container);
    Trace("MFW", std::string("display-tree viewer ") + viewer::DisplayTreeViewer::VERSION + " started");
    _viewer->registerPlugin(rt::make<viewer::ControlBarPlugin>());
    _viewer->registerPlugin(rt::make<viewer::ShortcutKeysPlugin>());
    _viewer->registerPlugin(rt::make<viewer::FullScreenPlugin>());
    _viewer->registerPlugin(rt::make<viewer::UncaughtErrorsPlugin>());
    _viewer->registerPlugin(rt::make<viewer::PerformancePlugin>());
    _viewer->registerPlugin(rt::make<viewer::FileInfoPlugin>());
    _viewer->registerPlugin(rt::make<viewer::LoadedEntriesPlugin>());
    _viewer->registerPlugin(rt::make<viewer::ReloadPlugin>());
}

void DevToolsSetting::destroy() {
    if (isDestroyed()) return;
    stopWatching();
    if (_viewer) _viewer->destroy();
    _viewer.reset();
    _container.reset();
    _stage.reset();
    // Held until this call returns.
    auto self = _instance;
    // This may drop the last lasting owner while rt::Object::destroy still has to run on the
    // object, which is why self holds it.
    if (_instance.get() == this) _instance.reset();
    rt::Object::destroy();
}

}  // namespace mirel
