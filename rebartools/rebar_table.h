// The rows of the rebar table dialog (钢筋基本信息) and what its OK does with them: every bar of the
// rebar store as a row of six texts (number, kind, grade, diameter, length, count), and the store
// rewritten from the rows. A row keeps the detail style, hooks, reduction and varying lengths of the
// stored bar of the same number, whatever row it has moved to.
#pragma once
#include <string>
#include <vector>
#include "rebar/bar.h"

struct DrawingParameters;

struct RebarTableRow {
    std::string number;    // as stored
    std::string kind;      // "光圆钢筋" or "螺纹钢筋"
    std::string grade;     // "Ⅰ级钢筋" to "Ⅴ级钢筋"
    std::string diameter;  // mm
    std::string length;    // cm, "%.1lf"
    std::string count;
};

inline constexpr int kRebarTableColumns = 6;
extern const char* const kRebarKindTexts[2];
extern const char* const kRebarGradeTexts[5];
// The place of a steel grade (1 to 5, Ⅰ级 to Ⅴ级) in kRebarGradeTexts and in the grade lists of the
// rebar dialogs; a grade outside them takes Ⅱ级's, as a bar with none is saved.
int GradePlace(int grade);
// The steel grade at a place of those lists.
int GradeAt(int place);

// The rows of the bars, in their order.
std::vector<RebarTableRow> RebarTableRowsOf(const std::vector<RebarBar>& bars);
// Why the rows cannot be saved, or "" when they can: an empty number ("第一列数据必须赋值！"), a number
// given twice ("钢筋编号有重复！"; "3" and "03" are two numbers), a number that cannot name a block,
// or a diameter, length or count that is not a number (naming its row and column).
std::string RebarTableProblem(const std::vector<RebarTableRow>& rows);
// The bar of a row, starting from the stored bar of its number when there is one (its detail style,
// hooks and reduction kept; a varying bar's other lengths moved by the change of its length).
RebarBar RebarOfTableRow(const RebarTableRow& row, const RebarBar* stored);
// Replaces the store's bars by the rows' (ordinals from 1 in row order); then, when asked, redraws
// the schedule (in the style handed) and the detail labels of the bars that have one.
void SaveRebarTableRows(const DrawingParameters& style, const std::vector<RebarTableRow>& rows, bool refreshSchedule,
                        bool refreshLabels);
