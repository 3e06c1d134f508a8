#pragma once
// The pause window ("Art_PauseWin"): "levelMapBtn" answers EventUI "level map",
// "resumeBtn" EventPopWin "press ok", "quitBtn" EventUI "main menu", each
// dispatched on the window. The screen closes the window and passes the two
// EventUI answers on to "GameMc".
#include <memory>

#include "game/ui/components/AbstractPopWin.h"

namespace mirel {

class PauseWin : public AbstractPopWin {
public:
    static inline const std::string ART_NAME = "Art_PauseWin";

    explicit PauseWin(std::shared_ptr<rt::Container> root);

protected:
    void initBtn() override;
    void onPressBtnHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel
