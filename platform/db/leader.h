// AcDbLeader: a leader line through its vertices with its arrowhead at the first vertex. The
// arrowhead is that of the leader's dimension style (the DIMLDRBLK block, or the closed filled
// arrow), DIMASZ × DIMSCALE long, drawn as the dimensions draw theirs. The curve kernel sees the
// leader as the polyline through its vertices, so picks, windows and intersections treat it as one.
// It carries no annotation. A leader of fewer than two vertices cannot be kept in a drawing.
#pragma once
#include <memory>
#include <vector>
#include "platform/db/curve.h"

class AcDbLeader : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbLeader)
    ACDB_CLONEABLE(AcDbLeader)
public:
    AcDbLeader() = default;
    Acad::ErrorStatus setToStraightLeader() { splined_ = false; return Acad::eOk; }
    bool isSplined() const { return splined_; }
    Acad::ErrorStatus enableArrowHead() { arrow_ = true; return Acad::eOk; }
    bool hasArrowHead() const { return arrow_; }
    // False when the leader is in a database and not open for write.
    bool appendVertex(const AcGePoint3d& p);
    int numVertices() const { return static_cast<int>(vertices_.size()); }
    // The origin for an index out of range.
    AcGePoint3d vertexAt(int i) const;
    // False for an index out of range, or when the leader is in a database and not open for write.
    bool setVertexAt(int i, const AcGePoint3d& p);
    AcDbObjectId dimensionStyle() const { return style_; }
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId id) { style_ = id; return Acad::eOk; }
    AcGeVector3d normal() const { return normal_; }

    // The arrowhead in world coordinates (on layer 0, colour DIMCLRD); null when none is drawn.
    std::unique_ptr<AcDbEntity> arrowHead() const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    bool toGeCurve(ge::Curve& c) const override;
    Acad::ErrorStatus checkGeometry() const override;
    const db::DxfClass& dxfClass() const override;
    // Takes the current dimension style when it has none of this database.
    void subAddedToDatabase(AcDbDatabase* db) override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    std::vector<AcGePoint3d> vertices_;
    AcDbObjectId style_;
    bool arrow_ = false, splined_ = false;
    AcGeVector3d normal_{0, 0, 1};
};
