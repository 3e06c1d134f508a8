#pragma once
// The framework base of the game's main class: the document builds the class
// its GAME_CLASS_NAME names with "__mainMc" on frame 3, and the game's whole
// start runs inside that construction. AbstractMainClass itself refuses to be
// built ("can't be constructed").
#include <memory>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/display/Container.h"

namespace mirel {

class AbstractMainClass : public rt::Object, public IDestroyable {
public:
    explicit AbstractMainClass(std::shared_ptr<rt::Container> mainMc);
    void init() override;
    void destroy() override;

protected:
    std::shared_ptr<rt::Container> __mainMc;  // "__mainMc", given by the document

private:
    static constexpr const char* VERSION = "v2.16.201207271759";
};

}  // namespace mirel
