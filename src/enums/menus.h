/*
 * Gives fixed int values to the rows, pages, modes, clip frames and text colours that the menus
 * work with. Each struct is only a scope for compile-time constants, so nothing is stored or run
 * here. The values pass as plain ints, and the compiler does not object when a value of one set is
 * used where another is expected. The sets that count from 0 run without gaps and close with
 * total, which is both their size and the first value out of range. The frame sets count from 1
 * and have no total.
 */
#pragma once
// Menu pages, menu entries and presentation frames.

namespace nf {

// Entries of the home menu, index of its button list.
struct MList {
    // The first three values agree with StoryName (keep 0, stairway 1, cage 2), so an index below
    // 3 is also the location's index. Reordering one set alone ends that match.
    static constexpr int keep = 0;
    static constexpr int stairway = 1;
    static constexpr int cage = 2;
    static constexpr int abstract = 3;
    static constexpr int profile = 4;
    static constexpr int settings = 5;
    static constexpr int credits = 6;
    static constexpr int exit = 7;
    static constexpr int intro = 8;
    static constexpr int total = 9;
};

// Views of the profile page.
struct ProfileView {
    static constexpr int rank = 0;
    static constexpr int ballskins = 1;
    static constexpr int arrowskins = 2;
    static constexpr int modifiers = 3;
    static constexpr int species = 4;
    static constexpr int achievements = 5;
    static constexpr int total = 6;
};

// Rows of the settings page.
struct SetType {
    static constexpr int controls = 0;
    static constexpr int disablejoypad = 1;
    static constexpr int window = 2;
    static constexpr int sound = 3;
    static constexpr int music = 4;
    static constexpr int arrowbehind = 5;
    static constexpr int touchanywhere = 6;
    static constexpr int relativefinetune = 7;
    static constexpr int stickinvert = 8;
    static constexpr int stickcaminvert = 9;
    static constexpr int vibration = 10;
    static constexpr int language = 11;
    static constexpr int privacy = 12;
    static constexpr int cleansave = 13;
    static constexpr int testmode = 14;
    static constexpr int total = 15;
};

// Rows of the test-mode page.
struct TestList {
    static constexpr int fps = 0;
    static constexpr int seenpoints = 1;
    static constexpr int ach = 2;
    // Numbered differently from ProfileView: species is 3 here and 4 there, ballskin is 4 here
    // while ballskins is 1 there. An index of one set cannot stand in for the other.
    static constexpr int species = 3;
    static constexpr int ballskin = 4;
    static constexpr int arrowskin = 5;
    static constexpr int mods = 6;
    static constexpr int specialcol = 7;
    static constexpr int resetcourseunlocks = 8;
    static constexpr int incrank = 9;
    static constexpr int unlockcourses = 10;
    static constexpr int unlockall = 11;
    static constexpr int unlockachieve = 12;
    static constexpr int unlockmods = 13;
    static constexpr int debuginfo = 14;
    static constexpr int total = 15;
};

// Page ids of the menu-navigation map. No page is built under saves.
struct Mnav {
    // Keeps number 0 although it has no page, so the ids with pages start at main = 1. An int left
    // at 0 names this empty id, not the main page.
    static constexpr int saves = 0;
    static constexpr int main = 1;
    static constexpr int core = 2;
    static constexpr int abstract = 3;
    static constexpr int profile = 4;
    static constexpr int settings = 5;
    static constexpr int lang = 6;
    static constexpr int reset = 7;
    static constexpr int testmode = 8;
    // abstract, profile and settings have the same values here as in MList (3, 4, 5), but credits
    // is 9 against 6 and exit is 10 against 7. A home-menu index therefore needs a mapping before
    // it can serve as a page id.
    static constexpr int credits = 9;
    static constexpr int exit = 10;
    static constexpr int scores = 11;
    static constexpr int play = 12;
    static constexpr int restart = 13;
    static constexpr int mainjump = 14;
    static constexpr int tripjump = 15;
    static constexpr int controls = 16;
    static constexpr int total = 17;
};

// Modes of the trip information panel.
struct AbInfo {
    static constexpr int progress = 0;
    static constexpr int debug = 1;
    static constexpr int finalresult = 2;
    static constexpr int start = 3;
    static constexpr int total = 4;
};

// Frames of the icon clips (from 1). Frames shuffle to suddendeath follow ModType order;
// abstract0 to abstract3 follow the trips' CName order.
struct Icon {
    static constexpr int tickbox = 1;
    static constexpr int flag = 2;
    static constexpr int page = 3;
    static constexpr int web = 4;
    static constexpr int profile = 5;
    static constexpr int settings = 6;
    static constexpr int credits = 7;
    static constexpr int exit = 8;
    static constexpr int course = 9;
    static constexpr int windowed = 10;
    static constexpr int sound = 11;
    static constexpr int music = 12;
    static constexpr int arrowbehind = 13;
    static constexpr int language = 14;
    static constexpr int reset = 15;
    static constexpr int policy = 16;
    static constexpr int debug = 17;
    static constexpr int warning = 18;
    static constexpr int abstract = 19;
    static constexpr int play = 20;
    static constexpr int locked = 21;
    static constexpr int tutorial = 22;
    static constexpr int shuffle = 23;
    static constexpr int crazyball = 24;
    static constexpr int bombball = 25;
    static constexpr int restartoverpar = 26;
    static constexpr int suddendeath = 27;
    static constexpr int close = 28;
    static constexpr int tick = 29;
    // With trips numbered from CName::geometry = 6, a trip's frame is abstract0 + (course - 6):
    // mantle, course 8, gives 30 + 2 = 32, which is abstract2. This holds only while the four
    // frames stay consecutive.
    static constexpr int abstract0 = 30;
    static constexpr int abstract1 = 31;
    static constexpr int abstract2 = 32;
    static constexpr int abstract3 = 33;
    static constexpr int stickinvert = 34;
    static constexpr int touchanywhere = 35;
    static constexpr int controls = 36;
    static constexpr int relativefinetune = 37;
};

// Frames of the notice-dot clip (from 1).
struct Dot {
    static constexpr int newdot = 1;
    // Belongs to the dot clip alone; Icon::locked is frame 21 of a different set.
    static constexpr int locked = 2;
    static constexpr int inprog = 3;
    static constexpr int currentprog = 4;
};

// Text colours given to text boxes.
struct Col {
    static constexpr int defaultText = 0x444444;
    static constexpr int debug = 0x4477AA;
};

}  // namespace nf
