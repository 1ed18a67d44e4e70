// The provisional marks of the top slab's bar families: a family digit and a suffix letter, the
// suffix counted from "a" (MarkSuffix(0) is "a", 25 "z", 26 "aa"). Every family that a section or the
// elevation draws in several places has its own count, by the cell, joint or span and by whether the
// drawing's registering section (the first span's mid-span section) or another view draws it; the
// counts stand in one table so that two views never hand one mark to two different bars.
#pragma once
#include <string>

// The suffix letter(s) k places after "a".
std::string MarkSuffix(int k);
// The family digit and the suffix k places after "a": FamilyMark('7', 2) is "7c".
std::string FamilyMark(char digit, int k);

enum class SlabMark {
    // In a cross-section: the lower transverse bar (7) of cell i, its left and right haunch bars (8),
    // and the same of joint i of a multi-box section; the lower longitudinal dots (4) of cell i and of
    // joint i.
    CellLowerTransverse,
    CellLeftHaunch,
    CellRightHaunch,
    JointLowerTransverse,
    JointLeftHaunch,
    JointRightHaunch,
    CellLowerLongitudinal,
    JointLowerLongitudinal,
    // In the elevation: the lower longitudinal bar (4) over the whole girder or in span i, the
    // longitudinal haunch bars (9) at the left and right end of span i, and the lower transverse bars
    // (7) in the web-change zone at the left and right end of span i.
    ThroughLowerLongitudinal,
    SpanLowerLongitudinal,
    SpanLeftHaunch,
    SpanRightHaunch,
    SpanLeftWebChangeTransverse,
    SpanRightWebChangeTransverse,
};

// What a mark depends on: the cell, joint or span index i, the number of cells or boxes N (the
// span's own for the span marks, the first span's for the others), the girder's span count minus one
// S, whether the section kind is 多箱单室, and whether the registering section draws the bar.
struct SlabMarkPlace {
    int i = 0;
    int N = 1;
    int S = 0;
    bool multiBox = false;
    bool registering = true;
};

// The mark of the family at the place: "7c", "8q", "4ab".
std::string TopSlabMark(SlabMark family, const SlabMarkPlace& place);
