// The tendons' ducts in the girder's sections and the tendon quantity table with the notes of the
// tendon sheet. A tendon number is one duct where its own offsets put it (each web's tendons carry
// numbers of their own): the table's bundles of that number lie in that duct, and the notes say so.
#include <algorithm>
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/tendon_ducts.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "drafting/notes_block.h"
#include "tendons/tendon_coordinate_table.h"

namespace {

constexpr double kDuctPi = 3.14159265358979;
constexpr int kColumns = 6;
constexpr const char* kHeaders[kColumns] = {"编号", "长度(cm)", "束数", "每束股数", "共长(m)", "共重(Kg)"};

constexpr const char* kTendonNotes =
    "附注:\n1.图中尺寸均以cm为单位。"
    "\n2.预应力钢束长度采用钢束空间真实长度。"
    "\n3.预应力钢束立面大样标注值为相对梁底的高差。"
    "\n4.预应力钢束平面大样标注值为相对箱梁中心线的距离，左正右负。"
    "\n5.每个编号的钢束布置一个孔道，孔道内的束数及每束股数见预应力钢束数量表。";
constexpr const char* kCoordinateNote = "\n6.钢束坐标表中x为距钢束起点的水平距离，y、z分别为立面、平面大样的标注值。";
constexpr const char* kSkewedEndNote =
    "\n%d.斜交端立面中的虚线为梁端面与各腹板两侧面的交线，各钢束锚固于其所在腹板的斜端面上（该腹板两虚线之间），"
    "钢束长度及坐标均自锚点起算。斜交端的支点横断面为支座中心处垂直于中线的截面，梁端面以外、该截面不及的部分以虚线示出，"
    "自锚点起于该截面以外的钢束，其孔道以虚线圆示于锚点处。";
constexpr int kCoordinateColumns = 40;  // stations to a row of the coordinate table

// The details' heights and offsets that did not stand on them, elevation first, as rows of the
// coordinate table.
std::vector<TendonCoordinateRows> CoordinateRows(const std::vector<TendonRecord>& tendons) {
    std::vector<TendonCoordinateRows> rows;
    for (const auto& [rowsOf, axis] : {std::pair{&TendonRecord::ElevationRows, "y"}, std::pair{&TendonRecord::PlanRows, "z"}})
        for (std::size_t i = 0; i < tendons.size(); ++i)
            rows.push_back({std::string(static_cast<LPCTSTR>(FormatNumber("N%d ", static_cast<int>(i) + 1))) + std::string(axis) + "(cm)",
                            tendons[i].*rowsOf});
    return rows;
}

}  // namespace

double TendonDuctRadius(double ductArea) { return std::sqrt(ductArea / kDuctPi) * 100; }

std::vector<CString> TendonQuantityCells(const std::vector<TendonRecord>& tendons) {
    std::vector<CString> cells(kHeaders, kHeaders + kColumns);
    for (const TendonRecord& t : tendons) {
        const double length = TendonLength(t);
        const double total = t.StrandsPerTendon * t.BundleCount * length * 0.01;
        cells.push_back(FormatNumber("N%d", t.Number));
        cells.push_back(FormatNumber("%.1f", length));
        cells.push_back(FormatNumber("%d", t.BundleCount));
        cells.push_back(FormatNumber("%d", t.StrandsPerTendon));
        cells.push_back(FormatNumber("%.1f", total));
        cells.push_back(FormatNumber("%.1f", total * t.NominalDensity));
    }
    return cells;
}

void CBoxGirderRebarDrawer::DrawTendonSectionMarks(int span, AcGePoint3d point, int position, const BoxTendons& tendons,
                                                   const char* group) {
    ScopedCurrentLayer keepLayer;
    const int k = position + 2 * (span - FirstSpan) + 1;
    if (k < 0 || static_cast<std::size_t>(k) >= tendons.Stations.size()) return;
    // At the girder's ends a tendon anchored on a skewed end face past the section is drawn dashed
    // where it is anchored, in the part of the section beyond the end face: as far as that face
    // reaches past the section across the deck.
    const double station = tendons.Stations[static_cast<std::size_t>(k)];
    double reach = 0;
    const bool end = (span == FirstSpan && position < 0) || (span == LastSpan && position > 0);
    if (const std::vector<SupportLine> lines = GirderSupportLines(Spans); end && !lines.empty() && !Spans.empty()) {
        const SupportLine& face = position < 0 ? lines.front() : lines.back();
        const double half = Spans.front().Section[0].TopWidth / 2;
        for (const double right : {AxisOffset - half, AxisOffset + half}) {
            const double at = face.station + SupportLineShift(face, right);
            reach = std::max(reach, position < 0 ? at - station : station - at);
        }
    }
    for (const BoxDuct& duct : BoxDuctsAt(tendons, station, reach)) {
        // Left of the centre line (a positive offset) is drawn to the left.
        const AcGePoint3d centre(point.x - duct.offset, point.y + duct.height, 0);
        // Every duct stands in the concrete: the tendons were refused as they were read otherwise.
        SetCurrentLayer(duct.beyond ? "虚线" : "钢筋");
        AddRebarDot(centre, duct.radius, group, duct.beyond ? 0 : -1);
        AddText(centre, FormatNumber("%d", static_cast<int>(duct.tendon) + 1), AnnotationTextStyle(Style), group,
                1.4 * duct.radius, -1, -1, -1);
    }
}

void CBoxGirderRebarDrawer::DrawTendonQuantityTable(const BoxTendons& tendons) {
    const std::vector<CString> texts = TendonQuantityCells(tendons.Tendons);
    CStringArray cells;
    for (const CString& t : texts) cells.Add(t);
    EraseNamedGroup("Table_1");
    AcGePoint3d corner;
    if (!GetPointOrOrigin(&corner, "\n请定位材料数量表矩形区域左上角点:", true)) return;
    const double h = AnnotationTextHeight(Style);
    const int rows = static_cast<int>(tendons.Tendons.size()) + 1;
    AcGePoint3d far;
    TableTextPosition(rows, kColumns, 4, h, corner, &far);
    const AcGePoint3d upperLeft(std::min(corner.x, far.x), std::max(corner.y, far.y), 0);
    const AcGePoint3d lowerRight(std::max(corner.x, far.x), std::min(corner.y, far.y), 0);
    DrawUniformTableInRect(Style, upperLeft, lowerRight, rows, kColumns, 2, rows, 1, 1, 1, &cells, "预应力钢束数量表",
                           "Table_1");
    // The details' heights that they could not hold, at the same corner (the sheet arranges both).
    const bool coordinates =
        DrawTendonCoordinateTable(Style, corner, CoordinateRows(tendons.Tendons), "Table_Coordinates", kCoordinateColumns);
    CString notes = kTendonNotes;
    if (coordinates) notes += kCoordinateNote;
    // On a skewed end each tendon anchors on its web's end face, which the elevation draws.
    const std::vector<SupportLine> lines = GirderSupportLines(Spans);
    if (!lines.empty() && (SupportLineShift(lines.front(), 1.0) != 0 || SupportLineShift(lines.back(), 1.0) != 0))
        notes += FormatNumber(kSkewedEndNote, coordinates ? 7 : 6);
    DrawNotesBlock(Style, notes, "Note");
}
