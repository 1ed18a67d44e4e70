// CHANGE_COVER: the covers and the end distances of a bar placed along edges changed after the fact.
// The bar's placement record holds its edges' chain, covers, reference lines and distances; a
// modeless dialog steps through the edges while the current one shows red in the drawing, and OK
// rebuilds the bar at the new covers and rewrites its records. One such dialog at a time; it keeps
// the bar open for read while it is open and changes the drawing only under a document lock.
#pragma once
#include <string>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "platform/mfc/afxwin.h"

class AcDbObject;
class AcDbPolyline;

class CRebarCoverEditDialog : public CDialog {
public:
    // bar: open for read, closed by the dialog when it goes. n points, n - 1 covers.
    CRebarCoverEditDialog(AcDbObject* bar, const std::string& number, int n, int detailFlag,
                          const AcGePoint3d startReference[2], const AcGePoint3d endReference[2], double startDistance,
                          double endDistance, const double* covers, const AcGePoint3d* A, const AcGePoint3d* B,
                          double lineWidth, CWnd* parent = nullptr);
    BOOL Create(CWnd* parent);

    // Closes the bar and erases the highlight: what the window's end does, for a dialog that never
    // got its window.
    void Release();
    int CurrentEdge() const { return m_edge; }
    AcDbObjectId HighlightId() const { return m_highlight; }

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnCoverChanged();
    afx_msg void OnNextEdge();
    afx_msg void OnPreviousEdge();
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);

private:
    void ShowEdge();
    void StepTo(int edge);

    AcDbObject* m_bar;
    std::string m_number;
    int m_n;
    int m_detailFlag;
    AcGePoint3d m_startReference[2], m_endReference[2];
    double m_startDistance, m_endDistance;
    std::vector<double> m_covers, m_working;
    std::vector<AcGePoint3d> m_A, m_B;
    double m_lineWidth;
    int m_edge = 1;
    double m_cover = 0;
    AcDbObjectId m_highlight;
    bool m_showing = false;
};

// Replaces the bar's vertices by A rebuilt from B at the covers (the ends of an open bar on their
// reference lines shifted by the distances), under a document lock; the bar, open for read, is
// upgraded to write. The number is not used.
void RebuildPolylineWithEdgeCovers(AcDbObject* bar, const char* number, int n, const AcGePoint3d startReference[2],
                                   const AcGePoint3d endReference[2], double* startDistance, double* endDistance,
                                   double* covers, AcGePoint3d* A, const AcGePoint3d* B);

// The open cover dialog, or none.
CRebarCoverEditDialog* OpenCoverEditDialog();
// Closes an open cover dialog as Cancel does.
void DestroyCoverEditDialog();

void CHANGE_COVER();
