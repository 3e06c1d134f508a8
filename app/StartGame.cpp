/*
 * Brings the game up in two steps: classes and library first, then the document, which is created
 * by its registered name and so depends on the first step.
 */
#include "app/StartGame.h"

#include <memory>

#include "game/GameClasses.h"
#include "game/Root.h"
#include "game/Template/AbstractRootClass.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Error.h"
#include "runtime/core/EventDispatcher.h"

namespace app {

void loadGame(const std::filesystem::path& assetDir) {
    mirel::registerGameClasses();
    rt::AssetLibrary::setMain(rt::AssetLibrary::load(assetDir));
}

void putDocumentOnStage(rt::Stage& stage, std::function<void()> startIsOver) {
    auto document = std::dynamic_pointer_cast<mirel::AbstractRootClass>(
        rt::ClassRegistry::instance().create(mirel::Root::CLASS_NAME));
    if (!document) throw rt::Error("the document class \"" + mirel::Root::CLASS_NAME + "\" is not registered");
    // Listening starts before the document joins the stage, so a main class built during
    // addChild() is still reported to `startIsOver`.
    document->addEventListener(mirel::AbstractRootClass::MAIN_CLASS_BUILT, rt::ListenerToken("app.startIsOver"),
                               [startIsOver = std::move(startIsOver)](rt::Event&) { startIsOver(); });
    stage.addChild(document);
}

}  // namespace app
