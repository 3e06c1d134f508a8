/*
 * Fills a user profile with defaults, writes it out as a map of fields, and reads such a map back
 * while checking each value. Reading starts from the defaults and overwrites only what passes its
 * check, so one bad field does not cost the others. What fell back to a default is listed in
 * replacedFields_, which Data::init() uses to decide whether to copy and save the record again.
 */
#include "game/data/UserProfile.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "game/data/GameDifficult.h"
#include "runtime/core/Error.h"

namespace mirel {

namespace {

// These levels must themselves pass foodLevel, which wants at least 2 at index 0; otherwise a
// freshly saved profile would be repaired on each load.
const UserProfile::FoodList kDefaultFoods{2, 1, 1, 1, 1, 1};
const UserProfile::FoodList kDefaultUnlock{0, 0, 0, 0, 0, 0};

// A whole number that fits an int (a stored 3.0 counts as 3).
std::optional<int> wholeNumber(const rt::StoreValue& v) {
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        // A huge unsigned value can turn negative as int64 (2^64 - 1 becomes -1) and would slip
        // through the range check below, so it is compared unsigned first.
        if (v.is_number_unsigned() &&
            v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is checked before the cast because converting an out-of-range double to int is
        // undefined; 3.5 fails the floor test, and NaN and infinities fail the first one.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// Six whole numbers, read entry by entry: an entry `good` refuses (given its
// index) takes its default and the others keep their stored values. None when
// the value is not a list of six whole numbers at all. `repaired` gets the
// indexes of the entries that took their default.
std::optional<UserProfile::FoodList> foodList(const rt::StoreValue& v, const std::function<bool(int, int)>& good,
                                              const UserProfile::FoodList& defaults, std::vector<int>& repaired) {
    repaired.clear();
    if (!v.is_array() || v.size() != 6) return std::nullopt;
    UserProfile::FoodList list{};
    for (int i = 0; i < 6; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto n = wholeNumber(v[at]);
        // A single entry that is not a whole number rejects the entire list, unlike a whole number
        // out of range, which costs only its own entry.
        if (!n) return std::nullopt;
        if (good(i, *n)) {
            list[at] = *n;
        } else {
            // With foodLevel and the default foods, {1, 3, 9, 1, 1, 1} becomes {2, 3, 1, 1, 1, 1},
            // and `repaired` holds 0 and 2.
            list[at] = defaults[at];
            repaired.push_back(i);
        }
    }
    return list;
}

// Compares without regard to ASCII case, but the caller stores the text as it was, so "High" stays
// "High".
bool isQualityName(const std::string& s) {
    std::string lower;
    for (char c : s) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return lower == "high" || lower == "medium" || lower == "low";
}

bool foodLevel(int index, int level) { return level >= 1 && level <= 5 && (index != 0 || level >= 2); }
bool unlockFlag(int, int flag) { return flag == 0 || flag == 1; }

}  // namespace

void UserProfile::dataInit() {
    quality = "high";
    musicEnable = true;
    soundEnable = true;
    angelFoodsArr = kDefaultFoods;
    demonFoodsArr = kDefaultFoods;
    unlockNaughtyArr = kDefaultUnlock;
    caughtTime = 0;
    isFirstQuiz = true;
    isLogin = true;
    isAward_1 = isAward_2 = isAward_3 = isAward_4 = isAward_5 = false;
    userName = "";
    gameDifficult = GameDifficult::NORMAL;
    levelUnlocked = 0;
}

// The keys here must match the names fromValue() takes. A field left out here would be reported as
// replaced at the next load, and one left out there would return to its default.
rt::StoreValue UserProfile::toValue() const {
    return {
        {"quality", quality},
        {"musicEnable", musicEnable},
        {"soundEnable", soundEnable},
        {"angelFoodsArr", angelFoodsArr},
        {"demonFoodsArr", demonFoodsArr},
        {"unlockNaughtyArr", unlockNaughtyArr},
        {"caughtTime", caughtTime},
        {"isFirstQuiz", isFirstQuiz},
        {"isLogin", isLogin},
        {"isAward_1", isAward_1},
        {"isAward_2", isAward_2},
        {"isAward_3", isAward_3},
        {"isAward_4", isAward_4},
        {"isAward_5", isAward_5},
        {"userName", userName},
        {"gameDifficult", gameDifficult},
        {"levelUnlocked", levelUnlocked},
    };
}

void UserProfile::fromValue(const rt::StoreValue& fields) {
    // Throws before anything is changed, so a value that is not a map leaves this object as it
    // was.
    if (!fields.is_object()) throw rt::Error("a saved profile is a map of fields");
    // Also clears values left from earlier use, since a field that is refused below is simply not
    // written.
    dataInit();
    replacedFields_.clear();

    // Takes the field when `read` accepts it; else it keeps its default.
    auto take = [&](const char* name, const std::function<bool(const rt::StoreValue&)>& read) {
        auto found = fields.find(name);
        // A missing field is reported just like a bad one, so a record saved without some field
        // gets it added when Data::init() saves the repaired profile. Names are listed in the
        // order of the take() calls below.
        if (found == fields.end() || !read(*found)) replacedFields_.emplace_back(name);
    };
    auto text = [](std::string& field, const std::function<bool(const std::string&)>& good) {
        // The reader runs after text() has returned, so it holds its own copy of `good`; `field`
        // refers to a member of this profile and may stay a reference.
        return [&field, good](const rt::StoreValue& v) {
            if (!v.is_string() || !good(v.get_ref<const std::string&>())) return false;
            field = v.get<std::string>();
            return true;
        };
    };
    auto flag = [](bool& field) {
        return [&field](const rt::StoreValue& v) {
            if (!v.is_boolean()) return false;
            field = v.get<bool>();
            return true;
        };
    };
    auto number = [](int& field, const std::function<bool(int)>& good) {
        return [&field, good](const rt::StoreValue& v) {
            auto n = wholeNumber(v);
            if (!n || !good(*n)) return false;
            field = *n;
            return true;
        };
    };
    // A list whose entries are whole numbers keeps every good entry; each bad
    // one takes its default and is reported as "name[index]".
    auto foods = [this](const char* name, FoodList& field, const std::function<bool(int, int)>& good,
                        const FoodList& defaults) {
        // `defaults` is held by reference, so it must outlive the reader; the two constant lists
        // passed below do.
        return [this, name, &field, good, &defaults](const rt::StoreValue& v) {
            std::vector<int> repaired;
            auto list = foodList(v, good, defaults, repaired);
            // Returning false makes take() report the bare list name. Repaired entries return true
            // instead, so only names such as "angelFoodsArr[2]" are added.
            if (!list) return false;
            field = *list;
            for (int i : repaired) replacedFields_.push_back(std::string(name) + "[" + std::to_string(i) + "]");
            return true;
        };
    };

    take("quality", text(quality, isQualityName));
    take("musicEnable", flag(musicEnable));
    take("soundEnable", flag(soundEnable));
    take("angelFoodsArr", foods("angelFoodsArr", angelFoodsArr, foodLevel, kDefaultFoods));
    take("demonFoodsArr", foods("demonFoodsArr", demonFoodsArr, foodLevel, kDefaultFoods));
    take("unlockNaughtyArr", foods("unlockNaughtyArr", unlockNaughtyArr, unlockFlag, kDefaultUnlock));
    take("caughtTime", number(caughtTime, [](int n) { return n >= 0; }));
    take("isFirstQuiz", flag(isFirstQuiz));
    take("isLogin", flag(isLogin));
    take("isAward_1", flag(isAward_1));
    take("isAward_2", flag(isAward_2));
    take("isAward_3", flag(isAward_3));
    take("isAward_4", flag(isAward_4));
    take("isAward_5", flag(isAward_5));
    // Any text will do, the empty default included; only a missing value or one of another type is
    // reported.
    take("userName", text(userName, [](const std::string&) { return true; }));
    take("gameDifficult",
         number(gameDifficult, [](int n) { return n >= GameDifficult::EASY && n <= GameDifficult::HARD; }));
    take("levelUnlocked", number(levelUnlocked, [](int n) { return n >= 0; }));
}

}  // namespace mirel
