// Deck elevations across the deck, and the command that tabulates them.
//
// The command rebuilds [桥面高程信息表] inside a savepoint of the project: a failure on the way
// leaves the table the project had before, never a dropped or half-filled one. An elevation that
// would stand on a borrowed crossfall or a missing design elevation is left empty (NULL) and its
// stake reported, so that no guessed value reaches the drawings.
#include "route/commands/deck_elevation.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "draw/point_input.h"
#include "draw/table.h"
#include "drafting/half_bridge_project.h"
#include "platform/companion/deck_elev.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "route/crossfall.h"
#include "route/commands/geometry_drawing.h"
#include "route/number_field.h"
#include "route/profile.h"
#include "route/stake_text.h"
#include "shell/project_connection.h"
#include "shell/project/project_database.h"

namespace {

const char* const kPointTable = "桥面高程计算点信息表";
const char* const kElevationTable = "桥面高程信息表";
const char* const kSplitDifferent = "分离式(左右半桥不同)";

struct GeneralRow {
    double dist3 = 0.0;
    CString transectType;
    CString leftOrRight;
};

bool ReadGeneralRow(CDaoDatabase* db, GeneralRow* row) {
    if (!db) return false;
    try {
        CDaoRecordset rs(db);
        rs.Open(dbOpenDynaset, "Select * From [一般信息表]");
        bool ok = NumberField(rs, "Dist3", &row->dist3) != 0;
        row->transectType = VariantToText(rs.GetFieldValue("TransectType"));
        row->leftOrRight = VariantToText(rs.GetFieldValue("LeftOrRight"));
        rs.Close();
        return ok;
    } catch (CDaoException* e) {
        e->Delete();
        return false;
    }
}

// The project that holds the offset's half: the other half's for the side the project is not,
// asked for when not open yet (null when the user declines).
CDaoDatabase* HalfHolding(const GeneralRow& row, double offset) {
    const bool otherHalf = offset > 0 ? row.leftOrRight == "左半桥" : row.leftOrRight == "右半桥";
    if (!otherHalf) return g_ProjectDatabase;
    if (!g_HalfBridgeDatabase) OpenHalfBridgeDatabase();
    return g_HalfBridgeDatabase;
}

// Runs one statement of the savepoint; false when the project refused it.
bool Savepoint(const char* statement) {
    try {
        g_ProjectDatabase->execUtf8(statement);
        return true;
    } catch (CDaoException* e) {
        e->Delete();
        return false;
    }
}

// Fills the elevation table from the calculation points. Stakes whose row is not complete are
// collected for the report. Throws CDaoException on a refused write.
void FillElevationTable(CDaoRecordset& points, std::vector<double>* incomplete) {
    const int n = points.GetFieldCount();
    try {
        g_ProjectDatabase->DeleteTableDef(kElevationTable);
    } catch (CDaoException* e) {
        e->Delete();  // no table yet
    }
    CDaoTableDef def(g_ProjectDatabase);
    def.Create(kElevationTable, 0, nullptr, nullptr);
    for (int i = 0; i < n; ++i) {
        CDaoFieldInfo info;
        points.GetFieldInfo(i, info, AFX_DAO_PRIMARY_INFO);
        def.CreateField(info.m_strName, info.m_nType, 16, 0);
    }
    def.Append();
    CDaoRecordset out(g_ProjectDatabase);
    out.Open(dbOpenDynaset, "Select * From " + dao::quoteName(kElevationTable));

    for (points.MoveFirst(); !points.IsEOF(); points.MoveNext()) {
        double stake = 0.0;
        if (!NumberFieldAt(points, 0, &stake)) {
            incomplete->push_back(NAN);
            continue;
        }
        bool rowComplete = true;
        out.AddNew();
        CString text;
        text.Format("%.3lf", stake);
        out.SetFieldValue(0, COleVariant(static_cast<LPCTSTR>(text)));
        for (int i = 1; i < n; ++i) {
            double offset = 0.0;
            bool complete = false;
            double elevation = NumberFieldAt(points, i, &offset) ? DeckElevationAtOffset(stake, offset, &complete) : 0;
            if (complete) {
                text.Format("%.3lf", elevation);
                out.SetFieldValue(i, COleVariant(static_cast<LPCTSTR>(text)));
            } else {
                out.SetFieldValueNull(i);
                rowComplete = false;
            }
        }
        out.Update();
        if (!rowComplete) incomplete->push_back(stake);
    }
    out.Close();
}

void ReportIncomplete(const std::vector<double>& stakes) {
    for (double stake : stakes) {
        if (std::isnan(stake))
            acutPrintf("\n桥面高程计算点信息表中有一行的桩号不是数值，已略去。");
        else
            acutPrintf("\n桩号 %.3f 处缺少横坡或设计高程，该处桥面高程留空。", stake);
    }
}

// An elevation left empty shows as an empty cell.
CString CellText(const COleVariant& value) { return value.vt == VT_NULL ? CString() : VariantToText(value); }

// The control-elevation tables of `rows` lines each, the last one filled up with empty lines.
void DrawControlTables() {
    CDaoRecordset rs(g_ProjectDatabase);
    rs.Open(dbOpenDynaset, "Select * From " + dao::quoteName(kElevationTable));
    if (rs.IsEOF()) {
        rs.Close();
        return;
    }
    rs.MoveLast();
    const int count = static_cast<int>(rs.GetRecordCount());
    const int cols = rs.GetFieldCount();
    CString prompt;
    prompt.Format("控制高程表最大行数<%d>:", count);
    int rows = count;
    const int status = acedGetInt(prompt, &rows);
    if (status == RTCAN) {
        rs.Close();
        return;
    }
    if (status != RTNORM) rows = count;
    rs.MoveFirst();
    const int tables = rows < 1 ? 0 : (count + rows - 1) / rows;
    for (int t = 1; t <= tables; ++t) {
        CStringArray cells;
        for (int c = 0; c < cols; ++c) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(c, info, AFX_DAO_PRIMARY_INFO);
            cells.Add(info.m_strName);
        }
        for (int r = 0; r < rows; ++r) {
            const bool record = !rs.IsEOF();
            for (int c = 0; c < cols; ++c) cells.Add(record ? CellText(rs.GetFieldValue(c)) : CString());
            if (record) rs.MoveNext();
        }
        AcGePoint3d corner(0, 0, 0);
        if (!GetPointOrOrigin(&corner, "\n请定位控制高程表矩形区域左上角点:", false)) break;
        CString group;
        group.Format("Table%d", t);
        DrawTable(corner, rows + 1, cols, &cells, "桥面控制高程表", group);
    }
    rs.Close();
}

}  // namespace

double DeckElevationAtOffset(double stake, double offset, bool* complete) {
    if (complete) *complete = false;
    GeneralRow row;
    if (!ReadGeneralRow(g_ProjectDatabase, &row)) return 0.0;
    CDaoDatabase* db = row.transectType == kSplitDifferent ? HalfHolding(row, offset) : g_ProjectDatabase;
    if (!db) return 0.0;
    double left = 0.0, right = 0.0;
    const bool crossfall = CrossfallAtStake(db, stake, &left, &right) == 1;
    if (crossfall) g_LastCrossfall = offset > 0 ? -right * 0.01 : left * 0.01;
    double e = 0.0;
    const bool design = DesignElevationAtStake(db, stake, &e) == 1;
    if (complete) *complete = crossfall && design;
    return e - (std::fabs(offset) - row.dist3) * g_LastCrossfall;
}

void DeckElev() {
    if (!g_ProjectDatabase) {
        acutPrintf("\n请先打开工程项目。");
        return;
    }
    if (companion::DeckElev(g_ProjectDatabase) != 1) return;

    std::vector<double> incomplete;
    try {
        CDaoRecordset points(g_ProjectDatabase);
        points.Open(dbOpenDynaset, "Select * From " + dao::quoteName(kPointTable));
        if (!Savepoint("SAVEPOINT deck_elevations")) return;
        try {
            FillElevationTable(points, &incomplete);
        } catch (CDaoException* e) {
            e->Delete();
            Savepoint("ROLLBACK TO deck_elevations");
            Savepoint("RELEASE deck_elevations");
            acutPrintf("\n桥面高程信息表未能写入，项目中保留原表。");
            return;
        }
        Savepoint("RELEASE deck_elevations");
        points.Close();
    } catch (CDaoException* e) {
        e->Delete();
        return;
    }
    ReportIncomplete(incomplete);

    GeneralRow row;
    try {
        CDaoRecordset rs(g_ProjectDatabase);
        rs.Open(dbOpenDynaset, "Select * From [一般信息表]");
        row.transectType = VariantToText(rs.GetFieldValue("TransectType"));
        rs.Close();
    } catch (CDaoException* e) {
        e->Delete();
        return;
    }
    if (row.transectType != kSplitDifferent && g_HalfBridgeDatabase) {
        CopyDaoTable(g_ProjectDatabase, g_HalfBridgeDatabase, kPointTable, 1);
        CopyDaoTable(g_ProjectDatabase, g_HalfBridgeDatabase, kElevationTable, 1);
    }

    CString answer;
    if (!GetStringInput("\n是否生成控制高程表?(Yes/No)", answer)) answer = "N";
    answer.MakeUpper();
    if (answer == "N" || answer == "NO") return;
    try {
        DrawControlTables();
    } catch (CDaoException* e) {
        e->Delete();
    }
}
