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

}  // namespace

void CBoxGirderRebarDrawer::DrawWebRebarDetails(GirderSheetViews& views, const char* group) {
    const WebSectionBars& section = views.bars.webs;
    const AcGePoint3d planBase = views.bases.plan;
    DrawnMarks& marks = views.marks;
    const BoxRebarTable& t = RebarTable;
    if (Spans.empty() || !WebLayoutUsable(t)) return;
    const BoxSectionRecord& r0 = Spans.front();
    const std::size_t n = Spans.size();
    const int webs = r0.TransectType == "单箱多室" ? r0.BoxNumber + 1 : 2 * r0.BoxNumber;
    const double h = AnnotationTextHeight(Style);
    SetLayerState(kWebDetailLayer, true, false, false);
    SetCurrentLayer(kWebDetailLayer);
    const double x0 = planBase.x, y0 = planBase.y - 2 * (20 * h + r0.Section[0].BottomWidth);
    const double gw = t.GrooveWidth, gd = t.GrooveDepth;
    auto outer = [&](int w) { return w == 1 || w == webs; };
    auto straight = [&](double L) { return std::vector<AcGePoint3d>{At(x0, y0), At(x0 + L, y0)}; };
    auto three = [&](const std::string& mark, RebarBar bar, auto shapeAt) {
        const std::array<double, 3> L = ThreeLengths(bar);
        RegisterDetail(mark, bar, shapeAt(L[0]), shapeAt(L[1]), shapeAt(L[2]), group);
    };

    // The side bars, two faces a web, as long as the web's chords.
    if (const std::optional<RebarBar> side = ReadRebarBar("4ta")) {
        RemoveRebarBar("4ta");
        RemoveRebarDetailRecord("4ta");
        for (int w = 1; w <= webs; ++w) {
            const std::optional<RebarBar> a = ReadRebarBar(Numbered("A", w)), b = ReadRebarBar(Numbered("B", w));
            if (!a || !b) {
                acutPrintf("\n第%d道腹板缺少纵向骨架钢筋记录,其侧面构造钢筋大样未画出。", w);
                continue;
            }
            const std::string left = IncrementMarkSuffix("4a", 2 * (w - 1)), right = IncrementMarkSuffix(left, 1);
            RegisterDetail(left, *side, straight((a->lengths[1] + b->lengths[1]) / 2),
                           straight((a->lengths[1] + b->lengths[1]) / 2), straight((a->lengths[1] + b->lengths[1]) / 2),
                           group);
            RegisterDetail(right, *side, straight((a->lengths[2] + b->lengths[2]) / 2),
                           straight((a->lengths[2] + b->lengths[2]) / 2), straight((a->lengths[2] + b->lengths[2]) / 2),
                           group);
        }
    }
    for (std::size_t i = 0; i < section.faceMarks.size() && i < section.faceCounts.size(); ++i)
        UpdateRebarCount(section.faceMarks[i], section.faceCounts[i], 0);

    // The top skeleton bars: detail A's top chord with its run made the plan's length.
    RebarBar chord;
    std::vector<AcGePoint3d> S;
    if (TakeWorkingBar("At", &chord, &S) && S.size() == 4) {
        for (int w = 1; w <= webs; ++w) {
            RebarBar plan;
            std::vector<AcGePoint3d> unused;
            const std::string mark = Numbered("A", w);
            const std::optional<RebarBar> stored = ReadRebarBar(mark);
            if (!stored) continue;
            plan = *stored;
            RemoveRebarBar(mark);
            RemoveRebarDetailRecord(mark.c_str());
            three(mark, plan, [&](double L) {
                const double x = S[1].x + L - 2 * gw;
                return std::vector<AcGePoint3d>{S[0], S[1], At(x, S[2].y), At(x, S[0].y)};
            });
        }
    }

    // The bottom skeleton bars: the chord's bottom run made the plan's length, what lies beyond it
    // carried along.
    RebarBar chordA, chordB;
    std::vector<AcGePoint3d> SA, SB;
    const bool haveA = TakeWorkingBar("Bt1", &chordA, &SA);
    const bool haveB = TakeWorkingBar("Bt2", &chordB, &SB);
    if (haveA && !haveB) chordB = chordA, SB = SA;
    auto stretchedChord = [](const std::vector<AcGePoint3d>& s, double L) {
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
    };
    if (haveA)
        for (int w = 1; w <= webs; ++w) {
            const std::string mark = Numbered("B", w);
            const std::optional<RebarBar> stored = ReadRebarBar(mark);
            if (!stored) continue;
            RemoveRebarBar(mark);
            RemoveRebarDetailRecord(mark.c_str());
            const std::vector<AcGePoint3d>& s = outer(w) ? SA : SB;
            if (s.size() != 8 && s.size() != 4) continue;
            three(mark, *stored, [&](double length) { return stretchedChord(s, length); });
        }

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
    auto alongWeb = [&](const std::vector<AcGePoint3d>& bar, int w) {
        std::array<std::vector<AcGePoint3d>, 3> outlines = {bar, bar, bar};
        const std::size_t k = static_cast<std::size_t>(w - 1);
        if (k >= chords.size() || chords[k].empty()) return outlines;
        const std::vector<double>& offsets = chords[k];
        double mean = 0;
        for (double o : offsets) mean += o;
        mean /= static_cast<double>(offsets.size());
        const double x0 = views.bases.elevation.x;
        const auto [lo, hi] = std::minmax_element(offsets.begin(), offsets.end());
        outlines[0] = BarAlongWeb(bar, turn, supports, mean, x0);
        outlines[1] = BarAlongWeb(bar, turn, supports, *hi, x0);
        outlines[2] = BarAlongWeb(bar, turn, supports, *lo, x0);
        if (PolylineLength(outlines[1]) < PolylineLength(outlines[2])) std::swap(outlines[1], outlines[2]);
        return outlines;
    };
    const std::vector<BentBarSpec> bent = ParseBentBarSpecs(t.SkeletonBentBarInfo, t.SkeletonBentBarCount);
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
            for (int w = 1; w <= webs; ++w) {
                if (!ReadRebarBar(Numbered("B", w))) continue;
                const std::array<std::vector<AcGePoint3d>, 3> outlines = alongWeb(outer(w) ? VA : VB, w);
                RebarBar bar = barA;
                bar.count = barA.count * t.WebSkeletonCount;
                RegisterDetail(Numbered(letter, w) + tail, bar, outlines[0], outlines[1], outlines[2], group);
            }
        }
    }

    // The diagonals and the end bar: detail A's numbers 1 + b webs, detail B's 2 + b webs become
    // b webs + w; the sources are read before any number is written again.
    const int bentCount = static_cast<int>(bent.size());
    const std::string diagonal = IncrementMarkSuffix("C", bentCount), endBar = IncrementMarkSuffix("C", bentCount + 1),
                      support = IncrementMarkSuffix("C", bentCount + 2);
    auto perWeb = [&](const std::string& letter, int positions) {
        for (int b = 0; b < positions; ++b) {
            RebarBar barA, barB;
            std::vector<AcGePoint3d> VA, VB;
            if (!TakeWorkingBar(Numbered(letter, 1 + b * webs), &barA, &VA)) break;
            const bool haveSecond = webs > 1 && TakeWorkingBar(Numbered(letter, 2 + b * webs), &barB, &VB);
            for (int w = webs; w >= 1; --w) {
                const bool fromB = !outer(w) && haveSecond;
                RebarBar bar = fromB ? barB : barA;
                const std::vector<AcGePoint3d>& v = fromB ? VB : VA;
                bar.lengths[0] = Average(bar);
                bar.count *= t.WebSkeletonCount;
                bar.number = Numbered(letter, b * webs + w);
                const AcDbObjectId id = AddPolylineRange(v.data(), static_cast<int>(v.size()), group, -1, 1);
                RegisterRebarDetail(bar.number, bar, id, id, id, false);
            }
        }
    };
    perWeb(diagonal, 200);
    perWeb(endBar, 1);

    // The bars over the inner supports: the quarter circle over the top again.
    {
        RebarBar barA, barB;
        std::vector<AcGePoint3d> VA, VB;
        if (TakeWorkingBar(Numbered(support, 1), &barA, &VA) && VA.size() == 6) {
            const bool haveSecond = TakeWorkingBar(Numbered(support, 2), &barB, &VB) && VB.size() == 6;
            for (int w = webs; w >= 1; --w) {
                const bool fromB = !outer(w) && haveSecond;
                RebarBar bar = fromB ? barB : barA;
                const std::vector<AcGePoint3d>& v = fromB ? VB : VA;
                bar.count *= t.WebSkeletonCount;
                bar.number = Numbered(support, w);
                const AcDbObjectId id = AddPolylineRange(v.data(), 6, group, -1, 1);
                if (OpenedObject<AcDbPolyline> pl(id, AcDb::kForWrite); pl) pl->setBulgeAt(2, -(std::sqrt(2.0) - 1));
                if (OpenedObject<AcDbPolyline> pl(id, AcDb::kForRead); pl) ComputePolylineRebarLength(bar, pl.get());
                RegisterRebarDetail(bar.number, bar, id, id, id, false);
            }
        }
    }

    // The stirrups under the groove at the girder's ends are the plans' groove families (or the
    // regular stirrups where there are none): their leaders' marks say so.
    double gL = 0, gR = 0;
    if (const std::optional<RebarBar> g = ReadRebarBar("999")) gL = g->lengths[0], RemoveRebarBar("999"), RemoveRebarDetailRecord("999");
    if (const std::optional<RebarBar> g = ReadRebarBar("998")) gR = g->lengths[0], RemoveRebarBar("998"), RemoveRebarDetailRecord("998");
    auto family = [&](int k) { return IncrementMarkSuffix("2a", k); };
    auto firstStored = [&](std::initializer_list<std::string> candidates) {
        for (const std::string& m : candidates)
            if (ReadRebarBar(m)) return m;
        return std::string("2a");
    };
    const std::string for999 = firstStored({family(webs), family(3 * webs), "2a"});
    const std::string for998 = firstStored({family(2 * webs), family(4 * webs), "2a"});
    for (int i = 0; i < marks.rebar.length(); ++i) {
        OpenedObject<AcDbText> text(marks.rebar[i], AcDb::kForWrite);
        if (!text || !text->textString()) continue;
        const std::string shown = text->textString();
        if (shown == "999") text->setTextString(for999.c_str());
        else if (shown == "998") text->setTextString(for998.c_str());
    }

    // The stirrup families in the regular stirrup's shape of their web, at their own lengths.
    std::vector<std::vector<AcGePoint3d>> stirrup(static_cast<std::size_t>(webs));
    for (int k = 0; k < webs; ++k) stirrup[static_cast<std::size_t>(k)] = ShapeVertices(ReferenceOf(family(k)));
    const bool grooveStirrups = gL >= 0.0001 && gR >= 0.0001;
    for (int k = webs; k < 5 * webs; ++k) {
        const std::vector<AcGePoint3d>& s = stirrup[static_cast<std::size_t>(k % webs)];
        const std::string mark = family(k);
        const std::optional<RebarBar> stored = ReadRebarBar(mark);
        if (!stored || s.size() != 5) continue;
        RemoveRebarBar(mark);
        RemoveRebarDetailRecord(mark.c_str());
        three(mark, *stored, [&](double L) {
            const AcGePoint3d N0 = s[0];
            AcGePoint3d N3 = s[3];
            if (grooveStirrups) {
                const double rise = N0.y - s[3].y;
                N3 = At(std::fabs(rise) <= 0.0001 ? s[3].x : s[3].x + (N0.x - s[3].x) * gd / rise, s[3].y + gd);
            }
            return std::vector<AcGePoint3d>{N0, At(s[0].x + L, s[1].y), At(N3.x + L, s[2].y + gd), N3, s[4]};
        });
    }

    // Every stirrup closed with its lap, cut to the length drawn (the laps in it) less its bends'
    // deductions, as every bar of the sheet.
    const double lap = t.WebStirrupDia < 10 ? 5.0 : 9.0;
    auto lapAll = [&](const std::string& mark) {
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
            ids[i] = AddPolylineRange(lapped[i].data(), static_cast<int>(lapped[i].size()), group, -1, 1);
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
    };
    for (int k = 0; k < 5 * webs; ++k) lapAll(family(k));

    // The widened stirrups in the second web's regular shape.
    const std::vector<AcGePoint3d>& second = stirrup[webs > 1 ? 1 : 0];
    const int widened = 2 * static_cast<int>(n) * webs;
    for (int m = 0; m < widened && second.size() == 5; ++m) {
        const std::string mark = IncrementMarkSuffix("3a", m);
        const std::optional<RebarBar> stored = ReadRebarBar(mark);
        if (!stored) continue;
        RemoveRebarBar(mark);
        RemoveRebarDetailRecord(mark.c_str());
        three(mark, *stored, [&](double L) {
            return std::vector<AcGePoint3d>{second[0], At(second[0].x + L, second[1].y), At(second[3].x + L, second[2].y),
                                            second[3], second[4]};
        });
    }
    for (int m = 0; m < widened; ++m) lapAll(IncrementMarkSuffix("3a", m));

    // The extra side bars of the thickened webs, straight, counted as the first face's side bars.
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
        RegisterDetail(mark, bar, straight(L[0]), straight(L[1]), straight(L[2]), group);
    }
    SetLayerState(kWebDetailLayer, true, true, true);
}
