// One reinforcing bar as the rebar drawings and the rebar tool set hand it around: its number
// ("N1", "N1'", "2a"), its shape, diameter, kind and grade, how many there are, its lengths and
// hooks, and what a member drawing needs to draw its detail. The drawing keeps it in the rebar store
// as a basis record (draw/rebar_store.h); rebar_store_bars.h turns the one into the other (the
// detail's points, hook angles and labels are not stored). Values outside the named ones (a hook
// code, a kind) are kept as they are: a stored record reads back and writes again unchanged.
#pragma once
#include <array>
#include <cmath>
#include <string>
#include <vector>
#include "platform/ge/point.h"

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

// A length written beside a bar's detail, from one point to another of the bar's own frame (they
// move with the detail); an empty text shows the measured length.
struct RebarLengthLabel {
    AcGePoint3d from, to;
    std::string text;
    // A segment whose length differs among the bars the detail stands for: its shortest and longest
    // length, the text saying "shortest～longest" (0 and 0 for a segment of one length).
    double shortest = 0, longest = 0;
};

struct RebarBar {
    std::string number;
    int shape = 0;     // the detail style: how the bar's detail is drawn
    int diameter = 0;  // mm
    RebarKind kind = RebarKind::Plain;
    int grade = 0;     // the steel grade, 1 to 5 (Ⅰ级 to Ⅴ级)
    long count = 0;
    // cm. lengths[0] is the bar's length, the one the schedule prints; a bar whose length varies
    // along its set keeps the longest and the shortest in [1] and [2], else all three are equal.
    std::array<double, 3> lengths{};
    int startHook = kNoHook;
    int endHook = kNoHook;
    // 1: the bend deductions are taken off the lengths; any other value: they are not.
    int lengthReduction = 0;

    // The detail (大样) of a member drawing's bar: its centre line in the frame of the view that
    // shows it lengthwise (the detail is moved so that the first point stands at the origin), the
    // hook drawn at each end in degrees (strictly between 0 and 180 one leg turned that far
    // counter-clockwise from the bar's outward direction, exactly 180 a U-hook, any other none; the
    // stored hook codes above say nothing of them) and the lengths written beside it.
    std::vector<AcGePoint3d> points;
    double startHookAngle = 0, endHookAngle = 0;
    std::vector<RebarLengthLabel> labels;
    // A circular hoop's detail, in place of the points: its radius, and for one detail standing for
    // hoops whose diameters grow from one to the next, the growth (0: all alike).
    double hoopRadius = 0, hoopStep = 0;
};

// Whether the bar stands for bars of several lengths: its length (the mean) is neither its longest
// nor its shortest, and the longest and the shortest differ as the schedule prints them (to 0.1 cm).
// The detail's label and the schedule print "平均" before such a length, and only before such a
// length: bars a bender cuts alike are not a mean, whatever lies between their records below that.
inline bool LengthVaries(const RebarBar& bar) {
    return std::fabs(bar.lengths[1] - bar.lengths[0]) >= 0.001 && std::fabs(bar.lengths[0] - bar.lengths[2]) >= 0.001 &&
           std::lround(bar.lengths[1] * 10) != std::lround(bar.lengths[2] * 10);
}

// The kind of a bar whose table gives its steel grade alone (the member rebar tables: 1 for the
// plain Ⅰ级 bar, 2 for the ribbed Ⅱ级): grade 1 plain, any other ribbed.
inline RebarKind KindOfGrade(int grade) { return grade == 1 ? RebarKind::Plain : RebarKind::Ribbed; }
