#pragma once
// A translated text the art places ("mirel.display.TranText"): a clip with one
// frame per language number (1 English (US) … 19 Spanish (Mexico)). On each
// arrival on the stage it shows the current country's language frame, and
// while `change` is on it follows every language change at once.
#include <string>

#include "game/display/AbstractBindingDisplay.h"

namespace mirel {

class TranText : public AbstractBindingDisplay {
public:
    static inline const std::string CLASS_NAME = "mirel.display.TranText";

    // Follow "languageChanged" (default on). Off: the frame stays until the
    // next set-up on arrival.
    void setChange(bool value) { _change = value; }
    [[nodiscard]] bool change() const { return _change; }

    void initEvent() override;
    void delEvent() override;
    [[nodiscard]] std::string displayType() const override { return "TranText"; }

private:
    static constexpr const char* VERSION = "v1.22.201207261657";

    void showLanguage();
    void onLanguageChanged(rt::Event& event);

    bool _change = true;
};

}  // namespace mirel
