#pragma once
// The program-wide registry: what every part of the game reaches without passing it around. It
// holds the shell and the two local stores, the translation handles, the built-in tables, the
// shared state of the button pick and the menu-navigation map, the tip counters and the game's
// random generator. The values belong to the game state (GameState::registry), which resets them
// all at once; these names refer into it. Init runs once, early in start-up.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/registry_tables.h"

namespace nf {

class Main;

class Data {
public:
    using Clip = RegistryState::Clip;

    // Keeps the shell and resets the tip counters. The built-in tables are compile-time constants
    // and need no filling; the translation sheet is read by the text service.
    static void Init(Main* shell);

    // --- shared references ---
    static inline auto& root = gameState.registry.root;
    static inline auto& stores = gameState.registry.stores;
    static inline auto& userSO = gameState.registry.userSO;
    static inline auto& globalSO = gameState.registry.globalSO;
    static constexpr std::string_view gameID = "TG2_";
    static inline auto& userID = gameState.registry.userID;
    static inline auto& username = gameState.registry.username;

    // Store operations, defined with the save stores.
    static void CheckUserSO();
    static void CheckGlobalSO();
    static void ForceSaveToSO();
    static void CleanUserSO();
    static void SwitchUser(const std::string& id, const std::string& language = "",
                           const std::string& country = "", const std::string& variant = "");

    // --- translation handles, filled by the text service ---
    static inline auto& myXML = gameState.registry.myXML;
    static inline auto& trans = gameState.registry.trans;
    static inline auto& currentstrings = gameState.registry.currentstrings;
    static inline auto& lockedstring = gameState.registry.lockedstring;
    static constexpr int parresulttot = RegistryState::parresulttot;
    static inline auto& parresultbitmaps = gameState.registry.parresultbitmaps;

    // --- built-in tables ---
    static constexpr const auto& coursedata = tables::coursedata;
    static constexpr const auto& storydata = tables::storydata;
    static constexpr const auto& course_unlockedby = tables::course_unlockedby;
    static constexpr const auto& modvalue = tables::modvalue;
    static constexpr const auto& ach_reorder = tables::ach_reorder;
    static constexpr const auto& ach_coursemap = tables::ach_coursemap;
    static constexpr const auto& skinframe = tables::skinframe;
    static inline auto& hiddencol_tot = gameState.registry.hiddencol_tot;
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
    static inline auto& tip_bomb = gameState.registry.tip_bomb;
    static inline auto& tip_par = gameState.registry.tip_par;
    static void TipReset();
    static bool TipCheck(TipCounter& counter, int n);

    // --- button pick and touch feedback ---
    static constexpr double kNoButtonDistance = RegistryState::kNoButtonDistance;
    static inline auto& heldbutton = gameState.registry.heldbutton;
    static inline auto& scaledbutton = gameState.registry.scaledbutton;
    static inline auto& oldbuttonscale = gameState.registry.oldbuttonscale;
    static inline auto& tintedbutton = gameState.registry.tintedbutton;
    static inline auto& oldbuttontint = gameState.registry.oldbuttontint;
    static inline auto& buttoncheck = gameState.registry.buttoncheck;
    static inline auto& buttondist = gameState.registry.buttondist;
    static inline auto& buttonclosest = gameState.registry.buttonclosest;
    static inline auto& buttonclosestdist = gameState.registry.buttonclosestdist;
    static inline auto& buttonover = gameState.registry.buttonover;
    static inline auto& clickInUse = gameState.registry.clickInUse;
    static inline auto& mouseInUse = gameState.registry.mouseInUse;
    static inline auto& joybutton = gameState.registry.joybutton;
    static void ClearTouchObjects();

    // --- menu-navigation map and pad state ---
    static inline auto& mnav_pageID = gameState.registry.mnav_pageID;
    static inline auto& mnav_ref = gameState.registry.mnav_ref;
    static inline auto& mnav_map = gameState.registry.mnav_map;
    static inline auto& mnav_currentbutton = gameState.registry.mnav_currentbutton;
    static inline auto& mnav_newbutton = gameState.registry.mnav_newbutton;
    static inline auto& mnav_pageID_stored = gameState.registry.mnav_pageID_stored;
    static inline auto& mnav_ref_stored = gameState.registry.mnav_ref_stored;
    static inline auto& mnav_map_stored = gameState.registry.mnav_map_stored;
    static inline auto& mnav_currentbutton_stored = gameState.registry.mnav_currentbutton_stored;
    static constexpr int mnav_blag = 7;
    static inline auto& mnav_lagx = gameState.registry.mnav_lagx;
    static inline auto& mnav_lagy = gameState.registry.mnav_lagy;
    static inline auto& mnav_lagshoulder = gameState.registry.mnav_lagshoulder;
    static inline auto& mnav_heldx = gameState.registry.mnav_heldx;
    static inline auto& mnav_heldy = gameState.registry.mnav_heldy;
    static inline auto& mnav_axis_x = gameState.registry.mnav_axis_x;
    static inline auto& mnav_axis_y = gameState.registry.mnav_axis_y;
    static inline auto& mnav_shoulder = gameState.registry.mnav_shoulder;
    static inline auto& mnav_finetune = gameState.registry.mnav_finetune;
    static inline auto& mnav_a = gameState.registry.mnav_a;
    static inline auto& mnav_b = gameState.registry.mnav_b;
    static inline auto& mnav_profile = gameState.registry.mnav_profile;
    static inline auto& mnav_tips = gameState.registry.mnav_tips;
    static inline auto& mnav_settings = gameState.registry.mnav_settings;
    static inline auto& mnav_restart = gameState.registry.mnav_restart;
    static inline auto& mnav_stickx = gameState.registry.mnav_stickx;
    static inline auto& mnav_sticky = gameState.registry.mnav_sticky;
    static inline auto& mnav_stickdis = gameState.registry.mnav_stickdis;
    static inline auto& mnav_rightstickx = gameState.registry.mnav_rightstickx;
    static inline auto& mnav_rightsticky = gameState.registry.mnav_rightsticky;
    static inline auto& mnav_rightstickdis = gameState.registry.mnav_rightstickdis;
    static inline auto& stickdeadzone = gameState.registry.stickdeadzone;
    static void NewNavMapPrep(int page, int first, bool keep = false);
    static void NavRetrieveStored();
    static void NavClearStored();
    static bool NavSel(const Clip& obj);

    // --- other state ---
    static inline auto& profileview = gameState.registry.profileview;
    static inline auto& showdebuginfo = gameState.registry.showdebuginfo;
    static inline auto& debug_string = gameState.registry.debug_string;
    static inline auto& testinc = gameState.registry.testinc;
    static inline auto& dict = gameState.registry.dict;

    // The one random generator of the game.
    static GameRandom& rng();
};

}  // namespace nf
