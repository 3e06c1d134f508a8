#pragma once
// The publisher logo ("mirel.display.Logo"), placed by the art in every screen
// with its own settings. The logo clip ("ArtQuilloLogoMc", attached when the
// placed piece brings no "displayArea_mc" of its own) has one frame per portal
// host; the piece shows the current country's host, fits that frame's picture
// into maxWidth x maxHeight, aligns it in a 200 x 50 box from its origin and
// opens the more-games link on a click anywhere on the fitted box (a
// transparent hit area lies over it). A language change shows the new host's
// frame, fitted again.
//
// A host the logo clip has no frame for is logged under "||error||" and the
// frame shown stays.
#include <memory>
#include <string>

#include "game/devutils/mVector.h"
#include "game/display/AbstractBindingDisplay.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace mirel {

class Logo : public AbstractBindingDisplay {
public:
    static inline const std::string CLASS_NAME = "mirel.display.Logo";
    // The art each host's picture comes from, when the placed piece has none.
    static inline const std::string LOGO_ART = "ArtQuilloLogoMc";
    // The box the logo is aligned in, and the upper bounds of the limits.
    static constexpr int MAX_WIDTH = 200;
    static constexpr int Max_HEIGHT = 50;
    // The limits of a logo whose art sets none.
    static constexpr double DEFAULT_MAX_WIDTH = 150;
    static constexpr double DEFAULT_MAX_HEIGHT = 40;

    // --- Settings (the art sets them; they count from the next fit) ---
    // Clamped to 0 … MAX_WIDTH.
    void setMaxWidth(double value);
    // Clamped to 0 … Max_HEIGHT.
    void setMaxHeight(double value);
    // The link's tracking content (the art's "position").
    void setLinkPosition(const std::string& value) { _position = value; }
    // "Left", "Right" or "Center"; any other text leaves x where the art put the picture.
    void setAlignHorizontal(const std::string& value) { _alignHorizontal = value; }
    // "Up", "Down" or "Center"; any other text leaves y.
    void setAlignVertical(const std::string& value) { _alignVertical = value; }

    [[nodiscard]] double maxWidth() const { return _maxWidth; }
    [[nodiscard]] double maxHeight() const { return _maxHeight; }
    [[nodiscard]] const std::string& linkPosition() const { return _position; }
    [[nodiscard]] const std::string& alignHorizontal() const { return _alignHorizontal; }
    [[nodiscard]] const std::string& alignVertical() const { return _alignVertical; }

    // The clip with the host frames (the attached art or the piece itself) and
    // the transparent hit area over it.
    [[nodiscard]] std::shared_ptr<rt::Clip> logoClip() const { return _logoClip.lock(); }
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& hitArea() const { return _hitArea; }

    // Scales and aligns the logo clip's lowest child (when it is a container)
    // and fits the hit area to it.
    void fit();

    void initEvent() override;
    void delEvent() override;
    [[nodiscard]] std::string displayType() const override { return "Logo"; }
    // Drops the logo clip.
    void destroy() override;

protected:
    void construct() override;

private:
    static constexpr const char* VERSION = "v1.22.201207261657";

    void showHostFrame();
    void onClick(rt::MouseEvent& event);
    void onLanguageChanged(rt::Event& event);

    // Weak: it may be the piece itself, and the attached art is the piece's child.
    std::weak_ptr<rt::Clip> _logoClip;
    std::shared_ptr<rt::Sprite> _hitArea;
    double _maxWidth = DEFAULT_MAX_WIDTH;
    double _maxHeight = DEFAULT_MAX_HEIGHT;
    std::string _position = "logo_preloader";
    std::string _alignHorizontal = "Center";
    std::string _alignVertical = "Center";
};

}  // namespace mirel
