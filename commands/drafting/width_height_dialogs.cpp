/*
 * Runs three modal dialogs that only gather choices; changing entities is left to the code that
 * reads their public members. The two value dialogs share one base: it fills the combo at start,
 * and on OK settles the old value and asks the derived class whether the new one may stand. The
 * style dialog has no OK handler, so its chosen name is kept current by the selection handler.
 */
#include "commands/drafting/width_height_dialogs.h"

#include <cstdlib>
#include <utility>
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "platform/db/symbol_tables.h"
#include "project/module_resources.h"

namespace {

constexpr UINT kValues = 1112, kAll = 1095;

}  // namespace

BEGIN_MESSAGE_MAP(CValueChangeDialog, CDialog)
    ON_BN_CLICKED(1095, OnAllClicked)
END_MESSAGE_MAP()

CValueChangeDialog::CValueChangeDialog(UINT templateId, UINT newValueId, double allValue, std::vector<std::string> values)
    : CDialog(templateId), m_values(std::move(values)), m_newValueId(newValueId), m_allValue(allValue) {}

void CValueChangeDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The check box is transferred before the number, so its state reaches m_allEntities even when
    // the new value's text cannot be parsed.
    DDX_Check(dx, kAll, m_allEntities);
    DDX_Text(dx, static_cast<int>(m_newValueId), m_newValue);
}

BOOL CValueChangeDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    auto* list = static_cast<CComboBox*>(GetDlgItem(kValues));
    for (const std::string& value : m_values) list->AddString(value.c_str());
    list->SetCurSel(0);
    return TRUE;
}

void CValueChangeDialog::OnAllClicked() {
    UpdateData(TRUE);
    if (m_allEntities) m_oldValue = m_allValue;
    GetDlgItem(kValues)->EnableWindow(!m_allEntities);
}

void CValueChangeDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_allEntities) {
        m_oldValue = m_allValue;
    } else {
        CString chosen;
        // The combo's text is read, not its index: "2.500" gives 2.5, a value already rounded to
        // the list's three decimals.
        GetDlgItem(kValues)->GetWindowText(chosen);
        m_oldValue = std::strtod(chosen, nullptr);
    }
    if (const char* refusal = Refusal()) {
        MessageBox(refusal, Caption(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // UpdateData has already run above, so the dialog is ended directly.
    EndDialog(IDOK);
}

// The all-value is -1 because 0 is itself a valid width; heights must exceed 0, so there 0 can
// serve.
CLineWidthEditDialog::CLineWidthEditDialog(std::vector<std::string> widths)
    : CValueChangeDialog(1036, 1101, -1, std::move(widths)) {}

const char* CLineWidthEditDialog::Refusal() const {
    return m_newValue >= 0 ? nullptr : "更新后实体线宽必须大于或等于零！";
}

CTextHeightEditDialog::CTextHeightEditDialog(std::vector<std::string> heights)
    : CValueChangeDialog(1067, 1140, 0, std::move(heights)) {}

const char* CTextHeightEditDialog::Refusal() const { return m_newValue > 0 ? nullptr : "更新后文本字高必须大于零！"; }

BEGIN_MESSAGE_MAP(CTextStyleDialog, CDialog)
    ON_CBN_SELCHANGE(1112, OnStyleChange)
END_MESSAGE_MAP()

CTextStyleDialog::CTextStyleDialog() : CDialog(1065) {}

void CTextStyleDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, kAll, m_useStyleHeight);
}

BOOL CTextStyleDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    auto* list = static_cast<CComboBox*>(GetDlgItem(kValues));
    AcDbTextStyleTable* styles = nullptr;
    AcDbDatabase* db = WorkingDatabase();
    if (db && db->getTextStyleTable(styles, AcDb::kForRead) == Acad::eOk) {
        for (AcDbObjectId id : styles->recordIds()) {
            AcDbTextStyleTableRecord* style = nullptr;
            // A style that cannot be opened is passed over, and the rest are still listed.
            if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) continue;
            const char* name = nullptr;
            if (style->getName(name) == Acad::eOk && name && *name) list->AddString(name);
            style->close();
        }
        styles->close();
    }
    list->SetCurSel(0);
    // SetCurSel sends no CBN_SELCHANGE; without this call, OK on the preselected style would leave
    // m_styleName empty.
    OnStyleChange();
    return TRUE;
}

void CTextStyleDialog::OnStyleChange() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(kValues));
    const int selected = list->GetCurSel();
    m_styleName.Empty();
    // With nothing selected the index is -1 and the name stays empty.
    if (selected >= 0) list->GetLBText(selected, m_styleName);
}
