/*
 * Turns a bar family and its place in the girder into a mark. The lookup finds the family's row in
 * a constant table, the row's formula works out a count from the place, and the count becomes
 * letters behind the row's digit. No numbering is kept between calls here, so views may ask for
 * marks in any order.
 */
#include "boxrebar/slab_marks.h"

#include "boxrebar/rebar_registration.h"

// Each call starts again from "a", so k is an absolute place, not a step from the last mark given.
std::string MarkSuffix(int k) { return IncrementMarkSuffix("a", k); }

std::string FamilyMark(char digit, int k) { return std::string(1, digit) + MarkSuffix(k); }

namespace {

struct MarkFormula {
    SlabMark family;
    // Several families share a digit, so between them only the counts can tell bars apart;
    // changing one formula means checking the other rows with that digit.
    char digit;
    // A plain function pointer: the row's lambdas can't capture, so a count depends on the place
    // alone.
    int (*registering)(const SlabMarkPlace&);
    int (*other)(const SlabMarkPlace&);  // null: the same as registering
};

// p.i the cell, joint or span; p.N the cells; p.S the spans less one. The later sections' cell
// marks leave room for the first section's and for the plans' marks of each cell.
const MarkFormula kFormulas[] = {
    {SlabMark::CellLowerTransverse, '7', [](const SlabMarkPlace& p) { return p.i; },
     [](const SlabMarkPlace& p) { return p.N + 4 * p.i + 2; }},
    {SlabMark::CellLeftHaunch, '8', [](const SlabMarkPlace& p) { return 2 * p.i; },
     [](const SlabMarkPlace& p) { return 2 * (p.N + 4 * p.i) + 4; }},
    {SlabMark::CellRightHaunch, '8', [](const SlabMarkPlace& p) { return 2 * p.i + 1; },
     [](const SlabMarkPlace& p) { return 2 * (p.N + 4 * p.i) + 5; }},
    {SlabMark::JointLowerTransverse, '7', [](const SlabMarkPlace& p) { return (4 * p.S + 5) * p.N + p.i; },
     [](const SlabMarkPlace& p) { return (4 * p.S + 6) * p.N + 2 * p.i - 1; }},
    {SlabMark::JointLeftHaunch, '8', [](const SlabMarkPlace& p) { return (8 * p.S + 10) * p.N + 2 * p.i; },
     [](const SlabMarkPlace& p) { return (8 * p.S + 12) * p.N + 4 * p.i - 2; }},
    {SlabMark::JointRightHaunch, '8', [](const SlabMarkPlace& p) { return (8 * p.S + 10) * p.N + 2 * p.i + 1; },
     [](const SlabMarkPlace& p) { return (8 * p.S + 12) * p.N + 4 * p.i - 1; }},
    {SlabMark::CellLowerLongitudinal, '4', [](const SlabMarkPlace& p) { return p.multiBox ? p.N - 1 + p.i : p.i; },
     nullptr},
    {SlabMark::JointLowerLongitudinal, '4', [](const SlabMarkPlace& p) { return p.i; }, nullptr},
    {SlabMark::ThroughLowerLongitudinal, '4',
     [](const SlabMarkPlace& p) { return (p.N - 1) + (p.multiBox ? p.N - 1 : 0); }, nullptr},
    {SlabMark::SpanLowerLongitudinal, '4',
     [](const SlabMarkPlace& p) { return (p.i + 1) * p.N - 1 + (p.multiBox ? p.N - 1 : 0); }, nullptr},
    {SlabMark::SpanLeftHaunch, '9', [](const SlabMarkPlace& p) { return 2 * p.i; }, nullptr},
    {SlabMark::SpanRightHaunch, '9', [](const SlabMarkPlace& p) { return 2 * p.i + 1; }, nullptr},
    {SlabMark::SpanLeftWebChangeTransverse, '7', [](const SlabMarkPlace& p) { return (4 * p.i + 1) * p.N + 2; },
     nullptr},
    {SlabMark::SpanRightWebChangeTransverse, '7', [](const SlabMarkPlace& p) { return (4 * p.i + 1) * p.N + 3; },
     nullptr},
};

}  // namespace

std::string TopSlabMark(SlabMark family, const SlabMarkPlace& place) {
    for (const MarkFormula& f : kFormulas) {
        if (f.family != family) continue;
        // Cell 1's left haunch with N = 2 counts 2 * 1 = 2 in the registering section, "8c", and 2
        // * (2 + 4) + 4 = 16 in another view, "8q". A row with null in other gives both views the
        // same mark.
        const int k = !place.registering && f.other ? f.other(place) : f.registering(place);
        return std::string(1, f.digit) + MarkSuffix(k);
    }
    // Reached only by a family without a row, so a new enumerator needs one in the table.
    return "";
}
