// The stand-in of the site library: the ground line and the design profile as "stake,values" lines,
// the other site rows as "field=value" lines.
#include "platform/companion/site_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/companion/row_edit.h"
#include "platform/dao/quote.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ge/measure.h"

namespace companion {
namespace {

// Two stakes closer than this are one row (a millimetre is the resolution of a stake text).
constexpr double kSameStake = 1e-4;

// A table of rows keyed by stake: the stake column and one or two value columns.
struct StakeTable {
    const char* table;
    std::array<const char*, 3> columns;  // the stake first; a null ends them
    // How many numbers a typed line must hold as well as how many columns are read and written.
    // With 2, the third value of a StakeRow stays 0 on both the table side and the typed side, so
    // whole rows can still be compared.
    int count;                           // of the columns used
    const char* prompt;
    const char* form;                    // "桩号,高程"
    const char* example;
    const char* missing;                 // said when the table cannot be read
};
const StakeTable kGround = {"地形资料表", {"Stake", "Elevation", nullptr}, 2,
                            "\n地面线数据 桩号,高程(m) <回车结束>:", "桩号,高程", "12370,99.8",
                            "\n数据库中不存在地形资料表！"};
const StakeTable kProfile = {"竖曲线资料表", {"TurnPointStake", "TurnPointElev", "TurnPointRadii"}, 3,
                             "\n竖曲线数据 桩号,高程,半径(m) <回车结束>:", "桩号,高程,半径", "12450,106.5,8000",
                             "\n数据库中不存在竖曲线资料表！"};

using StakeRow = std::array<double, 3>;

// Only the ground line needs an override, since it is pure virtual in the base; the other
// operations run the base class bodies further down, which take their edits from the input too.
class InputSiteLibrary : public SiteLibraryApi {
public:
    int EditGroundLine(CDaoDatabase* project, double) override { return EditGroundLineFromInput(project); }
};

SiteLibraryApi* g_library = nullptr;

// A number field's value; *ok false for a null or a text.
double NumberOf(const COleVariant& value, bool* ok) {
    *ok = true;
    // Only these four variant types count as numbers. The 0 returned for any other type is no
    // value, so *ok must be looked at first.
    switch (value.vt) {
    case VT_R8: return value.dblVal;
    case VT_R4: return value.fltVal;
    case VT_I2: return value.iVal;
    case VT_I4: return static_cast<double>(value.lVal);
    default: *ok = false; return 0;
    }
}

// `count` numbers separated by commas with nothing else on the line.
bool ParseNumbers(const char* line, int count, double* out) {
    // With count 2, "12370,99.8" reads 12370, steps over the comma and must then end after 99.8;
    // "12370" fails for want of a comma and "12370,99.8,1" on the second one. On failure out may
    // be partly filled, so callers use it only after true.
    const char* at = line;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtod(at, &end);
        // end == at means strtod found no number at all. It also reads words such as "inf" and
        // "nan", so the value has to pass IsMeasure as well.
        if (end == at || !IsMeasure(out[i])) return false;
        while (*end == ' ') ++end;
        if (i + 1 < count) {
            if (*end != ',') return false;
            at = end + 1;
        } else if (*end != '\0') {
            return false;
        }
    }
    return true;
}

// The rows of the table in table order; false (told) when the table cannot be read.
bool ReadStakeRows(CDaoDatabase* project, const StakeTable& t, std::vector<StakeRow>* rows) {
    try {
        CDaoRecordset rs(project);
        rs.Open(dbOpenDynaset, "Select * From " + dao::quoteName(t.table));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            StakeRow row{};
            for (int i = 0; i < t.count; ++i) {
                bool ok = false;
                row[i] = NumberOf(rs.GetFieldValue(t.columns[i]), &ok);
                // One unreadable cell stops the whole edit. Every row read here is written back
                // later, so a blank taken as 0 would end up in the table as a real 0.
                if (!ok) {
                    rs.Close();
                    acutPrintf("\n%s中有空白或非数字的数据，未编辑。", t.table);
                    return false;
                }
            }
            rows->push_back(row);
        }
        rs.Close();
        return true;
    } catch (CDaoException* e) {
        // MFC exceptions caught by pointer are released with Delete(), not with the delete
        // operator.
        e->Delete();
        acutPrintf("%s", t.missing);
        return false;
    }
}

// Writes the rows over the table's rows in order and adds the rest, so the table is never emptied
// on the way.
bool WriteStakeRows(CDaoDatabase* project, const StakeTable& t, const std::vector<StakeRow>& rows) {
    try {
        CDaoRecordset rs(project);
        rs.Open(dbOpenDynaset, "Select * From " + dao::quoteName(t.table));
        size_t i = 0;
        // Update() completes whichever of Edit() or AddNew() came before, so one of them must be
        // called on the recordset ahead of put.
        auto put = [&](const StakeRow& row) {
            for (int c = 0; c < t.count; ++c) rs.SetFieldValue(t.columns[c], COleVariant(row[c]));
            rs.Update();
        };
        // Rows are matched to records by position, not by stake. With 100 and 300 in the table and
        // 200 added, the second record is overwritten with 200 and the next loop appends 300. Rows
        // are never dropped from the list, so it is not shorter than the table that was read.
        for (; !rs.IsEOF() && i < rows.size(); rs.MoveNext(), ++i) {
            rs.Edit();
            put(rows[i]);
        }
        for (; i < rows.size(); ++i) {
            rs.AddNew();
            put(rows[i]);
        }
        rs.Close();
        return true;
    } catch (CDaoException* e) {
        e->Delete();
        acutPrintf("\n%s写入失败。", t.table);
        return false;
    }
}

// All edits are made on a copy in memory and written in one go after Enter. That is why a cancel
// can simply return: the table has not been touched by then.
int EditStakeRowsFromInput(CDaoDatabase* project, const StakeTable& t) {
    if (!project) return 0;
    std::vector<StakeRow> rows;
    if (!ReadStakeRows(project, t, &rows)) return 0;
    bool changed = false;
    for (;;) {
        char line[kMaxInputText] = {};
        // The 1 lets the typed text hold spaces, so "12370, 99.8" arrives as one line. Any status
        // but RTNORM, a cancel included, drops all the edits.
        if (acedGetString(1, t.prompt, line) != RTNORM) return 0;
        if (line[0] == '\0') break;
        StakeRow edit{};
        if (!ParseNumbers(line, t.count, edit.data())) {
            acutPrintf("\n请按\"%s\"输入，例如 %s。", t.form, t.example);
            continue;
        }
        // The search also covers rows added by earlier lines, so a stake typed twice gives one row
        // with the last values. 12370.00005 lands on the row 12370, while 12370.001 becomes a row
        // of its own.
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const StakeRow& r) { return std::fabs(r[0] - edit[0]) < kSameStake; });
        if (same == rows.end()) {
            rows.push_back(edit);
            changed = true;
        } else if (*same != edit) {
            // Starts at 1 so that the stored stake stays as it is when the typed one differs
            // within the tolerance.
            for (int c = 1; c < t.count; ++c) (*same)[c] = edit[c];
            changed = true;
        }
    }
    // Returns before the sort, so a table whose rows are out of order is not rewritten merely for
    // its order.
    if (!changed) return 0;
    std::stable_sort(rows.begin(), rows.end(), [](const StakeRow& a, const StakeRow& b) { return a[0] < b[0]; });
    return WriteStakeRows(project, t, rows) ? 1 : 0;
}

// "字段=值" edits of the first row of a table.
int EditFirstRow(CDaoDatabase* project, const char* table, const char* prompt, const char* example) {
    RowToEdit row;
    row.table = table;
    row.prompt = prompt;
    row.example = example;
    row.missing.Format("%s中没有数据，未编辑。", table);
    return EditRowFromInput(project, row);
}

// "a,b" in metres; Enter gives 0,0, a cancel leaves them.
void AskSymbolMoves(double* a, double* b) {
    for (;;) {
        char line[kMaxInputText] = {};
        if (acedGetString(1, "\n水位符号沿立面平移 SW,LW(m) <0,0>:", line) != RTNORM || line[0] == '\0') return;
        // A line such as "2.5,x" fills the first number before it fails, so the numbers are read
        // into a local pair and handed over only when both are good.
        double moves[2] = {0, 0};
        if (ParseNumbers(line, 2, moves)) {
            *a = moves[0];
            *b = moves[1];
            return;
        }
        acutPrintf("\n请按\"SW平移,LW平移\"输入，例如 2.5,0。");
    }
}

}  // namespace

void SiteLibraryApi::EditDesignLine(CDaoDatabase* project, double) { EditDesignLineFromInput(project); }
void SiteLibraryApi::EditDrill(CDaoDatabase* project, const char* drillGroup) {
    EditDrillFromInput(project, drillGroup);
}
void SiteLibraryApi::EditWater(CDaoDatabase* project, double& a, double& b) { EditWaterFromInput(project, &a, &b); }
void SiteLibraryApi::EditNavigat(CDaoDatabase* project) {
    EditFirstRow(project, "水文资料表", "\n通航净空数据 字段=值 <回车结束>:", "HW=97.8");
}
void SiteLibraryApi::EditCentLine(CDaoDatabase* project) {
    if (!project) return;
    int number = 1;
    // A bare Enter comes back as RTNONE with no number read, which is why the default is set by
    // hand.
    const int status = acedGetInt("\n编辑平曲线资料表第几行 <1>:", &number);
    if (status == RTNONE) number = 1;
    else if (status != RTNORM) return;
    RowToEdit row;
    row.table = "平曲线资料表";
    row.index = number - 1;
    row.prompt = "\n平曲线数据 字段=值 <回车结束>:";
    row.example = "CurveLength=420";
    row.missing.Format("平曲线资料表中没有第%d行，未编辑。", number);
    // Number 0 would become index -1, which RowToEdit takes as the last row, so numbers below 1
    // are refused here with the same message as a missing row.
    if (number >= 1) EditRowFromInput(project, row);
    else acutPrintf("\n%s", static_cast<LPCTSTR>(row.missing));
}
void SiteLibraryApi::EditEdge(CDaoDatabase* project) {
    EditFirstRow(project, "一般信息表", "\n桥面边线数据 字段=值 <回车结束>:", "LeftBridgeWidth=6");
}

SiteLibraryApi& SiteLibrary() {
    static InputSiteLibrary standIn;
    return g_library ? *g_library : standIn;
}

void SetSiteLibrary(SiteLibraryApi* library) { g_library = library; }

int EditGroundLineFromInput(CDaoDatabase* project) { return EditStakeRowsFromInput(project, kGround); }
int EditDesignLineFromInput(CDaoDatabase* project) { return EditStakeRowsFromInput(project, kProfile); }

int EditDrillFromInput(CDaoDatabase* project, const char* drillGroup) {
    if (!project || !drillGroup) return 0;
    const char* first = std::strchr(drillGroup, '_');
    const char* last = std::strrchr(drillGroup, '_');
    // Two different underscores are needed. "Drill_ZK1_V" gives ZK1 and "Drill_A_1_V" gives A_1,
    // but "Drill_ZK1" has just one and is refused.
    if (!first || first == last) {
        acutPrintf("\n%s不是钻孔，未编辑。", drillGroup);
        return 0;
    }
    const CString number(std::string(first + 1, last).c_str());
    RowToEdit row;
    row.table = "钻孔资料表";
    row.where.Format("WHERE ((([钻孔资料表].DrillNumber)=%s))", static_cast<LPCTSTR>(dao::quote(number)));
    row.index = -1;
    // The row is found by this field, so changing it would cut the row off from the group name
    // that leads to it.
    row.keyField = "DrillNumber";
    row.keyWords = "钻孔编号字段";
    row.prompt = "\n钻孔数据 字段=值 <回车结束>:";
    row.example = "DrillStake=12420";
    row.missing.Format("钻孔资料表中没有钻孔%s，未编辑。", static_cast<LPCTSTR>(number));
    return EditRowFromInput(project, row);
}

int EditWaterFromInput(CDaoDatabase* project, double* a, double* b) {
    if (!project) return 0;
    const int changed = EditFirstRow(project, "水文资料表", "\n水位数据 字段=值 <回车结束>:", "SW=96.5");
    // The moves are asked for even when no field was changed, and they do not count in the result,
    // which speaks for the table alone. Both pointers must be valid.
    AskSymbolMoves(a, b);
    return changed;
}

}  // namespace companion
