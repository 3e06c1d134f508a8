#pragma once
// The plain loading text of frame 1, shown while only the document's first
// frame is loaded: "Loading... 42%", centred on the stage as it grows.
#include <memory>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"

namespace mirel {

class TextLoader final : public rt::Object, public IDestroyable {
public:
    // Adds an empty text field to pmc (sans-serif 16, bold, black, sized from
    // its left edge); width and height are the area it centres on.
    TextLoader(std::shared_ptr<rt::Container> pmc, double width, double height);

    // Shows the document's loaded percent, floor(100 × bytes loaded / bytes
    // total), and centres the field. Called by the document on every tick while
    // exactly one frame is loaded.
    void update();
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::TextField>& textField() const { return _text; }

private:
    static constexpr const char* VERSION = "v2.16.201207271759";

    std::shared_ptr<rt::Container> _pmc;
    double _width;
    double _height;
    std::shared_ptr<rt::TextField> _text;
};

}  // namespace mirel
