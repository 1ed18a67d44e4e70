// AcDbPolyline: the lightweight 2D polyline, the workhorse of the drawings. Each vertex has a
// point, the bulge of the piece that starts there (tan of a quarter of its sweep, positive
// counter-clockwise) and start/end widths. A width of -1 means "the default": it becomes the
// database's PLINEWID when the polyline is appended (setConstantWidth overrides every width).
#pragma once
#include <vector>
#include "platform/db/curve.h"
#include "platform/ge/circ_arc2d.h"
#include "platform/ge/circ_arc3d.h"
#include "platform/ge/line_seg2d.h"
#include "platform/ge/line_seg3d.h"

class AcDbPolyline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbPolyline)
    ACDB_CLONEABLE(AcDbPolyline)
public:
    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };
    AcDbPolyline() = default;
    explicit AcDbPolyline(unsigned int reserve) { v_.reserve(reserve); }

    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                  double startWidth = -1, double endWidth = -1);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // Keeps the first n vertices (or all of them when reuse is false and n is 0: empties it).
    Acad::ErrorStatus reset(bool reuse, unsigned int n);
    unsigned int numVerts() const { return static_cast<unsigned>(v_.size()); }
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    double getBulgeAt(unsigned int index) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    // eInvalidInput for a negative width (nothing changes).
    Acad::ErrorStatus setConstantWidth(double w);
    // eOk with the width when every width is the same, else eNotApplicable.
    Acad::ErrorStatus getConstantWidth(double& w) const;
    void setClosed(bool closed) { closed_ = closed; }
    bool isClosed() const override { return closed_; }
    bool closed() const { return closed_; }
    double elevation() const { return elevation_; }
    void setElevation(double z) { elevation_ = z; }
    double thickness() const { return thickness_; }
    Acad::ErrorStatus setThickness(double t) { thickness_ = t; return Acad::eOk; }
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }
    bool hasBulges() const;
    bool hasWidth() const;
    bool isOnlyLines() const { return !hasBulges(); }
    SegType segType(unsigned int index) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& seg) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& seg) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    bool toGeCurve(ge::Curve& c) const override;
    const db::DxfClass& dxfClass() const override;
    void subAddedToDatabase(AcDbDatabase* db) override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    struct Vertex {
        AcGePoint2d pt;
        double bulge = 0, startWidth = -1, endWidth = -1;
    };
    std::vector<Vertex> v_;
    bool closed_ = false;
    double elevation_ = 0, thickness_ = 0;
    AcGeVector3d normal_{0, 0, 1};
    double readWidth_ = 0;  // constant width (43) as read, for the vertices that follow it
};
