/*
 * Looks up child clips by name and wraps each one found in a button appended to the caller's list,
 * keeping nothing between calls.
 */
#include "game/ui/components/ButtonManager.h"

#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"

namespace mirel {

ButtonManager& ButtonManager::Instance() {
    static ButtonManager manager;
    return manager;
}

void ButtonManager::getAllNormalBtn(const std::shared_ptr<rt::Container>& parent,
                                    const std::vector<std::string>& btnNameArr, ButtonList& btnArr,
                                    std::shared_ptr<ButtonData> buttonData) {
    // Made once, ahead of the loop, so separate calls without a pair get separate ones.
    if (!buttonData) buttonData = rt::make<ButtonData>("sound_menuPress", "sound_menuTouch");
    for (const auto& name : btnNameArr) {
        auto clip = parent ? parent->childByNameAs<rt::Clip>(name) : nullptr;
        if (!clip) {
            // Straight to the developer log: the art lacks a clip it must hold.
            rt::log("错误的按钮类名 " + name);
            // The null keeps positions right: with the second of three names missing, the third
            // button still sits at index 2 of a new list.
            btnArr.push_back(nullptr);
            continue;
        }
        auto button = rt::make<NormalButtonClass>(clip, parent, clip);
        button->setButtonData(buttonData);
        btnArr.push_back(std::move(button));
    }
}

void ButtonManager::removeBtn(const ButtonList& btnArr) {
    for (const auto& button : btnArr)
        if (button) button->del();
}

}  // namespace mirel
