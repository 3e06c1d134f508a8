#pragma once
// The China portal's logo animation, shown on frame 3 before the main class
// starts. It counts ticks and sends "complete" on the 120th; a press on it
// opens the China portal's site in a new window and does not shorten the wait.
// Without the library class "ArtChinaLogoAnimation" nothing shows and the
// first check() sends "complete" at once.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class ZodideDozavChinaLogo : public rt::EventDispatcher, public IDestroyable {
public:
    static inline const std::string ART_LOGO_ANIMATION = "ArtChinaLogoAnimation";
    // How many ticks the logo shows.
    static constexpr int ANIMATION_LENGHT = 120;
    // The site a press on the logo opens: a setting of the China portal build.
    static std::string logoLinkUrl;

    // The clip, centred on its own origin, goes to (width / 2, height / 2) of pmc.
    ZodideDozavChinaLogo(std::shared_ptr<rt::Container> pmc, double width, double height);
    void init() override;

    // Counts one tick; from the 120th on it stops counting ticks and sends
    // "complete". The document calls it once right after building the logo,
    // the clip's every tick after that.
    void check();
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& logo() const { return _logo; }
    [[nodiscard]] int count() const { return _count; }

private:
    void onFrameHandler(rt::Event& event);
    void onPressHandler(rt::MouseEvent& event);

    std::shared_ptr<rt::Container> _pmc;
    double _width;
    double _height;
    std::shared_ptr<rt::Clip> _logo;  // none when the library lacks the art
    int _count = 0;
};

}  // namespace mirel
