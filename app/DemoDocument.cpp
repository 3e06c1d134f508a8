// A small stand-in document, shown until the game's own document is built: a
// titled background and a button that changes colour when clicked, so that
// screenshots and the control mode have something real to show. Temporary:
// the game's Root, made from the asset library, takes its place.
#include <memory>

#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace demo {

namespace {

constexpr std::uint32_t kButtonColours[] = {0x81B29A, 0xE07A5F};

void paintButton(rt::Sprite& button, int colour) {
    auto& g = button.graphics();
    g.clear();
    g.lineStyle(3, 0x5B2A1A);
    g.beginFill(kButtonColours[colour]);
    g.drawRect(0, 0, 160, 56);
    g.endFill();
}

std::shared_ptr<rt::TextField> label(const std::string& name, const std::string& text, double size, double width) {
    auto field = rt::make<rt::TextField>();
    field->setName(name);
    rt::TextFormat format;
    format.size = size;
    format.bold = true;
    format.colour = 0x5B2A1A;
    format.align = rt::TextAlign::Center;
    field->setFormat(format);
    field->setText(text);
    field->setWidth(width);
    field->setHeight(size * 1.5);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

}  // namespace

void buildDemoDocument(rt::Stage& stage) {
    auto document = rt::make<rt::Sprite>();
    document->setName("demo");

    auto background = rt::make<rt::Sprite>();
    background->setName("background");
    auto& g = background->graphics();
    g.beginFill(0xF6E3C4);
    g.drawRect(0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
    g.endFill();
    g.beginFill(0xF2CC8F);
    g.drawRect(0, 0, rt::Stage::kWidth, 110);
    g.endFill();
    document->addChild(background);

    auto title = label("title", "MARVESTA", 48, rt::Stage::kWidth);
    title->setY(22);
    document->addChild(title);

    auto button = rt::make<rt::Sprite>();
    button->setName("button");
    button->setHandCursor(true);
    button->setPosition(250, 280);
    paintButton(*button, 0);
    auto caption = label("caption", "Click me", 20, 160);
    caption->setY(13);
    button->addChild(caption);
    auto colour = std::make_shared<int>(0);
    rt::Sprite* raw = button.get();
    button->addEventListener(rt::events::CLICK, rt::ListenerToken(raw, "demo.recolour"), [raw, colour](rt::Event&) {
        *colour = 1 - *colour;
        paintButton(*raw, *colour);
    });
    document->addChild(button);

    stage.addChild(document);
}

}  // namespace demo
