/*
 * Shows the loading percentage as a centred text on a container it is given, read from the current
 * document's loader at each update().
 */
#include "game/Template/TextLoader.h"

#include <string>

#include "game/Template/AbstractRootClass.h"

namespace mirel {

TextLoader::TextLoader(std::shared_ptr<rt::Container> pmc, double width, double height)
    : _pmc(std::move(pmc)), _width(width), _height(height) {
    _text = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.font = "_sans";
    format.size = 16;
    format.bold = true;
    format.colour = 0x000000;
    _text->setFormat(format);
    _text->setAutoSize(rt::AutoSize::Left);
    _pmc->addChild(_text);
}

void TextLoader::update() {
    const auto root = AbstractRootClass::instance();
    // Without a live document or loader the text shows 0%.
    const int percent = root && root->loaderInfo() ? root->loaderInfo()->loadedPercent() : 0;
    _text->setText("Loading... " + std::to_string(percent) + "%");
    // Centred after the text is set, because the auto-sized field's width changes with the digits.
    _text->setX((_width - _text->width()) / 2);
    _text->setY((_height - _text->height()) / 2);
}

void TextLoader::destroy() {
    if (isDestroyed()) return;
    if (_pmc && _text) _pmc->removeChild(_text);
    _text.reset();
    _pmc.reset();
    rt::Object::destroy();
}

}  // namespace mirel
