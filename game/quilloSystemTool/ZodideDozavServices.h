#pragma once
// The publisher's services as the game sees them: one connection object (an
// event dispatcher), the player, the award, score, album and avatar services and
// the publisher's four business flags.
//
// On the desktop the publisher's package does not exist, so the default
// connection is LocalPortal: an embedded portal on this computer that connects
// after a delay with a logged-in local player and keeps the awards it accepts in
// the data directory. What it does (offline, a guest, a failing or silent
// connection, the delays, the ids) comes from PortalSettings. Its answers always
// come later, on the runtime clock, never inside the call.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/BitmapData.h"

namespace rt {
class Stage;
class DisplayObject;
}  // namespace rt

namespace mirel {

// What the local portal does. The defaults: online, the local player "player"
// logged in, every service available, every business flag true, the connection
// ready after 200 ms.
struct PortalSettings {
    // How the connection ends when the portal is not offline.
    enum class Connection { Ready, ServiceError, ConfigurationFailed, InitializationFailed, Throws, NeverAnswers };

    // Offline: a guest, every service unavailable, every flag false; connect()
    // answers CONFIGURATION_FAILED on the next tick.
    bool offline = false;
    bool guest = false;
    Connection connection = Connection::Ready;
    double connectDelayMs = 200;
    // How each call of the album and avatar services is answered: stored and
    // answered with success, answered with a failure, a success whose XML is
    // broken, a success carrying another call's id, never answered, or the
    // call itself throws.
    enum class Answer { Success, Failure, BrokenXml, OtherId, Never, Throws };
    Answer answer = Answer::Success;
    // The delay of each answer of the album and avatar services.
    double answerDelayMs = 200;
    std::string userName = "player";
    std::string siteId = "1";
    std::string itemId = "1";
    bool awardsAvailable = true;
    bool scoreAvailable = true;
    bool albumAvailable = true;
    bool avatarAvailable = true;
    bool showAvatarDialog = true;
    bool showAlbumDialog = true;
    bool showAvatarBranding = true;
    bool showAlbumBranding = true;

    // The settings file's name in the data directory.
    static inline const std::string FILE_NAME = "portal-settings.json";

    // The settings of a file: a missing file gives the defaults; a file that is
    // not the expected JSON object (a field unknown or of the wrong type, a
    // value out of range) gives the defaults and one "||error||" line.
    [[nodiscard]] static PortalSettings fromFile(const std::filesystem::path& file);
    [[nodiscard]] static PortalSettings fromText(const std::string& text);
};

// The answer of an album or avatar call, handed to its callback with the call
// id: the XML's root holds <result> with <id> and <type>.
struct ServiceAnswer {
    bool success = false;
    std::string xml;
    std::string errorMessage;
};
using ServiceCallback = std::function<void(int callId, const ServiceAnswer& answer)>;
// What an album item carries besides its pictures.
struct AlbumItemOptions {
    double encodingQuality = 100;
    std::string title;
    std::string description;
};

class ZodideDozavServices : public rt::EventDispatcher {
public:
    static inline const std::string SERVICES_READY = "servicesReady";
    static inline const std::string SERVICE_ERROR = "serviceError";
    static inline const std::string CONFIGURATION_FAILED = "configurationFailed";
    static inline const std::string INITIALIZATION_FAILED = "initializationFailed";

    // The one connection object: the one installed, else a LocalPortal with the
    // settings file of the store's data directory.
    [[nodiscard]] static std::shared_ptr<ZodideDozavServices> getInstance();
    // Puts a connection object in place (null: the next getInstance() makes one).
    static void install(std::shared_ptr<ZodideDozavServices> services);

    // Starts connecting; may throw at once, else one of the four events follows.
    virtual void connect(rt::Stage* stage, const std::string& gameId) = 0;
    [[nodiscard]] virtual std::string getSiteID() const = 0;
    [[nodiscard]] virtual std::string getItemID() const = 0;

    [[nodiscard]] virtual bool isGuest() const = 0;
    [[nodiscard]] virtual std::string getUserName() const = 0;
    [[nodiscard]] virtual std::string getUserHash() const = 0;

    [[nodiscard]] virtual bool awardsAvailable() const = 0;
    virtual void submitAward(const std::string& id) = 0;
    [[nodiscard]] virtual bool scoreAvailable() const = 0;
    virtual void submitScore(double score) = 0;
    [[nodiscard]] virtual bool albumAvailable() const = 0;
    [[nodiscard]] virtual bool avatarAvailable() const = 0;

    [[nodiscard]] virtual bool showAvatarDialog() const = 0;
    [[nodiscard]] virtual bool showAlbumDialog() const = 0;
    [[nodiscard]] virtual bool showAvatarBranding() const = 0;
    [[nodiscard]] virtual bool showAlbumBranding() const = 0;

    // The album and avatar calls: each returns its call id and answers once,
    // later, through the callback (a connection without these services throws).
    virtual int addAlbumItem(const rt::BitmapData& rendering, const rt::BitmapData& preview, ServiceCallback callback,
                             const AlbumItemOptions& options);
    virtual int saveAvatarBitmapData(const rt::BitmapData& bitmap, ServiceCallback callback);
    virtual int saveAvatarDrawable(const rt::DisplayObject& drawable, ServiceCallback callback);
    // The id of the avatar the player wears now ("" for none).
    [[nodiscard]] virtual std::string getActiveAvatarID() const { return ""; }

private:
    static inline std::shared_ptr<ZodideDozavServices> instance_;
};

// The services' static faces, each asking the one connection object.
struct User {
    [[nodiscard]] static bool isGuest() { return ZodideDozavServices::getInstance()->isGuest(); }
    [[nodiscard]] static std::string getUserName() { return ZodideDozavServices::getInstance()->getUserName(); }
    [[nodiscard]] static std::string getUserHash() { return ZodideDozavServices::getInstance()->getUserHash(); }
};
struct AwardsService {
    [[nodiscard]] static bool isAvailable() { return ZodideDozavServices::getInstance()->awardsAvailable(); }
    static void submitAward(const std::string& id) { ZodideDozavServices::getInstance()->submitAward(id); }
};
struct ScoreService {
    [[nodiscard]] static bool isAvailable() { return ZodideDozavServices::getInstance()->scoreAvailable(); }
    static void submitScore(double score) { ZodideDozavServices::getInstance()->submitScore(score); }
};
struct AlbumService {
    [[nodiscard]] static bool isAvailable() { return ZodideDozavServices::getInstance()->albumAvailable(); }
    static int addItem(const rt::BitmapData& rendering, const rt::BitmapData& preview, ServiceCallback callback,
                       const AlbumItemOptions& options) {
        return ZodideDozavServices::getInstance()->addAlbumItem(rendering, preview, std::move(callback), options);
    }
};
struct AvatarService {
    [[nodiscard]] static bool isAvailable() { return ZodideDozavServices::getInstance()->avatarAvailable(); }
    static int saveBitmapData(const rt::BitmapData& bitmap, ServiceCallback callback) {
        return ZodideDozavServices::getInstance()->saveAvatarBitmapData(bitmap, std::move(callback));
    }
    static int saveDrawable(const rt::DisplayObject& drawable, ServiceCallback callback) {
        return ZodideDozavServices::getInstance()->saveAvatarDrawable(drawable, std::move(callback));
    }
    [[nodiscard]] static std::string getActiveAvatarID() {
        return ZodideDozavServices::getInstance()->getActiveAvatarID();
    }
};
struct BusinessRequirements {
    [[nodiscard]] static bool showAvatarDialog() { return ZodideDozavServices::getInstance()->showAvatarDialog(); }
    [[nodiscard]] static bool showAlbumDialog() { return ZodideDozavServices::getInstance()->showAlbumDialog(); }
    [[nodiscard]] static bool showAvatarBranding() { return ZodideDozavServices::getInstance()->showAvatarBranding(); }
    [[nodiscard]] static bool showAlbumBranding() { return ZodideDozavServices::getInstance()->showAlbumBranding(); }
};

// The embedded portal on this computer.
class LocalPortal : public ZodideDozavServices {
public:
    // folder: where accepted awards are kept; none: the folder FOLDER_NAME of
    // the game's data directory at the time (in memory when there is none).
    explicit LocalPortal(PortalSettings settings, std::optional<std::filesystem::path> folder = std::nullopt);

    // Installs a fresh local portal with these settings.
    static std::shared_ptr<LocalPortal> use(PortalSettings settings);
    // The folder of the data directory the local portal keeps its files in.
    static inline const std::string FOLDER_NAME = "portal";

    void connect(rt::Stage* stage, const std::string& gameId) override;
    [[nodiscard]] std::string getSiteID() const override { return settings_.siteId; }
    [[nodiscard]] std::string getItemID() const override { return settings_.itemId; }
    [[nodiscard]] bool isGuest() const override { return settings_.offline || settings_.guest; }
    [[nodiscard]] std::string getUserName() const override { return isGuest() ? "" : settings_.userName; }
    [[nodiscard]] std::string getUserHash() const override;
    [[nodiscard]] bool awardsAvailable() const override { return online(settings_.awardsAvailable); }
    void submitAward(const std::string& id) override;
    [[nodiscard]] bool scoreAvailable() const override { return online(settings_.scoreAvailable); }
    void submitScore(double score) override;
    [[nodiscard]] bool albumAvailable() const override { return online(settings_.albumAvailable); }
    [[nodiscard]] bool avatarAvailable() const override { return online(settings_.avatarAvailable); }
    [[nodiscard]] bool showAvatarDialog() const override { return online(settings_.showAvatarDialog); }
    [[nodiscard]] bool showAlbumDialog() const override { return online(settings_.showAlbumDialog); }
    [[nodiscard]] bool showAvatarBranding() const override { return online(settings_.showAvatarBranding); }
    [[nodiscard]] bool showAlbumBranding() const override { return online(settings_.showAlbumBranding); }

    // A saved avatar is AVATAR_FOLDER/<call id>.png, an album item
    // ALBUM_FOLDER/<call id>.jpg with <call id>.json (its title, description
    // and quality), both in the portal's folder; file names come from the call
    // id alone, which goes on from the highest id already kept there.
    int addAlbumItem(const rt::BitmapData& rendering, const rt::BitmapData& preview, ServiceCallback callback,
                     const AlbumItemOptions& options) override;
    int saveAvatarBitmapData(const rt::BitmapData& bitmap, ServiceCallback callback) override;
    int saveAvatarDrawable(const rt::DisplayObject& drawable, ServiceCallback callback) override;
    [[nodiscard]] std::string getActiveAvatarID() const override { return activeAvatar_; }
    static inline const std::string AVATAR_FOLDER = "avatars";
    static inline const std::string ALBUM_FOLDER = "album";
    // The portal's own folder, none when there is no data directory (then
    // pictures are kept in memory only).
    [[nodiscard]] std::optional<std::filesystem::path> folder() const;
    // The calls made so far (each call takes one id, answered or not).
    [[nodiscard]] int calls() const { return calls_; }

    [[nodiscard]] const PortalSettings& settings() const { return settings_; }
    // The awards accepted so far, kept across runs in the folder.
    [[nodiscard]] std::vector<std::string> acceptedAwards() const;
    [[nodiscard]] const std::vector<double>& scores() const { return scores_; }
    [[nodiscard]] int connectCalls() const { return connectCalls_; }

private:
    [[nodiscard]] bool online(bool value) const { return !settings_.offline && value; }
    [[nodiscard]] std::optional<std::filesystem::path> awardsFile() const;

    // Takes the next call id; writes the file and answers later as the settings say.
    int answerLater(const std::string& type, std::function<bool(const std::filesystem::path*, int id)> keep,
                    ServiceCallback callback);
    [[nodiscard]] int highestKeptId() const;

    PortalSettings settings_;
    std::optional<std::filesystem::path> folder_;
    int lastCallId_ = -1;  // -1: not yet read from the folder
    int calls_ = 0;
    std::string activeAvatar_;
    std::vector<std::string> awards_;  // when there is no folder
    std::vector<double> scores_;
    int connectCalls_ = 0;
};

}  // namespace mirel
