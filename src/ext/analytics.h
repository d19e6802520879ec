#pragma once
// Analytics event hooks. This build sends nothing; the callers still form their events so that a
// build with a service behind them needs no other change.

#include <string_view>

namespace nf {

class Analytics {
public:
    // Stands for "no value given".
    static constexpr int kNoValue = 2147483647;

    static void onQuit() {}
    static void Event(std::string_view name, int value = kNoValue) {}
    static void HoleStart(int course, int hole) {}
    static void HoleComplete(int course, int hole, int points = kNoValue) {}
    static void CourseStart(int course) {}
    static void CourseComplete(int course) {}
};

}  // namespace nf
