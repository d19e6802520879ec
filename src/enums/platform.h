#pragma once
// Platform kinds, sound channels, languages and key codes.

#include "enums/enum_names.h"

namespace nf {

// Platform kind detected at start; detection assigns only the first four.
struct Platforms {
    static constexpr int desktop = 0;
    static constexpr int iPad = 1;
    static constexpr int iPhone = 2;
    static constexpr int iPhoneX = 3;
    static constexpr int gplay = 4;
    static constexpr int total = 5;
};

// Sound channels.
struct SChan {
    static constexpr int gen = 0;
    static constexpr int long_ = 1;
    static constexpr int long2 = 2;
    static constexpr int music = 3;
    static constexpr int balleffect = 4;
    static constexpr int envloop = 5;
    static constexpr int extloop = 6;
    static constexpr int phaseloop1 = 7;
    static constexpr int phaseloop2 = 8;
    static constexpr int surfaceloop1 = 9;
    static constexpr int surfaceloop2 = 10;
    static constexpr int surfaceloop3 = 11;
    static constexpr int extloop2 = 12;
    static constexpr int balledgeloop = 13;
    static constexpr int total = 14;
};

// Languages. auto (follow the device or platform) is only a manual choice; the others stand in
// the column order of the translation sheet (id + 2 is the sheet column), which is also why the
// stored language ids must keep these values.
struct Lang {
    // "auto" is a keyword in C++; its text form is still "auto".
    static constexpr int auto_ = 0;
    static constexpr int en = 1;
    static constexpr int es = 2;
    static constexpr int eslatam = 3;
    static constexpr int ptbr = 4;
    static constexpr int fr = 5;
    static constexpr int de = 6;
    static constexpr int ja = 7;
    static constexpr int ko = 8;
    static constexpr int it = 9;
    static constexpr int tr = 10;
    static constexpr int pl = 11;
    static constexpr int sv = 12;
    static constexpr int ar = 13;
    static constexpr int zhhant = 14;
    static constexpr int th = 15;
    static constexpr int total = 16;
    static constexpr EnumNames<total> names{"auto", "en", "es", "eslatam", "ptbr", "fr",
                                            "de",   "ja", "ko", "it",      "tr",   "pl",
                                            "sv",   "ar", "zhhant",  "th"};
};

// Platform key codes; the key-state table is indexed by them. Not in ascending order.
struct Kcode {
    static constexpr int backspace = 8;
    static constexpr int tab = 9;
    static constexpr int enter = 13;
    static constexpr int shift = 16;
    static constexpr int control = 17;
    static constexpr int esc = 27;
    static constexpr int space = 32;
    static constexpr int arrow_left = 37;
    static constexpr int arrow_right = 39;
    static constexpr int arrow_up = 38;
    static constexpr int arrow_down = 40;
    static constexpr int del = 46;
    static constexpr int minus = 189;
    static constexpr int pageup = 33;
    static constexpr int pagedown = 34;
    static constexpr int a = 65;
    static constexpr int b = 66;
    static constexpr int d = 68;
    static constexpr int f = 70;
    static constexpr int g = 71;
    static constexpr int j = 74;
    static constexpr int m = 77;
    static constexpr int n = 78;
    static constexpr int p = 80;
    static constexpr int r = 82;
    static constexpr int s = 83;
    static constexpr int w = 87;
    static constexpr int z = 90;
    static constexpr int f1 = 112;
    static constexpr int f2 = 113;
    static constexpr int f3 = 114;
    static constexpr int f11 = 122;
    static constexpr int f12 = 123;
};

}  // namespace nf
