// One reinforcing bar as the rebar drawings and the rebar tool set hand it around: its number
// ("N1", "N1'", "2a"), its shape, diameter, kind and grade, how many there are, its lengths and
// hooks. The drawing keeps it in the rebar store as a basis record (draw/rebar_store.h);
// rebar_store_bars.h turns the one into the other. Values outside the named ones (a hook code, a
// kind) are kept as they are: a stored record reads back and writes again unchanged.
#pragma once
#include <array>
#include <string>

enum class RebarKind : int {
    Plain = 0,   // 光圆钢筋, its diameter printed after "^"
    Ribbed = 1,  // 螺纹钢筋, after "&"
};

// The hook at an end of a bar, by its stored code; any other code is a bar end without a hook.
enum RebarHook : int {
    kNoHook = -1,
    kHook90 = 0,
    kHook135 = 1,
    kHook180 = 2,
};

struct RebarBar {
    std::string number;
    int shape = 0;     // the detail style: how the bar's detail is drawn
    int diameter = 0;  // mm
    RebarKind kind = RebarKind::Plain;
    int grade = 0;     // 1 to 5
    long count = 0;
    // cm. lengths[0] is the bar's length, the one the schedule prints; a bar whose length varies
    // along its set keeps the longest and the shortest in [1] and [2], else all three are equal.
    std::array<double, 3> lengths{};
    int startHook = kNoHook;
    int endHook = kNoHook;
    // 1: the bend deductions are taken off the lengths; any other value: they are not.
    int lengthReduction = 0;
};
