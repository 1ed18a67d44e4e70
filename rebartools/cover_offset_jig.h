// The drag with which the engineer puts a bar on one side or the other of each edge it follows, edge
// by edge: the bar polyline follows the cursor at the edge's cover, shown in colour 140, and is added
// to the drawing in the rebar colour when the last edge has its side.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ed/jig.h"

class AcDbPolyline;

class CCoverOffsetJig : public AcEdJig {
public:
    // n points of the bar (A) and of the edges' chain (B), the n - 1 covers, the group the bar joins
    // (none for null) and the bar's width.
    CCoverOffsetJig(int n, const AcGePoint3d* A, const AcGePoint3d* B, const double* covers, const char* groupName,
                    double width);
    ~CCoverOffsetJig() override;

    // One drag an edge; a cancelled drag keeps the side shown and the next edge follows. A bar round
    // a closed outline closes where its first and last segment cross. The bar is then added.
    void DragSides();

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override;

    std::vector<AcGePoint3d> m_A, m_B;
    AcDbObjectId m_barId;

private:
    void ShowVertices();

    std::unique_ptr<AcDbPolyline> m_preview;
    std::vector<double> m_covers;
    double m_cover = 0;
    double m_width;
    int m_edge = 1;
    AcGePoint3d m_cursor;
    AcGePoint3d m_base;
    std::string m_group;
};
