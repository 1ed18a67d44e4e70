// The title tool and its two commands. A title is drawn by the view-title drawer every generated
// view uses; it belongs to its group, which EditTitle erases and draws again under the same name.
#include "commands/drafting/title_tool.h"

#include <cstdlib>
#include <string>
#include "draw/geometry_drawing.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/view_title.h"
#include "platform/db/ename.h"
#include "platform/db/text.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/selection.h"
#include "project/drawing_context.h"
#include "project/module_resources.h"

namespace {

// The message map repeats 1101, 1103, 1112 and 1116 as plain numbers, so the two must be kept
// alike.
constexpr UINT kContent = 1106, kSuffix = 1103, kPrefix = 1101, kNumbers = 1116, kStyles = 1112;
// The position of the free text style in the style list; positions 0 to 2 each have their own
// numbers.
constexpr int kCustomStyle = 3;

const char* const kWordNumbers[] = {"立面", "平面", "侧面"};
const char* const kRomanNumbers[] = {"Ⅰ-Ⅰ", "Ⅱ-Ⅱ", "Ⅲ-Ⅲ", "Ⅳ-Ⅳ", "Ⅴ-Ⅴ",
                                     "Ⅵ-Ⅵ", "Ⅶ-Ⅶ", "Ⅷ-Ⅷ", "Ⅸ-Ⅸ", "Ⅹ-Ⅹ"};
// OnStyleChange steps through this string two bytes at a time, so each letter must take exactly
// two bytes, as in GBK.
const char* const kFullWidthLetters = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";

CString WindowText(const CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return text;
}

// The text of the first single-line text of the group, and its alignment point.
void FirstTitleText(const char* group, CString* title, AcGePoint3d* point) {
    ads_name members = {0, 0};
    // Without such a group the caller's title and point stay as they were.
    if (!SelectNamedGroup(group, members)) return;
    long count = 0;
    acedSSLength(members, &count);
    for (long i = 0; i < count; ++i) {
        ads_name entity = {0, 0};
        AcDbObjectId id;
        if (acedSSName(members, i, entity) != RTNORM || acdbGetObjectId(id, entity) != Acad::eOk) continue;
        // Members that are not single-line texts, such as the underlines, fail to open as AcDbText
        // and are passed over.
        OpenedObject<AcDbText> text(id, AcDb::kForRead);
        if (!text) continue;
        *title = text->textString();
        *point = text->alignmentPoint();
        // Leaves the loop instead of the function, so that the selection set is still freed below.
        break;
    }
    acedSSFree(members);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTitleToolDialog, CDialog)
    ON_CBN_SELCHANGE(1112, OnStyleChange)
    ON_CBN_SELCHANGE(1116, OnCompose)
    ON_EN_CHANGE(1101, OnCompose)
    ON_EN_CHANGE(1103, OnCompose)
END_MESSAGE_MAP()

CTitleToolDialog::CTitleToolDialog(const char* title, CWnd* parent) : CDialog(1034, parent), m_title(title ? title : "") {}

void CTitleToolDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kContent, m_content);
    DDX_Control(dx, kSuffix, m_suffix);
    DDX_Control(dx, kPrefix, m_prefix);
    DDX_Control(dx, kNumbers, m_numbers);
    DDX_Control(dx, kStyles, m_styles);
}

BOOL CTitleToolDialog::OnInitDialog() {
    ModuleResourceScope resources;
    // The base class runs DoDataExchange, which attaches the control members; before this call
    // they have no window to work on.
    CDialog::OnInitDialog();
    // A given title opens as free text, since it is not taken apart into prefix, number and
    // suffix. A new one starts with the first style.
    if (!m_title.IsEmpty()) {
        m_styles.SetCurSel(kCustomStyle);
        OnStyleChange();
    } else {
        m_styles.SetCurSel(0);
        OnStyleChange();
        m_numbers.SetCurSel(0);
    }
    return TRUE;
}

// Prefix "A", number "立面" and suffix "图" give "A立面图". With no number selected only the prefix and
// suffix remain.
CString CTitleToolDialog::Composed() const {
    CString number;
    const int selected = m_numbers.GetCurSel();
    if (selected >= 0) m_numbers.GetLBText(selected, number);
    return WindowText(m_prefix) + number + WindowText(m_suffix);
}

// Refills the numbers for the style and switches between the composing fields and the free content
// box, so that only one of the two can be edited.
void CTitleToolDialog::OnStyleChange() {
    m_numbers.ResetContent();
    const int style = m_styles.GetCurSel();
    if (style == 0) {
        for (const char* number : kWordNumbers) m_numbers.AddString(number);
    } else if (style == 1) {
        for (const char* number : kRomanNumbers) m_numbers.AddString(number);
    } else if (style == 2) {
        for (const char* letter = kFullWidthLetters; *letter; letter += 2) {
            // One letter of two bytes, used on both sides of the hyphen: "Ａ-Ａ", "Ｂ-Ｂ" and so on.
            const std::string half(letter, 2);
            m_numbers.AddString((half + "-" + half).c_str());
        }
    }
    const bool composed = style != kCustomStyle;
    m_prefix.EnableWindow(composed);
    m_suffix.EnableWindow(composed);
    m_numbers.EnableWindow(composed);
    m_content.EnableWindow(!composed);
    if (!composed) m_content.SetFocus();
    // Must come before the content is written, because Composed reads the selected number. In the
    // custom style the list is empty and nothing gets selected.
    m_numbers.SetCurSel(0);
    // A title given at the start stays in the content when the style changes, until a change of
    // prefix, number or suffix composes a new one.
    m_content.SetWindowText(m_title.IsEmpty() ? static_cast<LPCTSTR>(Composed()) : static_cast<LPCTSTR>(m_title));
}

void CTitleToolDialog::OnCompose() { m_content.SetWindowText(Composed()); }

void CTitleToolDialog::OnOK() {
    // The content box holds the final wording in every style, so it alone is read.
    m_title = WindowText(m_content);
    CDialog::OnOK();
}

void Title() {
    const DrawingContext context = CommandContext();
    ModuleResourceScope resources;
    CTitleToolDialog dialog("");
    if (dialog.DoModal() != IDOK) return;
    ads_point picked = {0, 0, 0};
    if (acedGetPoint(nullptr, "\n请点取标题中心点位置:", picked) != RTNORM) return;
    // EditTitle recognises a title by this name, so the pattern must keep the word "Title".
    const std::string group = FirstFreeGroupName("Title_%d");
    DrawViewTitle(context.parameters, AcGePoint3d(picked[0], picked[1], picked[2]), dialog.m_title, group.c_str());
}

// Reads the old title and its point from the group, lets the user change the wording, then erases
// the group and draws it anew.
void EditTitle() {
    const DrawingContext context = CommandContext();
    ads_name entity = {0, 0};
    AcGePoint3d pickPoint(0, 0, 0);
    if (!PickEntity("\n选取一个标题实体:", &pickPoint, entity)) return;
    char* groupName = nullptr;
    GetEntityGroupName(&groupName, entity);
    const std::string group = groupName ? groupName : "";
    // The name has been copied by now; freeing a null pointer does nothing.
    std::free(groupName);
    // Only the copy for the test is put in upper case; the group is looked up by its name as it
    // stands.
    CString upper = group.c_str();
    upper.MakeUpper();
    if (group.empty() || upper.Find("TITLE") < 0) return;

    CString oldTitle;
    AcGePoint3d point(0, 0, 0);
    // Must happen while the group still exists, as the point is needed for the new drawing.
    FirstTitleText(group.c_str(), &oldTitle, &point);
    ModuleResourceScope resources;
    CTitleToolDialog dialog(oldTitle);
    if (dialog.DoModal() != IDOK) return;
    // Erased only after OK, so cancelling leaves the title untouched, and before drawing, so that
    // the name can be used again.
    EraseNamedGroup(group.c_str());
    DrawViewTitle(context.parameters, point, dialog.m_title, group.c_str());
}
