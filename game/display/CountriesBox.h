#pragma once
// The language chooser ("mirel.display.CountriesBox"): the current country's
// flag and name; while the pointer rests on it, the portal's countries in two
// columns, opening upward when the chooser stands in the lower half of the
// stage and downward otherwise. A click on a country makes it the current
// country, stores it for later runs and announces "languageChanged", on which
// every translated text, logo and the context menu change.
//
// The box art is "ArtCountriesBoxMc" (attached when the placed chooser brings
// no "countryName" of its own) with "countryName", "flag", "selectbox" and
// "popList" ("_blank" and one "l_" + code entry per country). Hidden on the
// partner and China portals. It sets itself up on its first arrival on the
// stage only. A code the flag or name clips have no frame for is logged under
// "||error||" and the frame shown stays.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/display/AbstractBindingDisplay.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class CountriesBox : public AbstractBindingDisplay {
public:
    static inline const std::string CLASS_NAME = "mirel.display.CountriesBox";
    static inline const std::string BOX_ART = "ArtCountriesBoxMc";

    // 0 (the default): by the chooser's place on the stage; 1 upward; any other
    // value downward. Counts from the next set-up.
    void setMenuDirection(int direction) { _requestedDirection = direction; }
    // Whether the list opens upward, as the last set-up decided.
    [[nodiscard]] bool opensUpward() const { return _direction == 1; }

    [[nodiscard]] std::shared_ptr<rt::Clip> boxArt() const { return _boxArt.lock(); }
    [[nodiscard]] const std::shared_ptr<rt::Container>& popList() const { return _popList; }

    void initEvent() override;
    void delEvent() override;
    [[nodiscard]] std::string displayType() const override { return "CountriesBox"; }
    // Drops the box art.
    void destroy() override;

protected:
    void construct() override;
    [[nodiscard]] bool rearmsOnArrival() const override { return false; }

private:
    static constexpr const char* VERSION = "v1.22.201207261657";

    template <class T>
    std::shared_ptr<T> part(const std::shared_ptr<rt::Container>& holder, const std::string& name) const;
    void layOutList();
    // Makes the code the current country, stores it and announces the change.
    void choose(const std::string& code);
    void onRollOver(rt::MouseEvent& event);
    void onRollOut(rt::MouseEvent& event);
    void onClick(rt::MouseEvent& event);
    void onListOver(rt::MouseEvent& event);
    void onListOut(rt::MouseEvent& event);
    // The list entry (a direct child of the list) an event on the list came from.
    [[nodiscard]] std::shared_ptr<rt::Clip> entryOf(const rt::MouseEvent& event) const;

    // Weak: it may be the chooser itself, and the attached art is the chooser's child.
    std::weak_ptr<rt::Clip> _boxArt;
    std::shared_ptr<rt::Container> _popList;
    std::shared_ptr<rt::DisplayObject> _selectBox;
    std::shared_ptr<rt::Clip> _flag;
    std::shared_ptr<rt::Clip> _countryName;
    int _direction = 1;
    int _requestedDirection = 0;
    double _baseY = 0;
    std::vector<std::string> _codes;
    std::set<std::string> _placed;
};

}  // namespace mirel
