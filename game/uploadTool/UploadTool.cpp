#include "game/uploadTool/UploadTool.h"

namespace mirel {

namespace {
std::unique_ptr<UploadTool>& instanceSlot() {
    static std::unique_ptr<UploadTool> tool;
    return tool;
}
}  // namespace

UploadTool& UploadTool::Instance() {
    auto& tool = instanceSlot();
    if (!tool) tool = std::make_unique<UploadTool>(Token{});
    return *tool;
}

void UploadTool::resetInstance() { instanceSlot().reset(); }

void UploadTool::init(const std::shared_ptr<rt::Container>&, bool) { _initialized = true; }

void UploadTool::setSound(const std::string& overSound, const std::string& pressSound) {
    _overSound = overSound;
    _pressSound = pressSound;
}

}  // namespace mirel
