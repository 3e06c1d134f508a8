#pragma once
// The character select: the player picks the angel or the demon side before
// the level map. "angelBtn" and "demonBtn" set the side and ask for the level
// map, "mainBtn" asks for the main menu, "helpBtn" opens the help window (one
// at a time; "press ok" closes it). Art: "Art_SelectCharacter", made as a
// plain container. Music: "music_menu", kept running from the main menu.
#include <memory>

#include "game/ui/AbstractScreen.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/NormalButtonClass.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class UISelectCharacter : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_SelectCharacter";

    // r: "GameMc".
    explicit UISelectCharacter(std::shared_ptr<rt::Container> r);
    void init() override;
    void destroy() override;

    // The open help window, or none.
    [[nodiscard]] std::shared_ptr<HowToPlayWin> howToPlayWin() const { return popWinAs<HowToPlayWin>(); }

protected:
    void initBtn() override;
    void removeBtn() override;

private:
    void onClickHandler(rt::MouseEvent& event);
    // Sets the side, then asks for the level map.
    void chooseSide(const std::string& gameMode);

    std::shared_ptr<NormalButtonClass> _angelBtn;
    std::shared_ptr<NormalButtonClass> _demonBtn;
};

}  // namespace mirel
