#include "boxgirder/section_drawing.h"

#include <cstdio>

#include "drafting/leader_note.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"

namespace {

constexpr const char* kOutlineLayer = "桥梁";
constexpr const char* kCentreLineLayer = "点划线";

}  // namespace

AcGePoint3d Up(AcGePoint3d p, double d) {
    AcGePoint3d q;
    PolarPoint(p, kHalfPi, d, &q);
    return q;
}

AcGePoint3d Down(AcGePoint3d p, double d) {
    AcGePoint3d q;
    PolarPoint(p, ge::kThreeHalfPiShort, d, &q);
    return q;
}

SectionDrawing::SectionDrawing(BoxSectionView& view, const char* group, DimensionBuilder* dims, double noteHeight)
    : view_(view), group_(group), dims_(dims), noteHeight_(noteHeight) {}

void SectionDrawing::Outline(const std::vector<AcGePoint3d>& points) {
    view_.Outlines.push_back(points);
    SetCurrentLayer(kOutlineLayer);
    AddClosedPolyline(points.data(), static_cast<int>(points.size()), group_, view_.Parameters.ThickLineWidth);
}

bool SectionDrawing::Cell(const CellLines& lines, const AcGePoint3d* apex, int number, ChamferedCell* cell) {
    SetCurrentLayer(kOutlineLayer);
    // Parallel faces give no corner; a vertex made up at the origin would pull the cell across the
    // drawing, so the cell is left out and said so.
    if (!BuildChamferedCell(lines, S(), apex, cell)) {
        acutPrintf("\n箱梁横断面第%d个箱室的边线平行,求不出角点,该箱室未画出。", number);
        return false;
    }
    const std::vector<AcGePoint3d> polygon = cell->Polygon();
    AddClosedPolyline(polygon.data(), static_cast<int>(polygon.size()), group_, view_.Parameters.ThickLineWidth);
    return true;
}

void SectionDrawing::Dimension(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint) {
    dims_->SetAll(a, b, linePoint, nullptr, view_.Parameters.DimTextStyle, group_);
}

void SectionDrawing::Horizontal(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint) {
    Dimension(a, b, linePoint);
    dims_->CreateHorizontal(view_.SectionMagnification);
}

void SectionDrawing::Vertical(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint) {
    Dimension(a, b, linePoint);
    dims_->CreateVertical(view_.SectionMagnification);
}

void SectionDrawing::Aligned(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint) {
    Dimension(a, b, linePoint);
    dims_->CreateAligned(view_.SectionMagnification);
}

void SectionDrawing::ChamferLabels(const ChamferedCell& cell) {
    const double k = view_.SectionMagnification;
    char text[64];
    AcGePoint3d start = cell.TopLeftChamferMiddle(), end;
    PolarPoint(start, -ge::kQuarterPiShort, 2 * T(), &end);
    std::snprintf(text, sizeof text, "%.0lf×%.0lf", S().CavityTopWidth / k, S().CavityTopHeight / k);
    DrawLeaderNote(view_.Parameters, start, end, text, nullptr, group_);
    start = cell.BottomRightChamferMiddle();
    PolarPoint(start, ge::kThreeQuarterPiShort, 3 * T(), &end);
    std::snprintf(text, sizeof text, "%.0lf×%.0lf", S().CavityBotWidth / k, S().CavityBotHeight / k);
    DrawLeaderNote(view_.Parameters, start, end, text, nullptr, group_);
}

void SectionDrawing::CentreLine(AcGePoint3d from, AcGePoint3d to) {
    SetCurrentLayer(kCentreLineLayer);
    const AcGePoint3d ends[2] = {from, to};
    AddPolylineRange(ends, 2, group_, -1, 1);
}

void SectionDrawing::Refuse(const CString& reason) const { acutPrintf("\n%s", static_cast<const char*>(reason)); }
