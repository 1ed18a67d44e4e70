// Crossfall at a stake: the section that holds it, or the transition between the two around it.
//
// The comparisons of the transition rules are exact on purpose: equal stored slopes mark a one-way
// section, and a slope of exactly 0 belongs to no rule.
#include "route/crossfall.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "route/route_rows.h"
#include "project/general_rows.h"
#include "project/kept_rows.h"

namespace {

// A text other than the three methods is taken as the first, the plain proportion by length.
int MethodOfText(const CString& text) {
    if (text == "按三次抛物线分配") return kCubicParabola;
    if (text == "按高次抛物线分配") return kHigherParabola;
    return kByLength;
}

}  // namespace

CrossfallFound FindCrossfall(CDaoDatabase* db, double stake, double* left, double* right) {
    if (!db) return CrossfallFound::Failed;
    bool hasPrev = false, hasNext = false, holds = false;
    CrossfallSectionRow prev{}, next{}, at{};
    // The sections up to the one that holds the stake or the first one after it.
    const auto visit = [&](const CrossfallSectionRow& s) {
        if (s.StartStake <= stake && stake <= s.EndStake) {
            at = s;
            holds = true;
            return false;
        }
        if (s.EndStake < stake) {
            prev = s;
            hasPrev = true;
        } else if (stake < s.StartStake) {
            next = s;
            hasNext = true;
            return false;
        }
        return true;
    };
    // Inside a KeptRowsScope the table is read once for every stake asked; where it cannot be read
    // whole (a value that is not a number in a section past the stake), only up to the stake, as
    // outside one.
    std::vector<CrossfallSectionRow> sections;
    if (ReadAllRowsKept(db, sections)) {
        for (const CrossfallSectionRow& s : sections)
            if (!visit(s)) break;
    } else if (!ForEachRow<CrossfallSectionRow>(db, visit)) {
        return CrossfallFound::Failed;
    }
    if (holds) {
        *left = at.LeftSlope;
        *right = at.RightSlope;
        return CrossfallFound::Found;
    }
    // A section ending or starting at stake 0 counts as none: the table's readers always took 0 for
    // "not found".
    if (!hasPrev || !hasNext || prev.EndStake == 0 || next.StartStake == 0) return CrossfallFound::Outside;

    GeneralInfoRow general;
    if (!ReadFirstRowKept(db, general)) return CrossfallFound::Failed;
    CrossfallTransition(MethodOfText(general.SuperelevationMethod), stake, left, right, prev.EndStake, prev.LeftSlope,
                        prev.RightSlope, next.StartStake, next.LeftSlope, next.RightSlope);
    return CrossfallFound::Found;
}

int CrossfallAtStake(CDaoDatabase* db, double stake, double* left, double* right) {
    return FindCrossfall(db, stake, left, right) == CrossfallFound::Found ? 1 : 0;
}

void CrossfallTransition(int method, double stake, double* left, double* right, double prevEnd, double prevLeft,
                         double prevRight, double nextStart, double nextLeft, double nextRight) {
    const double dL = nextLeft - prevLeft, dR = nextRight - prevRight;
    const double u = stake - prevEnd, T = nextStart - prevEnd, k = u / T;
    const bool leftDrives = std::fabs(dL) > std::fabs(dR);
    const double base = leftDrives ? prevLeft : prevRight;
    const double delta = leftDrives ? dL : dR;
    double v;
    switch (method) {
    case kCubicParabola: v = base + delta * (k * k * (3 - 2 * k)); break;
    case kHigherParabola: v = base + delta * (k * k * k * (4 - 3 * k)); break;
    default: v = base + delta / T * u; break;
    }

    double l = 0.0, r = 0.0;
    const bool prevOneWay = prevLeft == prevRight, nextOneWay = nextLeft == nextRight;
    if (prevLeft == nextLeft && prevRight == nextRight) {
        l = prevLeft;
        r = prevRight;
    } else if (prevOneWay && nextOneWay) {
        l = r = v;
    } else if (!prevOneWay && nextOneWay && nextLeft > 0) {
        r = v;
        l = std::fabs(prevLeft) >= std::fabs(v) ? prevLeft : v;
    } else if (!prevOneWay && nextOneWay && nextLeft < 0) {
        l = v;
        r = std::fabs(prevRight) >= std::fabs(v) ? prevRight : v;
    } else if (prevOneWay && prevLeft > 0 && !nextOneWay) {
        r = v;
        l = std::fabs(nextLeft) >= std::fabs(v) ? nextLeft : v;
    } else if (prevOneWay && prevLeft < 0 && !nextOneWay) {
        l = v;
        r = std::fabs(nextRight) >= std::fabs(v) ? nextRight : v;
    }
    *left = l;
    *right = r;
}
