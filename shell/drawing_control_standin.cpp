// The minimal drawing-control dialog: the rows it lists and the row it writes follow the layout
// table's rules (name in column 0, type in column 2, sheet in column 3, scales in 4 and 5).
#include "shell/drawing_control_standin.h"

#include <cstdlib>
#include "draw/drawing_parameters.h"
#include "draw/drawing_records.h"
#include "platform/mfc/afxwin.h"
#include "shell/drawing_state.h"
#include "shell/project_database.h"
#include "shell/registry_settings.h"

namespace standin {

namespace {

constexpr int kNameBox = 1188;
constexpr int kSheetBox = 105;

// Whether a row's type (whole) is listed for the dialog's drawing type.
bool Lists(const CString& rowType, const CString& drawingType) {
    // These two types list only rows of exactly their own type. 一般构造图 also takes the 上构 and 下构
    // kinds, and every other drawing type falls through to the 交互式钢筋图 rows.
    if (drawingType == "桥型布置图" || drawingType == "参数化钢筋图") return rowType == drawingType;
    if (drawingType == "一般构造图")
        return rowType == "一般构造图" || rowType == "上构一般构造图" || rowType == "下构一般构造图";
    return rowType == "交互式钢筋图";
}

// Text that does not begin with a number gives 0.
double DoubleOf(const COleVariant& v) { return std::atof(VariantToText(v)); }

// OnInitDialog fills the controls from the global parameters and then from the current drawing's
// row. OnOK reads them back and stores them in turn: global parameters, layout row, registry,
// drawing record. Both find the row by its name and by a type that contains type_, so a 上构一般构造图
// row also serves the type 一般构造图.
class DrawingControlDialog : public CDialog {
public:
    explicit DrawingControlDialog(const CString& type) : CDialog(1035), type_(type) {}
    double total_ = 0;
    double local_ = 0;
    CString name_;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 1103, total_);
        DDX_Text(dx, 1106, local_);
        DDX_Control(dx, kNameBox, names_);
        DDX_Control(dx, kSheetBox, sheets_);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        UpdateData(FALSE);
        total_ = g_DrawingParameters.TotalScale;
        local_ = g_DrawingParameters.LocalScale;
        sheets_.SelectString(-1, "A3");
        CString current = ReadRegistryString("Current Drawing", "DrawingName");
        if (g_ProjectDatabase) {
            try {
                CDaoRecordset rs(g_ProjectDatabase);
                rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
                // MoveLast needs at least one row, so an empty table skips the whole fill.
                if (!rs.IsEOF()) {
                    names_.ResetContent();
                    rs.MoveLast();
                    // Walking from last to first makes the earliest matching row set the scales
                    // and sheet last. That is the row WriteRow finds first, so the values shown
                    // come from the row that OK edits.
                    for (; !rs.IsBOF(); rs.MovePrev()) {
                        CString name = VariantToText(rs.GetFieldValue(0));
                        CString type = VariantToText(rs.GetFieldValue(2));
                        if (name == current && type.Find(type_) >= 0) {
                            total_ = DoubleOf(rs.GetFieldValue(4));
                            local_ = DoubleOf(rs.GetFieldValue(5));
                            sheets_.SelectString(-1, VariantToText(rs.GetFieldValue(3)));
                        }
                        if (Lists(type, type_) && names_.FindStringExact(-1, name) == CB_ERR) names_.AddString(name);
                    }
                }
                rs.Close();
            } catch (CDaoException* e) {
                e->Delete();
                AfxMessageBox("数据库中没有图形布置信息", MB_OK);
            }
        }
        if (!current.IsEmpty()) names_.SelectString(-1, current);
        // The scales changed after the previous exchange, so they must be sent to the edit boxes
        // again.
        UpdateData(FALSE);
        return TRUE;
    }

    void OnOK() override {
        // Text that does not parse as a number fails the exchange, and the dialog stays open.
        if (!UpdateData(TRUE)) return;
        names_.GetWindowText(name_);
        name_.TrimLeft();
        name_.TrimRight();
        // A blank name is refused only with a project open, where it would key a row.
        if (g_ProjectDatabase && name_.IsEmpty()) {
            AfxMessageBox("请选择当前图名。", MB_OK);
            return;
        }
        CString sheet = "A3";
        if (sheets_.GetCurSel() != CB_ERR) sheets_.GetLBText(sheets_.GetCurSel(), sheet);
        DrawingParameters& dp = g_DrawingParameters;
        // The unit is the divisor below, so zero becomes 10 first: a total scale of 100 then gives
        // a symbol scale of 100 / 10 = 10.
        if (dp.DrawingUnitMm == 0) dp.DrawingUnitMm = 10;
        dp.TotalScale = total_;
        dp.LocalScale = local_;
        dp.SymbolScale = dp.TotalScale / dp.DrawingUnitMm;
        if (type_ == "交互式钢筋图") g_TitleBlock.SheetSize = sheet;
        // A failed row write ends as a cancel, before the registry and the drawing's record are
        // touched.
        if (g_ProjectDatabase && !WriteRow(sheet)) {
            EndDialog(IDCANCEL);
            return;
        }
        WriteRegistryString("Current Drawing", "DrawingName", name_);
        WriteRegistryString("Current Drawing", "DrawingType", type_);
        WriteRegistryString("Current Drawing", "DrawingObject", "全桥");
        if (g_ProjectDatabase)
            SaveProjectPaths(g_ProjectDatabase->GetName(), g_HalfBridgeDatabase ? g_HalfBridgeDatabase->GetName() : "");
        SaveDrawingParameterRecord(dp);
        EndDialog(IDOK);
    }

private:
    // Edits the drawing's row, or appends one for a new name.
    bool WriteRow(const CString& sheet) {
        try {
            CDaoRecordset rs(g_ProjectDatabase);
            rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
            bool found = false;
            for (; !rs.IsEOF(); rs.MoveNext())
                if (VariantToText(rs.GetFieldValue(0)) == name_ && VariantToText(rs.GetFieldValue(2)).Find(type_) >= 0) {
                    found = true;
                    // Stopping here leaves the recordset on the matching row, which Edit then
                    // changes.
                    break;
                }
            if (found) {
                rs.Edit();
            } else {
                long rows = 0;
                // BOF and EOF hold together only for an empty table, where MoveLast would throw.
                // With 4 rows the new id is Draw5; with none it is Draw1.
                if (!rs.IsBOF() || !rs.IsEOF()) {
                    rs.MoveLast();
                    rows = rs.GetRecordCount();
                }
                rs.AddNew();
                rs.SetFieldValue(0, COleVariant(name_));
                CString id;
                id.Format("Draw%ld", rows + 1);
                rs.SetFieldValue(1, COleVariant(id));
                rs.SetFieldValue(2, COleVariant(type_));
                rs.SetFieldValue(6, "图标1");
                rs.SetFieldValue(7, "不绘制");
                // Fields 0 to 7 are given explicitly, 3 to 5 of them below; the rest start at
                // zero.
                for (int i = 8; i < rs.GetFieldCount(); ++i) rs.SetFieldValue(i, "0");
            }
            // Shared by both branches: an edited row keeps its name, id and type, and only the
            // sheet and scales change.
            rs.SetFieldValue(3, COleVariant(sheet));
            rs.SetFieldValue(4, COleVariant(total_));
            rs.SetFieldValue(5, COleVariant(local_));
            rs.Update();
            rs.Close();
            return true;
        } catch (CDaoException* e) {
            // MFC exceptions caught by pointer are released by the handler.
            e->Delete();
            AfxMessageBox("打开图形布置信息表失败！", MB_OK);
            return false;
        }
    }

    CString type_;
    CComboBox names_;
    CComboBox sheets_;
};

}  // namespace

int ShowDrawingControlDialog(const CString& drawingType) {
    DrawingControlDialog dialog(drawingType);
    int result = static_cast<int>(dialog.DoModal());
    return result;
}

}  // namespace standin
