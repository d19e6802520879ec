#pragma once
// The program-wide registry: what every part of the game reaches without passing it around. It
// holds the shell and the two local stores, the translation handles, the built-in tables, the
// shared state of the button pick and the menu-navigation map, the tip counters and the game's
// random generator. All members are static; Init runs once, early in start-up.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_random.h"
#include "core/registry_tables.h"
#include "runtime/scene/color_transform.h"

namespace pugi {
class xml_document;
}

namespace rt {
class DisplayObject;
class LocalStore;
class StoreService;
}  // namespace rt

namespace nf {

class Main;

// A counter of a tip series: tip n shows only while val is n, so each tip shows once, in order.
struct TipCounter {
    int val = 1;
};

// The neighbours of one focusable object in a navigation map, as indices into mnav_ref.
struct NavNeighbours {
    int left = 0;
    int right = 0;
    int up = 0;
    int down = 0;
};

class Data {
public:
    using Clip = std::shared_ptr<rt::DisplayObject>;

    // Keeps the shell and resets the tip counters. The built-in tables are compile-time constants
    // and need no filling; the translation sheet is read by the text service.
    static void Init(Main* shell);

    // --- shared references ---
    static inline Main* root = nullptr;
    // The platform's store service; the shell sets it at start-up, tests put memory stores here.
    static inline std::shared_ptr<rt::StoreService> stores;
    static inline std::shared_ptr<rt::LocalStore> userSO;
    static inline std::shared_ptr<rt::LocalStore> globalSO;
    static constexpr std::string_view gameID = "TG2_";
    static inline std::string userID = "default";
    static inline std::string username;

    // Store operations, defined with the save stores.
    static void CheckUserSO();
    static void CheckGlobalSO();
    static void ForceSaveToSO();
    static void CleanUserSO();
    static void SwitchUser(const std::string& id, const std::string& language = "",
                           const std::string& country = "", const std::string& variant = "");

    // --- translation handles, filled by the text service ---
    static inline std::shared_ptr<const pugi::xml_document> myXML;
    static inline std::map<std::string, std::string, std::less<>> trans;
    static inline int currentstrings = -1;
    static inline std::string lockedstring;
    static constexpr int parresulttot = 6;
    static inline std::array<Clip, parresulttot> parresultbitmaps{};

    // --- built-in tables ---
    static constexpr const auto& coursedata = tables::coursedata;
    static constexpr const auto& storydata = tables::storydata;
    static constexpr const auto& course_unlockedby = tables::course_unlockedby;
    static constexpr const auto& modvalue = tables::modvalue;
    static constexpr const auto& ach_reorder = tables::ach_reorder;
    static constexpr const auto& ach_coursemap = tables::ach_coursemap;
    static constexpr const auto& skinframe = tables::skinframe;
    // Hidden collectables per trip, counted from the trip's greens when its course record is
    // primed; only trip ids ever get an entry.
    static inline std::map<int, int> hiddencol_tot;
    static void SetHiddenColTotal(int course, int count);

    // Table lookups that give nothing (null, or kNoUnlocker) for an id outside the table.
    static const CourseTable* Course(int id);
    static const StoryTable* Story(int location);
    static int UnlockedBy(int course);
    // The enabled courses whose unlocker is `course`, in ascending id order.
    static std::vector<int> CoursesUnlockedBy(int course);

    // The unlock chain is applied by the rewards, which own the unlocks and their notices; these
    // keep the registry's names for it.
    static void UnlockCourseFromCourse(int course);
    static void UnlockRelicCourses(bool report);

    // --- tip counters ---
    static inline TipCounter tip_bomb;
    static inline TipCounter tip_par;
    static void TipReset();
    static bool TipCheck(TipCounter& counter, int n);

    // --- button pick and touch feedback ---
    static constexpr double kNoButtonDistance = 10000000;
    static inline Clip heldbutton;
    static inline Clip scaledbutton;
    static inline double oldbuttonscale = 1;
    static inline Clip tintedbutton;
    static inline rt::ColorTransform oldbuttontint;
    static inline Clip buttoncheck;
    static inline double buttondist = kNoButtonDistance;
    static inline Clip buttonclosest;
    static inline double buttonclosestdist = kNoButtonDistance;
    static inline bool buttonover = false;
    static inline bool clickInUse = true;
    static inline bool mouseInUse = true;
    static inline int joybutton = 0;
    static void ClearTouchObjects();

    // --- menu-navigation map and pad state ---
    static inline int mnav_pageID = -1;
    static inline std::vector<Clip> mnav_ref;
    static inline std::vector<NavNeighbours> mnav_map;
    static inline int mnav_currentbutton = -1;
    static inline int mnav_newbutton = -1;
    static inline int mnav_pageID_stored = -1;
    static inline std::vector<Clip> mnav_ref_stored;
    static inline std::vector<NavNeighbours> mnav_map_stored;
    static inline int mnav_currentbutton_stored = -1;
    static constexpr int mnav_blag = 7;
    static inline int mnav_lagx = 0, mnav_lagy = 0, mnav_lagshoulder = 0;
    static inline int mnav_heldx = 0, mnav_heldy = 0;
    static inline int mnav_axis_x = 0, mnav_axis_y = 0, mnav_shoulder = 0, mnav_finetune = 0;
    static inline int mnav_a = 0, mnav_b = 0, mnav_profile = 0, mnav_tips = 0;
    static inline int mnav_settings = 0, mnav_restart = 0;
    static inline double mnav_stickx = 0, mnav_sticky = 0, mnav_stickdis = 0;
    static inline double mnav_rightstickx = 0, mnav_rightsticky = 0, mnav_rightstickdis = 0;
    static inline double stickdeadzone = 0.13;
    static void NewNavMapPrep(int page, int first, bool keep = false);
    static void NavRetrieveStored();
    static void NavClearStored();
    static bool NavSel(const Clip& obj);

    // --- other state ---
    static inline int profileview = -1;
    static inline bool showdebuginfo = true;
    static inline std::string debug_string = " ";
    static inline int testinc = 1;
    // Sound name to the time in milliseconds at which it last started.
    static inline std::map<std::string, double, std::less<>> dict;

    // The one random generator of the game.
    static GameRandom& rng();
};

}  // namespace nf
