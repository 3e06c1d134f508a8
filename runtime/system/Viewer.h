#pragma once
// What the developer viewer's plug-ins ask of the runtime: a full-screen
// switch, the running program's file, and the library entries loaded so far.
//
// The viewer's keeper of uncaught errors needs nothing here: the hosts send
// "uncaught-error" (rt::events::UNCAUGHT_ERROR) on the stage for every
// exception that escapes a handler, and the viewer listens there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

// Full screen. The window host installs the callback that switches its window;
// headless there is none and only the state is kept.
using FullScreenHandler = std::function<void(bool fullScreen)>;
void setFullScreenHandler(FullScreenHandler handler);
void setFullScreen(bool fullScreen);
[[nodiscard]] bool isFullScreen();

struct ProgramFile {
    std::string path;         // the executable, absolute ("" when unknown)
    std::uintmax_t size = 0;  // bytes
};
[[nodiscard]] ProgramFile programFile();

// The entries the asset library has loaded (drawings, clip files, sounds), in
// the order it registered them; registering a name again updates its path.
struct LoadedEntry {
    std::string name;
    std::string path;  // where it was read from, "" for a built-in entry
    friend bool operator==(const LoadedEntry&, const LoadedEntry&) = default;
};
void registerLoadedEntry(const std::string& name, const std::string& path = {});
[[nodiscard]] const std::vector<LoadedEntry>& loadedEntries();
void clearLoadedEntries();

}  // namespace rt
