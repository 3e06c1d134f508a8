#pragma once
// Turns instance names of an art's child clips into named buttons.
//
// A list of buttons holds one entry per name, in the order of the names, so
// callers take buttons by position. A name with no child clip leaves an empty
// entry (null) in its place: every user of a list skips empty entries.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/components/ButtonData.h"
#include "game/ui/components/NormalButtonClass.h"
#include "runtime/display/Container.h"

namespace mirel {

using ButtonList = std::vector<std::shared_ptr<NormalButtonClass>>;

class ButtonManager {
public:
    static ButtonManager& Instance();

    // Appends to btnArr one button per name of btnNameArr, built on the child
    // clip of that name in parent, with parent as father. All buttons of one call
    // share one pair: buttonData, or a new "sound_menuPress", "sound_menuTouch"
    // pair when none is given. A missing child is logged and leaves an empty entry.
    void getAllNormalBtn(const std::shared_ptr<rt::Container>& parent, const std::vector<std::string>& btnNameArr,
                         ButtonList& btnArr, std::shared_ptr<ButtonData> buttonData = nullptr);
    // Takes down every button of the list, in order. The caller drops the list.
    void removeBtn(const ButtonList& btnArr);

private:
    ButtonManager() = default;
};

}  // namespace mirel
