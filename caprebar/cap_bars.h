// The bars of a cap-beam rebar sheet as its views find them: each view adds a bar's shape when it
// draws it (a bent bar while the elevation is drawn, a stirrup while a section is), and the details,
// the schedule and the material table follow the last view from the one list. The bars are numbered
// 1, 2, ... in the order added; a bar added again (one grade and diameter, the same shape or its
// mirror image, from either end: SameBar) keeps its first number and adds its count, so the schedule
// lists each bar once. The list is the run's own: nothing of it is kept outside the run.
#pragma once
#include <vector>

#include "platform/ge/point.h"
#include "rebar/bar.h"

class CapBars {
public:
    // A bar of steel grade 1 (plain) or 2 (ribbed) and its diameter (mm), its cut length (cm) and
    // count in one cap beam, its centre line in the frame of the view that drew it, its hooks in
    // degrees at its ends (0 none, 180 a U-hook); its number.
    int Add(int grade, double diameter, double cutLength, long count, std::vector<AcGePoint3d> points,
            double startHook = 0, double endHook = 0);
    // A bar that stands for `count` bars of one shape whose sizes differ (the stirrups under a
    // chamfer or a sloping face): recorded at their mean size, its range from the shortest to the
    // longest (SpanBarLengths); a record of the same bar added again widens its range.
    struct Sized {
        std::vector<AcGePoint3d> points;
        double cutLength = 0;
    };
    int AddRange(int grade, double diameter, long count, Sized mean, const Sized& shortest, const Sized& longest,
                 double startHook = 0, double endHook = 0);
    // A family of straight bars cut to several lengths, `each` of every length in `lengths` (the side
    // bars of a beam, two a row, whose lowest rows the chamfers or the sloping ends shorten): one bar
    // at their mean along `points` (a straight bar that long), "平均" before its length, and under its
    // detail every length with how many bars are cut to it ("h=1140.0（6根）、1007.6（2根）"), so that
    // each is cut to its own length and none runs out of its concrete. Bars all of one length are
    // that length, no mean.
    int AddLengths(int grade, double diameter, const std::vector<double>& lengths, long each,
                   std::vector<AcGePoint3d> points);
    // The number the next new bar gets.
    int NextNumber() const { return static_cast<int>(bars_.size()) + 1; }
    const std::vector<RebarBar>& Bars() const { return bars_; }

private:
    int Keep(RebarBar bar);
    std::vector<RebarBar> bars_;
};

// Whether two bars are one: one grade and diameter, cut lengths and segments less than a millimetre
// apart, bends alike forward or backward, mirrored or not (a bent bar turned over), with the hooks at
// those ends.
bool SameBar(const RebarBar& a, const RebarBar& b);

// The bar table's kind code of a steel grade, as the cut lengths and outer diameters take it.
inline int KindCodeOf(int grade) { return static_cast<int>(KindOfGrade(grade)); }
