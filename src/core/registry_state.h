#pragma once
// What the registry (Data) keeps while the game runs: the shell and the two local stores, the
// translation in force, the button pick, the menu-navigation map, the tip counters and the
// sounds' start times. The game state owns one of these; Data's names refer into it.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

struct RegistryState {
    using Clip = std::shared_ptr<rt::DisplayObject>;
    static constexpr double kNoButtonDistance = 10000000;
    static constexpr int parresulttot = 6;

    // --- shared references ---
    Main* root = nullptr;
    // The platform's store service; the shell sets it at start-up, tests put memory stores here.
    std::shared_ptr<rt::StoreService> stores;
    std::shared_ptr<rt::LocalStore> userSO;
    std::shared_ptr<rt::LocalStore> globalSO;
    std::string userID = "default";
    std::string username;

    // --- translation, filled by the text service ---
    std::shared_ptr<const pugi::xml_document> myXML;
    std::map<std::string, std::string, std::less<>> trans;
    int currentstrings = -1;
    std::string lockedstring;
    std::array<Clip, parresulttot> parresultbitmaps{};
    // The text service's lookup for Get::str; until it is installed a key reads as itself.
    std::function<std::string(std::string_view)> translate;

    // Hidden collectables per trip, counted from the trip's greens when its course record is
    // primed; only trip ids ever get an entry.
    std::map<int, int> hiddencol_tot;

    // --- tip counters ---
    TipCounter tip_bomb;
    TipCounter tip_par;

    // --- button pick and touch feedback ---
    Clip heldbutton;
    Clip scaledbutton;
    double oldbuttonscale = 1;
    Clip tintedbutton;
    rt::ColorTransform oldbuttontint;
    Clip buttoncheck;
    double buttondist = kNoButtonDistance;
    Clip buttonclosest;
    double buttonclosestdist = kNoButtonDistance;
    bool buttonover = false;
    bool clickInUse = true;
    bool mouseInUse = true;
    int joybutton = 0;

    // --- menu-navigation map and pad state ---
    int mnav_pageID = -1;
    std::vector<Clip> mnav_ref;
    std::vector<NavNeighbours> mnav_map;
    int mnav_currentbutton = -1;
    int mnav_newbutton = -1;
    int mnav_pageID_stored = -1;
    std::vector<Clip> mnav_ref_stored;
    std::vector<NavNeighbours> mnav_map_stored;
    int mnav_currentbutton_stored = -1;
    int mnav_lagx = 0, mnav_lagy = 0, mnav_lagshoulder = 0;
    int mnav_heldx = 0, mnav_heldy = 0;
    int mnav_axis_x = 0, mnav_axis_y = 0, mnav_shoulder = 0, mnav_finetune = 0;
    int mnav_a = 0, mnav_b = 0, mnav_profile = 0, mnav_tips = 0;
    int mnav_settings = 0, mnav_restart = 0;
    double mnav_stickx = 0, mnav_sticky = 0, mnav_stickdis = 0;
    double mnav_rightstickx = 0, mnav_rightsticky = 0, mnav_rightstickdis = 0;
    double stickdeadzone = 0.13;

    // --- other state ---
    int profileview = -1;
    bool showdebuginfo = true;
    std::string debug_string = " ";
    int testinc = 1;
    // Sound name to the time in milliseconds at which it last started.
    std::map<std::string, double, std::less<>> dict;
};

}  // namespace nf
