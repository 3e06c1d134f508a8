#pragma once
// The game's start, the same on every host: the game's classes registered, the
// asset library loaded and made the program's, then the document "Root" made by
// name and put on the stage. The start lasts until the document's main class
// is built (inside the first tick, for a document loaded at once): the host is
// started with StartEnd::ByCall and told then.
//
//   rt::HeadlessHost host(options);
//   app::startGame(host);
#include <filesystem>
#include <functional>

#include "runtime/display/Stage.h"

namespace app {

// Registers the game's classes and loads the library of `assetDir` as the
// program's; a library the loader refuses throws its error (the start fails
// with the loader's message).
void loadGame(const std::filesystem::path& assetDir);

// Makes the document and puts it on the stage; `startIsOver` runs once the main
// class is built. Needs loadGame() first.
void putDocumentOnStage(rt::Stage& stage, std::function<void()> startIsOver);

// Both steps on a host (HeadlessHost, SdlHost) with the program's own assets.
template <class Host>
void startGame(Host& host, const std::filesystem::path& assetDir = MARVESTA_ASSET_DIR) {
    loadGame(assetDir);
    host.start([&host](rt::Stage& stage) { putDocumentOnStage(stage, [&host] { host.endStart(); }); },
               Host::StartEnd::ByCall);
}

}  // namespace app
