#pragma once
// Prints a display container as one page (fitted to the page, turned a quarter
// when its orientation differs from the page's, on white, as a bitmap) and
// puts it back exactly as it was; saves a container as a JPEG picture.
//
// A print or a save runs within the one call: the print dialog is answered
// before printPicBySprite goes on, and the container is back in its parent, at
// its index, with its x, y, filters and mask when the call returns, whatever
// happened in between. A container on no stage is printed on the main class's
// stage.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/PrintJob.h"

namespace mirel {

class PrintTool : public rt::EventDispatcher, public IDestroyable {
    struct Token {
        explicit Token() = default;
    };

public:
    using Callback = std::function<void()>;

    // The lowest major version of the runtime that can save a file.
    static constexpr int SAVA_VERSION_MIN = 10;

    explicit PrintTool(Token) {}

    // Made on first use; destroy() forgets it, and the next use makes a fresh one.
    [[nodiscard]] static const std::shared_ptr<PrintTool>& instance();

    // Prints `rect` of `sprite` (its own coordinates; by default its whole
    // bounds). `onSuccess` is called when the page was printed, `onFailure`
    // when the player cancelled or the print failed; each only when given.
    void printPicBySprite(const std::shared_ptr<rt::Container>& sprite, std::optional<rt::Rect> rect = std::nullopt,
                          const Callback& onSuccess = nullptr, const Callback& onFailure = nullptr);

    // Offers `rect` of `sprite` (by default its bounds), fitted into width ×
    // height (enlarged too), as a JPEG picture at quality 100 named name + ".jpg"
    // through the save dialog. Does nothing where the runtime cannot save.
    void saveAsJpeg(const std::shared_ptr<rt::Container>& sprite, std::optional<rt::Rect> rect = std::nullopt,
                    const std::string& name = "dressup", double width = 1024, double height = 768);

    // Whether the runtime can save a file: the major version (the second word
    // of rt::runtimeVersion() up to its first comma) is SAVA_VERSION_MIN or more.
    [[nodiscard]] bool checkSave() const;
    [[nodiscard]] static std::optional<int> majorVersionOf(const std::string& runtimeVersion);
    // The file name offered for `name`: its last path part + ".jpg", or
    // "dressup.jpg" for a part that is empty, "." or "..", starts with a dot or
    // holds a control character.
    [[nodiscard]] static std::string proposedSaveName(const std::string& name);

    // At its own size instead of scaled to the page (false).
    [[nodiscard]] bool keepSizeIf() const { return _keepSizeIf; }
    void setKeepSizeIf(bool on) { _keepSizeIf = on; }
    // Turned a quarter when its orientation differs from the page's (true).
    [[nodiscard]] bool matchIf() const { return _matchIf; }
    void setMatchIf(bool on) { _matchIf = on; }
    // Drawn into a bitmap of its box first, rather than clipped to it (false).
    [[nodiscard]] bool printByBitmapIf() const { return _printByBitmapIf; }
    void setPrintByBitmapIf(bool on) { _printByBitmapIf = on; }
    // The whole printable page with the picture in its middle, rather than the picture's box alone (true).
    [[nodiscard]] bool centerIf() const { return _centerIf; }
    void setCenterIf(bool on) { _centerIf = on; }

    // Forgets the singleton and drops the job and the stage.
    void destroy() override;

    // A container's place and looks, as a print or a save found it.
    struct McInfo {
        double x = 0;
        double y = 0;
        std::vector<rt::Filter> filters;
        std::shared_ptr<rt::DisplayObject> mask;
        std::shared_ptr<rt::Container> parent;
        int index = -1;
    };

private:
    // The page sprite of a print, with the picture's middle on its origin.
    struct Page {
        std::shared_ptr<rt::Sprite> sprite;
        double boxWidth = 0;
        double boxHeight = 0;
    };

    [[nodiscard]] static McInfo logMcInfo(const rt::Container& sprite);
    static void comebackMc(const std::shared_ptr<rt::Container>& sprite, const McInfo& info);
    [[nodiscard]] static rt::Rect setBound(rt::Container& sprite, const std::optional<rt::Rect>& rect);
    [[nodiscard]] std::shared_ptr<rt::Sprite> processPicSize(const std::shared_ptr<rt::Container>& sprite,
                                                             double& boxWidth, double& boxHeight) const;
    [[nodiscard]] Page setRequestBound(const std::shared_ptr<rt::Sprite>& holder, double boxWidth,
                                       double boxHeight) const;
    void setBackdrop(rt::Sprite& page) const;
    [[nodiscard]] std::shared_ptr<rt::Stage> stageFor(const rt::Container& sprite) const;

    bool _keepSizeIf = false;
    bool _matchIf = true;
    bool _printByBitmapIf = false;
    bool _centerIf = true;
    std::unique_ptr<rt::PrintJob> _printJob;
    std::shared_ptr<rt::Stage> _stage;
};

}  // namespace mirel
