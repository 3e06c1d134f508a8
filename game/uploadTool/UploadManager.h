#pragma once
// The cook book's avatar uploader: takes the library picture of a dish
// ("avatarAngel_1" … "avatarAngel_6" for picture numbers 1 to 6,
// "avatarDemon_1" … "avatarDemon_6" for 7 to 12), fits it into 150 × 150 on
// white and hands it to the upload tool's avatar share dialog. After the next
// successful upload it asks for the analytics event "picture set as avatar";
// a failure or a closed dialog leaves it waiting for a later success.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace mirel {

class UploadEvent;

class UploadManager : public rt::EventDispatcher {
public:
    [[nodiscard]] static UploadManager& Instance();
    // Tests: the next Instance() is a fresh manager.
    static void resetInstance();

    // winMc: the cook book's upload clip (left alone); picFrame: 1 … 12.
    void initUploadAvatar(const std::shared_ptr<rt::Clip>& winMc, int picFrame);
    // The library picture of a picture number.
    [[nodiscard]] static std::string bitmapName(int picFrame);

    [[nodiscard]] int picIndex() const { return _picIndex; }
    [[nodiscard]] bool listening() const;

private:
    void onUploadSucc(UploadEvent& event);
    int _picIndex = 0;
};

}  // namespace mirel
