#include "tendons/cap_tendon_tables.h"

#include <cmath>

#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "drafting/notes_block.h"

namespace {

constexpr double kDegrees = 57.29577951307855;
constexpr double kRadians = 0.017453292519944444;
constexpr double kWobble = 0.003;  // duct wobble per metre, fixed

void AddRow(CStringArray& cells, std::initializer_list<CString> row) {
    for (const CString& cell : row) cells.Add(cell);
}

}  // namespace

TendonCurveElements ComputeCurveElements(const CapBeamTendonType& type) {
    TendonCurveElements out;
    const int n = type.Points();
    for (int k = 0; k < n; ++k) {
        TendonCurveElement e{type.number, k + 1, type.X[k], type.Y[k], type.R[k], 0, 0, 0};
        if (k > 0 && k + 1 < n) {
            const double k1 = (type.Y[k] - type.Y[k - 1]) / (type.X[k] - type.X[k - 1]);
            const double k2 = (type.Y[k + 1] - type.Y[k]) / (type.X[k + 1] - type.X[k]);
            const double turn = std::atan(k2) - std::atan(k1);
            // The fillet's own tangent, as the elevation draws it.
            e.tangent = std::fabs(std::tan(turn / 2)) * type.R[k];
            e.external = std::sqrt(e.tangent * e.tangent + type.R[k] * type.R[k]) - type.R[k];
            e.turn = turn * kDegrees;
            out.theta += std::fabs(e.turn) * kRadians;
        }
        out.points.push_back(e);
    }
    return out;
}

double ComputeOneEndElongation(const CapBeamTendonType& type, double theta, const CapTendonMaterial& material) {
    const double x = (type.detailLength * 0.5 - material.workingLength) * 0.01;
    const double u = kWobble * x + material.friction * theta;
    // P / A is the control stress whatever the strands; taken as such it also holds for a type
    // without strands, where P / A would be 0 / 0.
    const double mean = u == 0 ? 1 : (1 - std::exp(-u)) / u;
    return mean * (x * material.stress / material.modulus) * 1000;
}

double TendonControlForce(const CapBeamTendonType& type, const CapTendonMaterial& material) {
    return type.strands * material.stress * material.area * 0.001;
}

void CurveElementCells(const std::vector<TendonCurveElements>& elements, const char* xHeader, const char* yHeader,
                       CStringArray& cells) {
    AddRow(cells, {"钢束编号", "导线点编号", xHeader, yHeader, "半径(m)", "外距(m)", "切线长(m)", "转角(°)"});
    for (const TendonCurveElements& type : elements)
        for (const TendonCurveElement& e : type.points)
            AddRow(cells, {FormatNumber("N%d", e.type), FormatNumber("P%d", e.point), FormatNumber("%.3f", e.X * 0.01),
                           FormatNumber("%.3f", e.Y * 0.01), FormatNumber("%.3f", e.R * 0.01), FormatNumber("%.3f", e.external * 0.01),
                           FormatNumber("%.3f", e.tangent * 0.01), FormatNumber("%.5f", e.turn)});
}

void QuantityCells(const std::vector<CapBeamTendonType>& types, double strandWeight, CStringArray& cells) {
    AddRow(cells, {"编号", "长度(cm)", "束数", "每束股数", "共长(m)", "共重(Kg)"});
    for (const CapBeamTendonType& t : types) {
        const double total = static_cast<double>(t.tendons) * t.strands * t.detailLength * 0.01;
        AddRow(cells, {FormatNumber("N%d", t.number), FormatNumber("%.1f", t.detailLength), FormatNumber("%d", t.tendons),
                       FormatNumber("%d", t.strands), FormatNumber("%.1f", total), FormatNumber("%.1f", total * strandWeight)});
    }
}

void ForceCells(const std::vector<CapBeamTendonType>& types, const std::vector<TendonCurveElements>& elements,
                const CapTendonMaterial& material, CStringArray& cells) {
    AddRow(cells, {"钢束编号", "控制张拉力(KN)", "一端引伸量(mm)"});
    for (std::size_t i = 0; i < types.size(); ++i)
        AddRow(cells, {FormatNumber("N%d", types[i].number), FormatNumber("%.1f", TendonControlForce(types[i], material)),
                       FormatNumber("%.1f", ComputeOneEndElongation(types[i], elements[i].theta, material))});
}

std::string CapTendonNotesText(double workingLength) {
    // The project holds no concrete grade, stressing strength or sequence for a cap beam: the notes
    // say who states them, and the construction code's floor for the strength.
    return "附注:\n1.图中尺寸均以cm为单位。"
           "\n2.预应力盖梁现场浇筑，混凝土强度等级由设计者注明。预应力钢束采用标准强度为1860MPa的高强度低松弛"
           "预应力钢绞线，两端张拉。锚具采用OVM15型锚具。"
           "\n3.预应力钢束两端各留有" +
           std::string(static_cast<LPCTSTR>(FormatNumber("%g", workingLength * 0.01))) +
           "米长的工作长度。"
           "\n4.混凝土强度达到设计规定值后方可张拉预应力钢束，设计未规定时不低于设计强度的80%；张拉顺序由设计者注明。"
           "\n5.表中预应力钢束引伸量系按两端张拉计算的一端引伸量。";
}

bool DrawCapTendonTables(const DrawingParameters& style, const std::vector<CapBeamTendonType>& types,
                         const CapTendonMaterial& material, const char* xHeader, const char* yHeader) {
    std::vector<TendonCurveElements> elements;
    for (const CapBeamTendonType& t : types) elements.push_back(ComputeCurveElements(t));
    struct Table {
        const char* group;
        const char* title;
        const char* prompt;
        int columns;
        CStringArray cells;
    };
    Table tables[3] = {{"Table_0", "预应力钢束曲线要素表", "\n请定位钢束曲线要素表矩形区域左上角点:", 8, {}},
                       {"Table_1", "预应力钢束数量表", "\n请定位材料数量表矩形区域左上角点:", 6, {}},
                       {"Table_2", "钢束控制张拉力及引伸量", "\n请定位控制张拉力及引伸量表矩形区域左上角点:", 3, {}}};
    CurveElementCells(elements, xHeader, yHeader, tables[0].cells);
    QuantityCells(types, material.weight, tables[1].cells);
    ForceCells(types, elements, material, tables[2].cells);
    for (Table& t : tables) {
        EraseNamedGroup(t.group);
        AcGePoint3d corner(0, 0, 0);
        if (!GetPointOrOrigin(&corner, t.prompt, true)) return false;
        const int rows = static_cast<int>(t.cells.GetSize()) / t.columns;
        DrawTable(style, corner, rows, t.columns, &t.cells, t.title, t.group);
    }
    DrawNotesBlock(style, CapTendonNotesText(material.workingLength).c_str(), kNotesGroup);
    return true;
}
