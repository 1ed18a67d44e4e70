// The three table dialogs, resizable, each round a spreadsheet grid (1180) with its row and column
// counts (edits 1193 and 1196, spins 1175 and 1177, 1 to 32767), the sizing buttons 行高相等 (1215),
// 最佳行高 (1217), 列宽相等 (1211) and 最佳列宽 (1213), the title edit 1099, the right-click edit
// menu, and OK reading the grid's cells row by row with each row's height, then each column's width:
// - CCreateTableDialog (1070 创建表格): a new table, 2 × 2, its title used only while the box 1095
//   is ticked;
// - CEditTableDialog (1068 编辑表格): a stored table's cells, counts and title; the box 1095 asks
//   for new corners;
// - CRestoreTableDialog (1019 恢复表格数据): the tables stored in the drawing listed (1098, sorted),
//   the chosen one shown; its OK draws it again (table_commands.h).
// OK refuses a table of more than 32767 cells (the drawing keeps their count in 16 bits), one whose
// rows or columns all have no size, and the edit and recall dialogs a count below 1, each with a
// message; the dialog stays open.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "draw/refusal.h"
#include "frame/dyna_sizing_dialog.h"
#include "platform/mfc/afxwin.h"
#include "platform/ge/point.h"
#include "platform/mfc/vcf1.h"

class CTableGridDialog : public CDynaSizingDialog {
public:
    CTableGridDialog(UINT templateId, CWnd* parent);

    CStringArray m_cells;  // row by row
    CString m_title;
    int m_rows = 2;
    int m_columns = 2;
    std::vector<int> m_rowHeights;
    std::vector<int> m_columnWidths;

    CVCF1 m_grid;
    CEdit m_rowEdit;
    CEdit m_columnEdit;
    CSpinButtonCtrl m_rowSpin;
    CSpinButtonCtrl m_columnSpin;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The grid (and the group box round it, when there is one) stretch in both directions; OK and
    // Cancel follow the lower right corner, and so does the note unless noteAlongBottom; the other
    // controls below the grid follow the bottom edge, those beside it stay (a list beside it, when
    // there is one, stretches downwards).
    void AnchorTableControls(int frame, int list, bool noteAlongBottom);
    // Spins tied to their edits, 1 to 32767.
    void TieSpins();
    // The table as it is stored: its counts (at least 1) in the edits, the sizing buttons ticked, the
    // grid sized rows × columns and the cells written into it row by row, the cells beyond them empty.
    void ShowTable();
    // Why the counts cannot make a table; none where they can.
    std::optional<Refusal> CountRefusal(int rows, int columns, bool fromEdits) const;
    // The grid's cells, row heights and column widths over rows × columns into the members; why
    // they cannot make a table (every row or every column of no size), or "".
    std::string ReadGrid(int rows, int columns);
    // Reads the grid; false after the message why it cannot make a table.
    bool ReadGridOrSay(int rows, int columns);
    // OK of the dialogs that change a stored table: the counts from the edits, the grid, the title
    // and the 重新定义表格角点 box into the members, the dialog closed; the dialog stays open after
    // the message why the grid cannot make a table.
    void AcceptChangedTable(int& redefine);

    DECLARE_MESSAGE_MAP()
    afx_msg void OnRowsChanged();
    afx_msg void OnColumnsChanged();
    afx_msg void OnEqualWidths();
    afx_msg void OnBestWidths();
    afx_msg void OnEqualHeights();
    afx_msg void OnBestHeights();
    afx_msg void OnGridDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEditCommand(UINT id);
};

class CCreateTableDialog : public CTableGridDialog {
public:
    explicit CCreateTableDialog(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
    afx_msg void OnTitleBox();
};

class CEditTableDialog : public CTableGridDialog {
public:
    CEditTableDialog(int rows, int columns, const CStringArray& cells, const CString& title, CWnd* parent = nullptr);

    int m_redefine = 0;  // 1 after OK with 重新定义表格角点 ticked

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CRestoreTableDialog : public CTableGridDialog {
public:
    explicit CRestoreTableDialog(const CStringArray& names, CWnd* parent = nullptr);

    int m_redefine = 0;
    AcGePoint3d m_upperLeft{0, 0, 0};
    AcGePoint3d m_lowerRight{0, 0, 0};
    CString m_selectedName;
    CStringArray m_names;
    CListBox m_list;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
    afx_msg void OnNameChosen();
};
