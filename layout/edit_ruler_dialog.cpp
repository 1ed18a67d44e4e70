// The ruler dialog: the picture follows the style chosen; OK checks the range before it closes.
#include "layout/edit_ruler_dialog.h"

#include "layout/elevation_ruler.h"
#include "project/module_resources.h"

namespace {

constexpr int kPictureWidth = 167;
constexpr int kPictureHeight = 157;

}  // namespace

BEGIN_MESSAGE_MAP(CEditRulerDialog, CDialog)
    ON_CBN_SELCHANGE(1112, OnStyleChange)
END_MESSAGE_MAP()

void CEditRulerDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1101, m_top);
    DDX_Text(dx, 1103, m_bottom);
    DDX_Text(dx, 1106, m_step);
    DDX_CBIndex(dx, 1112, m_style);
    DDX_Control(dx, 1149, m_picture);
}

BOOL CEditRulerDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    ShowStylePicture(m_style);
    return TRUE;
}

void CEditRulerDialog::ShowStylePicture(int style) {
    m_picture.m_bitmapId = style == 1 ? 1042 : 1041;
    m_picture.m_width = kPictureWidth;
    m_picture.m_height = kPictureHeight;
    m_picture.PaintImagePanel();
}

void CEditRulerDialog::OnStyleChange() {
    // The item is a plain window here (no CComboBox member is bound to it): ask it as a combo box is
    // asked, never through a cast to a class it is not.
    if (CWnd* styles = GetDlgItem(1112)) ShowStylePicture(static_cast<int>(styles->SendMessage(CB_GETCURSEL)));
}

void CEditRulerDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (const std::optional<Refusal> refusal = RulerRangeRefusal(m_top, m_bottom, m_step)) {
        AfxMessageBox(refusal->said, MB_OK);
        return;
    }
    EndDialog(IDOK);
}
