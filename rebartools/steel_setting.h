// The working object of the commands that place a bar along picked edges (SIDE_ONE ... SIDE_SIX,
// SIDE_POLYGON): it picks the k edges, lets the engineer put the bar on one side of each at its
// cover, trims the bar's two ends at their reference edges and computes its cut length. A is the
// bar's vertex chain, B the edges' chain (the outer end of the first edge, the corners, the outer
// end of the last edge), k + 1 points each.
#pragma once
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "rebar/bar.h"

class CSteelSetting {
public:
    // k edges (below 1: one), the covers of the edges (their sizes are kept), the distances of the
    // bar's ends from their reference edges and the bar of the information dialog.
    CSteelSetting(int k, const double* covers, double startDistance, double endDistance, const RebarBar& bar);
    virtual ~CSteelSetting() = default;

    // Asks for the k edges and shows a copy of each; 0 when an answer was cancelled or an edge is not
    // straight (the copies are then erased).
    int PickEdges();
    // The bar at the covers, the side of each edge dragged; the bar polyline joins the bar's group.
    // 0 when two consecutive edges are parallel (no corner): nothing is added.
    int OffsetByCovers();
    // The bar's first (last) point moved onto its reference edge shifted by the start (end) distance;
    // 0 when cancelled, when the edge is not straight or when it is parallel to the bar's end.
    int SetStartReference();
    int SetEndReference();
    // Erases the copies of the picked edges.
    void EraseTemporaries();
    void SetDetailFlag(int flag) { m_detailFlag = flag; }
    // The bar's cut length along A, for a bar defined as a detail.
    void ComputeLength();

    int m_edgeCount;
    std::vector<double> m_covers;
    double m_startDistance;
    double m_endDistance;
    RebarBar m_bar;
    int m_detailFlag = 0;
    std::vector<AcGePoint3d> m_A, m_B;
    AcGePoint3d m_startReference[2] = {};
    AcGePoint3d m_endReference[2] = {};
    AcDbObjectId m_barId;
    AcDbObjectIdArray m_temporaries;

private:
    // The first (start) or last end of the bar onto its reference edge.
    int SetReference(bool start);
};

// Erases the object (when it exists and is not erased).
void EraseObject(AcDbObjectId id);
