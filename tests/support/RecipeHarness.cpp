/*
 * Holds the parts of the recipe tests' support that do not depend on the recipe's type. It builds
 * and caches asset libraries, picks the screenshot folder, filters the mixer's log down to
 * effects, checks objects against the class registry and records cooking events as text. The
 * library cache lasts for the whole program and the mixer is shared, so a call to soundsPlayed
 * also uses up what earlier steps left in the log.
 */
#include "tests/support/RecipeHarness.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "runtime/audio/Mixer.h"
#include "runtime/core/ClassRegistry.h"

namespace game_test {

std::shared_ptr<rt::AssetLibrary> recipeLibrary(const std::vector<std::string>& folders,
                                                const std::vector<Tone>& music) {
    // Keyed by the folders alone: a later call with the same folders but other tones gets the
    // library built with the first tones.
    static std::map<std::vector<std::string>, std::shared_ptr<rt::AssetLibrary>> loaded;
    // A reference into the map, so assigning to it below fills the cache; if loading throws, the
    // entry stays null and the next call tries again.
    auto& library = loaded[folders];
    if (library) return library;
    const fs::path folder = copyGameAssets(folders);
    fs::create_directories(folder / "sounds");
    for (const char* file : {"buttons.json", "cooking.json", "screens.json"})
        fs::copy(sourceDir() / "assets/sounds" / file, folder / "sounds" / file);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library is loaded.
    std::ofstream(folder / "sounds" / "music.json") << toneSoundsJson(music);
    library = rt::AssetLibrary::load(folder);
    return library;
}

fs::path shotsDir(const fs::path& fallback) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    // A variable set to an empty string counts as unset.
    fs::path path = (dir && *dir) ? fs::path(dir) : fallback;
    fs::create_directories(path);
    return path;
}

std::optional<fs::path> shotsDir() {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    if (!dir || !*dir) return std::nullopt;
    return fs::path(dir);
}

std::vector<std::string> soundsPlayed() {
    std::vector<std::string> names;
    for (const auto& record : rt::Mixer::instance().takeNewSoundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play && record.sound.rfind("sound_", 0) == 0)
            names.push_back(record.sound);
    return names;
}

void expectClassesOf(const mirel::AbstractCooking& driver, const RecipeClassNames& names) {
    const auto& registry = rt::ClassRegistry::instance();
    EXPECT_TRUE(registry.isA(driver, names.driver));
    EXPECT_TRUE(registry.isA(driver, "mirel.logic.cooking.AbstractCooking"));
    const auto& itemNames = names.itemNames;
    // A fatal check, because the loops below index both lists with the same n.
    ASSERT_EQ(driver.sceneArr().size(), itemNames.size());
    for (std::size_t n = 0; n < itemNames.size(); ++n) {
        SCOPED_TRACE("scene " + std::to_string(n + 1));
        const auto& sceneObject = *driver.sceneArr()[n];
        // The registry's answer must equal m == n: for the second scene, only the name ending in 2
        // may match.
        for (std::size_t m = 0; m < itemNames.size(); ++m)
            EXPECT_EQ(registry.isA(sceneObject, names.scenes + std::to_string(m + 1)), m == n) << m + 1;
        const auto& itemArr = sceneObject.itemArr();
        ASSERT_EQ(itemArr.size(), itemNames[n].size());
        for (std::size_t i = 0; i < itemArr.size(); ++i) {
            // Names pair with items by position, so itemNames must follow each scene's item order.
            // A name listed twice in one scene is expected to match at both places.
            SCOPED_TRACE(itemNames[n][i]);
            EXPECT_TRUE(registry.isA(*itemArr[i], "mirel.logic.cooking.cookingItem.AbstractCookingItem"));
            // Its own class, and none of the others of the recipe.
            for (std::size_t m = 0; m < itemNames.size(); ++m)
                for (const auto& name : itemNames[m])
                    EXPECT_EQ(registry.isA(*itemArr[i], names.items + std::to_string(m + 1) + "." + name),
                              m == n && name == itemNames[n][i])
                        << m + 1 << "." << name;
        }
    }
}

void EventLog::listenTo(rt::EventDispatcher& source) {
    source.addEventListener(mirel::EventCooking::FINISH_ACTION, this, &EventLog::onEvent);
    source.addEventListener(mirel::EventCooking::CHANGE_SCENE, this, &EventLog::onEvent);
}

void EventLog::stopListening(rt::EventDispatcher& source) {
    // Removal names the same event, object and method as listenTo did.
    source.removeEventListener(mirel::EventCooking::FINISH_ACTION, this, &EventLog::onEvent);
    source.removeEventListener(mirel::EventCooking::CHANGE_SCENE, this, &EventLog::onEvent);
}

std::size_t EventLog::count(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& e : events)
        if (e == text) ++n;
    return n;
}

void EventLog::onEvent(mirel::EventCooking& event) {
    // A scene change is logged by its type, a finished action by its code, or as empty text when
    // it carries none.
    events.push_back(event.type() == mirel::EventCooking::CHANGE_SCENE ? event.type() : event.pram().value_or(""));
}

}  // namespace game_test
