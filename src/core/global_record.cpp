/*
 * Holds the default fields of the player's global record in static lists, and uses the same lists
 * for the lookup table and for filling a stored record. Reads hand the current record, which may
 * be null, to the table; writes first obtain a record they may change. SetGlobalDefaults fills the
 * settings and then runs the fill of each group, and three of the groups unlock a first item
 * between their two halves. The lists are built on first use and keep their values from then on.
 */
#include "core/global_record.h"

#include <string>
#include <utility>
#include <vector>

#include "core/data.h"
#include "core/save_data.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/platform.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"

namespace nf {

namespace {

using Fields = std::vector<FieldSpec>;

// Aiming anywhere on the screen is the default only on handheld consoles, which this build is not.
constexpr bool kHandheldConsole = false;
// Sets the length of both species lists, so one more story location lengthens each of them by 6
// entries.
constexpr int kSpeciesTot = StoryName::total * GlobalRecord::coresPerLocation;

// Ignores its argument and picks either branch with equal chance. Each call takes a draw from the
// game's shared generator.
rt::StoreValue drawCreditBranch(const rt::StoreValue&) {
    return Data::rng().below(2) == 0 ? "l_developer" : "l_publisher";
}

// Makes the row of a list field: the third member carries the number of entries, which rows for
// single values give as 0 or leave out.
FieldSpec list(std::string key, int entries, rt::StoreValue value) {
    return {std::move(key), std::move(value), entries};
}

// Read by both the lookup table and SetGlobalDefaults, so a row added here reaches the two
// together. Rows that draw their value carry a function as fourth member.
const Fields& settingsFields() {
    static const Fields fields{
        {"uniqueID", 0, 0, DrawUniqueID},
        {"buildID", std::string(SaveData::buildID)},
        {"checkedID", 0},
        {"audioenabled", true},
        {"musicenabled", true},
        {"arrowbehind", true},
        {"relativefinetune", false},
        {"stickcaminvert", 1},
        {"stickinvert", 1},
        {"disablejoypad", false},
        {"touchanywhere", kHandheldConsole},
        {"vibration", true},
        {"fullscreen", true},
        {"langID", Lang::en},
        {"localelangID", Lang::en},
        {"langselect", Lang::auto_},
        {"language", ""},
        {"country", ""},
        {"variant", ""},
        {"currentcourse", -1},
        {"atmenu", true},
        {"creditbranch", "l_developer", 0, drawCreditBranch},
        {"bootcount", 0},
        {"puttcount", 0},
        {"fullcoursecount", 0},
        {"scoreholecount", 0},
        {"pointcount", 0},
        {"pointcount_seen", 0},
        {"rank", 1},
        {"menu_musicpos", 0.0},
        {"relicmode_unlocked", false},
        {"scorehistory_unlocked", false},
        {"completewithmod_par", false},
        {"completewithmod_bomb", false},
    };
    return fields;
}

const Fields& noticeFlagFields() {
    static const Fields fields = [] {
        Fields f{{"nf_fresh", 1}};
        // The key ends in the enum value: id 3 gives "nf_course3". Renumbering the courses would
        // therefore tie flags already stored to other courses.
        for (int id = 0; id < CName::total; ++id)
            f.push_back({"nf_course" + std::to_string(id), 1});
        for (int id = 0; id < CName::total; ++id)
            f.push_back({"nf_started" + std::to_string(id), 1});
        for (int loc = 0; loc < StoryName::total; ++loc)
            f.push_back({"nf_loc" + std::to_string(loc), 1});
        for (const char* key : {"nf_abstractmenu"}) f.push_back({key, 1});
        // These three start at 0, unlike the menu flag before them and the two credit flags after
        // them, which start at 1.
        for (const char* key : {"nf_profile", "nf_settings", "nf_credits"}) f.push_back({key, 0});
        for (const char* key : {"nf_cred_publisher", "nf_cred_developer"}) f.push_back({key, 1});
        for (const char* key :
             {"nf_species", "nf_ballskin", "nf_ach", "nf_arrowskin", "nf_modtype"}) {
            f.push_back({key, 0});
        }
        return f;
    }();
    return fields;
}

// Groups that unlock their first item fill `head`, unlock, then fill `tail`: the unlock clears the
// fresh mark, which the set-if-missing default then finds present.
struct Group {
    // Filled before the unlock runs, so the list that holds the unlocked item is already in the
    // record.
    Fields head;
    // Empty for every group that unlocks nothing.
    Fields tail;
};

// Wraps the flat flag list as a group so that it is filled and added to the table in the same way
// as the others.
const Group& noticeFlagGroup() {
    static const Group g{noticeFlagFields(), {}};
    return g;
}

const Group& courseUnlockGroup() {
    static const Group g{{{"course_unlock_new", -1}, list("course_unlock", CName::total, -1)},
                         {{"course_unlock_fresh", 1}}};
    return g;
}

// The first element of ach_reorder is read when this group is first built; changing that array
// later does not change the default.
const Group& achievementGroup() {
    static const Group g{
        {{"ach_new", Data::ach_reorder[0]}, list("ach", AchType::total, -1), {"ach_fresh", 1}}, {}};
    return g;
}

// Both lists have the same length, so an index valid in one is valid in the other.
const Group& speciesGroup() {
    static const Group g{{{"species_new", 0},
                          list("species", kSpeciesTot, -1),
                          list("bestrelic", kSpeciesTot, 0.0),
                          {"species_fresh", 1}},
                         {}};
    return g;
}

// The new and the current skin name the same skin that BallSkin_vars unlocks. Changing the
// starting skin means changing all three places together.
const Group& ballSkinGroup() {
    static const Group g{{{"ballskin_new", BSkin::orange},
                          {"ballskin_current", BSkin::orange},
                          list("ballskin", BSkin::total, -1)},
                         {{"ballskin_fresh", 1}}};
    return g;
}

const Group& arrowSkinGroup() {
    static const Group g{{{"arrowskin_new", ASkin::plain}, list("arrowskin", ASkin::total, -1)},
                         {{"arrowskin_fresh", 1}}};
    return g;
}

const Group& modTypeGroup() {
    static const Group g{
        {{"modtype_new", 0}, list("modtype", ModType::total, -1), {"modtype_fresh", 1}}, {}};
    return g;
}

void append(Fields& to, const Fields& from) { to.insert(to.end(), from.begin(), from.end()); }

// Fills head, unlock and tail in that order, and does nothing at all, not even the unlock, when no
// record can be written. The record pointer is used again after the unlock, so the callback must
// leave the record in place.
void fillGroup(const Group& group, bool force, const std::function<void()>& unlockFirst) {
    rt::StoreValue* record = GlobalRecord::recordForWriting();
    if (!record) return;
    FillFields(*record, group.head, force);
    // Groups that pass {} arrive here with an empty function, which tests false and is skipped.
    if (unlockFirst) unlockFirst();
    FillFields(*record, group.tail, force);
}

// A list's first item, unlocked by the rewards, which own unlocks.
void QuietUnlock(int type, int index) {
    // With no hook installed nothing is unlocked, and the caller goes on to fill the tail.
    if (SaveData::hooks.quietUnlock) SaveData::hooks.quietUnlock(type, index);
}

}  // namespace

// The groups are joined in the order in which SetGlobalDefaults fills them. A new group has to be
// added in both places, or its fields are either unknown to the table or never filled.
const FieldTable& GlobalRecord::fields() {
    static const FieldTable table = [] {
        Fields all;
        append(all, settingsFields());
        for (const Group* g :
             {&noticeFlagGroup(), &courseUnlockGroup(), &achievementGroup(), &speciesGroup(),
              &ballSkinGroup(), &arrowSkinGroup(), &modTypeGroup()}) {
            append(all, g->head);
            append(all, g->tail);
        }
        return FieldTable(std::move(all));
    }();
    return table;
}

// Tries to open a store when none is open, but never creates the record itself, so reading leaves
// the store's data without a new entry.
rt::StoreValue* GlobalRecord::record() {
    if (!Data::userSO) Data::CheckUserSO();
    if (!Data::userSO) return nullptr;
    rt::StoreValue* r = Data::userSO->data().get(key);
    // A value under the key that is not a map counts as no record.
    return r && r->isMap() ? r : nullptr;
}

rt::StoreValue* GlobalRecord::recordForWriting() {
    if (!Data::userSO) Data::CheckUserSO();
    if (!Data::userSO) {
        rt::trace("save: no player store; the global record cannot be written");
        return nullptr;
    }
    return &MapField(Data::userSO->data(), key);
}

// The record may be null here and is passed on unchecked, so the table's readers have to cope with
// a missing record.
int GlobalRecord::integer(std::string_view field) { return fields().integer(record(), field); }
double GlobalRecord::real(std::string_view field) { return fields().real(record(), field); }
bool GlobalRecord::flag(std::string_view field) { return fields().flag(record(), field); }
std::string GlobalRecord::text(std::string_view field) { return fields().text(record(), field); }

int GlobalRecord::entry(std::string_view list, int index) {
    return fields().entry(record(), list, index);
}

double GlobalRecord::realEntry(std::string_view list, int index) {
    return fields().realEntry(record(), list, index);
}

// Writes straight into the record without consulting the table, so neither the field's name nor
// the value's type is checked. Without a store the value is dropped.
void GlobalRecord::set(std::string_view field, rt::StoreValue value) {
    if (rt::StoreValue* r = recordForWriting()) (*r)[field] = std::move(value);
}

bool GlobalRecord::setEntry(std::string_view list, int index, rt::StoreValue value) {
    rt::StoreValue* r = recordForWriting();
    // Also false when there is no store; the table is then not asked.
    return r && fields().setEntry(*r, list, index, std::move(value));
}

// Each of the eight steps looks the record up for itself, so while no store can be opened nothing
// is written and every step leaves its own trace line.
void SaveData::SetGlobalDefaults() {
    if (rt::StoreValue* record = GlobalRecord::recordForWriting())
        FillFields(*record, settingsFields());
    NF_vars();
    CourseUnlock_vars();
    Achievement_vars();
    Species_vars();
    BallSkin_vars();
    ArrowSkin_vars();
    ModType_vars();
}

void SaveData::NF_vars(bool force) { fillGroup(noticeFlagGroup(), force, {}); }

void SaveData::CourseUnlock_vars(bool force) {
    fillGroup(courseUnlockGroup(), force,
              [] { QuietUnlock(RewardType::course, CName::keep_par); });
}

void SaveData::Achievement_vars(bool force) { fillGroup(achievementGroup(), force, {}); }

void SaveData::Species_vars(bool force) { fillGroup(speciesGroup(), force, {}); }

void SaveData::BallSkin_vars(bool force) {
    fillGroup(ballSkinGroup(), force, [] { QuietUnlock(RewardType::ballskin, BSkin::orange); });
}

void SaveData::ArrowSkin_vars(bool force) {
    fillGroup(arrowSkinGroup(), force,
              [] { QuietUnlock(RewardType::arrowskin, ASkin::plain); });
}

void SaveData::ModType_vars(bool force) { fillGroup(modTypeGroup(), force, {}); }

}  // namespace nf
