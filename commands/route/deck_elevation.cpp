// Deck elevations across the deck, and the command that tabulates them.
//
// The command rebuilds [桥面高程信息表] inside a savepoint of the project: a failure on the way
// leaves the table the project had before, never a dropped or half-filled one. A stake outside the
// crossfall sections takes the last crossfall found (2 % until one has been found), as StakeElev
// does; an elevation that would stand on a crossfall table that cannot be read or on a missing
// design elevation is left empty (NULL) and its stake reported, so that no guessed value reaches
// the drawings.
#include "commands/route/deck_elevation.h"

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
#include "draw/geometry_drawing.h"
#include "route/profile.h"
#include "route/stake_text.h"
#include "shell/project_connection.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/kept_rows.h"
#include "project/project_database.h"
#include "project/project_writes.h"

namespace {

const char* const kPointTable = "桥面高程计算点信息表";
const char* const kElevationTable = "桥面高程信息表";
const char* const kSplitDifferent = "分离式(左右半桥不同)";

// The project that holds the offset's half: the other half's for the side the project is not,
// asked for when not open yet (null when the user declines).
CDaoDatabase* HalfHolding(CDaoDatabase* project, const GeneralInfoRow& row, double offset) {
    const bool otherHalf = offset > 0 ? row.LeftOrRight == "左半桥" : row.LeftOrRight == "右半桥";
    if (!otherHalf) return project;
    return OtherHalfProject();
}

// A cell of the calculation points as a number; false when it holds none.
bool NumberOfCell(const COleVariant& cell, double* value) {
    bool isNumber = false;
    const double number = rows::NumberOfField(cell, &isNumber);
    if (isNumber) *value = number;
    return isNumber;
}

// Makes the elevation table anew with the fields of the calculation points.
void MakeElevationTable(CDaoDatabase& db, const TableCells& points) {
    if (db.hasTable(kElevationTable)) db.DeleteTableDef(kElevationTable);
    CDaoTableDef def(&db);
    def.Create(kElevationTable, 0, nullptr, nullptr);
    for (const CDaoFieldInfo& info : points.fields) def.CreateField(info.m_strName, info.m_nType, 16, 0);
    def.Append();
}

// Writes one row of elevations per calculation point. Stakes whose row is not complete are
// collected for the report.
void FillElevationTable(CDaoDatabase* project, CDaoRecordset& out, const TableCells& points, std::vector<double>* incomplete) {
    const int n = static_cast<int>(points.fields.size());
    for (const std::vector<COleVariant>& point : points.rows) {
        double stake = 0.0;
        if (!NumberOfCell(point[0], &stake)) {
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
            double elevation = NumberOfCell(point[i], &offset) ? DeckElevationAtOffset(project, stake, offset, &complete) : 0;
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
void DrawControlTables(CDaoDatabase* project, const DrawingParameters& style) {
    TableCells elevations;
    if (!ReadTableCells(project, kElevationTable, &elevations) || elevations.rows.empty()) return;
    const int count = static_cast<int>(elevations.rows.size());
    const int cols = static_cast<int>(elevations.fields.size());
    CString prompt;
    prompt.Format("控制高程表最大行数<%d>:", count);
    int rows = count;
    const int status = acedGetInt(prompt, &rows);
    if (status == RTCAN) return;
    if (status != RTNORM) rows = count;
    const int tables = rows < 1 ? 0 : (count + rows - 1) / rows;
    int next = 0;
    for (int t = 1; t <= tables; ++t) {
        CStringArray cells;
        for (const CDaoFieldInfo& field : elevations.fields) cells.Add(field.m_strName);
        for (int r = 0; r < rows; ++r) {
            const bool record = next < count;
            for (int c = 0; c < cols; ++c) cells.Add(record ? CellText(elevations.rows[next][c]) : CString());
            if (record) ++next;
        }
        AcGePoint3d corner(0, 0, 0);
        if (!GetPointOrOrigin(&corner, "\n请定位控制高程表矩形区域左上角点:", false)) break;
        CString group;
        group.Format("Table%d", t);
        DrawTable(style, corner, rows + 1, cols, &cells, "桥面控制高程表", group);
    }
}

}  // namespace

double DeckElevationAtOffset(CDaoDatabase* project, double stake, double offset, bool* complete) {
    if (complete) *complete = false;
    GeneralInfoRow row;
    if (!ReadFirstRowKept(project, row, RowQuery::All().Requiring({"Dist3"}))) return 0.0;
    CDaoDatabase* db = row.TransectType == kSplitDifferent ? HalfHolding(project, row, offset) : project;
    if (!db) return 0.0;
    double left = 0.0, right = 0.0;
    // Outside the sections the last crossfall found stands, as it does for StakeElev; only a table
    // that cannot be read leaves the elevation unknown.
    const CrossfallFound crossfall = FindCrossfall(db, stake, &left, &right);
    if (crossfall == CrossfallFound::Found) g_LastCrossfall = offset > 0 ? -right * 0.01 : left * 0.01;
    double e = 0.0;
    const bool design = DesignElevationAtStake(db, stake, &e) == 1;
    if (complete) *complete = crossfall != CrossfallFound::Failed && design;
    return e - (std::fabs(offset) - row.Dist3) * g_LastCrossfall;
}

void DeckElev() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!project) {
        acutPrintf("\n请先打开工程项目。");
        return;
    }
    if (companion::DeckElev(project) != 1) return;

    TableCells points;
    RowRead read = ReadTableCells(project, kPointTable, &points);
    if (!read) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        return;
    }
    std::vector<double> incomplete;
    {
        ProjectSavepoint savepoint(project, "deck_elevations");
        RowRead written;
        written.status = RowStatus::Failed;
        if (savepoint.begun())
            written = ChangeTables(project, [&](CDaoDatabase& db) { MakeElevationTable(db, points); });
        if (written)
            written = WriteRows(project, kElevationTable, RowQuery::All(),
                                [&](CDaoRecordset& out) { FillElevationTable(project, out, points, &incomplete); });
        if (!written) {
            acutPrintf("\n桥面高程信息表未能写入，项目中保留原表。");
            return;
        }
        savepoint.Release();
    }
    ReportIncomplete(incomplete);

    GeneralInfoRow general;
    read = ReadFirstRow(project, general);
    if (!read) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        return;
    }
    if (general.TransectType != kSplitDifferent && g_HalfBridgeDatabase) {
        CopyDaoTable(project, g_HalfBridgeDatabase, kPointTable, 1);
        CopyDaoTable(project, g_HalfBridgeDatabase, kElevationTable, 1);
    }

    CString answer;
    if (!GetStringInput("\n是否生成控制高程表?(Yes/No)", answer)) answer = "N";
    answer.MakeUpper();
    if (answer == "N" || answer == "NO") return;
    DrawControlTables(project, context.parameters);
}
