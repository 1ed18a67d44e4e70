// AcDb3dSolid: a solid body, here a closed polyhedron of planar faces (platform/ge/polyhedron.h):
// swept from a region of straight edges, cut by planes, measured by its mass properties. Its DXF
// form is the 3DSOLID with the modeller's body text (platform/db/body_text.h), written and read by
// the class's table alone. A solid of another program's file whose body is not made of planar faces
// and straight edges, whose body text cannot be read, or whose corners lie past the drawing's range
// is not held as a solid: checkGeometry refuses it and whyNotKept says why, and the reader keeps it
// as read instead (platform/db/foreign_entity.h). No body the class holds lies past that range, so
// every one can be written again.
#pragma once
#include <string>
#include <vector>
#include "platform/db/entity.h"
#include "platform/ge/plane.h"
#include "platform/ge/polyhedron.h"

class AcDbRegion;

class AcDb3dSolid : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDb3dSolid)
    ACDB_CLONEABLE(AcDb3dSolid)
public:
    AcDb3dSolid() = default;

    // No body: never made, or cut away.
    bool isNull() const { return body_.empty(); }
    // The body swept from the region along its normal (+Z) by height, the other way for a negative
    // height; it replaces what the solid held. eInvalidInput for no region or a height of 0,
    // eNotApplicable for a region bounded by arcs (faces here are planar polygons),
    // eNotImplementedYet for a taper; eInvalidInput too for a body that would reach past the
    // drawing's range.
    Acad::ErrorStatus extrude(const AcDbRegion* region, double height, double taperAngle = 0.0);
    // Cuts the body by the plane and keeps the part on the side the plane's normal points to, the
    // cut closed by faces in the plane; a body wholly on the other side becomes null. Only the kept
    // part is made: negHalfSolid comes back null, and asking for the other half is eNotImplementedYet.
    // eInvalidInput for a plane of no normal or a null body; eDegenerateGeometry, the body as it was,
    // when the cut would need a face with a hole.
    Acad::ErrorStatus getSlice(const AcGePlane& plane, Adesk::Boolean getNegHalfToo, AcDb3dSolid*& negHalfSolid);
    // The properties at unit density (see ge::MassProperties); eInvalidInput for a null body.
    Acad::ErrorStatus getMassProp(double& volume, AcGePoint3d& centroid, double momInertia[3], double prodInertia[3],
                                  double prinMoments[3], AcGeVector3d prinAxes[3], double radiiGyration[3],
                                  AcDbExtents& extents) const;

    // The polyhedron itself, for the screen and for picking (its edges) and for checks.
    const ge::Polyhedron& body() const { return body_; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus checkGeometry() const override;
    std::string whyNotKept() const override { return notKept_; }
    const db::DxfClass& dxfClass() const override;
    void dxfInDone() override;

protected:
    // eInvalidInput, the body as it was, for a transform that takes it past the drawing's range.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;

private:
    ge::Polyhedron body_;
    // While the solid is read: the body text's lines as they come, then why the body read cannot be
    // kept ("" when it can).
    std::vector<std::string> textLines_;
    std::string notKept_;
};
