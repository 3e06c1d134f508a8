#pragma once
// Plumbing shared by the display module's sources; not part of its interface.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Symbol.h"

namespace rt::detail {

// The symbol SymbolLibrary::build is making: the first Sprite constructor that
// runs while it is set takes it and builds the frame-1 children.
struct SymbolBuildContext {
    std::shared_ptr<const Symbol> symbol;
    std::shared_ptr<const SymbolLibrary> library;
    const Sprite* takenBy = nullptr;
};
SymbolBuildContext*& pendingSymbolBuild();

// Drag bookkeeping (Sprite.cpp).
void dragPositionWritten(const DisplayObject& object);
void subtreeLeftStage(const DisplayObject& root);
void objectDestroyed(const DisplayObject& object);

}  // namespace rt::detail

namespace rt {
struct Sprite::PendingBuild {
    std::shared_ptr<const Symbol> symbol;
    std::shared_ptr<const SymbolLibrary> library;
    std::vector<std::pair<std::size_t, std::shared_ptr<DisplayObject>>> built;  // depth, child
};
}  // namespace rt
