// The end of the diaphragm drawing: the bars its views registered under working marks become
// details with reference polylines on the hidden layer Travenna (the skeleton bars of both skeleton
// kinds counted by the skeletons of each, the side bars straightened, the stirrup shapes of the
// cross-section given their tails and the elevation's stirrups by zone drawn in each shape), then the
// box-girder numbering merges equal details, numbers them 1 … n with every mark rewritten ("N" before
// the letter-led ones) and the details, schedule, material table and notes follow.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "boxrebar/bar_label_spacing.h"
#include "boxrebar/box_rebar_schedule.h"
#include "boxrebar/detail_numbering.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/working_bars.h"
#include "drafting/annotation_symbols.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"

namespace {

constexpr const char* kDiaphragmShapeLayer = "Travenna";
constexpr double kDiaphragmPi = 3.141592653589793;

// The point moved on by the length, away from `from`.
AcGePoint3d MovedOnBeyond(AcGePoint3d p, AcGePoint3d from, double length) {
    const double d = std::hypot(p.x - from.x, p.y - from.y);
    if (d == 0) return p;
    return AcGePoint3d(p.x + (p.x - from.x) / d * length, p.y + (p.y - from.y) / d * length, p.z);
}

// What a 180° hook of the detail adds to a bar (cm): its bend of radius 1.75 diameters and its tail
// of 3, as the detail draws it.
double DrawnHookLength(int diameter, int hookCode) {
    return hookCode == kHook180 ? (1.75 * kDiaphragmPi + 3) * diameter * 0.1 : 0;
}

// A stirrup or tie of the section as a detail: cut to the length drawn, its hooks and tails in it,
// less its bends' deductions, as every bar of the sheet.
void RegisterStirrupDetail(const std::string& mark, RebarBar bar, const std::vector<AcGePoint3d>& a,
                           const std::vector<AcGePoint3d>& b, const std::vector<AcGePoint3d>& c, const char* group) {
    bar.lengthReduction = 1;
    RegisterDetail(mark, bar, a, b, c, group);
    const double hooks = DrawnHookLength(bar.diameter, bar.startHook) + DrawnHookLength(bar.diameter, bar.endHook);
    if (hooks == 0) return;
    int ordinal = 0;
    std::optional<RebarBar> stored = ReadRebarBar(mark, &ordinal);
    if (!stored) return;
    for (double& length : stored->lengths) length += hooks;
    WriteRebarBar(ordinal, *stored);
}

}  // namespace

void CDiaphragmRebarDrawer::ConvertDiaphragmBarsToDetails(DiaphragmSheetViews& views, const char* group) {
    ScopedCurrentLayer keep;
    SetLayerState(kDiaphragmShapeLayer, true, false, false);
    SetCurrentLayer(kDiaphragmShapeLayer);
    const int skeletons = HasGrooveDetail() ? 2 : 1;
    const long S = Rebar.SkeletonCount, t = views.sectionLabelCount;
    auto skeletonBar = [&](const CString& mark, int skeleton) {
        RebarBar bar;
        std::vector<AcGePoint3d> shape;
        if (!TakeWorkingBar(static_cast<LPCTSTR>(mark), &bar, &shape)) return;
        bar.count *= skeleton == 1 ? S - t : t;
        RegisterDetail(static_cast<LPCTSTR>(mark), bar, shape, shape, shape, group);
    };
    CString mark;
    for (const char* family : {"A%d", "B%d"})
        for (int d = 1; d <= skeletons; ++d) {
            mark.Format(family, d);
            skeletonBar(mark, d);
        }
    for (int i = 0; i < Rebar.SkeletonBentBarCount; ++i)
        for (int d = 1; d <= skeletons; ++d)
            for (int piece = 0; piece < std::max<int>(1, Rebar.SupportLineCount) + 1; ++piece) {
                mark.Format("%c%d%c", 'C' + i, d, 'a' + piece);
                skeletonBar(mark, d);
            }
    const int lines = Rebar.SupportLineCount;
    long inclined = 2 * Rebar.EdgeColumnOuterDiagonalCount;
    if (lines >= 2) inclined += 2 * Rebar.EdgeColumnInnerDiagonalCount;
    if (lines >= 3) inclined += (lines - 2) * 2 * Rebar.InnerColumnDiagonalCount;
    for (int d = 1; d <= skeletons; ++d)
        for (long k = 0; k < inclined; ++k) {
            mark.Format("%c%ld", 'C' + Rebar.SkeletonBentBarCount, d + k * skeletons);
            skeletonBar(mark, d);
        }

    // The side bars, straight at their mean, longest and shortest lengths.
    const std::vector<AcGePoint3d> side = ShapeVertices(ReferenceOf("2a"));
    if (side.size() >= 2)
        for (int i = 0; i < 2 * std::max(1, CellCount); ++i) {
            const std::string m = IncrementMarkSuffix("2a", i);
            const std::optional<RebarBar> stored = ReadRebarBar(m);
            if (!stored) continue;
            RebarBar bar = *stored;
            const double mean = bar.count > 0 ? bar.lengths[0] / static_cast<double>(bar.count) : bar.lengths[0];
            RemoveRebarBar(m);
            RemoveRebarDetailRecord(m.c_str());
            auto straight = [&](double length) {
                return std::vector<AcGePoint3d>{side[0], AcGePoint3d(side[0].x + length, side[1].y, side[1].z)};
            };
            RegisterDetail(m, bar, straight(mean), straight(bar.lengths[1]), straight(bar.lengths[2]), group);
        }

    // The stirrup shapes of the cross-section, their closed ones with tails.
    std::vector<std::pair<RebarBar, std::vector<AcGePoint3d>>> shapes;
    const double tail = Rebar.StirrupDiameter >= 10 ? 9.0 : 5.0;
    for (std::string m = "3a"; ReadRebarBar(m); m = IncrementMarkSuffix(m, 1)) {
        RebarBar bar;
        std::vector<AcGePoint3d> shape;
        if (!TakeWorkingBar(m, &bar, &shape)) break;
        if (shape.size() == 5) {
            shape[0] = MovedOnBeyond(shape[0], shape[1], tail);
            shape[4] = MovedOnBeyond(shape[4], shape[3], tail);
        }
        RegisterStirrupDetail(m, bar, shape, shape, shape, group);
        shapes.push_back({*ReadRebarBar(m), shape});
        if (shapes.size() > 25) break;
    }

    // The elevation's stirrups by zone: each drawn in every shape at its own heights.
    for (int f = 0; f < 6; ++f) {
        const std::string zone = std::string("1") + static_cast<char>('a' + f);
        const std::optional<RebarBar> stored = ReadRebarBar(zone);
        if (!stored) continue;
        const RebarBar z = *stored;
        RemoveRebarBar(zone);
        RemoveRebarDetailRecord(zone.c_str());
        const double mean = z.count > 0 ? z.lengths[0] / static_cast<double>(z.count) : z.lengths[0];
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const RebarBar& shapeBar = shapes[i].first;
            const std::vector<AcGePoint3d>& shape = shapes[i].second;
            auto tall = [&](double length) {
                std::vector<AcGePoint3d> v = shape;
                if (v.size() == 2) v[1].y = v[0].y - length;
                else if (v.size() == 5) v[2].y = v[3].y = v[1].y - length;
                return v;
            };
            RebarBar bar = shapeBar;
            bar.count = z.count * shapeBar.count;
            const std::string m = "1" + IncrementMarkSuffix("a", f + 6 * static_cast<int>(i));
            RegisterStirrupDetail(m, bar, tall(mean), tall(z.lengths[1]), tall(z.lengths[2]), group);
            // A zone's stirrups that meet a duct do so in every shape.
            if (views.ductMarks.count(zone)) views.ductMarks.insert(m);
        }
    }
    for (const auto& s : shapes) {
        RemoveRebarBar(s.first.number);
        RemoveRebarDetailRecord(s.first.number.c_str());
    }
    MarkZonesOfEveryStirrupShape(views, shapes.size());
}

void CDiaphragmRebarDrawer::MarkZonesOfEveryStirrupShape(DiaphragmSheetViews& views, std::size_t shapes) {
    const double h = AnnotationTextHeight(Style);
    const std::vector<AcGePoint3d>& P = views.elevationDims.outline;
    double middle = 0;
    for (const AcGePoint3d& p : P) middle += p.x / static_cast<double>(P.size());
    const int leaders = views.markTexts.length();
    for (int k = 0; k < leaders && shapes > 1; ++k) {
        std::string zone;
        AcGePoint3d centre;
        {
            OpenedObject<AcDbText> text(views.markTexts[k], AcDb::kForRead);
            if (!text || !text->textString()) continue;
            zone = text->textString();
            centre = text->isDefaultAlignment() ? text->position() : text->alignmentPoint();
        }
        if (zone.size() != 2 || zone[0] != '1' || zone[1] < 'a' || zone[1] > 'f') continue;
        const double away = centre.x < middle ? -2 * h : 2 * h;
        for (std::size_t i = 1; i < shapes; ++i) {
            const std::string mark = "1" + IncrementMarkSuffix("a", zone[1] - 'a' + 6 * static_cast<int>(i));
            if (!ReadRebarBar(mark)) continue;
            const AcGePoint3d at(centre.x + away * static_cast<double>(i), centre.y, 0);
            views.leaderCircles.push_back(at);
            const AcDbObjectId id = DrawNumberCircle(Style, at, mark.c_str(), views.elevationDims.group, "注释");
            if (!id.isNull()) views.markTexts.append(id);
        }
    }
    if (P.size() >= 6)
        DrawDiaphragmElevationDims(views, views.elevationDims.stirrupPoints, P, views.elevationDims.group);
}

void CDiaphragmRebarDrawer::NumberAndPlaceDiaphragmDetails(DiaphragmSheetViews& views) {
    // The bars that give way to the ducts follow the numbering as the marks do: each working mark
    // stands in a text of its own, relabelled with the rest and read back (then erased).
    AcDbObjectIdArray ductTexts;
    for (const std::string& mark : views.ductMarks)
        if (ReadRebarBar(mark)) ductTexts.append(AddText(AcGePoint3d(0, 0, 0), mark.c_str(), nullptr, nullptr, 1, -1, -1, -1));
    NumberRebarDetails({{&views.markTexts, true}, {&views.skeletonLabels, true}, {&ductTexts, false}});
    std::set<long> numbers;
    for (int i = 0; i < ductTexts.length(); ++i) {
        OpenedObject<AcDbText> text(ductTexts[i], AcDb::kForWrite);
        if (!text) continue;
        char* end = nullptr;
        const long number = std::strtol(text->textString(), &end, 10);
        if (end && !*end && number > 0) numbers.insert(number);
        text->erase();
    }
    std::vector<std::string> named;
    for (long n : numbers) named.push_back(std::to_string(n));
    SetBarLabelsApart(views.skeletonMarks, AnnotationTextHeight(Style));
    DrawDiaphragmRebarSchedule(DuctNote(named, views.skeletonAtDucts));
}

void CDiaphragmRebarDrawer::DrawDiaphragmRebarSchedule(const CString& ductNote) {
    std::string notes = "4.侧面保护层厚度为箍筋中心至混凝土表面的距离。\n"
                        "5.顶、底面保护层厚度为纵向钢筋中心至混凝土表面的距离。";
    int next = 6;
    if (!ThicknessNote.IsEmpty())
        notes += "\n" + std::to_string(next++) + "." + std::string(static_cast<const char*>(ThicknessNote));
    if (!ductNote.IsEmpty()) notes += "\n" + std::to_string(next++) + "." + std::string(static_cast<const char*>(ductNote));
    DrawRebarDetailsAndTables(Style, notes.c_str());
    acedCommand(RTSTR, "_zoom", RTSTR, "e", RTSTR, "_zoom", RTSTR, "0.9x", RTNONE);
}
