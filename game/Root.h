#pragma once
// The document class: the build constants that configure the whole program,
// and the three frame hooks of the start-up (AbstractRootClass does the rest).
//
// The constants below are the build's values (game/CMakeLists.txt options,
// release values by default). The start-up reads them through the class
// registry, where registerStartupClasses() publishes them under "Root": tests
// retype or remove them there, and a document built for another portal
// publishes its portal type there. The live readers below read them the same way.
#include <memory>
#include <string>

#include "game/Template/AbstractRootClass.h"

namespace mirel {

class Root : public AbstractRootClass {
public:
    static inline const std::string CLASS_NAME = "Root";

    // Text of the version label.
    static inline const std::string VERSION_NUM = "v1.00";
    // A debug build: the main container is not clipped, the developer tools
    // start at once, the main class shows the version, a meter and the language chooser.
    static const bool __debug__;
    // The developer shortcut keys of the main menu, the naughty game and the recipe driver.
    static const bool __isCheat__;
    // The cook never catches the rascal.
    static const bool __isNoCatch__;
    static constexpr int STAGE_WIGHT = 660;
    static constexpr int STAGE_HEIGHT = 480;
    static constexpr int GAME_FRAMERATE = 30;
    static inline const std::string GAME_NAME = "MARVESTA";
    static const std::string PORTAL_TYPE;
    static inline const std::string LOADING_CLASS_NAME = "mirel.ui.UILoading";
    static inline const std::string GAME_CLASS_NAME = "Main";
    // The game's identifier for the publisher's services; never logged.
    static const std::string QUILLO_ID;

    // A document as the host makes it by name: the build's portal and the
    // program's own loading unless the setup says otherwise.
    [[nodiscard]] static std::shared_ptr<Root> create(DocumentSetup setup = {});
    // Writes the build's values into the registry's constants of "Root".
    static void publishConstants();

    // Live values: the registry's constants of "Root" now, the build's value
    // where it holds none of the right type.
    [[nodiscard]] static std::string portalType();
    [[nodiscard]] static bool isDebug();
    [[nodiscard]] static bool isCheat();
    [[nodiscard]] static bool isNoCatch();

    explicit Root(DocumentSetup setup);

protected:
    // Frame 1: the version label shows VERSION_NUM; logs "script0".
    void script0() override;
    void script1() override;
    void script2() override;
};

}  // namespace mirel
