#pragma once
// The upload tool's outcome of an upload, dispatched on UploadTool::Instance():
// accepted, or failed (refused, timed out or the service not available).
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class UploadEvent : public rt::Event {
public:
    static inline const std::string UPLOAD_SUCC = "UPLOAD_SUCC";
    static inline const std::string UPLOAD_FAIL = "UPLOAD_FAIL";

    explicit UploadEvent(std::string type) : rt::Event(std::move(type), false, false) {}
    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<UploadEvent>(*this); }
};

}  // namespace mirel
