#pragma once
// The framework's document: the root of the display tree, a clip of three
// frames that the runtime streams in. A game's document class (Root) derives
// from it, publishes its build constants in the class registry under its own
// class name and fills the three frame hooks; this base does the start-up that
// every game on the framework shares:
//   - building (init(), once the subclass is made): tests the constants by name
//     and type, makes the main container "__mainMc", checks the runtime's
//     version and sets the log filter;
//   - once on the stage: frame 1 shows a plain loading text while only frame 1
//     is loaded, frame 2 the game's loading screen until the whole document and
//     the services connection are done, frame 3 the China logo on that portal,
//     then the main class.
// The document never plays on by itself: each frame's script stops it and only
// the loading gate (a tick handler) moves it. Every failure of the start is an
// error thrown at once.
//
// Documents are made with createDocument(), which the registry's factory of
// the document class calls: the document's frames come from its loader.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "game/Template/DocumentLoader.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace mirel {

class AbstractLoadingClass;
class AbstractMainClass;
class TextLoader;
class ZodideDozavChinaLogo;

// How a document is built.
struct DocumentSetup {
    // The portal the document is built for; none: the build's. A given one is
    // published as the document class's PORTAL_TYPE, as a build for that portal
    // would have it.
    std::optional<std::string> portalType{};
    // The document's own loading; none: the program's (three frames, loaded at once).
    std::shared_ptr<DocumentLoader> loader{};

    // The setup a registry factory was given: a DocumentSetup as the first
    // argument, or the defaults.
    [[nodiscard]] static DocumentSetup from(const rt::CreateArgs& args);
};

class AbstractRootClass : public rt::Clip, public IDestroyable {
public:
    // Sent on the document once the main class has been built: the start is over.
    static inline const std::string MAIN_CLASS_BUILT = "mainClassBuilt";
    // Registry names of the framework bases the start-up tests against.
    static inline const std::string ROOT_BASE = "mirel.Template.AbstractRootClass";
    static inline const std::string LOADING_BASE = "mirel.Template.AbstractLoadingClass";
    static inline const std::string MAIN_BASE = "mirel.Template.AbstractMainClass";

    // A document of class T, known to the registry as className, built as the
    // asset library builds any clip bound to a program class: a one-symbol
    // library of the loader's frames, bound to className. The library then asks
    // the registry for className, whose factory calls this again: that inner
    // call makes the object.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> createDocument(const std::string& className, DocumentSetup setup);
    // Registers a class that the document builds by name with "__mainMc" as its
    // one argument (a loading screen, a main class).
    template <class T>
    static void registerBuiltOnMainContainer(const std::string& className);

    explicit AbstractRootClass(DocumentSetup setup);
    // Refuses a bare AbstractRootClass ("can't be constructed"), runs
    // initRootSetting(), then the frame set-up once on the stage (at once when
    // it already is).
    void init() override;

    // The one document, while it lives.
    [[nodiscard]] static std::shared_ptr<AbstractRootClass> instance();
    // The cut form of a title: split at every "-", "|", blank and "_", each part
    // lower-cased (its first letter upper-cased with initialToUpperCase) and
    // followed by delim, the last character dropped. "MARVESTA" gives "marvesta".
    [[nodiscard]] static std::string cutGameName(const std::string& gamename, const std::string& delim = "_",
                                                 bool initialToUpperCase = false);

    // The version label "VersionMc" at the document's top left, above "__mainMc".
    virtual void showVersion(const std::string& v);
    virtual void hideVersion();
    // Destroys the main class, the loading screen and the text loader, takes
    // "__mainMc" out and forgets the document class.
    void destroy() override;

    // --- What the start-up reads and made ---
    [[nodiscard]] const std::shared_ptr<DocumentLoader>& loaderInfo() const { return _loaderInfo; }
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& mainContainer() const { return _mainMc; }
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& versionLabel() const { return _versionMc; }
    [[nodiscard]] const std::shared_ptr<TextLoader>& textLoader() const { return _textLoader; }
    [[nodiscard]] const std::shared_ptr<AbstractLoadingClass>& loadingScreen() const { return _realLoadingUI; }
    [[nodiscard]] const std::shared_ptr<ZodideDozavChinaLogo>& chinaLogo() const { return _chinaLogo; }
    [[nodiscard]] const std::shared_ptr<AbstractMainClass>& mainClass() const { return _mainClass; }
    [[nodiscard]] bool loadingComplete() const { return _loadingComplete; }

    // The document class's constants as the registry holds them now (0, "" or
    // false for one that is missing or of another type).
    [[nodiscard]] int intConstant(const std::string& name) const;
    [[nodiscard]] std::string stringConstant(const std::string& name) const;
    [[nodiscard]] bool booleanConstant(const std::string& name) const;

protected:
    // Frame hooks, empty here: each runs first in its frame's script.
    virtual void script0() {}
    virtual void script1() {}
    virtual void script2() {}

    virtual void delMainClass();
    virtual void delTextLoader();
    virtual void initLoadSetting();
    virtual void zodideDozavChinaLogoComplete();
    virtual void realLoaderLoadingFinish();
    virtual void delRealLoadingUI();
    virtual void initRootSetting();
    virtual void loadingFinish();
    virtual void initMainClass();
    virtual void delZodideDozavChinaLogo();
    virtual void initSettingBeforeLoading();

private:
    static constexpr const char* VERSION = "v2.16.201207271759";

    static std::shared_ptr<rt::DisplayObject> buildDocument(const std::string& className, DocumentSetup setup);
    // The setup of the document being built, while createDocument's library build runs.
    static DocumentSetup*& documentUnderConstruction();

    void testConstants() const;
    void frame1Script();
    void frame2Script();
    void frame3Script();

    void onAddedToStageHandler(rt::Event& event);
    void onFrameHandler(rt::Event& event);
    void onLoadingCompleteHandler(rt::Event& event);
    void onChinaLogoCompleteHandler(rt::Event& event);

    static inline std::weak_ptr<AbstractRootClass> instance_;

    std::string _childClass;  // the document class's registry name ("Root"), from the symbol it is bound to
    std::shared_ptr<DocumentLoader> _loaderInfo;
    std::shared_ptr<rt::Sprite> _mainMc;     // "__mainMc"
    std::shared_ptr<rt::Sprite> _versionMc;  // "VersionMc", made by the first showVersion()
    std::shared_ptr<rt::TextField> _versionText;
    std::shared_ptr<TextLoader> _textLoader;
    std::shared_ptr<AbstractLoadingClass> _realLoadingUI;
    std::shared_ptr<ZodideDozavChinaLogo> _chinaLogo;
    std::shared_ptr<AbstractMainClass> _mainClass;
    bool _loadingComplete = false;
    int _debug_loadingInfo_Count = 0;
};

// --- Templates ---

template <class T>
std::shared_ptr<T> AbstractRootClass::createDocument(const std::string& className, DocumentSetup setup) {
    if (DocumentSetup* building = documentUnderConstruction()) {
        documentUnderConstruction() = nullptr;
        return rt::make<T>(std::move(*building));
    }
    return std::dynamic_pointer_cast<T>(buildDocument(className, std::move(setup)));
}

template <class T>
void AbstractRootClass::registerBuiltOnMainContainer(const std::string& className) {
    rt::ClassRegistry::instance().registerClass<T>(
        className, [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
            return rt::make<T>(std::any_cast<std::shared_ptr<rt::Container>>(args.at(0)));
        });
}

}  // namespace mirel
