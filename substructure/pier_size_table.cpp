// The dimension table. Its queries are built from the project's table and field names, so every
// name goes in quoted; the rows of the chosen piers are compared as the texts their fields read.
#include "substructure/pier_size_table.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "draw/view_title.h"
#include "platform/dao/quote.h"
#include "platform/ed/print.h"
#include "project/project_database.h"
#include "project/project_rows.h"
#include "project/read_report.h"
#include "project/refusals.h"
#include "substructure/bodies/column_body.h"
#include "substructure/body_heights.h"
#include "substructure/component_drawer.h"
#include "substructure/placement_rows.h"

namespace {

// Compares the chosen piers member by member and draws one table of the sizes that differ. The
// constructor runs ReadPierComponentTables, which reads the placement rows, turns away mixed
// kinds, picks a table for each member and has FindVaryingColumns fill Columns. DrawPierSizeTable
// then fetches those columns again through one joined query, formats the cells and draws them.
// Columns ties the steps together: SizeQuery, Titles, the body height lookup and
// LabelVaryingDimensions take it in the same order, cap to foundation, so that the L numbers
// agree. Reading has to come before drawing, and Valid holds its outcome.
const char* const kIncomplete = "您所选择的墩台数据不完整!";
const char* const kKey = "PierAbutmentNum";

struct TypeTable {
    const char* type;
    const char* table;
};

// A type name matches by exact text. A cap, connection or foundation type with no entry here
// counts as having no table and is passed over, while a body type with no entry makes the whole
// read fail.
const TypeTable kTypeTables[] = {
    {"1类墩帽", "①类帽梁信息表"},
    {"2类墩帽", "②类帽梁信息表"},
    {"3类墩帽", "③类帽梁信息表"},
    {"1类台帽", "桩柱式、肋板式桥台帽梁信息表"},
    {"2类台帽", "重力式U型桥台帽梁信息表"},
    {"圆形截面柱式墩身", "圆形截面柱式墩身信息表"},
    {"矩形截面柱式墩身", "矩形截面柱式墩身信息表"},
    {"尖端形截面实体式墩身", "尖端形截面实体式墩身信息表"},
    {"圆端形截面实体式墩身", "圆端形截面实体式墩身信息表"},
    {"矩形截面实体式墩身", "矩形截面实体式墩身信息表"},
    {"多边形截面薄壁墩身", "多边形截面薄壁墩身信息表"},
    {"肋板式台身", "肋板式台身信息表"},
    {"U型桥台台身", "U台台身信息表"},
    {"1类承台", "①类承台信息表"},
    {"2类承台", "②类承台信息表"},
    {"桩帽", "桩帽信息表"},
    {"系梁", "系梁信息表"},
    {"单排桩基础", "单排桩基础信息表"},
    {"多排桩基础", "多排桩基础信息表"},
    {"梅花形桩基础", "梅花形桩基础信息表"},
    {"台阶形扩大基础", "台阶状扩大基础信息表"},
    {"梯形扩大基础", "梯形扩大基础信息表"},
    {"沉井基础", "沉井基础信息表"},
    {"U台扩大基础(台阶形)", "重力式U台台阶状基础信息表"},
    {"U台扩大基础(趾板式)", "重力式U台趾板式基础信息表"},
};

CString Qualified(const CString& table, const CString& field) {
    return dao::quoteName(table) + "." + dao::quoteName(field);
}

// "(((T.PierAbutmentNum)=a)) OR (((T.PierAbutmentNum)=b)) ": one term per chosen pier.
CString PierTerms(const CString& table, const std::vector<int>& piers) {
    CString terms;
    for (size_t i = 0; i < piers.size(); ++i) {
        CString term;
        term.Format("(((%s)=%d)) ", static_cast<LPCTSTR>(Qualified(table, "PierAbutmentNum")), piers[i]);
        if (i + 1 < piers.size()) term += "OR ";
        terms += term;
    }
    // The trailing space is needed: the callers append ORDER BY directly to the result.
    return terms;
}

// An empty list counts as equal, and front() is then not reached because all_of makes no call. The
// comparison is exact, with no tolerance.
bool AllEqual(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
}

// The rows of a query as the texts their fields read; false when the project refused the query.
bool ReadTexts(CDaoDatabase* db, const CString& table, const CString& sql, std::vector<CString>* names,
               std::vector<std::vector<CString>>* rows) {
    TableCells cells;
    if (!ReadQueryCells(db, table, sql, &cells)) return false;
    for (size_t i = 0; names && i < cells.fields.size(); ++i) names->push_back(cells.fields[i].m_strName);
    for (const std::vector<COleVariant>& fields : cells.rows) {
        std::vector<CString> row;
        for (const COleVariant& field : fields) row.push_back(VariantToText(field));
        rows->push_back(row);
    }
    return true;
}

// Under the table, one line for each pier whose columns differ in height: the table's and the
// drawing's column height is the left column's (the body's H).
void DrawColumnHeightLines(const DrawingParameters& dp, const std::map<int, std::vector<double>>& heights,
                           AcGePoint3d topLeft, const CStringArray& cells, int columns, int tableRows) {
    const double h = TextStyleHeightOrDefault(dp.TableTextStyle);
    // Must follow DrawTable's own truncation, column by column, or the lines sit off centre. With
    // h = 3, the title L1(cm) of 6 characters gives 0.4 * 6 + 2 = 4.4, times 3 is 13.2, cut to 13.
    double width = 0;
    // The table's width as DrawTable sizes it, from its titles.
    for (int j = 0; j < columns; ++j) width += static_cast<int>((0.4 * cells[j].GetLength() + 2) * h);
    double y = topLeft.y - tableRows * static_cast<int>(1.8 * h);
    for (const auto& [pier, columns] : heights) {
        CString line;
        line.Format("%d号墩各柱高不同（帽梁横坡）：", pier);
        const int n = static_cast<int>(columns.size());
        for (int i = 0; i < n; ++i)
            line += (i ? "，" : "") + ColumnName(i, n) + FormatNumber("%.1lf", columns[i]);
        line += "；立面及本表所注柱高均为左柱之高。";
        y -= 2 * h;
        AddText(AcGePoint3d(topLeft.x + width / 2, y, 0), line, dp.TableTextStyle, "PA_SizeTable", -1, -1, -1, -1);
    }
}

// Rows read in their pier's order, a pier's later rows left out and said: the views draw its first.
void KeepFirstRowOfEachPier(const CString& table, const std::vector<CString>& names,
                            std::vector<std::vector<CString>>& rows) {
    std::size_t key = names.size();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].CompareNoCase(kKey) == 0) key = i;
    if (key == names.size()) return;
    std::vector<std::vector<CString>> kept;
    // Equal keys must stand next to each other, which the ORDER BY of the query gives. For keys 3,
    // 3, 4 the first pass has i = 0 and j = 2, keeps row 0 and reports two rows; the next starts
    // at 2 and keeps the row of pier 4 without a message.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i + 1;
        while (j < rows.size() && rows[j][key] == rows[i][key]) ++j;
        CString said;
        if (j - i > 1)
            said.Format("%s中%d号墩台有%zu行数据，只用第一行。", static_cast<LPCTSTR>(table), std::atoi(rows[i][key]), j - i);
        if (!said.IsEmpty() && FirstTelling(said)) acutPrintf("\n%s", static_cast<LPCTSTR>(said));
        kept.push_back(rows[i]);
        i = j;
    }
    rows = std::move(kept);
}

}  // namespace

std::optional<Refusal> MixedKindsRefusal(const std::vector<SubstructureRow>& piers, const SubstructureRow& first) {
    struct Kind {
        const char* field;
        CString SubstructureRow::*type;
    };
    // The order decides which field the refusal names when several differ: a pier with another cap
    // and another foundation is refused for BentCapType.
    const Kind kinds[] = {{"BentCapType", &SubstructureRow::BentCapType},
                          {"BodyType", &SubstructureRow::BodyType},
                          {"ConnectType", &SubstructureRow::ConnectType},
                          {"FoundationType", &SubstructureRow::FoundationType}};
    auto sameKind = [&](const SubstructureRow& a, const SubstructureRow& b) {
        for (const Kind& k : kinds)
            if (a.*k.type != b.*k.type) return false;
        return true;
    };
    const auto other = std::find_if(piers.begin(), piers.end(), [&](const SubstructureRow& r) { return !sameKind(r, first); });
    if (other == piers.end()) return std::nullopt;
    // The loop needs no end check: other differs from first in at least one of the four, so it
    // stops inside the array.
    const Kind* differs = kinds;
    while (first.*differs->type == (*other).*differs->type) ++differs;
    // The piers in groups of one kind, each group a drawing of its own.
    std::vector<std::vector<int>> groups;
    std::vector<const SubstructureRow*> groupKinds;
    for (const SubstructureRow& r : piers) {
        // Groups come in order of first appearance. Piers 3, 4, 5 of kinds A, B, A give the groups
        // (3, 5) and (4).
        std::size_t g = 0;
        while (g < groupKinds.size() && !sameKind(*groupKinds[g], r)) ++g;
        if (g == groups.size()) groups.emplace_back(), groupKinds.push_back(&r);
        groups[g].push_back(r.PierAbutNum);
    }
    const char* title = first.BentCapType.Find("台帽") >= 0 ? "桥台一般构造图" : "桥墩一般构造图";
    CString drawings;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        CString numbers;
        for (std::size_t i = 0; i < groups[g].size(); ++i) {
            CString n;
            n.Format(i ? ",%d" : "%d", groups[g][i]);
            numbers += n;
        }
        drawings += CString(g == 0 ? "" : g + 1 == groups.size() ? "与" : "、") + title + "(" + numbers + "号)";
    }
    CString member, why;
    member.Format("%d号墩台", other->PierAbutNum);
    why.Format("与同图%d号墩台的%s不同，两者不能列入同一张图及其尺寸参数表", first.PierAbutNum,
               static_cast<LPCTSTR>(first.*differs->type));
    return Refusal(BadValueText(member, SubstructureRow::kTable, differs->field, (*other).*differs->type, why,
                                "请将构件类型不同的墩台分图绘制：改图名（初始化 > 绘图目标）为" + drawings),
                   differs->field);
}

const char* DimensionTableOfType(const CString& type) {
    for (const TypeTable& t : kTypeTables)
        if (type == t.type) return t.table;
    return "";
}

// FirstPier is declared ahead of Piers in the class, so it is read from piers before the move
// empties that vector. Reordering the members would break this.
PierSizeTable::PierSizeTable(CDaoDatabase* db, std::vector<int> piers)
    : Database(db), FirstPier(piers.empty() ? 0 : piers.front()), Piers(std::move(piers)) {
    Valid = !Piers.empty() && ReadPierComponentTables();
}

// Returns 1 when a table can be drawn and 0 otherwise. The types of the first pier stand for all
// the chosen ones, which holds because MixedKindsRefusal is passed before any dimension table is
// read.
int PierSizeTable::ReadPierComponentTables() {
    SubstructureRow first;
    if (!ReadSubstructureRow(Database, FirstPier, &first)) return 0;
    TypeNames[kCap] = first.BentCapType;
    TypeNames[kBody] = first.BodyType;
    TypeNames[kConnection] = first.ConnectType;
    TypeNames[kFoundation] = first.FoundationType;

    // The chosen piers' crossfalls and skews, in PierAbutNum order.
    const std::set<int> chosen(Piers.begin(), Piers.end());
    // A repeated call must start clean, as the row callback and TakeColumnHeights add to these.
    Gradients.clear();
    GradientPiers.clear();
    ColumnHeights.clear();
    Angles.clear();
    refusal.reset();
    std::vector<SubstructureRow> kinds;  // each chosen pier's first row
    const RowRead read = ForEachRow<SubstructureRow>(
        Database,
        [&](const SubstructureRow& row) {
            if (!chosen.count(row.PierAbutNum)) return;
            // A second row of a support is said by its reader and left out, as the views leave it.
            if (!GradientPiers.empty() && GradientPiers.back() == row.PierAbutNum) return;
            kinds.push_back(row);
            // Gradients, GradientPiers and Angles grow together, so one index means one pier in
            // all three. DrawPierSizeTable and TakeColumnHeights depend on it.
            Gradients.push_back(AsReadThroughText(row.PierAbutGradient));
            GradientPiers.push_back(row.PierAbutNum);
            Angles.push_back(AsReadThroughText(row.PierAbutAngle));
        },
        RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum"));
    if (!read) {
        ShowDataError("没有下构布置信息表！");
        return 0;
    }
    if (Gradients.empty()) {
        ShowDataError("没有输入下构布置数据！");
        return 0;
    }
    refusal = MixedKindsRefusal(kinds, first);
    if (refusal) return 0;

    // Two marks are kept apart: 无 means nothing to read, which FindVaryingColumns accepts, and an
    // empty name means an unknown body, which it turns down. Columns is cleared because that
    // method appends to it.
    for (int c = kCap; c <= kFoundation; ++c) {
        const char* table = DimensionTableOfType(TypeNames[c]);
        // A body of no known kind keeps no table, and its search is refused below.
        if (*table)
            TableNames[c] = table;
        else
            TableNames[c] = (c == kBody && TypeNames[c] != "无") ? "" : "无";
        Columns[c].clear();
    }
    int total = 0;
    for (int c = kCap; c <= kFoundation; ++c) {
        if (TypeNames[c] == "无") continue;
        if (!FindVaryingColumns(static_cast<Component>(c))) return 0;
        total += static_cast<int>(Columns[c].size());
    }
    // Two piers make a table even when they differ in their numbers only.
    return total >= 1 || Gradients.size() >= 2 ? 1 : 0;
}

int PierSizeTable::FindVaryingColumns(Component component) {
    const CString& table = TableNames[component];
    if (table == "无") return 1;
    if (table.IsEmpty()) return 0;
    CString sql = "SELECT * FROM " + dao::quoteName(table) + " WHERE " + PierTerms(table, Piers) + "ORDER BY " +
                  Qualified(table, "PierAbutmentNum") + ";";
    std::vector<CString> names;
    std::vector<std::vector<CString>> rows;
    if (!ReadTexts(Database, table, sql, &names, &rows)) return 0;
    // Must come before the comparison, or a pier's second row would make columns look varying
    // though the piers agree.
    KeepFirstRowOfEachPier(table, names, rows);
    if (component == kBody) {
        // The worked-out heights go into the rows first: TakeColumnHeights starts from the H it
        // finds there, and the comparison below then judges the same figures.
        TakeWorkedOutHeights(names, rows);
        TakeColumnHeights(table, names, rows);
    }
    for (size_t field = 0; field < names.size(); ++field) {
        // The key differs between any two piers and is no size: the table shows it once, first.
        if (names[field].CompareNoCase(kKey) == 0) continue;
        // Comparing neighbours is enough, since values that all equal their predecessor are all
        // equal. Texts 120, 120, 150 differ at r = 2, and the break adds the field once. A single
        // row yields no column.
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r][field] != rows[r - 1][field]) {
                Columns[component].push_back(names[field]);
                break;
            }
    }
    return 1;
}

void PierSizeTable::TakeWorkedOutHeights(const std::vector<CString>& names, std::vector<std::vector<CString>>& rows) {
    WorkedOutHeights.clear();
    // A rib's H is its height at the abutment's centre, which nothing writes back.
    if (TypeNames[kBody] == "肋板式台身") return;
    int key = -1, height = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].CompareNoCase(kKey) == 0) key = static_cast<int>(i);
        if (names[i].CompareNoCase("H") == 0) height = static_cast<int>(i);
    }
    if (key < 0 || height < 0) return;
    for (std::vector<CString>& row : rows) {
        const int pier = std::atoi(row[key]);
        const std::optional<BodyHeights> heights = ComputeBodyHeights(Database, pier);
        // A pier whose heights cannot be worked out, or come out for another body type, keeps the
        // H text of its row and gets no entry in the map.
        if (!heights || heights->bodyType != TypeNames[kBody] || heights->members.empty()) continue;
        WorkedOutHeights[pier] = heights->members.front();
        // The text has three decimals, so 512.3001 and 512.3004 both read 512.300 and do not count
        // as different.
        row[height].Format("%.3f", heights->members.front());
    }
}

bool PierSizeTable::TakeColumnHeights(const CString& table, const std::vector<CString>& names,
                                      const std::vector<std::vector<CString>>& rows) {
    if (table != "圆形截面柱式墩身信息表" && table != "矩形截面柱式墩身信息表") return false;
    auto field = [&](const char* name) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].CompareNoCase(name) == 0) return static_cast<int>(i);
        return -1;
    };
    const int key = field(kKey), count = field("n"), height = field("H"), spacing = field("S");
    if (key < 0 || count < 0 || height < 0 || spacing < 0) return false;
    for (const std::vector<CString>& row : rows) {
        const int pier = std::atoi(row[key]);
        double g = 0;
        for (size_t i = 0; i < GradientPiers.size(); ++i)
            if (GradientPiers[i] == pier) g = Gradients[i];
        const int n = std::atoi(row[count]);
        const double S = std::atof(row[spacing]);
        // With fewer than two columns, no crossfall or no spacing the heights cannot differ, so no
        // entry is made and no line is drawn for the pier.
        if (n < 2 || g == 0 || S == 0) continue;
        ColumnHeights[pier] = ColumnHeightsAlong(std::atof(row[height]), n, S, g);
    }
    return !ColumnHeights.empty();
}

bool PierSizeTable::GradientsDiffer() const { return !AllEqual(Gradients); }
bool PierSizeTable::AnglesDiffer() const { return !AllEqual(Angles); }

CString PierSizeTable::SizeQuery() const {
    std::vector<int> tables;
    for (int c = kCap; c <= kFoundation; ++c)
        if (TableNames[c] != "无") tables.push_back(c);
    if (tables.empty()) return "";
    // The pier filter and the order name the first table that exists, whichever member it is; its
    // key is the table's first column.
    const CString& key = TableNames[tables[0]];
    CString select = Qualified(key, kKey);
    for (int c = kCap; c <= kFoundation; ++c)
        for (const CString& field : Columns[c]) select += ", " + Qualified(TableNames[c], field);
    // Access SQL wants joins of more than two tables nested in parentheses. Three tables A, B, C
    // open one and give (A INNER JOIN B ON ...) INNER JOIN C ON ...; two tables open none.
    CString from;
    for (size_t i = 2; i < tables.size(); ++i) from += "(";
    from += dao::quoteName(TableNames[tables[0]]);
    for (size_t i = 1; i < tables.size(); ++i) {
        const CString& table = TableNames[tables[i]];
        // Each table joins the one before it on the pier number. An inner join drops a pier that
        // lacks a row in one of the tables, and DrawPierSizeTable then refuses the short result.
        from += " INNER JOIN " + dao::quoteName(table) + " ON " + Qualified(TableNames[tables[i - 1]], "PierAbutmentNum") +
                " = " + Qualified(table, "PierAbutmentNum");
        if (i + 1 < tables.size()) from += ")";
    }
    return "SELECT " + select + " FROM " + from + " WHERE " + PierTerms(key, Piers) + "ORDER BY " +
           Qualified(key, "PierAbutmentNum") + ";";
}

CStringArray* PierSizeTable::Titles(CStringArray* out) const {
    int n = 1;  // the key
    for (const auto& list : Columns) n += static_cast<int>(list.size());
    const bool gradients = GradientsDiffer(), angles = AnglesDiffer();
    n += (gradients ? 1 : 0) + (angles ? 1 : 0);
    out->RemoveAll();
    out->Add("墩台编号");
    // Every place after the key first gets an L title, and the last ones are overwritten below.
    // With 3 varying sizes and both extras n is 6: L1 to L3 at 1 to 3, the crossfall at 4, the
    // skew at 5.
    for (int k = 1; k < n; ++k) {
        CString title;
        title.Format("L%d(cm)", k);
        out->Add(title);
    }
    // Taken as they stand, both percent signs included.
    if (angles) out->SetAt(n - 1, "α(°)");
    if (gradients) out->SetAt(angles ? n - 2 : n - 1, "i(%%)");
    return out;
}

void PierSizeTable::DrawPierSizeTable(const DrawingParameters& dp) {
    const CString sql = SizeQuery();
    std::vector<std::vector<CString>> rows;
    const bool read = !sql.IsEmpty() && ReadTexts(Database, "尺寸参数表", sql, nullptr, &rows);
    // A pier's second row in a joined table, said as its table was read, gives no row of its own.
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](const std::vector<CString>& a, const std::vector<CString>& b) { return a[0] == b[0]; }),
               rows.end());
    // More rows than Gradients would make Gradients[r] below run past its end.
    if (!read || rows.empty() || rows.size() > Gradients.size()) {
        ShowDataError(kIncomplete);
        return;
    }
    CStringArray cells;
    Titles(&cells);
    const int n = static_cast<int>(cells.GetSize());
    const int tableRows = static_cast<int>(Piers.size()) + 1;
    const bool gradients = GradientsDiffer(), angles = AnglesDiffer();
    // The body's height, where it varies, as worked out: the column (after the key and the cap's)
    // of the body's H.
    int bodyHeight = -1;
    // With two varying cap columns and H second among the body's, k = 1 gives 1 + 2 + 1 = 4. It
    // stays -1 when H does not vary, which no j matches.
    for (size_t k = 0; k < Columns[kBody].size(); ++k)
        if (Columns[kBody][k].CompareNoCase("H") == 0) bodyHeight = static_cast<int>(1 + Columns[kCap].size() + k);
    for (size_t r = 0; r < rows.size(); ++r) {
        CString cell;
        const auto worked = WorkedOutHeights.find(std::atoi(rows[r][0]));
        for (size_t j = 0; j < rows[r].size(); ++j) {
            if (j == 0)
                cell.Format("%d", std::atoi(rows[r][j]));
            else if (static_cast<int>(j) == bodyHeight && worked != WorkedOutHeights.end())
                cell.Format("%.1lf", worked->second);
            else
                cell.Format("%.1lf", std::atof(rows[r][j]));
            cells.Add(cell);
        }
        // Taken by position, which fits because both the rows and Gradients run in pier order. A
        // gap would shift them, and the count check after the loop catches it. The crossfall goes
        // before the skew, as in Titles.
        if (gradients) {
            cell.Format("%.3lf", Gradients[r]);
            cells.Add(cell);
        }
        if (angles) {
            cell.Format("%.1lf", Angles[r]);
            cells.Add(cell);
        }
    }
    // Piers.size() sets the expected rows, so a chosen pier missing from a joined table, or one
    // listed twice, leaves too few cells and nothing is drawn.
    if (cells.GetSize() != tableRows * n) {
        ShowDataError(kIncomplete);
        return;
    }
    AcGePoint3d corner, far;
    GetPointOrOrigin(&corner, "\n请定位墩台尺寸参数表矩形区域左上角点:", true);
    TableTextPosition(tableRows, n, 4, TextStyleHeightOrDefault(dp.NoteTextStyle), corner, &far);
    // The earlier table goes once the new one is certain. DrawColumnHeightLines writes into the
    // same group, so its old lines go too.
    EraseNamedGroup("PA_SizeTable");
    const AcGePoint3d topLeft(std::min(corner.x, far.x), std::max(corner.y, far.y), 0);
    DrawTable(dp, topLeft, tableRows, n, &cells, "尺寸参数表", "PA_SizeTable");
    DrawColumnHeightLines(dp, ColumnHeights, topLeft, cells, n, tableRows);
    LabelVaryingDimensions();
}

void PierSizeTable::LabelVaryingDimensions() const {
    // Column k of the table (k from 1, after the key) is the k-th varying size, cap first.
    int k = 0;
    for (int c = kCap; c <= kFoundation; ++c)
        for (const CString& field : Columns[c]) {
            // The counter runs across the components: with two cap columns the first body column
            // is L3. Crossfall and skew come after these in the table, so they do not shift the
            // numbers.
            CString label;
            label.Format("L%d", ++k);
            SetSizeDimensionsText(SizeOfColumn(static_cast<Component>(c), field), label);
        }
}

CString SizeOfColumn(PierSizeTable::Component component, const CString& field) {
    // Indexed by Component, so the texts must keep the order of the enum.
    static const char* const kComponents[] = {"cap", "body", "connection", "foundation"};
    CString upper = field;
    upper.MakeUpper();
    return CString(kComponents[component]) + "." + upper;
}
