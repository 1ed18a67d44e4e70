// The webs' bars turned into details before the numbering: the working records of the section, the
// elevation's skeleton details and the plans become one detail per web and bar, each with three
// reference polylines (the typical bar, the longest, the shortest) on the hidden layer Travenna.
//
// The side bars take the length of their web's chords; the top and bottom skeleton bars the shape
// of skeleton detail A's chords (B's for the inner webs where it exists) stretched to the plan
// records' lengths, the bent bars (whole or in pieces) laid along their web's curve in plan, each
// piece at its own stretch of web at the offsets of the web's bottom chords; the diagonals,
// end bars and the bars over the supports keep their shapes and are counted by the web's
// skeletons; the stirrup families take the regular stirrup's shape at their own lengths, lapped at
// the closing corner; the widened stirrups the second web's, the extra side bars straight.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/girder_turn.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/web_bent_bar_growth.h"
#include "boxrebar/web_bent_bars.h"
#include "boxrebar/working_bars.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/print.h"
#include "rebar/cut_length.h"
#include "rebar/polyline_geometry.h"
#include "rebar/rebar_store_bars.h"

namespace {

constexpr const char* kWebDetailLayer = "Travenna";

AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0); }

std::string Numbered(const std::string& letter, int number) { return letter + std::to_string(number); }

double Average(const RebarBar& bar) { return bar.count > 0 ? bar.lengths[0] / static_cast<double>(bar.count) : bar.lengths[0]; }

// The three lengths a detail is drawn at: the average, the longest, the shortest.
std::array<double, 3> ThreeLengths(const RebarBar& bar) { return {Average(bar), bar.lengths[1], bar.lengths[2]}; }

// The shape with its first and last vertices carried on by the lap, so that the closed stirrup's
// ends overlap.
std::vector<AcGePoint3d> Lapped(std::vector<AcGePoint3d> v, double lap) {
    if (v.size() < 2) return v;
    const std::size_t n = v.size();
    v[0] = MovedAlong(v[0], v[1], v[0], lap);
    v[n - 1] = MovedAlong(v[n - 1], v[n - 2], v[n - 1], lap);
    return v;
}

// What the steps of turning the webs' bars into details share: the group they are drawn in, the
// count of webs, where a straight detail starts, the groove's width and depth, and how many times a
// web's skeleton bars are laid.
struct WebDetailPlace {
    const char* group;
    int webs = 0;
    double x0 = 0, y0 = 0;
    double gw = 0, gd = 0;
    int skeletons = 0;
};

bool OuterWeb(const WebDetailPlace& d, int w) { return w == 1 || w == d.webs; }

std::vector<AcGePoint3d> StraightDetail(const WebDetailPlace& d, double L) {
    return std::vector<AcGePoint3d>{At(d.x0, d.y0), At(d.x0 + L, d.y0)};
}

// A detail registered at its three lengths, its shape at each given by shapeAt.
template <typename ShapeAt>
void RegisterAtThreeLengths(const WebDetailPlace& d, const std::string& mark, RebarBar bar, ShapeAt shapeAt) {
    const std::array<double, 3> L = ThreeLengths(bar);
    RegisterDetail(mark, bar, shapeAt(L[0]), shapeAt(L[1]), shapeAt(L[2]), d.group);
}

std::string StirrupFamily(int k) { return IncrementMarkSuffix("2a", k); }

// The side bars, two faces a web, as long as the web's chords.
void DetailSideBars(const WebDetailPlace& d, const WebSectionBars& section) {
    if (const std::optional<RebarBar> side = ReadRebarBar("4ta")) {
        RemoveRebarBar("4ta");
        RemoveRebarDetailRecord("4ta");
        for (int w = 1; w <= d.webs; ++w) {
            const std::optional<RebarBar> a = ReadRebarBar(Numbered("A", w)), b = ReadRebarBar(Numbered("B", w));
            if (!a || !b) {
                acutPrintf("\n第%d道腹板缺少纵向骨架钢筋记录,其侧面构造钢筋大样未画出。", w);
                continue;
            }
            const std::string left = IncrementMarkSuffix("4a", 2 * (w - 1)), right = IncrementMarkSuffix(left, 1);
            RegisterDetail(left, *side, StraightDetail(d, (a->lengths[1] + b->lengths[1]) / 2),
                           StraightDetail(d, (a->lengths[1] + b->lengths[1]) / 2),
                           StraightDetail(d, (a->lengths[1] + b->lengths[1]) / 2), d.group);
            RegisterDetail(right, *side, StraightDetail(d, (a->lengths[2] + b->lengths[2]) / 2),
                           StraightDetail(d, (a->lengths[2] + b->lengths[2]) / 2),
                           StraightDetail(d, (a->lengths[2] + b->lengths[2]) / 2), d.group);
        }
    }
    for (std::size_t i = 0; i < section.faceMarks.size() && i < section.faceCounts.size(); ++i)
        UpdateRebarCount(section.faceMarks[i], section.faceCounts[i], 0);
}

// The top skeleton bars: detail A's top chord with its run made the plan's length.
void DetailTopSkeletonBars(const WebDetailPlace& d) {
    RebarBar chord;
    std::vector<AcGePoint3d> S;
    if (!TakeWorkingBar("At", &chord, &S) || S.size() != 4) return;
    for (int w = 1; w <= d.webs; ++w) {
        RebarBar plan;
        const std::string mark = Numbered("A", w);
        const std::optional<RebarBar> stored = ReadRebarBar(mark);
        if (!stored) continue;
        plan = *stored;
        RemoveRebarBar(mark);
        RemoveRebarDetailRecord(mark.c_str());
        RegisterAtThreeLengths(d, mark, plan, [&](double L) {
            const double x = S[1].x + L - 2 * d.gw;
            return std::vector<AcGePoint3d>{S[0], S[1], At(x, S[2].y), At(x, S[0].y)};
        });
    }
}

// A bottom chord's shape with its bottom run made L long, what lies beyond it carried along; none
// for a shape of another count of vertices.
std::vector<AcGePoint3d> StretchedChord(const std::vector<AcGePoint3d>& s, double L) {
    std::vector<AcGePoint3d> v;
    if (s.size() == 8) {
        const double x = s[3].x + L, x2 = x + s[6].x - s[5].x;
        v = {s[0], s[1], s[2], s[3], At(x, s[4].y), At(x, s[5].y), At(x2, s[6].y), At(x2, s[7].y)};
    } else if (s.size() == 4) {
        // Without the groove: the run from the second to the third vertex, the last shifted.
        const double x = s[1].x + L;
        v = {s[0], s[1], At(x, s[2].y), At(x + s[3].x - s[2].x, s[3].y)};
    }
    return v;
}

// The bottom skeleton bars: the chord's bottom run made the plan's length, what lies beyond it
// carried along.
void DetailBottomSkeletonBars(const WebDetailPlace& d) {
    RebarBar chordA, chordB;
    std::vector<AcGePoint3d> SA, SB;
    const bool haveA = TakeWorkingBar("Bt1", &chordA, &SA);
    const bool haveB = TakeWorkingBar("Bt2", &chordB, &SB);
    if (haveA && !haveB) chordB = chordA, SB = SA;
    if (!haveA) return;
    for (int w = 1; w <= d.webs; ++w) {
        const std::string mark = Numbered("B", w);
        const std::optional<RebarBar> stored = ReadRebarBar(mark);
        if (!stored) continue;
        RemoveRebarBar(mark);
        RemoveRebarDetailRecord(mark.c_str());
        const std::vector<AcGePoint3d>& s = OuterWeb(d, w) ? SA : SB;
        if (s.size() != 8 && s.size() != 4) continue;
        RegisterAtThreeLengths(d, mark, *stored, [&](double length) { return StretchedChord(s, length); });
    }
}

// How the bent bars lie along the webs in plan: the route's turn, the supports and the offsets of
// each web's bottom chords.
struct WebCourse {
    const GirderTurn& turn;
    const std::vector<SupportLine>& supports;
    const std::vector<std::vector<double>>& chords;
    double x0;  // the elevation's base
};

// A bent bar of web w laid along the web: its three outlines at the web's chords' mean offset and at
// its outermost and innermost, the longest second; the bar as it is where the web has no chords.
std::array<std::vector<AcGePoint3d>, 3> OutlinesAlongWeb(const WebCourse& course, const std::vector<AcGePoint3d>& bar,
                                                         int w) {
    std::array<std::vector<AcGePoint3d>, 3> outlines = {bar, bar, bar};
    const std::vector<std::vector<double>>& chords = course.chords;
    const std::size_t k = static_cast<std::size_t>(w - 1);
    if (k >= chords.size() || chords[k].empty()) return outlines;
    const std::vector<double>& offsets = chords[k];
    double mean = 0;
    for (double o : offsets) mean += o;
    mean /= static_cast<double>(offsets.size());
    const double x0 = course.x0;
    const auto [lo, hi] = std::minmax_element(offsets.begin(), offsets.end());
    outlines[0] = BarAlongWeb(bar, course.turn, course.supports, mean, x0);
    outlines[1] = BarAlongWeb(bar, course.turn, course.supports, *hi, x0);
    outlines[2] = BarAlongWeb(bar, course.turn, course.supports, *lo, x0);
    if (PolylineLength(outlines[1]) < PolylineLength(outlines[2])) std::swap(outlines[1], outlines[2]);
    return outlines;
}

// The bent bars, whole or cut in pieces, each web's laid along it in plan ("C1", "C1A", … of web 1).
void DetailBentBars(const WebDetailPlace& d, const WebCourse& course, const std::vector<BentBarSpec>& bent) {
    for (std::size_t e = 0; e < bent.size(); ++e) {
        const std::string letter = IncrementMarkSuffix("C", static_cast<int>(e));
        for (int piece = -1; piece < 26; ++piece) {
            const std::string tail = piece < 0 ? "" : std::string(1, static_cast<char>('A' + piece));
            RebarBar barA, barB;
            std::vector<AcGePoint3d> VA, VB;
            if (!TakeWorkingBar(letter + "1" + tail, &barA, &VA)) {
                if (piece < 0) continue;  // a bar cut into pieces has no whole one
                break;
            }
            if (!TakeWorkingBar(letter + "2" + tail, &barB, &VB)) VB = VA;
            for (int w = 1; w <= d.webs; ++w) {
                if (!ReadRebarBar(Numbered("B", w))) continue;
                const std::array<std::vector<AcGePoint3d>, 3> outlines = OutlinesAlongWeb(course, OuterWeb(d, w) ? VA : VB, w);
                RebarBar bar = barA;
                bar.count = barA.count * d.skeletons;
                RegisterDetail(Numbered(letter, w) + tail, bar, outlines[0], outlines[1], outlines[2], d.group);
            }
        }
    }
}

// The bars of a letter that keep their shapes, at up to `positions` places: detail A's numbers
// 1 + b webs, detail B's 2 + b webs become b webs + w, counted by the web's skeletons; the sources
// are read before any number is written again.
void DetailBarsPerWeb(const WebDetailPlace& d, const std::string& letter, int positions) {
    const int webs = d.webs;
    for (int b = 0; b < positions; ++b) {
        RebarBar barA, barB;
        std::vector<AcGePoint3d> VA, VB;
        if (!TakeWorkingBar(Numbered(letter, 1 + b * webs), &barA, &VA)) break;
        const bool haveSecond = webs > 1 && TakeWorkingBar(Numbered(letter, 2 + b * webs), &barB, &VB);
        for (int w = webs; w >= 1; --w) {
            const bool fromB = !OuterWeb(d, w) && haveSecond;
            RebarBar bar = fromB ? barB : barA;
            const std::vector<AcGePoint3d>& v = fromB ? VB : VA;
            bar.lengths[0] = Average(bar);
            bar.count *= d.skeletons;
            bar.number = Numbered(letter, b * webs + w);
            const AcDbObjectId id = AddPolylineRange(v.data(), static_cast<int>(v.size()), d.group, -1, 1);
            RegisterRebarDetail(bar.number, bar, id, id, id, false);
        }
    }
}

// The bars over the inner supports: the quarter circle over the top again.
void DetailSupportBars(const WebDetailPlace& d, const std::string& support) {
    RebarBar barA, barB;
    std::vector<AcGePoint3d> VA, VB;
    if (!TakeWorkingBar(Numbered(support, 1), &barA, &VA) || VA.size() != 6) return;
    const bool haveSecond = TakeWorkingBar(Numbered(support, 2), &barB, &VB) && VB.size() == 6;
    for (int w = d.webs; w >= 1; --w) {
        const bool fromB = !OuterWeb(d, w) && haveSecond;
        RebarBar bar = fromB ? barB : barA;
        const std::vector<AcGePoint3d>& v = fromB ? VB : VA;
        bar.count *= d.skeletons;
        bar.number = Numbered(support, w);
        const AcDbObjectId id = AddPolylineRange(v.data(), 6, d.group, -1, 1);
        if (OpenedObject<AcDbPolyline> pl(id, AcDb::kForWrite); pl) pl->setBulgeAt(2, -(std::sqrt(2.0) - 1));
        if (OpenedObject<AcDbPolyline> pl(id, AcDb::kForRead); pl) ComputePolylineRebarLength(bar, pl.get());
        RegisterRebarDetail(bar.number, bar, id, id, id, false);
    }
}

// The stirrups under the groove at the girder's ends are the plans' groove families (or the regular
// stirrups where there are none): their leaders' marks say so. The lengths of the groove's
// stirrups at the left and the right end, 0 where there are none.
std::pair<double, double> MarkGrooveStirrups(const WebDetailPlace& d, DrawnMarks& marks) {
    double gL = 0, gR = 0;
    if (const std::optional<RebarBar> g = ReadRebarBar("999")) gL = g->lengths[0], RemoveRebarBar("999"), RemoveRebarDetailRecord("999");
    if (const std::optional<RebarBar> g = ReadRebarBar("998")) gR = g->lengths[0], RemoveRebarBar("998"), RemoveRebarDetailRecord("998");
    auto firstStored = [&](std::initializer_list<std::string> candidates) {
        for (const std::string& m : candidates)
            if (ReadRebarBar(m)) return m;
        return std::string("2a");
    };
    const int webs = d.webs;
    const std::string for999 = firstStored({StirrupFamily(webs), StirrupFamily(3 * webs), "2a"});
    const std::string for998 = firstStored({StirrupFamily(2 * webs), StirrupFamily(4 * webs), "2a"});
    for (int i = 0; i < marks.rebar.length(); ++i) {
        OpenedObject<AcDbText> text(marks.rebar[i], AcDb::kForWrite);
        if (!text || !text->textString()) continue;
        const std::string shown = text->textString();
        if (shown == "999") text->setTextString(for999.c_str());
        else if (shown == "998") text->setTextString(for998.c_str());
    }
    return {gL, gR};
}

// The stirrup families in the regular stirrup's shape of their web, at their own lengths (dropped by
// the groove's depth where the groove has stirrups at both ends). The regular shapes, one a web.
std::vector<std::vector<AcGePoint3d>> DetailStirrupFamilies(const WebDetailPlace& d, double gL, double gR) {
    const int webs = d.webs;
    const double gd = d.gd;
    std::vector<std::vector<AcGePoint3d>> stirrup(static_cast<std::size_t>(webs));
    for (int k = 0; k < webs; ++k) stirrup[static_cast<std::size_t>(k)] = ShapeVertices(ReferenceOf(StirrupFamily(k)));
    const bool grooveStirrups = gL >= 0.0001 && gR >= 0.0001;
    for (int k = webs; k < 5 * webs; ++k) {
        const std::vector<AcGePoint3d>& s = stirrup[static_cast<std::size_t>(k % webs)];
        const std::string mark = StirrupFamily(k);
        const std::optional<RebarBar> stored = ReadRebarBar(mark);
        if (!stored || s.size() != 5) continue;
        RemoveRebarBar(mark);
        RemoveRebarDetailRecord(mark.c_str());
        RegisterAtThreeLengths(d, mark, *stored, [&](double L) {
            const AcGePoint3d N0 = s[0];
            AcGePoint3d N3 = s[3];
            if (grooveStirrups) {
                const double rise = N0.y - s[3].y;
                N3 = At(std::fabs(rise) <= 0.0001 ? s[3].x : s[3].x + (N0.x - s[3].x) * gd / rise, s[3].y + gd);
            }
            return std::vector<AcGePoint3d>{N0, At(s[0].x + L, s[1].y), At(N3.x + L, s[2].y + gd), N3, s[4]};
        });
    }
    return stirrup;
}

// A stirrup closed with its lap, cut to the length drawn (the laps in it) less its bends'
// deductions, as every bar of the sheet.
void LapStirrup(const WebDetailPlace& d, double lap, const std::string& mark) {
    const std::optional<RebarBar> stored = ReadRebarBar(mark);
    if (!stored) return;
    char *a = nullptr, *b = nullptr, *c = nullptr;
    std::vector<AcGePoint3d> shapes[3];
    if (ReadRebarDetailReference(mark.c_str(), &a, &b, &c)) {
        const char* handles[3] = {a, b ? b : a, c ? c : a};
        for (int i = 0; i < 3; ++i) {
            AcDbObjectId id;
            if (handles[i] && *handles[i]) WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(handles[i]));
            shapes[i] = ShapeVertices(id);
        }
    }
    std::free(a), std::free(b), std::free(c);
    if (shapes[0].size() < 2) return;
    for (int i = 1; i < 3; ++i)
        if (shapes[i].size() < 2) shapes[i] = shapes[0];
    AcDbObjectId ids[3];
    std::vector<AcGePoint3d> lapped[3];
    for (int i = 0; i < 3; ++i) {
        lapped[i] = Lapped(shapes[i], lap);
        ids[i] = AddPolylineRange(lapped[i].data(), static_cast<int>(lapped[i].size()), d.group, -1, 1);
    }
    for (int i = 1; i < 3; ++i)
        if (lapped[i].size() != lapped[0].size()) lapped[i] = lapped[0];
    RebarBar bar = *stored;
    bar.lengthReduction = 1;
    ComputeRebarLength(bar, static_cast<int>(lapped[0].size()), lapped[0].data(), lapped[1].data(), lapped[2].data());
    int ordinal = 0;
    ReadRebarBar(mark, &ordinal);
    WriteRebarBar(ordinal, bar);
    WriteRebarDetailReference(mark.c_str(), HandleText(ids[0]).c_str(), HandleText(ids[1]).c_str(),
                              HandleText(ids[2]).c_str());
}

// The widened stirrups ("3a" …) in the second web's regular shape.
void DetailWidenedStirrups(const WebDetailPlace& d, const std::vector<AcGePoint3d>& second, int widened) {
    for (int m = 0; m < widened && second.size() == 5; ++m) {
        const std::string mark = IncrementMarkSuffix("3a", m);
        const std::optional<RebarBar> stored = ReadRebarBar(mark);
        if (!stored) continue;
        RemoveRebarBar(mark);
        RemoveRebarDetailRecord(mark.c_str());
        RegisterAtThreeLengths(d, mark, *stored, [&](double L) {
            return std::vector<AcGePoint3d>{second[0], At(second[0].x + L, second[1].y), At(second[3].x + L, second[2].y),
                                            second[3], second[4]};
        });
    }
}

// The extra side bars of the thickened webs ("5a" …), straight, counted as the first face's side bars.
void DetailExtraSideBars(const WebDetailPlace& d, int widened) {
    const std::optional<RebarBar> firstFace = ReadRebarBar("4a");
    for (int j = 0; j < widened; ++j) {
        const std::string mark = IncrementMarkSuffix("5a", j);
        const std::optional<RebarBar> stored = ReadRebarBar(mark);
        if (!stored) continue;
        RemoveRebarBar(mark);
        RemoveRebarDetailRecord(mark.c_str());
        RebarBar bar = *stored;
        if (firstFace) bar.count = firstFace->count;
        const std::array<double, 3> L = ThreeLengths(*stored);
        RegisterDetail(mark, bar, StraightDetail(d, L[0]), StraightDetail(d, L[1]), StraightDetail(d, L[2]), d.group);
    }
}

}  // namespace

void CBoxGirderRebarDrawer::DrawWebRebarDetails(GirderSheetViews& views, const char* group) {
    const BoxRebarTable& t = RebarTable;
    if (Spans.empty() || !WebLayoutUsable(t)) return;
    const BoxSectionRecord& r0 = Spans.front();
    const std::size_t n = Spans.size();
    WebDetailPlace d{group};
    const int webs = d.webs = r0.TransectType == "单箱多室" ? r0.BoxNumber + 1 : 2 * r0.BoxNumber;
    const double h = AnnotationTextHeight(Style);
    SetLayerState(kWebDetailLayer, true, false, false);
    SetCurrentLayer(kWebDetailLayer);
    d.x0 = views.bases.plan.x, d.y0 = views.bases.plan.y - 2 * (20 * h + r0.Section[0].BottomWidth);
    d.gw = t.GrooveWidth, d.gd = t.GrooveDepth;
    d.skeletons = t.WebSkeletonCount;

    DetailSideBars(d, views.bars.webs);
    DetailTopSkeletonBars(d);
    DetailBottomSkeletonBars(d);

    // The bent bars, whole or cut in pieces: each web's laid along it in plan, every piece of a bar
    // (its runs, tails and sloped legs) at the run of its own stretch of web, its bends moving with
    // the supports they are laid out from where a support's line crosses the web at a skew, the
    // three outlines at the web's chords' mean offset and at its outermost and innermost (a rate
    // shared evenly along the bar had put the bends of a bar on a spiral where the web is not). The
    // route's turn is read once; where it cannot be, the bars follow the supports alone and the
    // terminal says so.
    const std::vector<SupportLine> supports = GirderSupportLines(Spans);
    const std::vector<std::vector<double>>& chords = views.chords.bottom;
    const GirderTurn turn = chords.empty() ? GirderTurn() : GirderTurnOf(Database, Spans, "腹板弯起钢筋按直线梁的长度画出");
    const std::vector<BentBarSpec> bent = ParseBentBarSpecs(t.SkeletonBentBarInfo, t.SkeletonBentBarCount);
    DetailBentBars(d, WebCourse{turn, supports, chords, views.bases.elevation.x}, bent);

    // The diagonals and the end bar, then the bars over the inner supports, lettered after the bent
    // bars.
    const int bentCount = static_cast<int>(bent.size());
    DetailBarsPerWeb(d, IncrementMarkSuffix("C", bentCount), 200);
    DetailBarsPerWeb(d, IncrementMarkSuffix("C", bentCount + 1), 1);
    DetailSupportBars(d, IncrementMarkSuffix("C", bentCount + 2));

    const auto [gL, gR] = MarkGrooveStirrups(d, views.marks);
    const std::vector<std::vector<AcGePoint3d>> stirrup = DetailStirrupFamilies(d, gL, gR);
    const double lap = t.WebStirrupDia < 10 ? 5.0 : 9.0;
    for (int k = 0; k < 5 * webs; ++k) LapStirrup(d, lap, StirrupFamily(k));

    const int widened = 2 * static_cast<int>(n) * webs;
    DetailWidenedStirrups(d, stirrup[webs > 1 ? 1 : 0], widened);
    for (int m = 0; m < widened; ++m) LapStirrup(d, lap, IncrementMarkSuffix("3a", m));

    DetailExtraSideBars(d, widened);
    SetLayerState(kWebDetailLayer, true, true, true);
}
