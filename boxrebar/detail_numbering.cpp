// The end of a box-girder slab or web rebar drawing: the bars its views registered under provisional
// marks (1a, 4b, A2) become the drawing's bars 1 … n. Bars of one family whose diameter and lengths
// agree within 2 cm become one record with one representative detail shape on the hidden layer
// Travenna; the records are ordered (letter marks first, then digit marks, each in byte order) and
// renumbered, every label that shows a provisional mark is rewritten, and the details, schedule,
// material table and notes follow.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "boxrebar/detail_numbering.h"

#include "boxrebar/bar_label_spacing.h"
#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/web_skeleton_marks.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/print.h"
#include "rebar/rebar_store_bars.h"

namespace {

constexpr const char* kReferenceLayer = "Travenna";

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Byte-wise, the bytes unsigned (the marks were always ordered so).
bool Before(const std::string& a, const std::string& b) {
    const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return c < 0 || (c == 0 && a.size() < b.size());
}
bool NotBelowA(const std::string& number) { return !Before(number, "A"); }

// A bar of the store with the three polylines of its detail reference: A its shape, B its longest
// and C its shortest bar.
struct StoredBar {
    RebarBar bar;
    AcDbObjectId refs[3];
};

AcDbObjectId IdOfHandle(const char* text) {
    AcDbObjectId id;
    if (text && *text) WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(text));
    return id;
}

StoredBar ReadStoredBar(const RebarBar& bar) {
    StoredBar s{bar, {}};
    char *a = nullptr, *b = nullptr, *c = nullptr;
    if (ReadRebarDetailReference(bar.number.c_str(), &a, &b, &c)) {
        s.refs[0] = IdOfHandle(a);
        s.refs[1] = IdOfHandle(b);
        s.refs[2] = IdOfHandle(c);
    }
    std::free(a), std::free(b), std::free(c);
    return s;
}

void Rewrite(const StoredBar& s) {
    RemoveRebarBar(s.bar.number);
    RemoveRebarDetailRecord(s.bar.number.c_str());
    RegisterRebarDetail(s.bar.number, s.bar, s.refs[0], s.refs[1], s.refs[2], false);
}

// The family a mark belongs to: its capital letter, else its first two characters when the second
// is a digit, else its first.
std::string FamilyPrefix(const std::string& number, bool* letterLed) {
    *letterLed = !number.empty() && IsCapital(number[0]);
    if (*letterLed) return number.substr(0, 1);
    if (number.size() > 1 && number[1] >= '0' && number[1] <= '9') return number.substr(0, 2);
    return number.substr(0, 1);
}

bool Partners(const RebarBar& p, const RebarBar& q) {
    bool letterLed = false;
    const std::string prefix = FamilyPrefix(p.number, &letterLed);
    if (prefix.empty() || q.number.find(prefix) == std::string::npos) return false;
    if (!letterLed && !q.number.empty() && IsCapital(q.number[0])) return false;
    if (p.diameter != q.diameter) return false;
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(p.lengths[static_cast<std::size_t>(i)] - q.lengths[static_cast<std::size_t>(i)]) < 2.0))
            return false;
    return true;
}

std::vector<AcGePoint3d> VerticesOf(const AcDbPolyline& line) {
    std::vector<AcGePoint3d> v;
    for (unsigned i = 0; i < line.numVerts(); ++i) {
        AcGePoint3d p;
        line.getPointAt(i, p);
        v.push_back(p);
    }
    return v;
}

void RelabelAll(AcDbObjectIdArray& ids, const std::map<std::string, std::string>& renamed) {
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbText> text(ids[i], AcDb::kForWrite);
        if (!text) continue;
        const auto it = renamed.find(text->textString());
        if (it != renamed.end()) text->setTextString(it->second.c_str());
    }
}

// The outline run the way the shape runs: itself, or where its legs match the shape's the other way
// round, a copy of it reversed (on the current layer). A null id, or one that is no polyline, as it is.
AcDbObjectId AlongShape(AcDbObjectId outline, const std::vector<AcGePoint3d>& shape) {
    std::vector<AcGePoint3d> v;
    {
        OpenedObject<AcDbPolyline> p(outline, AcDb::kForRead);
        if (!p) return outline;
        v = VerticesOf(*p.get());
    }
    if (v.size() != shape.size() || v.size() < 2) return outline;
    double forward = 0, backward = 0;
    const std::size_t n = v.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double leg = Distance2d(shape[k], shape[k + 1]);
        forward += std::fabs(Distance2d(v[k], v[k + 1]) - leg);
        backward += std::fabs(Distance2d(v[n - 1 - k], v[n - 2 - k]) - leg);
    }
    if (!(backward < forward)) return outline;
    std::reverse(v.begin(), v.end());
    return AddPolylineRange(v.data(), static_cast<int>(v.size()), nullptr, -1, 1);
}

// Merges Q into P: false, both left as they were, when the two shapes cannot be read or have
// different vertex counts.
bool Merge(StoredBar& P, const StoredBar& Q) {
    std::vector<AcGePoint3d> a, b;
    {
        OpenedObject<AcDbPolyline> pa(P.refs[0], AcDb::kForRead), qa(Q.refs[0], AcDb::kForRead);
        if (!pa || !qa) {
            acutPrintf("\n%s号与%s号钢筋的参考钢筋不存在,未合并。", P.bar.number.c_str(), Q.bar.number.c_str());
            return false;
        }
        a = VerticesOf(*pa.get());
        b = VerticesOf(*qa.get());
    }
    if (a.size() != b.size() || a.size() < 2) return false;
    RebarBar merged = P.bar;
    const double cp = static_cast<double>(P.bar.count), cq = static_cast<double>(Q.bar.count), n = cp + cq;
    merged.count = P.bar.count + Q.bar.count;
    merged.lengths[0] = n > 0 ? (cq * Q.bar.lengths[0] + cp * P.bar.lengths[0]) / n : P.bar.lengths[0];
    merged.lengths[1] = std::max(P.bar.lengths[1], Q.bar.lengths[1]);
    merged.lengths[2] = std::min(P.bar.lengths[2], Q.bar.lengths[2]);
    StoredBar out{merged, {P.refs[0], merged.lengths[1] == Q.bar.lengths[1] ? Q.refs[1] : P.refs[1],
                           merged.lengths[2] == Q.bar.lengths[2] ? Q.refs[2] : P.refs[2]}};
    auto mean = [&](double p, double q) { return n > 0 ? (cq * q + cp * p) / n : p; };
    std::vector<AcGePoint3d> shape = a;
    if (a.size() == 2) {
        const double lp = Distance2d(a[0], a[1]), d = mean(lp, Distance2d(b[0], b[1]));
        shape[0] = MovedAlong(a[0], a[0], a[1], -(d - lp) / 2);
        shape[1] = MovedAlong(a[1], a[0], a[1], (d - lp) / 2);
    } else if (a.size() == 3) {
        const double l1 = Distance2d(a[0], a[1]), l2 = Distance2d(a[1], a[2]);
        shape[0] = MovedAlong(a[0], a[0], a[1], -(mean(l1, Distance2d(b[0], b[1])) - l1));
        shape[2] = MovedAlong(a[2], a[1], a[2], mean(l2, Distance2d(b[1], b[2])) - l2);
    } else {
        // A bent bar of several legs keeps one of the two shapes, the longer bar's; its length is
        // the mean all the same, and its longest and shortest outlines are the longest and the
        // shortest bar's, turned to run as the shape does where they run the other way (the stirrups
        // of the left and the right web), so that each leg's range is its own.
        const bool keepQ = Q.bar.lengths[0] > P.bar.lengths[0];
        const std::vector<AcGePoint3d>& kept = keepQ ? b : a;
        out.refs[0] = keepQ ? Q.refs[0] : P.refs[0];
        out.refs[1] = AlongShape(out.refs[1], kept);
        out.refs[2] = AlongShape(out.refs[2], kept);
        shape.clear();
    }
    if (!shape.empty()) out.refs[0] = AddPolylineRange(shape.data(), static_cast<int>(shape.size()), nullptr, -1, 1);
    RemoveRebarBar(Q.bar.number);
    RemoveRebarDetailRecord(Q.bar.number.c_str());
    Rewrite(out);
    P = out;
    return true;
}

// Two bars that are one bar to whoever cuts and bends them: one diameter, kind, grade and hooks, the
// same lengths as printed (0.1 cm) and the same detail shape, leg for leg and bend for bend (or its
// mirror image).
bool SameBar(const StoredBar& p, const StoredBar& q) {
    const RebarBar &a = p.bar, &b = q.bar;
    if (a.diameter != b.diameter || a.kind != b.kind || a.grade != b.grade || a.startHook != b.startHook ||
        a.endHook != b.endHook)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!(std::fabs(a.lengths[i] - b.lengths[i]) < 0.05)) return false;
    std::vector<AcGePoint3d> u, v;
    {
        OpenedObject<AcDbPolyline> pa(p.refs[0], AcDb::kForRead), qa(q.refs[0], AcDb::kForRead);
        if (!pa || !qa) return false;
        u = VerticesOf(*pa.get());
        v = VerticesOf(*qa.get());
    }
    if (u.size() != v.size() || u.size() < 2) return false;
    for (std::size_t k = 0; k + 1 < u.size(); ++k)
        if (!(std::fabs(Distance2d(u[k], u[k + 1]) - Distance2d(v[k], v[k + 1])) < 0.05)) return false;
    // The bends turn alike, or all the other way: a bar and its mirror image are one bar.
    auto turns = [](const std::vector<AcGePoint3d>& w) {
        std::vector<double> t;
        for (std::size_t k = 1; k + 1 < w.size(); ++k) {
            double a1 = 0, a2 = 0;
            AngleOfPoints(w[k - 1], w[k], &a1), AngleOfPoints(w[k], w[k + 1], &a2);
            t.push_back(std::remainder(a2 - a1, 2 * kPi));
        }
        return t;
    };
    const std::vector<double> tu = turns(u), tv = turns(v);
    auto alike = [&](double sign) {
        for (std::size_t k = 0; k < tu.size(); ++k)
            if (!(std::fabs(tu[k] - sign * tv[k]) < 1e-3)) return false;
        return true;
    };
    if (!alike(1) && !alike(-1)) return false;
    return true;
}

}  // namespace

void CBoxGirderRebarDrawer::NumberAndPlaceRebarDetails(DrawnMarks& marks) {
    // The slab drawings call their letter-led bars "N…"; the web's detail labels always do.
    NumberRebarDetails({{&marks.rebar, Mode == 1 || Mode == 2}, {&marks.webDetails, true}});
    const bool severalWebs = SettleStackedWebMarks(marks.stackedWebs, AnnotationTextHeight(Style));
    SetBarLabelsApart(SkeletonLabels(marks.webDetails, marks.stackedWebs), AnnotationTextHeight(Style));
    DrawBoxRebarSchedule(severalWebs);
}

void NumberRebarDetails(std::initializer_list<RelabelledMarks> labels) {
    SetLayerState(kReferenceLayer, true, false, false);
    SetCurrentLayer(kReferenceLayer);

    // Merging, pass after pass while a pass merges anything.
    for (;;) {
        std::vector<StoredBar> bars;
        for (const RebarBar& b : ReadAllRebarBars()) bars.push_back(ReadStoredBar(b));
        const std::size_t before = bars.size();
        std::vector<bool> gone(bars.size(), false);
        std::map<std::string, std::string> renamed;
        for (std::size_t p = 0; p < bars.size(); ++p) {
            if (gone[p]) continue;
            for (std::size_t q = 0; q < bars.size(); ++q) {
                if (q == p || gone[q] || bars[q].bar.number == bars[p].bar.number) continue;
                if (!Partners(bars[p].bar, bars[q].bar)) continue;
                if (!Merge(bars[p], bars[q])) continue;
                gone[q] = true;
                renamed[bars[q].bar.number] = bars[p].bar.number;
            }
        }
        // A label of a bar merged into another shows the other's mark; one merged in turn follows.
        for (auto& [from, to] : renamed)
            for (auto it = renamed.find(to); it != renamed.end() && it->second != to; it = renamed.find(to)) to = it->second;
        for (const RelabelledMarks& list : labels) RelabelAll(*list.ids, renamed);
        int count = 0;
        CountRebarBasisRecords(&count);
        if (static_cast<std::size_t>(count) >= before) break;
    }

    // One bar drawn in two families (the bottom slab's lower and upper transverse bars of one length)
    // is one bar of the schedule: the second joins the first under its mark.
    {
        std::vector<StoredBar> bars;
        for (const RebarBar& b : ReadAllRebarBars()) bars.push_back(ReadStoredBar(b));
        std::vector<bool> gone(bars.size(), false);
        std::map<std::string, std::string> renamed;
        for (std::size_t p = 0; p < bars.size(); ++p) {
            if (gone[p]) continue;
            for (std::size_t q = p + 1; q < bars.size(); ++q) {
                if (gone[q] || !SameBar(bars[p], bars[q]) || !Merge(bars[p], bars[q])) continue;
                gone[q] = true;
                // Lengths that print alike are one length, not a range of one value.
                RebarBar& b = bars[p].bar;
                if (std::fabs(b.lengths[1] - b.lengths[2]) < 0.05) {
                    b.lengths[1] = b.lengths[2] = b.lengths[0];
                    Rewrite(bars[p]);
                }
                renamed[bars[q].bar.number] = bars[p].bar.number;
            }
        }
        for (const RelabelledMarks& list : labels) RelabelAll(*list.ids, renamed);
    }

    SetLayerState(kReferenceLayer, true, true, true);
    // Renumbering: all records are read first and written again under their new numbers, so that no
    // new number overwrites a record still to be renumbered.
    std::vector<StoredBar> bars;
    for (const RebarBar& b : ReadAllRebarBars()) bars.push_back(ReadStoredBar(b));
    std::stable_sort(bars.begin(), bars.end(), [](const StoredBar& x, const StoredBar& y) {
        const bool xl = NotBelowA(x.bar.number), yl = NotBelowA(y.bar.number);
        if (xl != yl) return xl;
        return Before(x.bar.number, y.bar.number);
    });
    for (const StoredBar& s : bars) {
        RemoveRebarBar(s.bar.number);
        RemoveRebarDetailRecord(s.bar.number.c_str());
    }
    std::map<std::string, std::string> plain, prefixed;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        StoredBar s = bars[k];
        const std::string old = s.bar.number, number = std::to_string(k + 1);
        s.bar.number = number;
        RegisterRebarDetail(number, s.bar, s.refs[0], s.refs[1], s.refs[2], false);
        const bool letter = NotBelowA(old);
        plain[old] = number;
        prefixed[old] = letter ? "N" + number : number;
    }
    for (const RelabelledMarks& list : labels) RelabelAll(*list.ids, list.letterPrefix ? prefixed : plain);
}
