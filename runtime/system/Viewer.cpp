/*
 * Holds the full-screen flag with its host callback and the list of loaded entries in one static
 * State, and looks up the running executable through /proc.
 */
#include "runtime/system/Viewer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace rt {

namespace {

struct State {
    FullScreenHandler fullScreenHandler;
    bool fullScreen = false;
    std::vector<LoadedEntry> entries;
};
State& state() {
    static State s;
    return s;
}

}  // namespace

void setFullScreenHandler(FullScreenHandler handler) { state().fullScreenHandler = std::move(handler); }

void setFullScreen(bool fullScreen) {
    state().fullScreen = fullScreen;
    // The copy keeps the callable alive if the handler installs another one while running. The
    // flag is already stored, so isFullScreen gives the new value inside it.
    const FullScreenHandler handler = state().fullScreenHandler;
    if (handler) handler(fullScreen);
}

bool isFullScreen() { return state().fullScreen; }

ProgramFile programFile() {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto size = std::filesystem::file_size(path, ec);
    // If only the size cannot be read, the path is still returned.
    return {path.string(), ec ? 0 : size};
}

void registerLoadedEntry(const std::string& name, const std::string& path) {
    auto& entries = state().entries;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const LoadedEntry& e) { return e.name == name; });
    if (it != entries.end()) {
        // An updated entry keeps its place in the list.
        it->path = path;
    } else {
        entries.push_back({name, path});
    }
}

const std::vector<LoadedEntry>& loadedEntries() { return state().entries; }
void clearLoadedEntries() { state().entries.clear(); }

}  // namespace rt
