// Every name of the game's sound table is a sound of its own in the real library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/ui/components/PlaySounds.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/LazyPcm.h"
#include "tests/support/TempDir.h"

namespace mirel {
namespace {

// Returns a reference to one static list built on the first call. The begin() and end() taken from
// two separate calls below form a valid range only because both refer to that same list.
const std::vector<std::string>& soundTable() {
    using P = PlaySounds;
    // This list is kept by hand. A sound added to PlaySounds is not checked until it is entered
    // here and both expected counts are raised.
    static const std::vector<std::string> names = {
        P::MUSIC_MENU,           P::MUSIC_GAME,         P::MUSIC_START_QUIZ, P::MUSIC_MAKE_TROUBLE,
        P::SOUND_MENU_PRESS,     P::SOUND_MENU_TOUCH,   P::SOUND_MENU_BACK,  P::SOUND_OTHER_PRESS,
        P::SOUND_OTHER_TOUCH,    P::SOUND_WIN_PRESS,    P::SOUND_WIN_TOUCH,  P::SOUND_CHOOSE_PRESS,
        P::SOUND_CHOOSE_TOUCH,   P::SOUND_BOOK,         P::SOUND_POP_WIN,    P::SOUND_CHANGE_SCENE,
        P::SOUND_FINISH_COOKING, P::SOUND_GAME_WIN,     P::SOUND_CAMERA,     P::SOUND_GAME_FAILED,
        P::SOUND_JAIL,           P::SOUND_START_QUIZ,   P::SOUND_BOOST,      P::SOUND_FINISH_QUIZ,
        P::SOUND_CATCH,          P::SOUND_ADD_FLOUR,    P::SOUND_ADD_GRAIN,  P::SOUND_ADD_EGG,
        P::SOUND_ADD_SUGAR,      P::SOUND_ADD_OIL,      P::SOUND_POUR,       P::SOUND_ADD_SLURRY,
        P::SOUND_CUE_FLOUR,      P::SOUND_CUE_MILK,     P::SOUND_DOUGH,      P::SOUND_ROLL_SURFACE,
        P::SOUND_USE_MODEL,      P::SOUND_ADD_PAN,      P::SOUND_OPEN_GAS,   P::SOUND_FRY,
        P::SOUND_OPEN_OVEN,      P::SOUND_CLOSE_OVEN,   P::SOUND_OVEN_START, P::SOUND_OVEN_RING,
        P::SOUND_OPEN_FRIDGE,    P::SOUND_CLOSE_FRIDGE, P::SOUND_CLOCK_RING, P::SOUND_ADD_SAUCE,
        P::SOUND_PICK_ITEM,      P::SOUND_PUT_ITEM,
    };
    return names;
}

TEST(SoundLibrary, EveryNameOfTheSoundTableIsItsOwnAudibleSound) {
    ASSERT_EQ(soundTable().size(), 50u);
    // A set drops duplicates, so a size below 50 means that two constants hold the same name.
    ASSERT_EQ(std::set<std::string>(soundTable().begin(), soundTable().end()).size(), 50u);

    // The art's program components are registered by the game, not here.
    auto library = rt::AssetLibrary::load(test_support::sourceDir() / "assets", {.requireRegisteredClasses = false});

    // The window host's worker renders the effects ahead; the music waits for
    // its first play, which puts it at the front of the worker's queue.
    rt::SoundRenderer::instance().finish();
    // The whole sample vector is the key. When emplace() meets equal samples it inserts nothing
    // and returns the earlier entry, which gives the name of the twin for the failure message.
    std::map<std::vector<float>, std::string> seen;
    for (const auto& name : soundTable()) {
        SCOPED_TRACE(name);
        ASSERT_EQ(library->kindOf(name), rt::AssetKind::Sound);
        const auto data = library->soundData(name);
        // A search limited to position 0 can match only at the start, which makes this a prefix
        // test.
        const bool music = name.rfind("music_", 0) == 0;
        // Effects must have their samples by now, and music must not have been rendered unasked.
        EXPECT_EQ(data->pcm() != nullptr, !music);
        if (music) {
            // hurry() makes the request and finish() waits for it; without both, the samples of a
            // music would still be null at the assertion below.
            rt::SoundRenderer::instance().hurry(data->lazy);
            rt::SoundRenderer::instance().finish();
        }
        ASSERT_TRUE(data->pcm());
        const std::vector<float>& samples = *data->pcm();
        // The peak is the largest distance from zero in either direction. Above 0.1 the sound is
        // not near silence, and up to 1.0 it stays within full scale.
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_EQ(data->loop, music || name == PlaySounds::SOUND_BOOST);
        const auto [other, fresh] = seen.emplace(samples, name);
        EXPECT_TRUE(fresh) << name << " sounds exactly like " << other->second;
    }
}

}  // namespace
}  // namespace mirel
