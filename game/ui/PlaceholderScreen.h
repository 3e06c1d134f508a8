#pragma once
// TEMPORARY: stands in for a screen whose own class is not built yet. It shows
// the screen's class name in the middle of the stage and nothing else. The
// screen manager builds one for each screen switch until that screen's class
// replaces it in the manager's table.
#include <memory>
#include <string>

#include "game/ui/AbstractScreen.h"

namespace mirel {

class PlaceholderScreen : public AbstractScreen {
public:
    // screenName: the class the placeholder stands for ("UIMain"); isBeCatch is
    // kept for "UIGameOver".
    PlaceholderScreen(std::shared_ptr<rt::Container> r, std::string screenName, bool isBeCatch = false);
    void init() override;
    void destroy() override;

    [[nodiscard]] const std::string& screenName() const { return screenName_; }
    [[nodiscard]] bool isBeCatch() const { return isBeCatch_; }
    // The art on "GameMc": a sprite holding the name's text field; none once destroyed.
    [[nodiscard]] const std::shared_ptr<rt::Container>& art() const { return _mc; }

private:
    std::string screenName_;
    bool isBeCatch_;
};

}  // namespace mirel
