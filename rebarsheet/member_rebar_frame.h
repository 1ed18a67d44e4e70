// The road of the one-member rebar drawings (tie beams, pile caps, stepped footings, and the walls,
// approach slabs and cap beams after them): one row chosen from the member's rebar layout table by
// its number, model space emptied, the views drawn at the origin by the command, then in turn the
// details of its bars (each recorded in the drawing's rebar store), the schedule of every bar in
// the store, the material table folded from the command's own schedule rows, the notes and the
// sheet. The steps are named plain functions over a table of each command's texts; the command
// calls them in order and stops where one says so. What differs between the members (their rows,
// geometry and bars) stays in their own files.
#pragma once
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw/refusal.h"
#include "platform/ed/print.h"
#include "platform/ge/array.h"
#include "platform/ge/point.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_context.h"
#include "project/project_rows.h"
#include "project/refusals.h"
#include "project/row_sizes.h"
#include "rebar/bar_sheet.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/member_chooser.h"
#include "shell/rebar_sheet.h"

// The texts of one command. The titles hold one "%d", the member number.
struct MemberRebarTexts {
    const char* suffix;          // after the number in the member list: "号墩台"
    const char* chooserTitle;    // the list's caption
    const char* missingLine;     // "\n没有建立…。": the table cannot give a member to draw
    const char* scheduleTitle;
    const char* schedulePrompt;
    const char* materialTitle;
    // Every plan and section lines up with the elevation, not only the first of each.
    bool alignEveryView = false;
    // The material table's group, "%d" the member number.
    const char* materialGroup = "Table2_%d";
};

// The one member chooser (rebarsheet/member_chooser.h) with the command's texts; `query` as there.
template <class Row>
std::optional<Row> ChooseRebarMember(CDaoDatabase* project, const MemberRebarTexts& texts,
                                     const RowQuery& query = RowQuery::All()) {
    return ChooseRebarMember<Row>(project, MemberChooserTexts{texts.suffix, texts.chooserTitle, texts.missingLine},
                                  nullptr, query);
}

// The start of a one-member sheet: the member chosen (its row read whole, each bar diameter a bar
// size) and checked (check says what it refuses; a check that computes what the sheet draws from, a
// cap beam's layout, keeps it), then model space emptied and with it the rebar store, whose bars'
// details went with model space (shell/rebar_sheet.h), so that it holds this sheet's bars alone.
// None when no member is chosen or it is refused (the drawing and its store as they were), or model
// space cannot be emptied. `query` as the chooser's.
template <class Row, class Check>
std::optional<Row> StartMemberSheet(CDaoDatabase* project, const MemberRebarTexts& texts, Check check,
                                    const RowQuery& query = RowQuery::All()) {
    std::optional<Row> row = ChooseRebarMember<Row>(project, texts, query);
    if (!row) return std::nullopt;
    if (!BarSizesFit(*row, query.TableOr(Row::kTable), texts.suffix) || !check(*row)) {
        // Each check tells what it refuses; the sheet is refused whatever words it chose.
        NoteRefusal("");
        return std::nullopt;
    }
    if (!EmptyModelSpaceForSheet()) return std::nullopt;
    return row;
}

// The message box "数据错误" of BadValueText, and nothing drawn (the refusal noted as every refusal
// in a message box). Always false, so a check reads `return BadMemberValue(...)`. The value is a
// size as the tables hold it (TableSizeText) or, for a text column, the text.
bool BadMemberValue(const CString& member, const char* table, const CString& field, double value, const CString& why,
                    const CString& change = "");
bool BadMemberValue(const CString& member, const char* table, const CString& field, const CString& value,
                    const CString& why, const CString& change = "");
// The one form bound to the member and the table a check reads, so that each bad value reads
// `return bad("r1（第一区间距）", r.r1, "须大于0");` after `const BadValue bad{member, Row::kTable};`.
struct BadValue {
    CString member;
    const char* table;
    bool operator()(const CString& field, double value, const CString& why, const CString& change = "") const {
        return BadMemberValue(member, table, field, value, why, change);
    }
    bool operator()(const CString& field, const CString& value, const CString& why, const CString& change = "") const {
        return BadMemberValue(member, table, field, value, why, change);
    }
};
// A field and its figure as a message writes them: a space between a field ending in a letter or
// digit and the figure ("横向间隔数n1 3", "MainBarDiameter 28"), none after one ending in its meaning
// or a word ("kx（横向间隔数）3", "桩径150").
CString FieldFigure(const CString& field, const CString& figure);
// A text column's value as a refusal gives it: in quotes ("“左右耳墙”"), "" where the column is empty.
CString QuotedValue(const CString& text);
// Bars the row's counts and sizes cannot place as they must stand (short of the member's faces,
// past them, out of the concrete): the message box "数据错误：" with the member and what is wrong,
// naming the table, the columns by their meaning and the figures, "，不能绘图。" after it, and
// nothing drawn; then what a designer changes (`change`, "请…", where given) and "。". Always false, so a
// check reads `return RefuseMemberBars(...)`.
bool RefuseMemberBars(const CString& member, const CString& what, const CString& change = "");
// A gap a row's bars leave wider than their spacing (between its last bar and the bar or the face
// it runs to), every bar still inside the concrete and its cover: a designer's choice the site can
// build. Every sheet holds such a gap to this one rule: the sheet is drawn and the gap said, on the
// sheet (a note) and at the command line; only what cannot be placed is refused.
struct BarGap {
    CString member;   // "5号桥台"
    CString row;      // the bars as the row lays them, the table's fields by their meaning and values
    CString between;  // where the gap is, up to its figure: "最低一层在墙顶以下265，距底部钢筋（墙顶以下405）"
    double gap = 0;
    double spacing = 0;    // the widest spacing the row gives there
    CString spacingText;   // how it is said: "其间距20", "r3（第二区末层至底部钢筋）40及各区间距"
    const char* without;   // what the gap has none of: "其间没有水平钢筋"
};
// The line said of the gap ("5号桥台：耳墙水平钢筋按…，最低一层…140，大于…，其间没有水平钢筋。"), ""
// where it is no wider than the spacing.
CString BarGapLine(const BarGap& gap);
// Says each gap's line (BarGapLine) at the command line, once, and adds it to `said`, which the
// sheet's notes repeat (AppendNotes).
void SayBarGaps(const std::vector<BarGap>& gaps, std::vector<CString>& said);

// A run of bars across a face of a member: `spaces` spaces (the row's column of that name) of
// `spacing` each, centred in `size`, leaving `margin` to each face from the outer bars' centres.
struct FaceBarRun {
    const char* spacesColumn;
    int spaces;
    const char* spacingColumn;
    double spacing;
    const char* sizeColumn;
    double size, margin;
};
// Refuses (naming `bars` as laid by the table's columns and the figures, and what to change) a run
// whose outer bars stand so near the faces that the stirrup round them (`stirrupOut` names it: "N2
// 箍筋绕于其外"), its outer face `stirrup` outside their centres, stands out of the member or keeps
// less than `cover` to its face (CoverRefusal). True when the run stands inside the concrete and its
// cover.
bool FaceBarsReach(const CString& member, const char* table, const char* bars, const FaceBarRun& run, double stirrup,
                   const char* stirrupOut, double cover = 0);
// The least clear cover (cm) of a stirrup or spiral, the outermost bar of a section: bars closer to
// the face no site can build.
inline constexpr double kLeastStirrupCover = 1.5;
// Whether an outermost bar whose outer face stands `clear` from the member's face keeps that cover.
inline bool KeepsClearCover(double clear) { return clear >= kLeastStirrupCover - 1e-9; }
// Why a clear cover short of it is refused: "小于保护层1.5".
CString ShortOfClearCover();
// The least cover to a bar's centre (to the millimetre, up) that leaves the bars `outside` cm beyond
// that centre (half the bar and what is wound round it) their clear cover.
double LeastCoverToCentre(double outside);
// The refusal of an outermost bar whose outer face stands `clear` from the member's face, less than
// kLeastStirrupCover: "数据错误：<member><what>，其外缘距表面仅…，小于保护层1.5，不能绘图。<change>。";
// none where it keeps its cover. `what` names the bar and the fields it is laid by, with their values.
// A bar out through the face is said so: "…，其外缘伸出表面0.5，钢筋不在混凝土内，不能绘图。…".
std::optional<Refusal> CoverRefusal(const CString& member, const CString& what, double clear, const CString& change);
// The gap (BarGap) of a run whose outer bars stand further from the faces than their spacing.
BarGap FaceBarsGap(const CString& member, const char* table, const char* bars, const FaceBarRun& run);
// How far a view draws the member that bars are anchored `anchorage` into beyond the joint, broken
// off there: half as long again as the anchorage, and 10 past the bars' ends at least, so that bars
// anchored little or not at all (ending at the joint) end inside the member they meet.
inline double AnchoringMemberDrawn(double anchorage) { return std::max(1.5 * anchorage, anchorage + 10); }
// No member of a bridge holds more bars in one row: a count past it (a length typed with zeros too
// many, a spacing too small) is a data error, not a sheet to draw bar by bar.
inline constexpr double kMostBarsInARow = 100000;

// Starts a view: its group (the format's "%d" the member number) erased, its base point asked with
// the origin flag (so nothing is asked: every view is built at the origin); the group's name.
std::string StartMemberView(const char* format, int number, const char* prompt);
// The view's title on layer 标题, the layer before it current again.
void DrawMemberViewTitle(const DrawingParameters& style, AcGePoint3d at, const char* title, const char* group);

// A point of a view's plane.
inline AcGePoint3d XY(double x, double y) { return AcGePoint3d(x, y, 0); }
// The text of a chain of equal spacings (RebarChainText).
CString SpacingChainText(int count, double spacing);

// The number circles of one view. A circle that would stand on one placed before in the view moves
// on, half a text height at a time, the way its callout points (`outward`, a unit vector), its callout
// line drawn on to it; the marks of a small member at a large text height would otherwise write
// one number over another.
class NumberCircles {
public:
    NumberCircles(const DrawingParameters& style, double h, const char* group) : style_(style), h_(h), group_(group) {}
    void Place(AcGePoint3d centre, AcGeVector3d outward, const char* number);

private:
    const DrawingParameters& style_;
    double h_;
    const char* group_;
    std::vector<AcGePoint3d> placed_;
};

// The whole part of a quotient of the row's values, truncated towards zero, as a count; 0 for a
// quotient no count can hold (a spacing of 0 divides to infinity): such rows are refused by the
// command's check, but computing them must not overflow.
int WholePart(double quotient);

// Bar `number` of a layout row that gives each bar's grade and diameter (Row::Grade, Row::Diameter):
// its count, length and detail points, no labels yet; the bar data table's row of its diameter and
// kind.
template <class Row>
RebarBar RowBar(const Row& row, int number, long count, double length, std::vector<AcGePoint3d> points) {
    return GradedBar(number, row.Grade(number), row.Diameter(number), count, length, std::move(points));
}
template <class Row>
const RebarSpecRow& RowBarSpec(const Row& row, int number) {
    return RebarSpecOfGrade(row.Diameter(number), row.Grade(number));
}

// How a cap beam's detail is placed and recorded (rebar/detail_placement.h); a drawing test hands in
// its own. The other sheets place theirs through PlaceDetails.
using RebarDetailPlacer = int (*)(AcGePoint3dArray& points, int number, int grade, int count, double diameter,
                                  double length, std::string& group, double startHook, double endHook);

// The header row of a cap beam's own schedule rows.
void StartScheduleRows(CStringArray& rows);

// The schedule of the drawing's bars in the style handed, titled with the member number.
void DrawScheduleTable(const DrawingParameters& style, const MemberRebarTexts& texts, int number,
                       const std::vector<RebarBar>& bars);
// The same of every bar in the drawing's rebar store (the cap beams, whose bars pass through it).
void DrawScheduleTable(const DrawingParameters& style, const MemberRebarTexts& texts, int number);

// The material columns of the schedule rows (header row first, six cells a row): one per grade mark
// and diameter, in the order they first come, "<mark+diameter>(Kg)" over the summed weights "%.1f",
// then "25号混凝土(#)" over the volume "%.1f" (m³). A material that weighs nothing keeps its column
// with "0.0": without it the two rows would differ in length and the table could not be drawn.
RebarMaterials FoldRebarMaterials(const CStringArray& scheduleRows, double concreteVolume);

// The material table "Table2_%d" (number) at the origin, as wide as six text units a column of the
// style's table text style.
void DrawMaterialTable(const MemberRebarTexts& texts, int number, const RebarMaterials& materials,
                       const DrawingParameters& style);

// "附注:\n1.图中尺寸均以cm为单位。" into "Corvane_Note".
void DrawNotes(const DrawingParameters& style, const char* text = "附注:\n1.图中尺寸均以cm为单位。");
// The notes of a one-member sheet: the units, that bar positions and covers are measured to the bars'
// centres and, for a sheet whose bent bars take the bend deductions off their lengths, that its
// lengths are cut lengths with those deductions taken off and the hooks its details show counted in.
std::string MemberNotes(bool bendsDeducted);

// A line said at the command line as a sheet to be signed writes it: a field named by its column,
// an English name or a code, and its meaning ("BodyHeight（立柱高）", "m1（第一区间隔数）") named by
// its meaning alone ("立柱高", "第一区间隔数"), in the table's words; a column named in words
// ("横向间隔数n1") stays as the table names it.
std::string SheetRemark(const std::string& line);
// The notes with each line appended as a note of its own (as SheetRemark writes it), numbered on from the notes' last ("\n5."),
// or from 2 where they hold none (the units' note 1 opens every sheet's notes), a line opening with a
// member's number read as 第 that number ("7.第2号墩台：…", not "7.2号墩台"): what the sheet said
// of the tables it draws from (two tables giving one size apart, and which it drew) stands on the
// sheet, not only on the command line.
std::string AppendNotes(std::string notes, const std::vector<CString>& lines);

// The sheet's kinds ("LM" 1, "PM" 2, "CM" 4, "Note" 5, "STEEL_" with "STYLE" 6, "Table"/"TABLE" 7,
// else 8), the elevation as the reference, plans aligned to it by code 10 and sections by code 5.
RebarSheetSteps MemberRebarSheetSteps(bool alignEveryView);

// The closing steps; ordinals are the command's own kind counters.
RebarSheetEnd ArrangeRebarSheet(const DrawingContext& context, const MemberRebarTexts& texts,
                                std::map<int, int>& ordinals);
