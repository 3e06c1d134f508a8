/*
 * Hands a numbered library picture to the upload tool as the avatar and reports it to analytics
 * after a successful upload. initUploadAvatar() subscribes to the tool and opens its dialog;
 * onUploadSucc() unsubscribes before it reports, so a second success without a new request reports
 * nothing.
 */
#include "game/uploadTool/UploadManager.h"

#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/manager/GoogleManager.h"
#include "game/uploadTool/CutMapTool.h"
#include "game/uploadTool/UploadEvent.h"
#include "game/uploadTool/UploadTool.h"

namespace mirel {

namespace {
std::shared_ptr<UploadManager>& slot() {
    static std::shared_ptr<UploadManager> manager;
    return manager;
}
}  // namespace

UploadManager& UploadManager::Instance() {
    auto& manager = slot();
    if (!manager) manager = rt::make<UploadManager>();
    return *manager;
}

void UploadManager::resetInstance() { slot().reset(); }

std::string UploadManager::bitmapName(int picFrame) {
    // With TOTAL_FOOD_NUM at 6, picture 6 gives 0 and stays avatarAngel_6, while 8 gives 2 and
    // becomes avatarDemon_2.
    if (picFrame - GlobalData::TOTAL_FOOD_NUM > 0)
        return "avatarDemon_" + std::to_string(picFrame - GlobalData::TOTAL_FOOD_NUM);
    return "avatarAngel_" + std::to_string(picFrame);
}

bool UploadManager::listening() const {
    // The cast matches the non-const pointer the listener was added with; nothing is changed
    // through it.
    return UploadTool::Instance().hasListenerOf(UploadEvent::UPLOAD_SUCC, const_cast<UploadManager*>(this),
                                                &UploadManager::onUploadSucc);
}

void UploadManager::initUploadAvatar(const std::shared_ptr<rt::Clip>&, int picFrame) {
    _picIndex = picFrame;
    const auto avatar = CutMapTool::Instance().cutSmallPicByBmd(Attach::getBitmapData(bitmapName(_picIndex)));
    // One listener however often asked.
    UploadTool::Instance().addEventListener(UploadEvent::UPLOAD_SUCC, this, &UploadManager::onUploadSucc);
    UploadTool::Instance().setAvatar(avatar);
}

void UploadManager::onUploadSucc(UploadEvent&) {
    UploadTool::Instance().removeEventListener(UploadEvent::UPLOAD_SUCC, this, &UploadManager::onUploadSucc);
    GoogleManager::instance().sendAvatar();
}

}  // namespace mirel
