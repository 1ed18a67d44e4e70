// Reading a box girder's tendons: the girder's row, then per tendon its basic and physical data and
// its two bend tables; the stations of the sections from the girder's spans.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/tendon_room.h"
#include "draw/number_text.h"
#include "draw/refusal.h"
#include "platform/mfc/app.h"
#include "tendons/tendon_bends.h"
#include "tendons/tendon_detail.h"
#include "project/read_report.h"
#include "project/refusals.h"
#include "project/row_sizes.h"

std::span<const rows::Column<TendonLayoutRow>> TendonLayoutRow::Columns() {
    using R = TendonLayoutRow;
    static const rows::Column<R> columns[] = {
        {"箱梁编号", &R::GirderKey},          {"混凝土标号", &R::ConcreteGrade}, {"设计桥跨起点坐标X", &R::OriginX},
        {"设计桥跨起点坐标Y", &R::OriginY}, {"钢束根数", &R::TendonCount},     {"钢束编号", &R::TendonNumbers}};
    return columns;
}

std::span<const rows::Column<TendonBasicRow>> TendonBasicRow::Columns() {
    using R = TendonBasicRow;
    static const rows::Column<R> columns[] = {{"钢束编号", &R::Number},
                                              {"工作长度", &R::WorkingLength},
                                              {"束数", &R::BundleCount},
                                              {"物理类型编号", &R::PhysicalType}};
    return columns;
}

std::span<const rows::Column<TendonPhysicsRow>> TendonPhysicsRow::Columns() {
    using R = TendonPhysicsRow;
    static const rows::Column<R> columns[] = {
        {"物理类型编号", &R::PhysicalType}, {"公称直径", &R::NominalDiameter}, {"公称面积", &R::NominalArea},
        {"公称密度", &R::NominalDensity},   {"每束股数", &R::StrandsPerTendon}, {"孔道面积", &R::DuctArea}};
    return columns;
}

std::span<const rows::Column<TendonVerticalBendRow>> TendonVerticalBendRow::Columns() {
    using R = TendonVerticalBendRow;
    static const rows::Column<R> columns[] = {
        {"导线点编号", &R::PointNumber}, {"X坐标", &R::X}, {"Y坐标", &R::Y}, {"半径R", &R::R}};
    return columns;
}

std::span<const rows::Column<TendonHorizontalBendRow>> TendonHorizontalBendRow::Columns() {
    using R = TendonHorizontalBendRow;
    static const rows::Column<R> columns[] = {
        {"导线点编号", &R::PointNumber}, {"X坐标", &R::X}, {"Z坐标", &R::Z}, {"半径R", &R::R}};
    return columns;
}

std::vector<double> TendonSectionStations(const std::vector<TendonSpan>& spans) {
    std::vector<double> stations(spans.empty() ? 0 : 2 * spans.size() + 1);
    if (spans.empty()) return stations;
    const double s0 = spans.front().GirderStartStake;
    for (std::size_t j = 0; j < spans.size(); ++j) {
        const TendonSpan& s = spans[j];
        if (j == 0)
            stations[0] = (s.GirderStartStake + s.DistToBearing * 0.01 - s0) * 100;
        else
            stations[2 * j] = (s.GirderStartStake - s0) * 100;
        stations[2 * j + 1] = (s.GirderStartStake + (s.GirderEndStake - s.GirderStartStake) * 0.5 - s0) * 100;
    }
    const TendonSpan& last = spans.back();
    stations.back() = (last.GirderEndStake - last.DistToBearing * 0.01 - s0) * 100;
    return stations;
}

std::vector<int> ParseTendonNumbers(const CString& list, int count) {
    std::vector<int> numbers;
    CString rest = list;
    for (int i = 0; i < count; ++i) {
        const int comma = rest.Find(',');
        numbers.push_back(std::atoi(comma < 0 ? rest : rest.Left(comma)));
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    }
    return numbers;
}

namespace {

constexpr const char* kNoTendonRow = "数据库中没有所需箱梁的预应力钢束信息";
constexpr const char* kNoTendonData = "数据库中没有所需箱梁的预应力钢束基本信息";
constexpr const char* kNoVerticalBends = "数据库中没有所需箱梁的预应力钢束竖弯几何信息";
constexpr const char* kNoHorizontalBends = "数据库中没有所需箱梁的预应力钢束平弯几何信息";

int Refuse(const CString& message) {
    RefuseInMessageBox(message);
    return 0;
}

// The rows of one of the tendon's bend tables as control points; false, after a message, when the
// table cannot be read or holds a value no drawing takes.
template <class Row, double Row::*Ordinate>
bool ReadBends(CDaoDatabase* db, const char* format, int number, std::vector<TendonControlPoint>& out,
               const char* missing) {
    CString table;
    table.Format(format, number);
    const RowRead read = ForEachRow<Row>(
        db, [&](const Row& row) { out.push_back({row.PointNumber, row.X, row.*Ordinate, row.R}); },
        RowQuery::All().InTable(table));
    return ReportRowRead(read, {ReadNeed::NoFailure, missing});
}

// The first value of a tendon's rows that no tendon has, said naming its table and column; "" when
// every size, count and length can be drawn and counted.
CString BadTendonValue(const TendonBasicRow& basic, const TendonPhysicsRow& physics) {
    CString text;
    const struct {
        const char* column;
        double value;
    } sizes[] = {{"公称直径", physics.NominalDiameter}, {"公称面积", physics.NominalArea},
                 {"公称密度", physics.NominalDensity},  {"每束股数", static_cast<double>(physics.StrandsPerTendon)},
                 {"孔道面积", physics.DuctArea}};
    for (const auto& s : sizes)
        if (!(s.value > 0)) {
            text.Format("%s中%d号物理类型的%s为%g,应大于0!", TendonPhysicsRow::kTable, physics.PhysicalType, s.column,
                        s.value);
            return text;
        }
    if (basic.BundleCount < 1)
        text.Format("%s中%d号钢束的束数为%d,应不少于1!", TendonBasicRow::kTable, basic.Number, basic.BundleCount);
    else if (!(basic.WorkingLength >= 0))
        text.Format("%s中%d号钢束的工作长度为%g,应不小于0!", TendonBasicRow::kTable, basic.Number, basic.WorkingLength);
    return text;
}

constexpr double kBendRadiusUnit = 0.1;  // m: a radius a refusal asks for, to the decimetre

// A tendon's bend table whose control points make no profile (fewer than two, X not rising from one
// to the next, a radius below 0, fillets that do not fit between their points): its details, its
// profiles in the views and its length cannot be drawn from it. The refusal names the girder, the
// table, the point and what to change; none when the profile can be drawn.
std::optional<Refusal> TendonBendsRefusal(const CString& girder, const char* format, int number,
                                          const std::vector<TendonControlPoint>& control) {
    std::vector<AcGePoint3d> points;
    std::vector<double> radii;
    for (const TendonControlPoint& c : control) points.emplace_back(c.X, c.YorZ, 0), radii.push_back(c.R);
    const std::optional<BendTableFlaw> fault = BendTableFlawOf(points, radii, kBendRadiusUnit);
    if (!fault) return std::nullopt;
    CString table;
    table.Format(format, number);
    const TendonBendNames names{[&](int k) { return FormatNumber("导线点%d", control[static_cast<std::size_t>(k)].Number); },
                                "导线点数", "的半径R", "的X坐标", 1};
    const TendonBendWords words = BendTableFlawWords(*fault, points, radii, names);
    return Refusal(BadValueText(girder, table, words.field, TableSizeText(words.value), words.why, words.change));
}

// A tendon's plan runs between the anchors its elevation puts it between: a plan table whose first or
// last control point stands elsewhere along the girder (metres typed as centimetres over 100, a
// point left out) draws the plan detail and the tendon's length from a tendon the elevation does not
// have. The refusal names the plan table's point and asks the elevation's X; none when they agree.
std::optional<Refusal> PlanAnchorsRefusal(const CString& girder, const TendonRecord& t) {
    if (t.Vertical.size() < 2 || t.Horizontal.size() < 2) return std::nullopt;
    for (const bool last : {false, true}) {
        const TendonControlPoint& plan = last ? t.Horizontal.back() : t.Horizontal.front();
        const TendonControlPoint& elevation = last ? t.Vertical.back() : t.Vertical.front();
        if (std::fabs(plan.X - elevation.X) <= 1e-6) continue;
        CString table, vertical, field, why, change;
        table.Format("第%d号钢束平弯几何参数表", t.Number);
        vertical.Format("第%d号钢束竖弯几何参数表", t.Number);
        field.Format("导线点%d的X坐标", plan.Number);
        // Metres: written to the figures the table holds, not to the centimetre tables' 0.001.
        const CString at = FormatNumber("%.10g", elevation.X);
        why.Format("而钢束在[%s]中%s于导线点%d的X坐标%s处，平弯须%s于同一锚点", static_cast<LPCTSTR>(vertical),
                   last ? "止" : "起", elevation.Number, static_cast<LPCTSTR>(at), last ? "止" : "起");
        change.Format("请将%s改为%s", static_cast<LPCTSTR>(field), static_cast<LPCTSTR>(at));
        return Refusal(BadValueText(girder, table, field, FormatNumber("%.10g", plan.X), why, change));
    }
    return std::nullopt;
}

}  // namespace

int CBoxGirderRebarDrawer::ReadBoxTendonTables(BoxTendons& tendons) {
    const CString key = BoxGirderKey(FirstSpan, LastSpan);
    TendonLayoutRow layout;
    const RowRead read = ReadFirstRow(Database, layout, RowQuery::Where(TendonLayoutRow::kTable, "箱梁编号", key));
    if (!ReportRowRead(read, {ReadNeed::Row, kNoTendonRow})) return 0;
    tendons.ConcreteGrade = layout.ConcreteGrade;
    tendons.SpanStartX = layout.OriginX;
    tendons.SpanStartY = layout.OriginY;
    tendons.Count = layout.TendonCount;
    tendons.Numbers = layout.TendonNumbers;

    if (tendons.Count > kMostBoxTendons) {
        CString text;
        text.Format("%s的钢束根数为%d,超过一座箱梁可有的%d根!", static_cast<LPCTSTR>(key), tendons.Count,
                    kMostBoxTendons);
        return Refuse(text);
    }
    // The count and the list of numbers are one fact held twice: a tendon the list names and the
    // count leaves out would be dropped from every view without a word.
    int entries = 0;
    for (CString rest = tendons.Numbers; !rest.IsEmpty(); ++entries) {
        const int comma = rest.Find(',');
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    }
    if (tendons.Count < 0 || tendons.Count != entries) {
        const CString count = TableSizeText(tendons.Count);
        const CString numbers = "“" + tendons.Numbers + "”";
        CString why, change;
        if (tendons.Count < 0) {
            why = kNotBelowZeroWhy;
            change = "请修改钢束根数";
        } else {
            why.Format("而钢束编号%s列出%d束，两者须相同", static_cast<const char*>(numbers), entries);
            change.Format("请将钢束根数改为%d，或改正钢束编号", entries);
        }
        return Refuse(BadValueText(key, TendonLayoutRow::kTable, "钢束根数", count, why, change));
    }
    const int count = tendons.Count;
    tendons.Tendons.clear();
    tendons.Tendons.resize(static_cast<std::size_t>(count));
    const std::vector<int> numbers = ParseTendonNumbers(tendons.Numbers, count);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (std::find(numbers.begin(), numbers.begin() + static_cast<long>(i), numbers[i]) != numbers.begin() + static_cast<long>(i)) {
            CString text;
            text.Format("%s的钢束编号中%d号钢束出现了不止一次!", static_cast<LPCTSTR>(key), numbers[i]);
            return Refuse(text);
        }
    for (int i = 0; i < count; ++i) {
        TendonRecord& t = tendons.Tendons[static_cast<std::size_t>(i)];
        t.Number = numbers[static_cast<std::size_t>(i)];
        TendonBasicRow basic;
        const RowRead b = ReadFirstRow(Database, basic, RowQuery::Where(TendonBasicRow::kTable, "钢束编号", t.Number));
        // A tendon the girder's row lists with no row of its own: both rows named.
        if (b.status == RowStatus::NoRow) {
            CString text;
            text.Format("%s：[%s]中%s的钢束编号有%d号钢束，[%s]中没有钢束编号为%d的行。", kNoTendonData,
                        TendonLayoutRow::kTable, static_cast<LPCTSTR>(key), t.Number, TendonBasicRow::kTable, t.Number);
            return Refuse(text);
        }
        if (!ReportRowRead(b, {ReadNeed::Row, kNoTendonData})) return 0;
        t.WorkingLength = basic.WorkingLength;
        t.BundleCount = basic.BundleCount;
        TendonPhysicsRow physics;
        const RowRead p = ReadFirstRow(Database, physics,
                                       RowQuery::Where(TendonPhysicsRow::kTable, "物理类型编号", basic.PhysicalType));
        if (p.status == RowStatus::NoRow) {
            CString text;
            text.Format("%s：[%s]中%d号钢束的物理类型编号为%d，[%s]中没有物理类型编号为%d的行。", kNoTendonData,
                        TendonBasicRow::kTable, t.Number, basic.PhysicalType, TendonPhysicsRow::kTable, basic.PhysicalType);
            return Refuse(text);
        }
        if (!ReportRowRead(p, {ReadNeed::Row, kNoTendonData})) return 0;
        if (const CString bad = BadTendonValue(basic, physics); !bad.IsEmpty()) return Refuse(bad);
        t.NominalDiameter = physics.NominalDiameter;
        t.NominalArea = physics.NominalArea;
        t.NominalDensity = physics.NominalDensity;
        t.StrandsPerTendon = physics.StrandsPerTendon;
        t.DuctArea = physics.DuctArea;
        if (!ReadBends<TendonVerticalBendRow, &TendonVerticalBendRow::Y>(Database, "第%d号钢束竖弯几何参数表",
                                                                         t.Number, t.Vertical, kNoVerticalBends))
            return 0;
        if (!ReadBends<TendonHorizontalBendRow, &TendonHorizontalBendRow::Z>(Database, "第%d号钢束平弯几何参数表",
                                                                             t.Number, t.Horizontal, kNoHorizontalBends))
            return 0;
    }

    // A plan off its elevation's anchors, as the tables give them: said once the anchors themselves
    // stand on the girder (an anchor off the end face is the elevation's slip, not the plan's).
    std::optional<Refusal> planOff;
    for (const TendonRecord& t : tendons.Tendons)
        if (!planOff) planOff = PlanAnchorsRefusal(key, t);
    // The tendons as their tables give them, for the rule that they stand in the concrete.
    std::vector<BoxTendonRows> rows;
    for (const TendonRecord& t : tendons.Tendons)
        rows.push_back({t.Number, TendonDuctRadius(t.DuctArea), t.Vertical, t.Horizontal});
    // On skewed supports each tendon ends on the end face where it meets it.
    SetTendonsOnSupportLines(tendons, GirderSupportLines(Spans), AxisOffset);
    // Every tendon's two profiles are checked here, before any view draws one of them, and then
    // whether its duct stands in the girder's concrete.
    for (const TendonRecord& t : tendons.Tendons) {
        if (const std::optional<Refusal> refusal = TendonBendsRefusal(key, "第%d号钢束竖弯几何参数表", t.Number, t.Vertical))
            return Refuse(refusal->said);
        if (const std::optional<Refusal> refusal = TendonBendsRefusal(key, "第%d号钢束平弯几何参数表", t.Number, t.Horizontal))
            return Refuse(refusal->said);
    }
    if (const std::optional<BoxTendonRefusal> refusal = BoxTendonRoomRefusal(BoxTendonRoomFactsOf(
            key, ReadSpanStructureType(FirstSpan), Spans, FirstSpan, tendons.SpanStartX, tendons.SpanStartY, rows, AxisOffset)))
        return Refuse(refusal->said);
    if (planOff) return Refuse(planOff->said);

    std::vector<TendonSpan> spans;
    for (const BoxSectionRecord& r : Spans) spans.push_back({r.GirderStartStake, r.GirderEndStake, r.DistToBearing});
    tendons.Stations = TendonSectionStations(spans);
    return 1;
}
