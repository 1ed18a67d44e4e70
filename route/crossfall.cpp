// Crossfall at a stake: the section that holds it, or the transition between the two around it.
//
// The comparisons of the transition rules are exact on purpose: equal stored slopes mark a one-way
// section, and a slope of exactly 0 belongs to no rule.
#include "route/crossfall.h"

#include <cmath>
#include <cstring>

#include "route/number_field.h"
#include "shell/project/project_database.h"

double g_LastCrossfall = 0.02;

namespace {

struct Section {
    double start, end, left, right;
};

// The four leading fields of the current row; false when one is not a number.
bool ReadSection(const CDaoRecordset& rs, Section* s) {
    return NumberFieldAt(rs, 0, &s->start) && NumberFieldAt(rs, 1, &s->end) && NumberFieldAt(rs, 2, &s->left) &&
           NumberFieldAt(rs, 3, &s->right);
}

// A text other than the three methods is taken as the first, the plain proportion by length.
int MethodOfText(const CString& text) {
    if (text == "按三次抛物线分配") return kCubicParabola;
    if (text == "按高次抛物线分配") return kHigherParabola;
    return kByLength;
}

}  // namespace

int CrossfallAtStake(CDaoDatabase* db, double stake, double* left, double* right) {
    if (!db) return 0;
    bool hasPrev = false, hasNext = false;
    Section prev{}, next{};
    try {
        CDaoRecordset rs(db);
        rs.Open(dbOpenDynaset, "Select * From [桥面横坡资料表]");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Section s{};
            if (!ReadSection(rs, &s)) {
                rs.Close();
                return 0;
            }
            if (s.start <= stake && stake <= s.end) {
                rs.Close();
                *left = s.left;
                *right = s.right;
                return 1;
            }
            if (s.end < stake) {
                prev = s;
                hasPrev = true;
            } else if (stake < s.start) {
                next = s;
                hasNext = true;
                break;
            }
        }
        rs.Close();
    } catch (CDaoException* e) {
        e->Delete();
        return 0;
    }
    // A section ending or starting at stake 0 counts as none: the table's readers always took 0 for
    // "not found".
    if (!hasPrev || !hasNext || prev.end == 0 || next.start == 0) return 0;

    CString methodText;
    try {
        CDaoRecordset rs(db);
        rs.Open(dbOpenDynaset, "Select * From [一般信息表]");
        methodText = VariantToText(rs.GetFieldValue("超高过渡方法"));
        rs.Close();
    } catch (CDaoException* e) {
        e->Delete();
        return 0;
    }
    CrossfallTransition(MethodOfText(methodText), stake, left, right, prev.end, prev.left, prev.right, next.start,
                        next.left, next.right);
    return 1;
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
