#pragma once
// The upload tool: sends a picture to the portal's album or avatar service
// through its four dialogs. TEMPORARY: until picture sharing is built it adds
// no dialogs and sends nothing; init() only notes that the tool was started and
// setSound() keeps the two button sound names the dialogs will use.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/display/Container.h"

namespace mirel {

class UploadTool : public IDestroyable {
    // Only Instance() can build the tool.
    struct Token {
        explicit Token() = default;
    };

public:
    explicit UploadTool(Token) {}

    // The one upload tool, made on first use; lives to the end of the run.
    [[nodiscard]] static UploadTool& Instance();
    // Tests: the next Instance() is a fresh tool.
    static void resetInstance();

    // Once per run: the container the dialogs go in ("GameMc") and the debug overlay switch.
    void init(const std::shared_ptr<rt::Container>& container, bool debug);
    // The sounds of the dialog buttons: pointer over, press.
    void setSound(const std::string& overSound, const std::string& pressSound);

    [[nodiscard]] bool isInitialized() const { return _initialized; }
    [[nodiscard]] const std::string& overSound() const { return _overSound; }
    [[nodiscard]] const std::string& pressSound() const { return _pressSound; }

    void destroy() override {}

private:
    bool _initialized = false;
    std::string _overSound;
    std::string _pressSound;
};

}  // namespace mirel
