// A closed polyhedron of planar faces, the model under the 3D solid: its corners, and its faces as
// loops of corner indices running counter-clockwise seen from outside (so every edge is run once each
// way by the two faces that share it). A face has one loop: the prisms and their cuts that the
// drawings make have no face with a hole.
#pragma once
#include <utility>
#include <vector>
#include "platform/ge/matrix.h"
#include "platform/ge/point.h"

namespace ge {

struct Polyhedron {
    std::vector<AcGePoint3d> vertices;
    std::vector<std::vector<int>> faces;
    bool empty() const { return faces.empty(); }
};

// The prism swept from a counter-clockwise outline in the plane z = elevation by height along +Z (a
// negative height sweeps along -Z). Empty for fewer than three corners or a height of 0.
Polyhedron extrudeOutline(const std::vector<AcGePoint2d>& outline, double elevation, double height);

// Cuts the polyhedron by the plane through origin with the normal given and keeps the part on the
// side the normal points to, the cut closed by faces in the plane; non-convex bodies and faces may
// fall into several pieces. A polyhedron wholly on that side stays as it is; one wholly on the
// other side (or touching the plane only) becomes empty. False, with the polyhedron unchanged, when
// the cut would need a face with a hole or the faces do not close up (a body that is not a closed
// polyhedron).
bool slice(Polyhedron& p, const AcGePoint3d& origin, const AcGeVector3d& normal);

// Renumbers the corners in the order the faces first use them and drops those no face uses.
void compact(Polyhedron& p);

// Moves every corner; a mirroring matrix turns the faces round so that they still run
// counter-clockwise seen from outside.
void transform(Polyhedron& p, const AcGeMatrix3d& m);

// The properties of the body at unit density, about the world's axes: volume, centroid, moments of
// inertia (x: ∫(y²+z²) dV, y: ∫(x²+z²) dV, z: ∫(x²+y²) dV), products of inertia (∫xy, ∫yz, ∫zx), the
// principal moments about the centroid (ascending) with their unit axes, the radii of gyration
// about the world's axes and the extents of the corners.
struct MassProperties {
    double volume = 0;
    AcGePoint3d centroid;
    double momInertia[3] = {0, 0, 0};
    double prodInertia[3] = {0, 0, 0};
    double prinMoments[3] = {0, 0, 0};
    AcGeVector3d prinAxes[3];
    double radiiGyration[3] = {0, 0, 0};
    AcGePoint3d low, high;
};
MassProperties massProperties(const Polyhedron& p);

// Each edge once, as a pair of corner indices (smaller first), in the order the faces meet them.
std::vector<std::pair<int, int>> edges(const Polyhedron& p);

// The face's normal, of the length of its area (Newell's sum); zero for a degenerate face.
AcGeVector3d areaNormal(const Polyhedron& p, const std::vector<int>& face);

}  // namespace ge
