// AcDb3dSolid: the sweep, cut and measure of its polyhedron, and its 3DSOLID form (the modeller's
// body text in groups 1, continued in groups 3 past 255 characters).
#include "platform/db/solid3d.h"

#include <cmath>
#include "platform/db/dxf_attributes.h"
#include "platform/db/region.h"
#include "platform/db/body_text.h"
#include "platform/ge/measure.h"

using namespace db;

// Keeps a solid as one polyhedron, body_, which the extrude, slice and transform methods replace
// and the measuring methods read. Those changes are made on a separate polyhedron and moved into
// body_ only once they succeed, so a failed call leaves the solid as it was. On reading DXF, the
// group handler at the end collects lines in textLines_, and dxfInDone then parses them into body_
// or records in notKept_ why it could not.
ACDB_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity, "3DSOLID")

namespace {

// The longest text of one group the file takes.
constexpr size_t kGroupText = 255;

// Every corner within the drawing's range: the body's text (normals, edge lengths) stays finite.
bool withinRange(const ge::Polyhedron& body) {
    // A body without corners passes, which is why extrude tests for an empty one separately.
    for (const AcGePoint3d& v : body.vertices)
        if (!IsMeasure(v.x) || !IsMeasure(v.y) || !IsMeasure(v.z)) return false;
    return true;
}

}  // namespace

Acad::ErrorStatus AcDb3dSolid::extrude(const AcDbRegion* region, double height, double taperAngle) {
    // The finite test also stops NaN, which compares unequal to 0. A negative height goes through.
    if (!region || region->boundary_.empty() || height == 0 || !std::isfinite(height)) return Acad::eInvalidInput;
    if (taperAngle != 0) return Acad::eNotImplementedYet;
    std::vector<AcGePoint2d> outline;
    for (const ge::Piece& p : region->boundary_) {
        // One arc refuses the whole outline. A circle's region, two pieces of bulge 1, ends here.
        if (std::fabs(p.bulge) > 1e-12) return Acad::eNotApplicable;
        // The starts alone give each corner once, because the boundary is closed and each piece
        // starts where the one before ends: four sides give four points.
        outline.push_back(p.start);
    }
    ge::Polyhedron body = ge::extrudeOutline(outline, region->elevation_, height);
    if (body.empty() || !withinRange(body)) return Acad::eInvalidInput;
    body_ = std::move(body);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getSlice(const AcGePlane& plane, Adesk::Boolean getNegHalfToo,
                                        AcDb3dSolid*& negHalfSolid) {
    // Set before any check, so the caller finds null on every return.
    negHalfSolid = nullptr;
    if (getNegHalfToo) return Acad::eNotImplementedYet;
    if (!plane.isValid() || body_.empty()) return Acad::eInvalidInput;
    ge::Polyhedron cut = body_;
    if (!ge::slice(cut, plane.pointOnPlane(), plane.normal())) return Acad::eDegenerateGeometry;
    body_ = std::move(cut);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getMassProp(double& volume, AcGePoint3d& centroid, double momInertia[3],
                                           double prodInertia[3], double prinMoments[3], AcGeVector3d prinAxes[3],
                                           double radiiGyration[3], AcDbExtents& extents) const {
    // Returns before any output is written, so the caller's variables keep their old values.
    if (body_.empty()) return Acad::eInvalidInput;
    ge::MassProperties mp = ge::massProperties(body_);
    volume = mp.volume;
    centroid = mp.centroid;
    for (int k = 0; k < 3; ++k) {
        momInertia[k] = mp.momInertia[k];
        prodInertia[k] = mp.prodInertia[k];
        prinMoments[k] = mp.prinMoments[k];
        prinAxes[k] = mp.prinAxes[k];
        radiiGyration[k] = mp.radiiGyration[k];
    }
    extents.set(mp.low, mp.high);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    for (const AcGePoint3d& v : body_.vertices) ext.addPoint(v);
    // An empty body adds no points after the reset, and so reports invalid extents.
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::checkGeometry() const { return notKept_.empty() ? Acad::eOk : Acad::eNotApplicable; }

Acad::ErrorStatus AcDb3dSolid::subTransformBy(const AcGeMatrix3d& m) {
    ge::Polyhedron moved = body_;
    ge::transform(moved, m);
    if (!withinRange(moved)) return Acad::eInvalidInput;
    body_ = std::move(moved);
    return Acad::eOk;
}

void AcDb3dSolid::dxfInDone() {
    if (textLines_.empty()) return;  // no body text: a null solid, or a data list without one
    std::vector<std::string> lines;
    // Unswapped only now that each line has been joined from its groups.
    for (const std::string& l : textLines_) lines.push_back(unswapBodyCharacters(l));
    // With the text dropped, another call without new text returns early and leaves body_ alone.
    textLines_.clear();
    std::string why;
    switch (readBodyText(lines, body_, why)) {
    case BodyRead::Read: break;
    case BodyRead::NotPlanar: notKept_ = "its body is not made of planar faces and straight edges"; break;
    case BodyRead::Malformed: notKept_ = "its body cannot be kept (" + why + ")"; break;
    }
}

const DxfClass& AcDb3dSolid::dxfClass() const {
    using S = AcDb3dSolid;
    static const DxfClass c = DxfClass::derive(entityDxf(), "3DSOLID",
        {DxfSection{"AcDbModelerGeometry", {constant(70, 1)},
            [](const AcDbObject& o, TagSink& s) {
                for (const std::string& line : bodyTextLines(static_cast<const S&>(o).body_)) {
                    std::string text = swapBodyCharacters(line);
                    int code = 1;
                    size_t at = 0;
                    // The test comes last so that an empty line still writes one group 1 and keeps
                    // its place among the lines.
                    do {
                        // A line of 600 characters goes out as 255 in group 1, then 255 and 90 in
                        // groups 3. If the 255th is a caret, that group takes 254 and the caret
                        // opens the next.
                        size_t n = std::min(kGroupText, text.size() - at);
                        // An escaped "A" ("^ ") stays in one group.
                        if (at + n < text.size() && n > 1 && text[at + n - 1] == '^') --n;
                        s.text(code, std::string_view(text).substr(at, n));
                        at += n;
                        code = 3;
                    } while (at < text.size());
                }
            },
            [](AcDbObject& o, const Tag& t, DxfIn& in) {
                if (t.code != 1 && t.code != 3) return false;
                auto& solid = static_cast<S&>(o);
                if (in.extraCount == 0) {
                    // A new body replaces the one the solid had.
                    solid.textLines_.clear();
                    solid.body_ = ge::Polyhedron();
                    // Otherwise checkGeometry would go on refusing the solid for its former body.
                    solid.notKept_.clear();
                }
                // A group 3 with no line before it starts one, since back() needs a non-empty
                // vector.
                if (t.code == 1 || solid.textLines_.empty()) solid.textLines_.push_back(t.s);
                else solid.textLines_.back() += t.s;
                return true;
            }}});
    return c;
}
