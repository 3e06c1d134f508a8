// The picture sender: its size limits, the one event that ends each send, and
// answers matched to the call they belong to.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/upload/UploadHarness.h"

namespace upload_test {
namespace {

// A portal whose calls record the pictures they got and can answer inside the call.
class RecordingPortal : public LocalPortal {
public:
    using LocalPortal::LocalPortal;
    // The sizes are noted as the sender hands them over, after its limits. The call then goes on
    // to LocalPortal, so saving and answering work as usual.
    int addAlbumItem(const rt::BitmapData& rendering, const rt::BitmapData& preview, mirel::ServiceCallback callback,
                     const mirel::AlbumItemOptions& options) override {
        sizes.push_back({rendering.width(), rendering.height(), preview.width(), preview.height()});
        titles.push_back(options.title);
        return LocalPortal::addAlbumItem(rendering, preview, std::move(callback), options);
    }
    // With the switch on, the callback runs before the call returns, so the sender gets the answer
    // for 77 before it has been told that 77 is its call's number.
    int saveAvatarBitmapData(const rt::BitmapData& bitmap, mirel::ServiceCallback callback) override {
        if (!answerInsideTheCall) return LocalPortal::saveAvatarBitmapData(bitmap, std::move(callback));
        callback(77, mirel::ServiceAnswer{true, "<a><result><id>77</id><type>avatar</type></result></a>", ""});
        return 77;
    }
    // One entry per album call: rendering width and height, then preview width and height. Avatar
    // calls add nothing here.
    std::vector<std::array<int, 4>> sizes;
    std::vector<std::string> titles;
    bool answerInsideTheCall = false;
};

// These tests drive a FizmoSender directly, without the upload tool, so its events land in sent_
// while events_ and portal_ stay empty.
class SenderTest : public UploadTest {
protected:
    // The portal must be installed before the connection starts, and the tick lets the connection,
    // which has no delay, finish. Each call also replaces sender_ and empties sent_, so a test can
    // begin again halfway.
    std::shared_ptr<RecordingPortal> usePortal(PortalSettings settings = quickPortal()) {
        mirel::resetPortalServices();
        auto portal = rt::make<RecordingPortal>(settings);
        mirel::ZodideDozavServices::install(portal);
        mirel::QuilloSetting::instance().init(*gameMc_, "marvesta");
        player_->tick();
        sender_ = rt::make<FizmoSender>();
        sent_.clear();
        for (const auto& type : {FizmoSender::FIZMO_SENT_COMPLETE, FizmoSender::FIZMO_SENT_ERROR})
            sender_->addEventListener(type, rt::ListenerToken("test"),
                                      [this](rt::Event& e) { sent_.push_back(e.type()); });
        return portal;
    }
    std::shared_ptr<FizmoSender> sender_;
    std::vector<std::string> sent_;
};

TEST_F(SenderTest, ThePicturesAreLimitedToTheirBoxesKeepingTheirShape) {
    struct Case {
        int w, h, maxW, maxH, wantW, wantH;
    };
    // The smaller of the two factors wins: 800 × 500 in 640 × 480 gives 0.8 and 0.96, so 640 ×
    // 400. A picture smaller than its box is not enlarged, as 150 × 150 shows.
    for (const auto& c : std::vector<Case>{{800, 500, 640, 480, 640, 400},
                                           {500, 800, 640, 480, 300, 480},
                                           {640, 480, 320, 240, 320, 240},
                                           {640, 480, 640, 480, 640, 480},
                                           {150, 150, 320, 240, 150, 150}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto source = picture(c.w, c.h);
        const auto limited = FizmoSender::limitSize(source, c.maxW, c.maxH);
        EXPECT_EQ(limited->width(), c.wantW);
        EXPECT_EQ(limited->height(), c.wantH);
        // This compares pointers, not pixels: a picture within both limits comes back as the same
        // object, and any other as a new one.
        EXPECT_EQ(limited == source, c.w <= c.maxW && c.h <= c.maxH) << "a picture that fits is sent itself";
        EXPECT_FALSE(limited->transparent());
        EXPECT_EQ(limited->pixel(c.wantW / 2, c.wantH / 2), 0xFF3366CCu);
    }
}

TEST_F(SenderTest, AnAlbumSendLimitsBothPicturesAndAnAvatarGoesAsItIs) {
    const auto portal = usePortal();
    // send() takes the preview first and the rendering second, while the portal call takes them
    // the other way round. So 800 × 500 is the rendering, limited to 640 × 400, and 640 × 480 the
    // preview, limited to 320 × 240.
    EXPECT_TRUE(sender_->send(picture(640, 480), picture(800, 500), 100, "Tea"));
    ASSERT_EQ(portal->sizes.size(), 1u);
    EXPECT_EQ(portal->sizes[0], (std::array<int, 4>{640, 400, 320, 240}));
    EXPECT_EQ(portal->titles[0], "Tea");
    player_->tickSeconds(0.5);
    EXPECT_EQ(sent_, std::vector<std::string>{FizmoSender::FIZMO_SENT_COMPLETE});
    EXPECT_EQ(sender_->fizmoType(), "album");
    EXPECT_EQ(*sender_->renderingUrl(), FizmoSender::liveUrl + "gm/pb/2/rendering/" + sender_->fizmoId());

    // The avatar itself is the second argument. The first may be null, but it does not stand in
    // for a missing second one, as the first throw below shows.
    EXPECT_TRUE(sender_->sendAvatar(nullptr, picture(150, 150)));
    player_->tickSeconds(0.5);
    EXPECT_EQ(sent_.size(), 2u);
    EXPECT_EQ(*sender_->previewUrl(), FizmoSender::liveUrl + "gm/pb/1/preview/" + sender_->fizmoId());
    EXPECT_THROW((void)sender_->sendAvatar(picture(1, 1), nullptr), rt::Error);
    EXPECT_THROW((void)sender_->send(nullptr, picture(1, 1)), rt::Error);
    EXPECT_EQ(sent_.size(), 2u) << "a missing picture is the caller's error, with no event";
}

// Each send ends in exactly one event, whatever the portal does.
TEST_F(SenderTest, EverySendEndsInOneEvent) {
    using Answer = PortalSettings::Answer;
    // A null "logged" means that the case makes no claim about the log.
    struct Case {
        const char* what;
        PortalSettings settings;
        std::string event;
        const char* logged;
    };
    // The default delay of 200 ms lies well inside the sender's time-out; only the "late" case
    // asks for more.
    auto with = [](Answer answer, double delay = 200) {
        return PortalSettings{.connectDelayMs = 0, .answer = answer, .answerDelayMs = delay};
    };
    auto guest = quickPortal();
    guest.guest = true;
    auto down = quickPortal();
    down.avatarAvailable = false;
    const std::vector<Case> cases{
        {"success", with(Answer::Success), FizmoSender::FIZMO_SENT_COMPLETE, nullptr},
        {"failure", with(Answer::Failure), FizmoSender::FIZMO_SENT_ERROR, nullptr},
        {"broken xml", with(Answer::BrokenXml), FizmoSender::FIZMO_SENT_COMPLETE, "the answer's XML could not be read"},
        {"another call's id", with(Answer::OtherId), FizmoSender::FIZMO_SENT_ERROR, "an answer of another send"},
        {"never", with(Answer::Never), FizmoSender::FIZMO_SENT_ERROR, nullptr},
        {"late", with(Answer::Success, 31000), FizmoSender::FIZMO_SENT_ERROR, "after the time-out"},
        {"throws", with(Answer::Throws), FizmoSender::FIZMO_SENT_ERROR, "the picture service call failed"},
        {"guest", guest, FizmoSender::FIZMO_SENT_ERROR, "not loggin"},
        {"unavailable", down, FizmoSender::FIZMO_SENT_ERROR, "AvatarService is unAvailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before the connection, so that the one expected log line belongs to this case
        // alone.
        rt::clearLog();
        usePortal(c.settings);
        sent_.clear();
        (void)sender_->sendAvatar(nullptr, picture(150, 150));
        // 35 seconds outlast both the 30-second time-out and the "late" answer at 31 seconds, so a
        // second event from either would be caught.
        player_->tickSeconds(35);
        EXPECT_EQ(sent_, std::vector<std::string>{c.event});
        EXPECT_FALSE(sender_->waiting());
        // The count covers every timer of the runtime, not just the sender's.
        EXPECT_EQ(rt::Timer::runningCount(), 0u) << "no time-out left running";
        if (c.logged) {
            EXPECT_EQ(game_test::logLinesContaining(c.logged), 1u);
        }
        // The portal's success flag decides the event, so an unreadable answer still completes the
        // send; only the id and type read from its XML stay empty.
        if (std::string(c.what) == "broken xml") {
            EXPECT_EQ(sender_->fizmoId(), "");
            EXPECT_EQ(sender_->fizmoType(), "");
        }
    }
}

TEST_F(SenderTest, AReplacedSendEndsSilentlyAndAnAnswerInsideTheCallIsTaken) {
    usePortal();
    (void)sender_->sendAvatar(nullptr, picture(150, 150));
    // 0.1 seconds is less than the 200 ms answer delay, so the first send is still waiting when
    // the second replaces it. The first answer then carries an old number and is only logged.
    player_->tickSeconds(0.1);
    (void)sender_->sendAvatar(nullptr, picture(150, 150));
    player_->tickSeconds(40);
    EXPECT_EQ(sent_, std::vector<std::string>{FizmoSender::FIZMO_SENT_COMPLETE}) << "the second send's answer only";
    EXPECT_EQ(game_test::logLinesContaining("an answer of another send"), 1u);

    const auto portal = usePortal();
    portal->answerInsideTheCall = true;
    EXPECT_TRUE(sender_->sendAvatar(nullptr, picture(150, 150)));
    // No time passes between the send and this check, so the event must have come within the call
    // itself.
    EXPECT_EQ(sent_, std::vector<std::string>{FizmoSender::FIZMO_SENT_COMPLETE});
    EXPECT_EQ(sender_->fizmoId(), "77");
    // 31 seconds pass the moment when the time-out would have fired, had the answer not ended it.
    player_->tickSeconds(31);
    EXPECT_EQ(sent_.size(), 1u) << "the time-out of an answered send stays silent";
}

TEST_F(SenderTest, TheChinaPortalOffersNothingAndSendsNothing) {
    usePortal();
    EXPECT_TRUE(FizmoSender::showAvatarButton());
    EXPECT_TRUE(FizmoSender::showAlbumButton());
    // The portal name changes after the connection is made, so the buttons' answers must follow
    // the current name, not one read at the start.
    mirel::GameInfo::portal = "china";
    EXPECT_FALSE(FizmoSender::showAvatarButton());
    EXPECT_FALSE(FizmoSender::showAlbumButton());
    // The refusal is told twice: by the false result and by an error event that arrives without
    // any tick.
    EXPECT_FALSE(sender_->send(picture(10, 10), picture(10, 10)));
    EXPECT_EQ(sent_, std::vector<std::string>{FizmoSender::FIZMO_SENT_ERROR});
    EXPECT_EQ(game_test::logLinesContaining("send_Error: __SKIP_QUILLO_SDK__ == true or Portal == china"), 1u);
}

}  // namespace
}  // namespace upload_test

namespace upload_test {
namespace {

// The tool is never started here; the tests use only the temporary folder and the player's clock.
class PortalPicturesTest : public UploadTest {};

// A new run goes on from the pictures already kept, and a title never names a file.
TEST_F(PortalPicturesTest, PicturesOfEarlierRunsAreNeverOverwritten) {
    const fs::path folder = temp_.path() / "portal";
    std::vector<int> ids;
    for (int run = 0; run < 2; ++run) {
        // A second LocalPortal on the same folder plays the part of a new run: it has no memory of
        // the first and can learn the used numbers only from what is kept there.
        auto portal = rt::make<LocalPortal>(quickPortal(), folder);
        ids.push_back(portal->saveAvatarBitmapData(*picture(150, 150), nullptr));
        // The title tries to climb out of the folder and the description holds markup and quotes;
        // both must stay plain text. The null callback means nobody waits for the answer.
        ids.push_back(portal->addAlbumItem(*picture(64, 48), *picture(32, 24), nullptr,
                                           {100, "../../evil", "<b>&\"quotes\"</b>"}));
        // The portal lives only for this round, so the clock runs past its 200 ms answer delay
        // before it goes.
        player_->tickSeconds(0.5);
    }
    // Avatars and album items share one row of numbers, so the first run keeps avatars/1 and
    // album/2, and the second avatars/3 and album/4.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    for (const auto* file : {"avatars/1.png", "avatars/3.png", "album/2.jpg", "album/4.jpg", "album/4.json"})
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    std::ifstream about(folder / "album" / "4.json");
    EXPECT_EQ(nlohmann::json::parse(about)["description"], "<b>&\"quotes\"</b>");
    // The iterator does not go into subfolders, so the two entries are "avatars" and "album"; a
    // stray file beside them would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "only the two folders";
}

}  // namespace
}  // namespace upload_test
