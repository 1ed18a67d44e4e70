// The drawing-control dialog. Style choices are written into DrawingParameters the moment they are
// made, so they stay even when the dialog is cancelled; everything else waits for OK.
#include "frame/drawing_control_dialog.h"

#include <cstdlib>
#include <memory>
#include <vector>
#include "draw/dimension_styles.h"
#include "draw/drawing_records.h"
#include "draw/system_variables.h"
#include "drafting/half_bridge_project.h"
#include "drafting/text_style_tools.h"
#include "frame/drafting_styles.h"
#include "project/vocabulary.h"
#include "shell/drawing_setup.h"
#include "shell/drawing_state.h"
#include "shell/project_connection.h"
#include "project/module_resources.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/project_file.h"
#include "project/project_writes.h"
#include "project/registry_settings.h"
#include "platform/ed/print.h"

BEGIN_MESSAGE_MAP(CDrawingControlDialog, CDialog)
    ON_CONTROL_RANGE(CBN_DROPDOWN, 1112, 1124, OnStyleDropDown)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1112, 1124, OnStyleSelect)
    ON_CBN_DROPDOWN(1130, OnDimUnitDropDown)
    ON_CBN_SELCHANGE(1130, OnDimUnitSelect)
    ON_CBN_DROPDOWN(1133, OnDimStyleDropDown)
    ON_CBN_SELCHANGE(1133, OnDimStyleSelect)
    ON_CBN_SELCHANGE(105, OnSheetSelect)
    ON_CBN_SELCHANGE(1188, OnNameSelect)
    ON_CBN_SELCHANGE(1136, OnHalfSelect)
    ON_BN_CLICKED(1095, OnFrameSwitch)
    ON_BN_CLICKED(1184, OnBrowse)
    ON_EN_CHANGE(1103, OnTotalScaleChange)
END_MESSAGE_MAP()

namespace {

// Compared with the stored TransectType as a whole, so it must stay exactly as the project table
// spells it.
constexpr const char* kSplitBridge = "分离式(左右半桥不同)";

// The first row of [一般信息表]; empty texts when the table or the row cannot be read.
GeneralInfoRow GeneralInfo(CDaoDatabase* db) {
    GeneralInfoRow general;
    if (db) ReadFirstRow(db, general);
    return general;
}

// Guards the sheet box: a range in a row that is none of the five leaves the present choice alone.
bool IsSheetName(const CString& s) { return s == "A0" || s == "A1" || s == "A2" || s == "A3" || s == "A4"; }

// Whether a row of that type is listed for the dialog's drawing type.
bool Lists(const CString& rowType, const CString& drawingType) {
    // Layout and parametric rebar drawings list only their own type, a general drawing lists three
    // types, and any other type lists the interactive rebar drawings. ListedDrawings must follow
    // the same cases.
    if (drawingType == kLayoutDrawingType || drawingType == kParametricRebarDrawingType) return rowType == drawingType;
    if (drawingType == kGeneralDrawingType)
        return rowType == kGeneralDrawingType || rowType == kSuperstructureGeneralDrawingType || rowType == kSubstructureGeneralDrawingType;
    return rowType == kInteractiveRebarDrawingType;
}

// The drawings a dialog of that type offers, as the note of an empty list names them.
const char* ListedDrawings(const CString& drawingType) {
    // Returns the argument's own text, so the result is valid only as long as the caller's string.
    if (drawingType == kLayoutDrawingType || drawingType == kParametricRebarDrawingType) return drawingType;
    if (drawingType == kGeneralDrawingType) return "一般构造图(上构、下构)";
    return kInteractiveRebarDrawingType;
}

// An empty name list looks like a fault at a terminal: say where the names come from and that a
// typed name makes a new drawing.
void SayNoDrawingsListed(const CString& drawingType) {
    acutPrintf("\n当前图名取自项目的图形布置信息表中的%s，该表中没有：请键入新图名，确定后加入该表。\n",
               ListedDrawings(drawingType));
}

// Takes the pointer by reference and sets it to null, so the caller cannot go on using the closed
// database.
void ReleaseDatabase(CDaoDatabase*& db) {
    if (!db) return;
    if (db->IsOpen()) db->Close();
    delete db;
    db = nullptr;
}

// Opens a project file; null with the message when it cannot be opened.
CDaoDatabase* OpenProject(const CString& path) {
    // Ownership passes to the caller, who must release the database or hand it on, as OnHalfSelect
    // does.
    std::unique_ptr<CDaoDatabase> db = OpenProjectFile(path);
    if (!db) SayProjectNotOpened(path);
    return db.release();
}

}  // namespace

CDrawingControlDialog::CDrawingControlDialog(CDaoDatabase* project, const CString& drawingType, CWnd* parent)
    : CDialog(1035, parent), m_project(project), m_drawingType(drawingType) {
    // OnHalfSelect asks for the other half's file only while none is kept, so each dialog starts
    // by closing the one from before.
    CloseOtherHalfProject();
}

void CDrawingControlDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1188, m_names);
    DDX_Control(dx, 105, m_sheets);
    DDX_Control(dx, 1127, m_drawUnit);
    DDX_Control(dx, 1130, m_dimUnit);
    DDX_Control(dx, 1136, m_half);
    DDX_Control(dx, 1133, m_dimStyle);
    for (int i = 0; i < 5; ++i) DDX_Control(dx, static_cast<int>(kDrawingControlStyleBoxes[i]), m_styles[i]);
    // The total scale must go out before the local one: writing box 1103 raises EN_CHANGE, and
    // OnTotalScaleChange copies its text into 1106. With total 100 and local 50, box 1106 first
    // gets 100 and then its own 50; the other way round the 50 would be lost.
    DDX_Text(dx, 1103, m_totalScale);
    DDX_Text(dx, 1106, m_localScale);
    DDX_Text(dx, 1101, m_framePath);
    DDX_Check(dx, 1095, m_useFrame);
}

int CDrawingControlDialog::StyleBoxIndex(UINT id) const {
    for (int i = 0; i < 5; ++i)
        if (kDrawingControlStyleBoxes[i] == id) return i;
    return -1;
}

// Moves only the two scales. A full UpdateData(FALSE) would also write back the frame path and the
// frame switch from their members, over what the user has entered since.
void CDrawingControlDialog::ShowScales() {
    CDataExchange dx(this, FALSE);
    DDX_Text(&dx, 1103, m_totalScale);
    DDX_Text(&dx, 1106, m_localScale);
}

// Puts the box back on the half the open project describes; used when the other half's project was
// not taken.
void CDrawingControlDialog::SelectOwnSide() {
    SelectExact(m_half, m_ownSide);
    m_halfChoice = m_ownSide;
}

BOOL CDrawingControlDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    // Enter then cancels instead of accepting the settings.
    if (m_cancelByDefault) SetDefID(IDCANCEL);
    DrawingParameters& dp = g_DrawingParameters;
    SelectCurrentStyles(m_styles, m_lastSelected, m_dimStyle, dp);
    // A3 holds until the row of the current drawing names another sheet.
    SelectExact(m_sheets, "A3");
    SelectExact(m_drawUnit, DrawingUnitItem(dp.DrawingUnitMm));
    SelectExact(m_dimUnit, DimensionUnitItem(GetDimLinearFactor()));
    m_framePath = ReadRegistryString(kCurrentDrawing, kTemplateFileNameValue);
    m_totalScale = dp.TotalScale;
    m_localScale = dp.LocalScale;
    m_useFrame = 0;
    // The frame path and its browse button start greyed because the switch starts off;
    // OnFrameSwitch enables them.
    GetDlgItem(1101)->EnableWindow(FALSE);
    GetDlgItem(1184)->EnableWindow(FALSE);
    // Without a project there are no drawing names to list and no halves to choose, so only the
    // drawing's own settings are offered.
    if (!m_project) {
        m_half.EnableWindow(FALSE);
        m_sheetSize = SelectedText(m_sheets);
        UpdateData(FALSE);
        return TRUE;
    }
    CString current = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    if (m_drawingType == kLayoutDrawingType) {
        m_ownSide = GeneralInfo(m_project).LeftOrRight;
        SelectOwnSide();
        // A bridge built as one whole has no halves to choose between.
        m_half.EnableWindow(GeneralInfo(m_project).TransectType != "整体式");
    } else {
        m_half.EnableWindow(FALSE);
    }
    std::vector<DrawingLayoutRow> rows;
    // When the table cannot be read the dialog still opens, with the current name as plain text in
    // the name box.
    if (!ReadAllRows(m_project, rows)) {
        AfxMessageBox("数据库中没有图形布置信息", MB_OK);
        m_names.SetWindowText(current);
        m_sheetSize = SelectedText(m_sheets);
        UpdateData(FALSE);
        return FALSE;
    }
    if (!rows.empty()) m_names.ResetContent();
    // From the last row to the first, so that the first matching row in table order leaves its values.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // The row's type only has to contain the dialog's type, so a longer type name that
        // includes it counts as well.
        if (row->DrawingName == current && row->DrawingType.Find(m_drawingType) >= 0) {
            m_totalScale = row->TotalScale;
            m_localScale = row->LocalScale;
            if (IsSheetName(row->DrawingRange)) SelectExact(m_sheets, row->DrawingRange);
        }
        // A name that occurs in several rows is listed once.
        if (Lists(row->DrawingType, m_drawingType) && m_names.FindStringExact(-1, row->DrawingName) < 0)
            m_names.AddString(row->DrawingName);
    }
    if (m_names.GetCount() == 0) SayNoDrawingsListed(m_drawingType);
    // The current drawing itself is chosen, shown with its row's own sheet and scales (read above);
    // when the settings name none (a new settings home) or one this list lacks, no name is chosen,
    // and OK asks for one rather than writing a row the user never chose.
    if (!current.IsEmpty()) m_names.SetCurSel(m_names.FindStringExact(-1, current));
    // Read from the box after the rows, which may have moved it off A3.
    m_sheetSize = SelectedText(m_sheets);
    UpdateData(FALSE);
    return TRUE;
}

void CDrawingControlDialog::OnStyleDropDown(UINT id) {
    int i = StyleBoxIndex(id);
    if (i >= 0) m_styles[i].GetWindowText(m_shownAtDrop[i]);
}

// The style goes into the shared parameters, while the drawing's texts wait for OK, which restyles
// only the layers marked in m_changed.
void CDrawingControlDialog::OnStyleSelect(UINT id) {
    int i = StyleBoxIndex(id);
    if (i < 0) return;
    CString chosen = SelectedText(m_styles[i]);
    m_lastSelected[i] = chosen;
    // The undefined item and a repeated choice change nothing and set no mark.
    if (chosen == "不确定" || chosen == m_shownAtDrop[i]) return;
    g_DrawingParameters.*kAnnotationLayers[i].style = chosen;
    m_changed[i] = true;
}

void CDrawingControlDialog::OnDimUnitDropDown() { m_dimUnit.GetWindowText(m_shownAtDrop[DimUnit]); }

void CDrawingControlDialog::OnDimUnitSelect() {
    m_lastSelected[DimUnit] = SelectedText(m_dimUnit);
    // The mark is set here and never taken back by a later choice; OnOK applies whatever is
    // selected then.
    if (m_lastSelected[DimUnit] != m_shownAtDrop[DimUnit]) m_changed[DimUnit] = true;
}

void CDrawingControlDialog::OnDimStyleDropDown() { m_dimStyle.GetWindowText(m_shownAtDrop[DimStyle]); }

void CDrawingControlDialog::OnDimStyleSelect() {
    CString chosen = SelectedText(m_dimStyle);
    m_lastSelected[DimStyle] = chosen;
    // STANDARD is not taken as a change, so OK leaves the dimension style alone.
    if (chosen == "STANDARD" || chosen == m_shownAtDrop[DimStyle]) return;
    m_changed[DimStyle] = true;
}

void CDrawingControlDialog::OnSheetSelect() { m_sheetSize = SelectedText(m_sheets); }

void CDrawingControlDialog::OnNameSelect() {
    CString chosen = SelectedText(m_names);
    if (!m_project) return;
    // Returning true goes on to the next row, false stops. The first row with the chosen name and
    // a fitting type therefore wins, as it does in OnInitDialog. With no such row the sheet and
    // scales stay as they are.
    RowRead read = ForEachRow<DrawingLayoutRow>(m_project, [&](const DrawingLayoutRow& row) {
        if (row.DrawingName != chosen || row.DrawingType.Find(m_drawingType) < 0) return true;
        m_totalScale = row.TotalScale;
        m_localScale = row.LocalScale;
        if (IsSheetName(row.DrawingRange)) {
            SelectExact(m_sheets, row.DrawingRange);
            // Selecting by code raises no CBN_SELCHANGE, so OnSheetSelect does not run and the
            // member is set here.
            m_sheetSize = row.DrawingRange;
        }
        ShowScales();
        return false;
    });
    if (!read) AfxMessageBox(kDrawingLayoutTableFailed, MB_OK);
}

// The local scale follows the total scale as it is typed, copied as text so that a half-typed
// number passes unchanged. A local scale of its own must therefore be entered after the total one.
void CDrawingControlDialog::OnTotalScaleChange() {
    CString text;
    GetDlgItemText(1103, text);
    SetDlgItemText(1106, text);
}

void CDrawingControlDialog::OnFrameSwitch() {
    // Asks the control itself, since m_useFrame changes only with UpdateData.
    BOOL on = IsDlgButtonChecked(1095) == BST_CHECKED;
    GetDlgItem(1101)->EnableWindow(on);
    GetDlgItem(1184)->EnableWindow(on);
}

void CDrawingControlDialog::OnBrowse() {
    CFileDialog dialog(TRUE, ".dwg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "桥梁CAD图形文件 (*.dwg)|*.dwg||", this);
    dialog.m_ofn.lpstrTitle = "打开文件";
    // The path goes only into the box; m_framePath takes it in OnOK, where the file is checked.
    if (dialog.DoModal() == IDOK) SetDlgItemText(1101, dialog.GetPathName());
}

// Choosing another half of a split bridge calls for that half's project file. The file must belong
// to the present project, open, and describe the opposite side. If the user cancels or one of
// these fails, the box returns to the own side, so that it never shows a half whose project was
// refused.
void CDrawingControlDialog::OnHalfSelect() {
    CString chosen = SelectedText(m_half);
    m_halfChoice = chosen;
    if (!m_project) return;
    // No file is needed when the bridge is not split, when the own half is chosen, or when the
    // other half's project is already kept.
    if (GeneralInfo(m_project).TransectType != kSplitBridge || chosen == m_ownSide || g_HalfBridgeDatabase) return;
    const char* title = m_ownSide == "左半桥" ? "打开右半桥项目文件" : m_ownSide == "右半桥" ? "打开左半桥项目文件" : nullptr;
    // The own side is neither left nor right, so no opposite half can be named and the choice
    // stands without a file.
    if (!title) return;
    CFileDialog dialog(TRUE, ".kvt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "桥梁CAD项目文件 (*.kvt)|*.kvt||", this);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return SelectOwnSide();
    CString path = dialog.GetPathName();
    if (!CheckOtherHalfProject(m_project, path)) {
        AfxMessageBox("所选项目与当前设计项目不相关!", MB_OK);
        return SelectOwnSide();
    }
    CDaoDatabase* other = OpenProject(path);
    if (!other) return SelectOwnSide();
    CString otherSide = GeneralInfo(other).LeftOrRight;
    const char* wanted = m_ownSide == "左半桥" ? "右半桥" : "左半桥";
    if (otherSide != wanted) {
        AfxMessageBox(m_ownSide == "左半桥" ? "所选项目文件不包含 右半桥 设计信息!" : "所选项目文件不包含 左半桥 设计信息!", MB_OK);
        // Nothing has taken over this database yet, so it is closed and deleted here.
        ReleaseDatabase(other);
        return SelectOwnSide();
    }
    if (chosen == "全桥") {
        // For the whole bridge the dialog goes on with its own project, and the other one is
        // handed over to be kept beside it.
        KeepOtherHalfProject(other);
        return;
    }
    // The other half alone: the dialog, and the program after it, go on with that half's project.
    ReplaceProject(other);
    // The own side changes along with the project, so choosing this half again asks for no file.
    m_project = other;
    m_ownSide = otherSide;
}

// Gives 1 when all piers named in the brackets have the same four construction types, 0 when they
// differ or one cannot be read. From "(3,4,5xx)" the text between the brackets is cut out, its
// last two characters are dropped, and "3,4,5" gives the piers 3, 4 and 5.
int CDrawingControlDialog::CheckSamePierTypes(CString drawingName) {
    CString list = drawingName.Mid(drawingName.Find('(') + 1);
    int close = list.Find(')');
    if (close >= 0) list = list.Left(close);
    list = list.Left(list.GetLength() >= 2 ? list.GetLength() - 2 : 0);
    std::vector<int> numbers;
    // The piece after the last comma is taken before the loop ends: "3,4" yields 3, then finds no
    // further comma and yields 4.
    for (int start = 0;;) {
        int comma = list.Find(',', start);
        CString piece = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
        numbers.push_back(std::atoi(piece));
        if (comma < 0) break;
        start = comma + 1;
    }
    // The first pier sets the reference and the others are compared with it, so a single pier
    // passes once its row is read.
    CString reference[4];
    for (size_t n = 0; n < numbers.size(); ++n) {
        SubstructureRow pier;
        RowRead read = ReadFirstRow(m_project, pier, RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", numbers[n]));
        if (read.status == RowStatus::NoRow) {
            // A pier the table does not hold cannot be compared: the name is refused.
            CString text;
            text.Format("下构布置信息表中没有 %d 号墩台。", numbers[n]);
            AfxMessageBox(text, MB_OK);
            return 0;
        }
        // Any failure other than a missing row means the table itself could not be read.
        if (!read) {
            AfxMessageBox("不能打开下构布置信息表。", MB_OK);
            return 0;
        }
        const CString values[4] = {pier.BentCapType, pier.BodyType, pier.ConnectType, pier.FoundationType};
        for (int f = 0; f < 4; ++f) {
            if (n == 0) reference[f] = values[f];
            else if (values[f] != reference[f]) return 0;
        }
    }
    return 1;
}

// All checks come before the first write, so input that is turned down leaves settings and drawing
// untouched and the dialog open. After them come the registry, the parameters, the restyling of
// the drawing, and last the setup, which records the drawing in the project.
void CDrawingControlDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!IsDrawingScale(m_totalScale) || !IsDrawingScale(m_localScale)) {
        AfxMessageBox(kBadDrawingScale, MB_OK);
        return;
    }
    CString name;
    // Takes the window text, not the selection, because a newly typed name is in no list.
    m_names.GetWindowText(name);
    // Without a project there is no table to record the drawing in, so an empty name is accepted.
    if (m_project && name.IsEmpty()) {
        AfxMessageBox("请选择当前图名。", MB_OK);
        return;
    }
    if (m_drawingType == kGeneralDrawingType && !CheckSamePierTypes(name)) {
        AfxMessageBox("当前图名中包含的下部构造类型不同。请重新选择。", MB_OK);
        return;
    }
    if (m_useFrame) {
        if (m_framePath.IsEmpty()) {
            AfxMessageBox("请给出自定义图框所在路径和文件名。", MB_OK);
            return;
        }
        if (GetFileAttributes(m_framePath) == INVALID_FILE_ATTRIBUTES) {
            AfxMessageBox("系统在当前路径下找不到指定文件。\n请重新指定图框所在路径和文件名。", MB_OK);
            return;
        }
        // Saved only once the file has been found. With the switch off the saved path is left
        // alone and appears again in the next dialog.
        WriteRegistryString(kCurrentDrawing, kTemplateFileNameValue, m_framePath);
    }
    DrawingParameters& dp = g_DrawingParameters;
    dp.DrawingUnitMm = DrawingUnitOf(SelectedText(m_drawUnit));
    CString half = SelectedText(m_half);
    // Anything but a single half counts as the whole bridge, including an empty box when there is
    // no project.
    dp.HalfBridge = half == "左半桥" || half == "右半桥" ? half : CString("全桥");
    // Only interactive rebar drawings take their title block sheet from here; a sheet that is not
    // A0, A1, A2 or A4 becomes A3.
    if (m_drawingType == kInteractiveRebarDrawingType)
        g_TitleBlock.SheetSize = m_sheetSize == "A0" || m_sheetSize == "A1" || m_sheetSize == "A2" || m_sheetSize == "A4"
                                     ? m_sheetSize
                                     : CString("A3");
    if (m_changed[DimUnit]) ApplyDimensionUnit(SelectedText(m_dimUnit), &dp);
    // The styles are remade before the layers are updated, because UpdateChangedLayers takes each
    // text's height from its style.
    RemakeChineseStyles(dp.SymbolScale);
    UpdateChangedLayers(m_changed, dp);
    if (m_changed[DimStyle]) {
        CString chosen = SelectedText(m_dimStyle);
        SetCurrentDimStyle(chosen);
        ReplaceDimensionStyle(m_shownAtDrop[DimStyle], chosen);
    }
    // Cleared once the drawing is up to date, so the same changes are not applied a second time.
    for (bool& changed : m_changed) changed = false;
    const DrawingSetup::Result applied = DrawingSetup::Apply({name, m_drawingType}, m_totalScale, m_localScale, m_sheetSize);
    if (applied == DrawingSetup::Result::NotInProject) {
        // A project the user may only read: the drawing is drawn with these settings all the same,
        // and the user hears once that the project keeps none of them.
        AfxMessageBox(m_project->fileProblem() + "，绘图信息未写入项目：图形按所选设置绘制，项目中不保留。", MB_OK);
    } else if (applied != DrawingSetup::Result::Applied) {
        // The settings are in the drawing already, but the drawing is not recorded: the caller
        // must not go on as if it were.
        AfxMessageBox(RefusedWriteMessage(m_project, kDrawingLayoutTableFailed), MB_OK);
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}
