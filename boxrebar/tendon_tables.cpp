// Reading a box girder's tendons: the girder's row, then per tendon its basic and physical data and
// its two bend tables; the stations of the sections from the girder's spans.
#include <cstdlib>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "platform/mfc/app.h"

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

int Refuse(const char* message) {
    AfxMessageBox(message, MB_OK);
    return 0;
}

// The rows of one of the tendon's bend tables as control points; false when the table cannot be read.
template <class Row, double Row::*Ordinate>
bool ReadBends(CDaoDatabase* db, const char* format, int number, std::vector<TendonControlPoint>& out) {
    CString table;
    table.Format(format, number);
    const RowRead read = ForEachRow<Row>(
        db, [&](const Row& row) { out.push_back({row.PointNumber, row.X, row.*Ordinate, row.R}); },
        RowQuery::All().InTable(table));
    return static_cast<bool>(read);
}

}  // namespace

int CBoxGirderRebarDrawer::ReadBoxTendonTables() {
    const CString key = BoxGirderKey(FirstSpan, LastSpan);
    TendonLayoutRow layout;
    bool found = false;
    const RowRead read = ForEachRow<TendonLayoutRow>(Database, [&](const TendonLayoutRow& row) {
        if (row.GirderKey != key) return true;
        layout = row;
        found = true;
        return false;
    });
    if (!read || !found) return Refuse(kNoTendonRow);
    TendonConcreteGrade = layout.ConcreteGrade;
    SpanStartX = layout.OriginX;
    SpanStartY = layout.OriginY;
    TendonCount = layout.TendonCount;
    TendonNumbers = layout.TendonNumbers;

    const int count = TendonCount > 0 ? TendonCount : 0;
    Tendons.clear();
    Tendons.resize(static_cast<std::size_t>(count));
    const std::vector<int> numbers = ParseTendonNumbers(TendonNumbers, count);
    for (int i = 0; i < count; ++i) {
        TendonRecord& t = Tendons[static_cast<std::size_t>(i)];
        t.Number = numbers[static_cast<std::size_t>(i)];
        TendonBasicRow basic;
        const RowRead b = ReadFirstRow(Database, basic, RowQuery::Where(TendonBasicRow::kTable, "钢束编号", t.Number));
        if (!b) return Refuse(kNoTendonData);
        t.WorkingLength = basic.WorkingLength;
        t.BundleCount = basic.BundleCount;
        TendonPhysicsRow physics;
        const RowRead p = ReadFirstRow(Database, physics,
                                       RowQuery::Where(TendonPhysicsRow::kTable, "物理类型编号", basic.PhysicalType));
        if (!p) return Refuse(kNoTendonData);
        t.NominalDiameter = physics.NominalDiameter;
        t.NominalArea = physics.NominalArea;
        t.NominalDensity = physics.NominalDensity;
        t.StrandsPerTendon = physics.StrandsPerTendon;
        t.DuctArea = physics.DuctArea;
        if (!ReadBends<TendonVerticalBendRow, &TendonVerticalBendRow::Y>(Database, "第%d号钢束竖弯几何参数表",
                                                                         t.Number, t.Vertical))
            return Refuse(kNoVerticalBends);
        if (!ReadBends<TendonHorizontalBendRow, &TendonHorizontalBendRow::Z>(Database, "第%d号钢束平弯几何参数表",
                                                                             t.Number, t.Horizontal))
            return Refuse(kNoHorizontalBends);
    }

    std::vector<TendonSpan> spans;
    for (const BoxSectionRecord& r : Spans) spans.push_back({r.GirderStartStake, r.GirderEndStake, r.DistToBearing});
    const std::vector<double> stations = TendonSectionStations(spans);
    TendonPositions.assign(static_cast<std::size_t>(count), TendonSpanPositions{});
    for (TendonSpanPositions& p : TendonPositions) {
        p.Stations = stations;
        p.Heights.assign(stations.size(), 0.0);
        p.Offsets.assign(stations.size(), 0.0);
        p.Valid.assign(stations.size(), 1);
    }
    return 1;
}
