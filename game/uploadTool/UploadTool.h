#pragma once
// The upload tool: sends a picture to the portal's album or sets it as the
// player's portal avatar, through its own four dialogs and the picture sender.
//
// init() makes, in this order, the picture share dialog, the avatar share
// dialog, the picture upload dialog and the avatar upload dialog, chosen by the
// portal and by the player's state at that moment (SiteStatus), adds them
// hidden to the container given ("GameMc") and keeps them there for the run:
// a screen change neither closes nor raises them; each showing puts the shown
// dialog on top of the container at the middle of the stage.
//
// An upload dialog shows frame 1 while its upload is under way, frame 2 after
// a success and frame 3 after a failure. A result frame with "backBtn" waits
// for it; one without closes on a click after its first second, or by itself
// at the third tick of the one-second timer. "tryagainBtn" sends the last
// upload again. After each answer the tool dispatches UploadEvent UPLOAD_SUCC
// or UPLOAD_FAIL on itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "game/uploadTool/Debugger.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace mirel {

class FizmoSender;

class UploadTool : public rt::Sprite, public IDestroyable, public DebuggerPictures {
    // Only Instance() can build the tool.
    struct Token {
        explicit Token() = default;
    };

public:
    explicit UploadTool(Token) {}
    using rt::Sprite::init;

    // The last upload started.
    static constexpr int NO_UPLOAD = 0;
    static constexpr int PICTURE_UPLOAD = 1;
    static constexpr int AVATAR_UPLOAD = 2;
    // The tick of the one-second timer at which a result without back button closes.
    static constexpr int UPLOAD_UI_LIFE_TIME = 3;
    static inline int PIC_TITLE_MAX_LENGTH = 13;
    static inline int PIC_DESCRIPTION_MAX_LENGTH = 50;
    // The characters the title field takes.
    static inline const std::string TITLE_RESTRICT = "A-Z a-z 0-9";

    static inline const std::string BACK_BUTTON_NAME = "backBtn";
    static inline const std::string EXIT_BUTTON_NAME = "closeBtn";
    static inline const std::string RETRY_BUTTON_NAME = "tryagainBtn";
    static inline const std::string SHARE_BUTTON_NAME = "shareBtn";
    static inline const std::string MOREGAME_BUTTON_NAME = "moregameBtn";
    static inline const std::string PRINT_BUTTON_NAME = "printBtn";
    static inline const std::string TITLE_TEXTFIELD_NAME = "titleTextField";
    static inline const std::string TITLE_TYPE_HERE_MC_NAME = "typeHereMc";
    static inline const std::string PIC_BG_NAME = "bg";
    static inline const std::string INNER_MC_NAME = "innerMc";
    // What the tool names the pictures it puts into a "bg".
    static inline const std::string SMALL_BMP_NAME = "smallBmp";
    static inline const std::string PREVIEW_PIC_NAME = "previewPicByUploadTool";
    static inline const std::string RESULT_PIC_NAME = "resultPicByUploadTool";

    // The button sounds of the dialogs, named once by setSound.
    struct Sound {
        static inline std::string OverSound;
        static inline std::string DownSound;
        // Roll-over and mouse-down of each button play the sound named at that
        // moment; wiring a button again adds no second sound.
        static void setSound(const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons);
    };

    // The one upload tool, made on first use; lives to the end of the run.
    [[nodiscard]] static UploadTool& Instance();
    [[nodiscard]] static std::shared_ptr<UploadTool> instancePtr();
    // Tests: the next Instance() is a fresh tool (and the sounds and the size settings are back).
    static void resetInstance();

    // Once per run: the container the dialogs go in ("GameMc") and the debug overlay switch.
    void init(const std::shared_ptr<rt::Container>& pmc, bool debugOn);
    // The sounds of the dialog buttons: pointer over, press.
    void setSound(const std::string& overSound, const std::string& downSound);

    // --- The avatar path ---
    // A container is captured (snapAvatar), a bitmap taken as it is; then the
    // avatar share dialog shows it. Anything else throws rt::ArgumentError
    // "invalid parameter". Needs init.
    void setAvatar(const std::shared_ptr<rt::Object>& object, double width = 0, double height = 0, double x = 0,
                   double y = 0);
    // The container as drawn in its own coordinates, fitted into 150 × 150 on white.
    void snapAvatar(const rt::DisplayObject& mc, double width = 0, double height = 0, double x = 0, double y = 0);
    // Starts an avatar upload with this bitmap or the stored avatar. Without
    // either it throws rt::Error "no avatar bmpdata." and shows nothing.
    void uploadAvatar(const std::shared_ptr<rt::BitmapData>& avatarBmpData = nullptr);
    [[nodiscard]] std::shared_ptr<rt::Bitmap> getBigAvatarBmp() const override;

    // --- The picture path ---
    // A container is captured (snapPic), a bitmap taken as the picture; then the
    // picture share dialog shows its preview, the title field, the print and
    // share buttons. Anything else throws "invalid parameter". Needs init.
    void sharePic(const std::shared_ptr<rt::Object>& object, double width = 0, double height = 0, double x = 0,
                  double y = 0);
    void snapPic(const rt::DisplayObject& mc, double width = 0, double height = 0, double x = 0, double y = 0);
    // Starts a picture upload with the given or the stored picture, title and
    // description. Without a picture it throws rt::Error "no picture bmpdata."
    // and shows nothing.
    void uploadPic(const std::shared_ptr<rt::BitmapData>& picBmpData = nullptr,
                   const std::optional<std::string>& picTitle = std::nullopt,
                   const std::optional<std::string>& picDiscription = std::nullopt);
    [[nodiscard]] std::shared_ptr<rt::Bitmap> getBigPicBmp() const override;
    [[nodiscard]] std::shared_ptr<rt::Bitmap> getSmallPicBmp() const override;
    // The big picture fitted into that box; needs a big picture.
    [[nodiscard]] std::shared_ptr<rt::Bitmap> getPreviewPicBmp(double prvPicWidth, double prvPicHeight) const;
    [[nodiscard]] const std::shared_ptr<rt::Clip>& getSharePicMc() const { return _picReadyMc; }
    // Values above 0 replace the limits; others are ignored.
    void setTitleMaxLength(int n) {
        if (n > 0) PIC_TITLE_MAX_LENGTH = n;
    }
    void setDescriptionMaxLength(int n) {
        if (n > 0) PIC_DESCRIPTION_MAX_LENGTH = n;
    }

    // --- The six dialogs a caller may replace (each needs init) ---
    void setSharePicMc(const std::shared_ptr<rt::Clip>& sharePicMc, bool ifPastePrePicByMyself = false);
    void setPicLoginMc(const std::shared_ptr<rt::Clip>& mc);
    void setSetAvatarMc(const std::shared_ptr<rt::Clip>& shareAvatarMc);
    void setAvaLoginMc(const std::shared_ptr<rt::Clip>& mc);
    void setUpLoadPicMc(const std::shared_ptr<rt::Clip>& upLoadPicMc);
    void setUpLoadAvatarMc(const std::shared_ptr<rt::Clip>& upLoadAvatarMc);

    // The picture fitted into the box on white: scaled to fill its longer
    // side, centred, then 1 % larger from its top-left; none for an empty box.
    [[nodiscard]] static std::shared_ptr<rt::BitmapData> makeSmallBmpData(const std::shared_ptr<rt::BitmapData>& big,
                                                                          double boxWidth = 150,
                                                                          double boxHeight = 150);
    // A picture within 640 × 480 is returned itself; a larger one is fitted into
    // the largest box of its proportions within that size.
    [[nodiscard]] static std::shared_ptr<rt::BitmapData> limitBitmapSize(const std::shared_ptr<rt::BitmapData>& big);

    // The container of the print button: a new container holding the big
    // picture, smoothed (none without a picture).
    [[nodiscard]] std::shared_ptr<rt::Sprite> printSprite() const;

    // For tests and the developer tools.
    [[nodiscard]] bool isInitialized() const { return _initializedIf; }
    [[nodiscard]] const std::string& overSound() const { return Sound::OverSound; }
    [[nodiscard]] const std::string& pressSound() const { return Sound::DownSound; }
    [[nodiscard]] const std::string& userState() const { return _userState; }
    [[nodiscard]] int lastUpload() const { return _lastUpload; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& picReadyMc() const { return _picReadyMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& avaReadyMc() const { return _avaReadyMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& picUploadMc() const { return _picUploadMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& avaUploadMc() const { return _avaUploadMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& upLoadMc() const { return _upLoadMc; }
    [[nodiscard]] const std::shared_ptr<rt::BitmapData>& avatarBmpData() const { return _avatarBmpData; }
    [[nodiscard]] const std::shared_ptr<rt::BitmapData>& bigPicBmpData() const { return _bigPicBmpData; }
    [[nodiscard]] const std::shared_ptr<rt::BitmapData>& smallPicBmpData() const { return _smallPicBmpData; }
    [[nodiscard]] const std::optional<std::string>& picTitle() const { return _picTitle; }
    [[nodiscard]] const std::shared_ptr<FizmoSender>& sender() const { return _gs; }
    [[nodiscard]] const std::shared_ptr<rt::Timer>& timer() const { return _timer; }
    // The debug overlay, when init was given the debug switch.
    [[nodiscard]] const std::shared_ptr<Debugger>& debugger() const { return _debugger; }

    // The tool lives for the whole run; nothing takes it apart.
    void destroy() override {}

private:
    // The dialog's children holder: "innerMc" levels followed up to `depth` deep.
    [[nodiscard]] static std::shared_ptr<rt::Container> holderOf(const std::shared_ptr<rt::Clip>& dialog, int depth);
    [[nodiscard]] std::shared_ptr<rt::Clip> makeDialog(const std::string& artName);
    void replaceDialog(std::shared_ptr<rt::Clip>& slot, const std::shared_ptr<rt::Clip>& replacement);
    // Visible, on top of its parent, at the middle of the stage.
    static void raise(const std::shared_ptr<rt::Clip>& dialog);
    // Hand cursor, a click handler (kept under `key`) and the button sounds.
    void wireButton(const std::shared_ptr<rt::Container>& holder, const std::string& name, const std::string& key,
                    std::function<void(rt::MouseEvent&)> onClick);
    void wireHide(const std::shared_ptr<rt::Container>& holder, const std::shared_ptr<rt::Clip>& dialog);
    void showSharePicScn();
    void showAvatarScn();
    void showUploadScn(const std::shared_ptr<rt::Clip>& uploadMc);
    void sendLast(bool retry);
    void onSenderAnswer(rt::Event& event);
    void showUploadResult(bool succeeded);
    void onCloseClick(rt::MouseEvent& event);
    void onTimer(rt::Event& event);
    void onRetry(rt::MouseEvent& event);
    void onPrint(rt::MouseEvent& event);
    void closeAll();
    void takePicture(const std::shared_ptr<rt::BitmapData>& picture);
    [[nodiscard]] static std::shared_ptr<rt::BitmapData> capture(const rt::DisplayObject& mc, double width,
                                                                 double height, double x, double y);
    void requireInit() const;

    bool _initializedIf = false;
    int _lastUpload = NO_UPLOAD;
    std::string _portal;
    std::shared_ptr<rt::Container> _pMc;
    std::string _userState;
    std::shared_ptr<rt::Clip> _picReadyMc;
    std::shared_ptr<rt::Clip> _avaReadyMc;
    std::shared_ptr<rt::Clip> _picUploadMc;
    std::shared_ptr<rt::Clip> _avaUploadMc;
    std::shared_ptr<rt::Clip> _upLoadMc;
    // The dialog that has the close-on-click handler, if any.
    std::weak_ptr<rt::Clip> _closeOnClickMc;
    std::shared_ptr<rt::BitmapData> _avatarBmpData;
    std::shared_ptr<rt::BitmapData> _bigPicBmpData;
    std::shared_ptr<rt::BitmapData> _smallPicBmpData;
    std::optional<std::string> _picTitle;
    std::optional<std::string> _picDescription;
    bool _ifPastePrePicByMyself = false;
    std::weak_ptr<rt::DisplayObject> _typeHereMc;
    std::shared_ptr<FizmoSender> _gs;
    std::shared_ptr<rt::Timer> _timer;
    std::shared_ptr<Debugger> _debugger;
};

}  // namespace mirel
