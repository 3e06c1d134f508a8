#pragma once
// The publisher logo, a piece the art places in every screen with its own
// settings ("mirel.display.Logo"). TEMPORARY: until the portal component is
// built it keeps the settings the art gives and shows what the art put in it,
// and does nothing else (no logo picture, no fit, no link).
#include <string>

#include "game/IDestroyable.h"
#include "runtime/display/Clip.h"

namespace mirel {

class Logo : public rt::Clip, public IDestroyable {
public:
    static inline const std::string CLASS_NAME = "mirel.display.Logo";
    // The box the logo is aligned in, and the upper bounds of the limits.
    static constexpr int MAX_WIDTH = 200;
    static constexpr int Max_HEIGHT = 50;

    // --- Settings (the art sets them) ---
    // Clamped to 0 … MAX_WIDTH.
    void setMaxWidth(double value);
    // Clamped to 0 … Max_HEIGHT.
    void setMaxHeight(double value);
    // The link's tracking content (the art's "position").
    void setLinkPosition(const std::string& value) { _position = value; }
    void setAlignHorizontal(const std::string& value) { _alignHorizontal = value; }
    void setAlignVertical(const std::string& value) { _alignVertical = value; }
    void setReInitWhenAddToStage(bool value) { _reInitWhenAddToStage = value; }

    [[nodiscard]] double maxWidth() const { return _maxWidth; }
    [[nodiscard]] double maxHeight() const { return _maxHeight; }
    [[nodiscard]] const std::string& linkPosition() const { return _position; }
    [[nodiscard]] const std::string& alignHorizontal() const { return _alignHorizontal; }
    [[nodiscard]] const std::string& alignVertical() const { return _alignVertical; }
    [[nodiscard]] bool reInitWhenAddToStage() const { return _reInitWhenAddToStage; }

    void destroy() override { rt::Clip::destroy(); }

private:
    static constexpr const char* VERSION = "v1.22.201207261657";

    double _maxWidth = 150;
    double _maxHeight = 40;
    std::string _position = "logo_preloader";
    std::string _alignHorizontal = "Center";
    std::string _alignVertical = "Center";
    bool _reInitWhenAddToStage = false;
};

}  // namespace mirel
