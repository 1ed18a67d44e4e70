// YYLDWJ: the T-beam tendon-positioning-bar sheet.
#include "tendons/tbeam_tendon_bars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "platform/db/line.h"
#include "platform/ed/print.h"
#include "shell/rebar_sheet.h"
#include "tendons/tbeam_tendon_beam.h"
#include "tendons/tbeam_tendon_sheet.h"
#include "tendons/tendons_state.h"

namespace {

constexpr double kSectionStep = 100;  // cm between two sections
constexpr int kSectionsPerRow = 6;

double PlanMove(const TBeamTendonRow& row) { return std::fabs(row.EndOffset - row.MidOffset); }

CString SectionGroup(int k) {
    CString name;
    name.Format("N%d", k + 1);
    return name;
}

void DrawSection(int k, const SectionPlace& place, const std::vector<TBeamTendonRow>& tendons,
                 const std::vector<std::vector<TendonSectionPoint>>& samples, double ht, const DrawingContext& context) {
    const CString group = SectionGroup(k);
    EraseNamedGroup(group);
    const double u = 10 * ht, cx = place.cx, cy = place.cy;
    CString title;
    title.Format("%d-%d截面", k + 1, k + 1);
    DrawViewTitle(context.parameters, AcGePoint3d(cx, cy - 5 * ht, 0), title, group);
    SetCurrentLayer("点划线");
    AddLinePolyline(AcGePoint3d(cx, cy - 2 * ht, 0), AcGePoint3d(cx, cy + 5 * ht + place.m, 0), group, -1);
    SetCurrentLayer("钢筋");
    AddLinePolyline(AcGePoint3d(cx - 0.4 * u, cy, 0), AcGePoint3d(cx + 0.4 * u, cy, 0), group, -1);
    for (std::size_t j = 0; j < tendons.size(); ++j) {
        if (static_cast<std::size_t>(k) >= samples[j].size()) continue;
        const TendonSectionPoint& s = samples[j][k];
        const double r = 0.05 * tendons[j].DuctDiameter;
        const AcGePoint3d centre(cx + s.a, cy + s.y, 0);
        AddRebarDot(centre, r, group, -1);
        CString label;
        label.Format("%d", tendons[j].Row);
        AddText(centre, label, context.parameters.TableTextStyle, group, r, -1, -1, -1);
    }
}

}  // namespace

std::unique_ptr<AcDbPolyline> TendonProfile(const TBeamTendonRow& row, double beamLength) {
    const TBeamTendonShape s = DeriveTBeamTendonShape(row, AcGePoint3d(0, 0, 0), beamLength);
    AcGeVector3d back = s.P0 - s.P1;
    const double leg = back.length();
    const AcGePoint3d v0 = leg > 0 ? s.P0 + back * (row.WorkingLength / leg) : s.P0;
    auto profile = std::make_unique<AcDbPolyline>();
    profile->addVertexAt(0, v0.convert2d());
    profile->addVertexAt(1, s.P1.convert2d(), s.bulge);
    profile->addVertexAt(2, s.P2.convert2d());
    profile->addVertexAt(3, s.P3.convert2d());
    return profile;
}

bool HasPlanArcs(const TBeamTendonRow& row) { return row.PlanRadius == 0 || row.PlanRadius >= PlanMove(row) / 2; }

double TendonLateralOffset(const TBeamTendonRow& row, double fromMidSpan) {
    const double rp = row.PlanRadius, mid = row.MidOffset, end = row.EndOffset;
    if (rp == 0) return mid;
    const double past = fromMidSpan - row.PlanStraight;
    if (past <= 0) return mid;
    if (!HasPlanArcs(row)) return end;
    const double h = PlanMove(row);
    const double arc = std::sqrt(std::max(0.0, rp * h - h * h / 4));
    const double toward = end > mid ? 1 : -1;
    if (past <= arc) return mid + toward * (rp - std::sqrt(rp * rp - past * past));
    if (past <= 2 * arc) {
        const double before = 2 * arc - past;
        return end - toward * (rp - std::sqrt(rp * rp - before * before));
    }
    return end;
}

std::vector<TendonSectionPoint> SampleTendon(const TBeamTendonRow& row, double beamLength) {
    std::vector<TendonSectionPoint> samples;
    const std::unique_ptr<AcDbPolyline> profile = TendonProfile(row, beamLength);
    for (double x = beamLength / 2; x >= row.AnchorDistance; x -= kSectionStep) {
        AcDbLine vertical(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
        AcGePoint3dArray met;
        vertical.intersectWith(profile.get(), AcDb::kExtendThis, met);
        if (met.isEmpty()) break;
        samples.push_back({TendonLateralOffset(row, beamLength / 2 - x), met[0].y, x});
    }
    return samples;
}

std::vector<SectionPlace> PlaceTendonSections(const std::vector<std::vector<TendonSectionPoint>>& samples, double ht) {
    std::vector<SectionPlace> places;
    if (samples.empty()) return places;
    const int n = static_cast<int>(samples.front().size());
    const double u = 10 * ht;
    double rowBase = 0;
    for (int k = 0; k < n; ++k) {
        const int last = std::min(kSectionsPerRow * (k / kSectionsPerRow) + kSectionsPerRow - 1, n - 1);
        double m = 0;
        for (const std::vector<TendonSectionPoint>& tendon : samples)
            if (last < static_cast<int>(tendon.size())) m = std::max(m, tendon[last].y);
        places.push_back({(k % kSectionsPerRow) * u, rowBase - m, m});
        if ((k + 1) % kSectionsPerRow == 0) rowBase -= 20 * ht + m;
    }
    return places;
}

void DrawTBeamTendonBarSheet(const DrawingContext& context) {
    const std::optional<CString> type = ChooseTBeamTendonType();
    if (!type) return;
    const std::optional<TBeamTendonBeam> beam = FindTBeamTendonBeam(context.project, *type);
    if (!beam) return;
    const double length = beam->dims.TBeamLength;
    const std::vector<TBeamTendonRow> tendons =
        DrawableTBeamTendons(context.project, *beam, kTBeamTendonPositioningColumns, false);
    if (tendons.empty()) return;
    const std::vector<CString> skew = SayTBeamTypeSkew(context.project, *beam);
    if (!EmptyModelSpaceForSheet()) return;

    std::vector<std::vector<TendonSectionPoint>> samples;
    for (const TBeamTendonRow& row : tendons) {
        if (!HasPlanArcs(row))
            acutPrintf("\nN%d的平弯半径小于横移量的一半，平弯直线段以外取梁端横向位置。", row.Number);
        samples.push_back(SampleTendon(row, length));
    }

    const double ht = AnnotationTextHeight(context.parameters);
    AcGePoint3d origin;
    GetPointOrOrigin(&origin, "\n请定位第1个断面起点:", true);
    const std::vector<SectionPlace> places = PlaceTendonSections(samples, ht);
    std::vector<std::string> groups;
    {
        ScopedCurrentLayer keepLayer;
        for (std::size_t k = 0; k < places.size(); ++k) {
            SectionPlace place = places[k];
            place.cx += origin.x;
            place.cy += origin.y;
            DrawSection(static_cast<int>(k), place, tendons, samples, ht, context);
            groups.push_back(static_cast<LPCTSTR>(SectionGroup(static_cast<int>(k))));
        }
    }
    DrawTBeamTendonNotes(skew, context.parameters);

    RebarSheetSteps steps;
    GroupNameRule sections;
    sections.exact = groups;
    if (!sections.exact.empty()) steps.kinds.push_back({sections, KindRebarDetail});
    steps.needsReference = false;
    MakeRebarSheet(context, steps, g_TendonsState.tbeamPositioningOrdinals);
}

void YYLDWJ() { DrawTBeamTendonBarSheet(CommandContext()); }
