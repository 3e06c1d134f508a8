#pragma once
// What the settings toggles share: the one clip a toggle is built on, shown
// with the hand cursor as a single hit area (its children take no mouse
// events), and the pointer listeners the toggle answers. The setting itself is
// never the toggle's own: each reads its switch at set-up and after a click.
#include <memory>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class SettingToggle : public rt::Object, public IDestroyable {
public:
    // Throws rt::ArgumentError when the art gave no clip.
    explicit SettingToggle(std::shared_ptr<rt::Clip> mc);
    // Hand cursor, deaf children, the first frame, then the listeners.
    void init() override;
    // Removes the listeners and drops the clip.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& mc() const { return _mc; }

protected:
    // The frame the clip shows for the setting as it stands now.
    [[nodiscard]] virtual int frameForState() const = 0;
    // Whether the toggle answers the pointer leaving it.
    [[nodiscard]] virtual bool listensForOut() const { return false; }

    virtual void onOverHandler(rt::MouseEvent& event) = 0;
    virtual void onClickHandler(rt::MouseEvent& event) = 0;
    virtual void onOutHandler(rt::MouseEvent&) {}

    void showFrame(int frame);

    std::shared_ptr<rt::Clip> _mc;
};

}  // namespace mirel
