// YYLDWJ: the T-beam tendon-positioning-bar sheet.
#include "tendons/tbeam_tendon_bars.h"

#include <algorithm>
#include <string>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "platform/ed/print.h"
#include "shell/rebar_sheet.h"
#include "tendons/tbeam_tendon_beam.h"
#include "tendons/tbeam_tendon_sheet.h"
#include "tendons/tendons_state.h"

namespace {

constexpr int kSectionsPerRow = 6;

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
