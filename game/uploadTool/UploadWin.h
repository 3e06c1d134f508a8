#pragma once
// A confirmation window over a clip it is given (the cook book's upload clip):
// "avatarMc" shows the picture number, "uploadBtn" answers "press ok" and
// "cancelBtn" "press cancel". Closing hides the clip at frame 1 and leaves it
// in its parent.
#include <memory>

#include "game/ui/components/AbstractPopWin.h"

namespace mirel {

class UploadWin : public AbstractPopWin {
public:
    UploadWin(std::shared_ptr<rt::Clip> winMc, int picFrame);
    void init() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& avatarMc() const { return _avatarMc; }

protected:
    void initDis() override;
    void initBtn() override;
    void onPressBtnHandler(rt::MouseEvent& event) override;
    void removeDis() override;

private:
    int _picFrame;
    std::shared_ptr<rt::Clip> _avatarMc;
    static inline const std::string UPLOAD_BTN = "uploadBtn";
    static inline const std::string CANCEL_BTN = "cancelBtn";
};

}  // namespace mirel
