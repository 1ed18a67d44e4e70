// The text tools. Each takes its entities from one interactive selection; texts (and derived
// classes) and multiline texts are worked on, every other entity is left alone.
#include "commands/drafting/text_tool_commands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "commands/drafting/picked_entities.h"
#include "commands/drafting/text_tool_dialogs.h"
#include "drafting/drafting_state.h"
#include "platform/db/mtext.h"
#include "platform/db/text.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "project/module_resources.h"

namespace {

// π as the upright directions are worked out with.
constexpr double kUprightPi = 3.14159265359;

// A byte by byte comparison, so the kind, method and direction strings must match the literals
// here exactly.
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Which of the three methods of its kind (0 top or left, 1 middle or centre, 2 bottom or right).
int MethodIndex(const char* method) {
    // The index picks a mode in AlignText and a row or column in AlignMText. A string not named
    // here, the empty one included, counts as 0.
    if (Is(method, "竖直居中") || Is(method, "水平居中")) return 1;
    if (Is(method, "下底对齐") || Is(method, "右对齐")) return 2;
    return 0;
}

// The texts of the entities, read (or written) one by one; every other entity is passed over.
template <typename TextFn, typename MTextFn>
void ForEachText(const std::vector<AcDbObjectId>& ids, AcDb::OpenMode mode, TextFn onText, MTextFn onMText) {
    // Each entity is open only for its own turn of the loop, so a callback must not keep the
    // pointer it is given.
    for (AcDbObjectId id : ids) {
        OpenedObject<AcDbEntity> entity(id, mode);
        if (AcDbText* text = AcDbText::cast(entity.get())) onText(text);
        else if (AcDbMText* mtext = AcDbMText::cast(entity.get())) onMText(mtext);
    }
}

// The texts of the entities as they read: a text's string, a multiline text's contents; "0" for
// any other entity.
std::vector<std::string> TextsOf(const std::vector<AcDbObjectId>& ids) {
    // The list has one string per entity, in the order of the selection. The contents of a
    // multiline text include its inline format codes, so a formatted number there does not read as
    // a plain number. The "0" for other entities drops out later, because TextNumber refuses 0.
    std::vector<std::string> texts;
    for (AcDbObjectId id : ids) {
        OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
        if (const AcDbText* text = AcDbText::cast(entity.get())) texts.push_back(text->textString());
        else if (const AcDbMText* mtext = AcDbMText::cast(entity.get())) texts.push_back(mtext->contents());
        else texts.push_back("0");
    }
    return texts;
}

// Plus and Multi: the numbers of the selected texts folded into one result, printed, and written as
// a text in the table style of the command's parameters on layer 注释 centred on a picked point.
template <typename Fold>
void WriteResult(const DrawingParameters& style, const char* prompt, double start, Fold fold, const char* label,
                 std::string (*format)(double)) {
    // Declared before the first return, so that the layer change further down ends with this call.
    ScopedCurrentLayer savedLayer;
    std::vector<AcDbObjectId> ids;
    if (SelectEntities(&ids, prompt) != RTNORM) return;
    double result = start;
    for (const std::string& text : TextsOf(ids)) {
        // A text that is no number leaves the result as it was: "2", "abc" and "3.5" give 5.5 in
        // Plus and 7 in Multi. If no text holds a number, the start value itself is the result.
        double value = 0;
        if (TextNumber(text.c_str(), &value)) result = fold(result, value);
    }
    // Each number taken is finite, but folding them can still overflow: 1e200 times 1e200 is
    // infinite.
    if (!std::isfinite(result)) {
        acutPrintf("\n计算结果超出数值范围，不写结果文本。");
        return;
    }
    // Printed before the point is asked for, so the result can be read even when the pick is
    // cancelled.
    acutPrintf("%s%lf", label, result);
    ads_point at = {0, 0, 0};
    if (acedGetPoint(nullptr, "\n请定位计算结果文本中心点:", at) != RTNORM) return;
    // Set just before the text is added, since the new text is to land on this layer. The picked z
    // is dropped and the text lies at height 0.
    SetCurrentLayer("注释");
    AddText(AcGePoint3d(at[0], at[1], 0), format(result).c_str(), style.TableTextStyle, nullptr, -1, -1, -1, -1);
}

}  // namespace

// Takes one coordinate from the base point and the other from where the text starts now, then
// changes the modes to suit. A text starting at (10, 5) with base (40, 20), kind "水平对齐" and method
// "竖直居中" gets the point (10, 20) as its left middle.
void AlignText(AcDbText* text, const char* kind, const char* method, AcGePoint3d base) {
    // Brings the position in line with the current alignment before it is read as the start.
    text->adjustAlignment();
    AcGePoint3d p = text->position();
    const int m = MethodIndex(method);
    if (Is(kind, "水平对齐")) {
        p.y = base.y;
        // In the order of MethodIndex, as is the table of columns below.
        static const AcDb::TextVertMode rows[] = {AcDb::kTextTop, AcDb::kTextVertMid, AcDb::kTextBottom};
        text->setVerticalMode(rows[m]);
        text->setHorizontalMode(AcDb::kTextLeft);
    } else {
        p.x = base.x;
        static const AcDb::TextHorzMode columns[] = {AcDb::kTextLeft, AcDb::kTextCenter, AcDb::kTextRight};
        text->setHorizontalMode(columns[m]);
        text->setVerticalMode(AcDb::kTextBase);
    }
    // A text aligned left on its base line is placed by its position, any other by its alignment
    // point. Of the combinations set above only "左对齐" is the default one. The modes must be set
    // before this test, since it depends on them.
    if (text->isDefaultAlignment()) text->setPosition(p);
    else text->setAlignmentPoint(p);
    text->adjustAlignment();
}

// The nine attachment points are numbered from 1 row by row, so less one they split into row and
// column. Middle right is 6: 5 gives row 1, column 2. Moved to the top row it becomes 0 * 3 + 2 +
// 1 = 3, top right. Only the row or the column changes, never both.
void AlignMText(AcDbMText* text, const char* kind, const char* method, AcGePoint3d base) {
    AcGePoint3d p = text->location();
    const int attachment = static_cast<int>(text->attachment()) - 1;
    int row = attachment / 3, column = attachment % 3;
    if (Is(kind, "水平对齐")) {
        p.y = base.y;
        row = MethodIndex(method);
    } else {
        p.x = base.x;
        column = MethodIndex(method);
    }
    text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(row * 3 + column + 1));
    text->setLocation(p);
}

// The whole text option is tested first and wins over the exact match. Otherwise only the first
// occurrence goes: "A12-A12" with target "A12" and replacement "B" becomes "B-A12". An empty
// target finds nothing and leaves the text as it is.
CString ReplacedText(const CString& text, const CString& find, const CString& replacement, bool wholeText,
                     bool exactMatchOnly) {
    if (wholeText) return replacement;
    if (exactMatchOnly) return std::strcmp(text, find) == 0 ? replacement : text;
    const int at = find.IsEmpty() ? -1 : text.Find(find);
    if (at < 0) return text;
    return text.Left(at) + replacement + text.Mid(at + find.GetLength());
}

// The value is written only on success. Leading blanks are accepted, since strtod skips them, but
// "12 " and "12mm" fail because the end is not reached. An empty text reads as 0 and is refused,
// and "1e999" is refused as infinite.
bool TextNumber(const char* text, double* value) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (*end != '\0' || v == 0 || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

// The buffer holds even the largest double, which has 309 digits before the point.
std::string SumText(double sum) {
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%.3lf", sum);
    std::string text = buffer;
    auto endsWith = [&](const char* tail) {
        const size_t n = std::strlen(tail);
        return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
    };
    // The longest tail is tested first, because "4.000" also ends in "00". Four characters go
    // here, so the point goes with the zeros; "0.500" loses two and "2.250" one.
    if (endsWith("000")) text.erase(text.size() - 4);
    else if (endsWith("00")) text.erase(text.size() - 2);
    else if (endsWith("0")) text.erase(text.size() - 1);
    return text;
}

std::string ProductText(double product) {
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%.2lf", product);
    return buffer;
}

// The kind and method come from the dialog as strings, and one base point serves the whole
// selection.
void Align() {
    std::vector<AcDbObjectId> ids;
    if (SelectEntities(&ids, "\n选择需要对齐的文本实体：") != RTNORM) return;
    ModuleResourceScope resources;
    CAlignTextDialog dialog;
    if (dialog.DoModal() != IDOK) return;
    // Marks the texts while the base point is picked; the loop below clears each mark once its
    // text has moved.
    ForEachText(ids, AcDb::kForWrite, [](AcDbText* t) { t->highlight(); }, [](AcDbMText* t) { t->highlight(); });
    ads_point base = {0, 0, 0};
    if (acedGetPoint(nullptr, "\n请定位对齐基点:", base) != RTNORM) return;
    const AcGePoint3d at(base[0], base[1], base[2]);
    const CString kind = dialog.m_alignKind, method = dialog.m_alignMethod;
    ForEachText(
        ids, AcDb::kForWrite,
        [&](AcDbText* t) {
            AlignText(t, kind, method, at);
            t->unhighlight();
        },
        [&](AcDbMText* t) {
            AlignMText(t, kind, method, at);
            t->unhighlight();
        });
}

// A text takes an angle and a multiline text a direction vector, so each row of the table holds
// both forms of one direction.
void SetTextOrth() {
    std::vector<AcDbObjectId> ids;
    if (SelectEntities(&ids, "\n选择需要正置的文本实体：") != RTNORM) return;
    ModuleResourceScope resources;
    CUprightTextDialog dialog;
    if (dialog.DoModal() != IDOK) return;
    struct Direction {
        const char* name;
        double rotation;
        AcGeVector3d vector;
    };
    static const Direction directions[] = {{"X正方向", 0, {1, 0, 0}},
                                           {"Y正方向", kUprightPi / 2, {0, 1, 0}},
                                           {"X负方向", kUprightPi, {-1, 0, 0}},
                                           {"Y负方向", 3 * kUprightPi / 2, {0, -1, 0}}};
    // The X direction stands if the dialog's string matches no row.
    const Direction* chosen = &directions[0];
    for (const Direction& d : directions)
        if (Is(dialog.m_direction, d.name)) chosen = &d;
    ForEachText(
        ids, AcDb::kForWrite,
        [&](AcDbText* t) {
            // Turning the text changes how its position and alignment point lie to each other, so
            // the alignment is worked out again afterwards.
            t->setRotation(chosen->rotation);
            t->adjustAlignment();
        },
        [&](AcDbMText* t) { t->setDirection(chosen->vector); });
}

// The target and replacement are read from g_FindText and g_ReplaceText, which the dialog fills;
// the two options come from its members.
void Replace() {
    std::vector<AcDbObjectId> ids;
    if (SelectEntities(&ids, "\n选择文本实体：") != RTNORM) return;
    ModuleResourceScope resources;
    CFindReplaceTextDialog dialog;
    if (dialog.DoModal() != IDOK) return;
    const bool whole = dialog.m_replaceWholeText != 0, exact = dialog.m_exactMatchOnly != 0;
    ForEachText(
        ids, AcDb::kForWrite,
        [&](AcDbText* t) {
            const CString text = ReplacedText(t->textString(), g_FindText, g_ReplaceText, whole, exact);
            // A text left with no characters is erased instead of staying as an empty entity. With
            // target "A1" and no replacement, "A1" is erased while "A12" stays as "2".
            if (text.IsEmpty()) t->erase();
            else t->setTextString(text);
        },
        [&](AcDbMText* t) {
            // The target is searched in the contents with their format codes, so a target
            // interrupted by a code is not found.
            const CString text = ReplacedText(t->contents(), g_FindText, g_ReplaceText, whole, exact);
            if (text.IsEmpty()) t->erase();
            else t->setContents(text);
        });
}

void Plus() {
    WriteResult(
        CommandContext().parameters, "\n选择需要进行加法运算的文本实体：", 0, [](double sum, double v) { return sum + v; }, "\n所求和为:", SumText);
}

// Starts from 1, which leaves the first factor unchanged; from 0 the product would stay 0.
void Multi() {
    WriteResult(
        CommandContext().parameters, "\n选择需要进行乘法运算的文本实体：", 1, [](double product, double v) { return product * v; }, "\n所求积为:",
        ProductText);
}
