#pragma once
// A six-frame button behaviour for button symbols of the asset library bound
// to "mirel.utils.ExtButton": frames 1 out, 2 over and after release, 3 down
// while enabled; 4, 5, 6 the same while disabled. It stays on the frame it was
// built on until the pointer moves it. Once it leaves the stage it stops
// listening for good.
#include "runtime/core/Event.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel::utils {

class ExtButton : public rt::Clip {
public:
    void init() override;

    [[nodiscard]] bool enable() const { return enable_; }
    // Enabling moves a disabled frame (4 to 6) back by three; disabling moves an
    // enabled frame (1 to 3) on by three.
    void setEnable(bool on);

private:
    void onRollOverHandler(rt::MouseEvent& event);
    void onRollOutHandler(rt::MouseEvent& event);
    void onMouseDownHandler(rt::MouseEvent& event);
    void onMouseUpHandler(rt::MouseEvent& event);
    void onRemovedHandler(rt::Event& event);
    // Frame 1 to 3 shown as is while enabled, three further on while disabled.
    void show(int enabledFrame);
    void removeListeners();

    bool enable_ = true;
};

}  // namespace mirel::utils
