// The named steps of the one-member rebar drawings.
#include "rebarsheet/member_rebar_frame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/opened_object.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "drafting/notes_block.h"
#include "platform/db/text.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "rebar/schedule.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "project/refusals.h"

// The view's earlier drawing is erased before the point is asked for. The group name is returned
// so that the caller can draw the new view under the same name.
std::string StartMemberView(const char* format, int number, const char* prompt) {
    std::string group = FormatGroupName(format, number);
    EraseNamedGroup(group.c_str());
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, prompt, true);
    return group;
}

void DrawMemberViewTitle(const DrawingParameters& style, AcGePoint3d at, const char* title, const char* group) {
    // The layer is current only within this scope, so the title does not change the layer of what
    // is drawn next.
    ScopedCurrentLayer layer("标题");
    DrawViewTitle(style, at, title, group);
}

bool BadMemberValue(const CString& member, const char* table, const CString& field, double value, const CString& why,
                    const CString& change) {
    // The number is turned into text the way the tables show it, and the text overload does the
    // telling.
    return BadMemberValue(member, table, field, TableSizeText(value), why, change);
}

bool BadMemberValue(const CString& member, const char* table, const CString& field, const CString& value,
                    const CString& why, const CString& change) {
    RefuseInMessageBox(BadValueText(member, table, field, value, why, change));
    // The result is false in every case, so a check can tell the user and fail in one return
    // statement.
    return false;
}

// Joins a field's name and its figure, with a space only where they would run together: a name
// ending in "n1" with the figure 3 reads "n1 3", not "n13". After a two-byte character no space is
// needed.
CString FieldFigure(const CString& field, const CString& figure) {
    // The last character, stepping over two-byte ones: a second byte may look like a letter.
    const std::string& text = field.str();
    unsigned char last = 0;
    for (std::size_t i = 0; i < text.size(); i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1)
        last = static_cast<unsigned char>(text[i]);
    return field + (last < 0x80 && std::isalnum(last) ? " " : "") + figure;
}

// An empty text stays empty instead of becoming a pair of quotes around nothing.
CString QuotedValue(const CString& text) { return text.IsEmpty() ? CString() : "“" + text + "”"; }

// Without a change to suggest, the message ends at its first sentence. Like BadMemberValue it
// returns false for the caller to pass on.
bool RefuseMemberBars(const CString& member, const CString& what, const CString& change) {
    RefuseInMessageBox("数据错误：" + member + what + "，不能绘图。" + (change.IsEmpty() ? CString() : change + "。"));
    return false;
}

namespace {

// The bars of a run as the table lays them: "N1钢筋按[…]的横向间隔数n1 3×横向间距D1 20排于宽度T 120".
CString FaceRunLaid(const char* table, const char* bars, const FaceBarRun& run) {
    auto value = [](const char* column, double v) { return FieldFigure(column, TableSizeText(v)); };
    return CString(bars) + "按" + table + "的" + value(run.spacesColumn, run.spaces) + "×" +
           value(run.spacingColumn, run.spacing) + "排于" + value(run.sizeColumn, run.size);
}

}  // namespace

CString BarGapLine(const BarGap& g) {
    // An empty line means there is nothing to say: the gap is no wider than the spacing, give or
    // take 1e-6 for rounding in the sums.
    if (!(g.gap > g.spacing + 1e-6)) return "";
    return g.member + "：" + g.row + "，" + g.between + FigureText(g.gap) + "，大于" + g.spacingText + "，" + g.without + "。";
}

// Prints each distinct line once. The list of lines said belongs to the caller, so handing the
// same list to several calls also keeps repeats between them off the command line.
void SayBarGaps(const std::vector<BarGap>& gaps, std::vector<CString>& said) {
    for (const BarGap& gap : gaps) {
        const CString line = BarGapLine(gap);
        if (line.IsEmpty() || std::find(said.begin(), said.end(), line) != said.end()) continue;
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        said.push_back(line);
    }
}

bool FaceBarsReach(const CString& member, const char* table, const char* bars, const FaceBarRun& run, double stirrup,
                   const char* stirrupOut, double cover) {
    // The margin must exceed stirrup and cover together. With stirrup 1 and cover 3, a margin of 5
    // passes; 3.5 leaves 2.5 outside the stirrup and is refused for its cover; 0.8 does not even
    // hold the stirrup and is refused as standing out of the member.
    if (run.margin > stirrup + cover) return true;
    const CString laid = "的" + FaceRunLaid(table, bars, run) + "，两侧各余" + FigureText(run.margin) + "，";
    const CString change = "请减小" + CString(run.spacingColumn) + "或" + run.spacesColumn;
    if (cover > 0 && run.margin > stirrup) {
        RefuseInMessageBox(CoverRefusal(member, laid + stirrupOut, run.margin - stirrup, change)->said);
        return false;
    }
    return RefuseMemberBars(member, laid + stirrupOut + "伸出构件", change);
}

CString ShortOfClearCover() { return "小于保护层" + FigureText(kLeastStirrupCover); }

// Rounded up, so that the figure given never falls short of the cover once printed.
double LeastCoverToCentre(double outside) { return FigureAtLeast(kLeastStirrupCover + outside); }

// The cases are tested in order: enough cover gives no refusal, a bar beyond the face is described
// by how far it stands out, and what remains is a bar inside the concrete with too little cover.
std::optional<Refusal> CoverRefusal(const CString& member, const CString& what, double clear, const CString& change) {
    if (KeepsClearCover(clear)) return std::nullopt;
    // A bar out through the face (by a millimetre or more) is said so.
    if (clear <= -0.05)
        return Refusal("数据错误：" + member + what + "，其外缘伸出表面" + FigureText(-clear) +
                       "，钢筋不在混凝土内，不能绘图。" + change + "。");
    // The clear said to the millimetre below it, so that it never reads as the cover it misses.
    return Refusal("数据错误：" + member + what + "，其外缘距表面仅" + FigureText(FigureAtMost(clear)) + "，" +
                   ShortOfClearCover() + "，不能绘图。" + change + "。");
}

BarGap FaceBarsGap(const CString& member, const char* table, const char* bars, const FaceBarRun& run) {
    // The margin beside the outermost bar is set against the run's own spacing, so BarGapLine
    // speaks only when the strip without bars is wider than the spaces between them.
    return {member, FaceRunLaid(table, bars, run), "两侧各余", run.margin, run.spacing, "其间距" + FigureText(run.spacing),
            "外侧没有钢筋"};
}

CString SpacingChainText(int count, double spacing) { return RebarChainText(count, spacing); }

// Drops the fraction towards zero, 7.9 to 7 and -2.5 to -2. Converting a double that int cannot
// hold is undefined, so infinity, NaN and magnitudes from 1e9 up give 0, which callers must expect
// from a division by zero.
int WholePart(double quotient) {
    return std::isfinite(quotient) && std::fabs(quotient) < 1e9 ? static_cast<int>(quotient) : 0;
}

// Puts a number circle at the centre asked for, or moves it outward until it is clear of those
// this object placed before. Results therefore depend on the order of calls. The outward vector
// should have unit length, as the steps and the leader's ends are scaled by it.
void NumberCircles::Place(AcGePoint3d centre, AcGeVector3d outward, const char* number) {
    auto crowded = [&](AcGePoint3d c) {
        // Centres 2 × h_ apart are allowed; the small tolerance keeps rounding from counting such
        // a pair as crowded.
        for (const AcGePoint3d& p : placed_)
            if (c.distanceTo(p) < 2 * h_ - 1e-9) return true;
        return false;
    };
    // With one circle already at the same centre, four steps of half h_ bring the new one 2 × h_
    // away and the loop stops. The step limit ends the loop even if a place never comes free.
    AcGePoint3d at = centre;
    // Half a height at a time, no further than it must; each circle placed bars at most eight steps.
    for (std::size_t i = 0; i < 8 * (placed_.size() + 1) && crowded(at); ++i) at += 0.5 * h_ * outward;
    if (at != centre) {
        ScopedCurrentLayer layer("注释");
        // A moved circle gets a leader between the near side of the place asked for and the near
        // side of the place taken, so the number still points to its bar.
        AddLinePolyline(centre - h_ * outward, at - h_ * outward, group_, -1);
    }
    DrawNumberCircle(style_, at, number, group_, "注释");
    // The final place is remembered, not the one asked for, since that is what later circles must
    // avoid.
    placed_.push_back(at);
}

// Clears the rows and sets the heading row. Its six columns are the row width FoldRebarMaterials
// counts by and the number of cells AppendRebarScheduleRow adds, so the three must change
// together.
void StartScheduleRows(CStringArray& rows) {
    rows.RemoveAll();
    for (const char* header : {"钢筋编号", "直径(mm)", "长度(cm)", "根数", "共长(m)", "共重(Kg)"}) rows.Add(header);
}

namespace {

// The schedule's title and corner; the previous schedule erased.
AcGePoint3d StartScheduleTable(const MemberRebarTexts& texts, int number, CString* title) {
    title->Format(texts.scheduleTitle, number);
    // Erased before the prompt, so the old table is out of the way while the user picks the
    // corner.
    EraseNamedGroup("STEEL_TABLE");
    AcGePoint3d corner(0, 0, 0);
    GetPointOrOrigin(&corner, texts.schedulePrompt, true);
    return corner;
}

}  // namespace

void DrawScheduleTable(const DrawingParameters& style, const MemberRebarTexts& texts, int number,
                       const std::vector<RebarBar>& bars) {
    CString title;
    const AcGePoint3d corner = StartScheduleTable(texts, number, &title);
    // The bars handed in are scheduled, whatever the store holds; the overload below schedules the
    // store instead.
    DrawRebarSchedule(style, corner, title, bars);
}

void DrawScheduleTable(const DrawingParameters& style, const MemberRebarTexts& texts, int number) {
    CString title;
    const AcGePoint3d corner = StartScheduleTable(texts, number, &title);
    DrawRebarSchedule(style, corner, title);
}

// Sums the schedule's weights by the text of the diameter column, in order of first appearance.
// Rows "&25" of 12.3 and 7.7 with "^8" of 4.0 between them give "&25(Kg)" 20.0, then "^8(Kg)" 4.0.
// Items and quantities grow in pairs, heading first and concrete last, so they stay equally long.
RebarMaterials FoldRebarMaterials(const CStringArray& scheduleRows, double concreteVolume) {
    RebarMaterials m;
    m.items.push_back("材料");
    m.quantities.push_back("数量");
    const int rows = static_cast<int>(scheduleRows.GetSize() / 6);
    std::vector<bool> folded(rows, false);
    // Row 0 holds the headings. Rows already added to an earlier sum, and rows without a diameter,
    // are passed over.
    for (int r = 1; r < rows; ++r) {
        const CString key = scheduleRows[6 * r + 1];
        if (folded[r] || key.IsEmpty()) continue;
        // The weights are read back from the printed cells, so the total agrees with the
        // schedule's rounded figures.
        double sum = std::atof(scheduleRows[6 * r + 5]);
        for (int s = r + 1; s < rows; ++s)
            if (!folded[s] && scheduleRows[6 * s + 1] == key) {
                sum += std::atof(scheduleRows[6 * s + 5]);
                folded[s] = true;
            }
        m.items.push_back(key + "(Kg)");
        CString quantity;
        quantity.Format("%.1f", sum);
        m.quantities.push_back(quantity);
    }
    m.items.push_back("25号混凝土(#)");
    CString volume;
    volume.Format("%.1f", concreteVolume);
    m.quantities.push_back(volume);
    return m;
}

void DrawMaterialTable(const MemberRebarTexts& texts, int number, const RebarMaterials& materials,
                       const DrawingParameters& style) {
    const CString tableTextStyle = style.TableTextStyle;
    const std::string group = FormatGroupName(texts.materialGroup, number);
    EraseNamedGroup(group.c_str());
    // Both lists must have this length: the items are indexed by it below.
    const int columns = static_cast<int>(materials.quantities.size());
    CStringArray cells;
    // Cells go in row by row: all the names first, then all the quantities beneath them.
    for (const CString& item : materials.items) cells.Add(item);
    for (const CString& quantity : materials.quantities) cells.Add(quantity);
    CString title;
    title.Format(texts.materialTitle, number);
    AcGePoint3d corner(0, 0, 0), far;
    GetPointOrOrigin(&corner, "\n请定位材料数量表矩形区域左上角点:", true);
    TableTextPosition(2, columns, 6, AnnotationTextHeight(style), corner, &far);
    // The corners are sorted by coordinate, so the rectangle is right whichever way the far corner
    // lies from the point picked.
    const AcGePoint3d topLeft(std::min(corner.x, far.x), std::max(corner.y, far.y), 0);
    const AcGePoint3d bottomRight(std::max(corner.x, far.x), std::min(corner.y, far.y), 0);
    // Columns weighted by their first row's text, rows equal, as every table is sized.
    const double h = TextStyleHeightOrDefault(tableTextStyle);
    // Sizes are cut to whole numbers: at h = 3 a row weighs 5 (from 5.4), and the seven characters
    // of "&25(Kg)" weigh 14 (from (0.4 × 7 + 2) × 3 = 14.4).
    std::vector<int> widths(columns), heights(2, static_cast<int>(1.8 * h));
    for (int j = 0; j < columns; ++j) widths[j] = static_cast<int>((0.4 * materials.items[j].GetLength() + 2) * h);
    DrawWeightedTableInRect(style, topLeft, bottomRight, 2, columns, heights.data(), widths.data(), &cells, title,
                            group.c_str());
}

void DrawNotes(const DrawingParameters& style, const char* text) { DrawNotesBlock(style, text, "Corvane_Note"); }

std::string MemberNotes(bool bendsDeducted) {
    std::string notes = "附注:\n1.图中尺寸均以cm为单位。\n2.图中钢筋位置及保护层尺寸均计至钢筋中心。";
    // Added last, so leaving it out makes no hole in the numbering; AppendNotes counts on from
    // whichever note ends the text.
    if (bendsDeducted) notes += "\n3.钢筋单根长为下料长度，已扣弯曲调整值，大样所示弯钩长度均已计入。";
    return notes;
}

// Turns a message that names table columns into words for the sheet: "BodyHeight（墩身高）" becomes
// "墩身高". A name without a bracket directly after it stays, as does one whose bracket is empty or
// never closed.
std::string SheetRemark(const std::string& line) {
    const std::string open = "（", close = "）";
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= 0x80) {  // a two-byte character: its second byte may look like a letter
            out += line.substr(i, 2);
            i += 2;
            continue;
        }
        if (!std::isalpha(c)) {
            out += line[i++];
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
        const std::string word = line.substr(i, end - i);
        // A column's name, an English word or a code ("BodyHeight", "m1", "H1"), with its meaning
        // after it in brackets; a unit after a figure ("-2.3cm（两筋相交）") is no name.
        const bool unit = i > 0 && (std::isdigit(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '.');
        if (!unit && line.compare(end, open.size(), open) == 0) {
            std::size_t at = end + open.size();
            std::string meaning;
            // Moves by whole characters, so the closing bracket is not found in the second half of
            // one and the first half of the next.
            while (at < line.size() && line.compare(at, close.size(), close) != 0) {
                const std::size_t width = static_cast<unsigned char>(line[at]) >= 0x80 ? 2 : 1;
                meaning += line.substr(at, width);
                at += width;
            }
            if (at < line.size() && !meaning.empty()) {
                out += meaning;
                // Resumes after the closing bracket, which drops the name and both brackets.
                // Otherwise the word is copied below and the bracket follows in the next rounds.
                i = at + close.size();
                continue;
            }
        }
        out += word;
        i = end;
    }
    return out;
}

// Continues the numbering of the notes with one new note per line. After the three notes
// MemberNotes can give, the first line becomes "4.".
std::string AppendNotes(std::string notes, const std::vector<CString>& lines) {
    // The first line of the text has no line break before it and is not looked at, so the count
    // starts at 1 in its place.
    int last = 1;
    for (std::size_t at = notes.find('\n'); at != std::string::npos; at = notes.find('\n', at + 1)) {
        std::size_t end = at + 1;
        while (end < notes.size() && std::isdigit(static_cast<unsigned char>(notes[end]))) ++end;
        // Only digits followed by a point count as a note's number; a continuation line starting
        // with a plain figure does not.
        if (end > at + 1 && end < notes.size() && notes[end] == '.')
            last = std::max(last, std::atoi(notes.substr(at + 1, end - at - 1).c_str()));
    }
    // A line opening with a member's number ("2号墩台：…") reads 第2号墩台 after the note's own number.
    for (const CString& line : lines) {
        const std::string text = SheetRemark(static_cast<LPCTSTR>(line));
        // Without the added character, "2号墩台" as the fourth note would read "4.2号墩台", like a
        // decimal.
        notes += "\n" + std::to_string(++last) + "." +
                 (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) ? "第" : "") + text;
    }
    return notes;
}

RebarSheetSteps MemberRebarSheetSteps(bool alignEveryView) {
    // The substructure rebar sheets' kinds and reference, the plan lined up under the elevation and
    // the section beside it: only the first of each, or every one.
    RebarSheetSteps steps = SubstructureSheetSteps({"PM"});
    // The rules come set by SubstructureSheetSteps; only whether they stop at the first view is
    // overridden here, alike for all of them.
    for (SheetAlignRule& alignment : steps.alignments) alignment.firstOnly = !alignEveryView;
    return steps;
}

RebarSheetEnd ArrangeRebarSheet(const DrawingContext& context, const MemberRebarTexts& texts,
                                std::map<int, int>& ordinals) {
    // Of the member's texts only the alignment choice matters here; the ordinals are passed by
    // reference, so the caller's own map is the one worked on.
    return MakeRebarSheet(context, MemberRebarSheetSteps(texts.alignEveryView), ordinals);
}
