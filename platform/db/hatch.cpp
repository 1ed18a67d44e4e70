// AcDbHatch: loops (polyline and edge loops), pattern lines and the HATCH form (written and read as
// one sequence).
#include "platform/db/hatch.h"
#include <algorithm>
#include <cmath>
#include "platform/db/names.h"
#include "platform/db/spline.h"

using namespace db;

// Turns a hatch's loops and pattern into vertices, chords and pattern lines on request, and reads,
// moves and writes them. Reading takes two steps: the reader function in dxfClass gathers the
// groups in readTags_, then dxfInDone has parseReadTags sort them into loops, pattern, seed points
// and leftover tags. Edges stay in the file's own terms and become vertices or chords when
// getLoopAt or getGeomExtents asks. readLinesHold_ decides whether patternLines returns the lines
// read or works them out from the built-in definition. A refused boundary leaves its reason in
// unreadable_ and no loops.
ACDB_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, "HATCH")

namespace {

constexpr double kPi = 3.141592653589793;
// Degrees times kRad gives radians. Edges keep degrees as the file does, while angle_ of the hatch
// is in radians.
constexpr double kRad = kPi / 180;
// Chords of an elliptic arc (per full turn) and of a spline (per control point), and at most.
constexpr int kEllipseChords = 64;
constexpr int kSplineChordsPerPoint = 8;
constexpr int kMostChords = 4096;

// The span of an arc or elliptic piece, in degrees (0, 360].
double spanOf(const AcDbHatch::Edge& e) {
    // Taken modulo a full turn so that an arc across 0 comes out right: 350 to 10 gives -340, then
    // 20. Equal angles give 0 and so a whole turn, not an empty piece. The first test catches a
    // full turn that rounding left just short of 360, and counts a larger difference as one turn.
    const double d = e.end - e.start;
    if (d >= 360 - 1e-9) return 360;
    double span = std::fmod(d, 360.0);
    if (span <= 0) span += 360;
    return span;
}

// Where the piece starts, as an angle (a parameter) in degrees, and which way it runs.
double startOf(const AcDbHatch::Edge& e) { return e.ccw ? e.start : 360 - e.start; }
// The sign for stepping along the piece from startOf. A clockwise arc stored as 0 to 90 starts at
// 360 and, with -1, ends at 270.
double senseOf(const AcDbHatch::Edge& e) { return e.ccw ? 1.0 : -1.0; }

// e.b is a vector from the centre, not a point. The minor axis is e.b turned a quarter to the left
// and multiplied by e.size: b (4, 0) with size 0.5 gives (0, 2), which is where 90 degrees leads
// from the centre. The angle is the ellipse's parameter, not the direction seen from its centre.
AcGePoint2d ellipsePoint(const AcDbHatch::Edge& e, double degrees) {
    const double t = degrees * kRad;
    const AcGeVector2d major(e.b.x, e.b.y), minor(-e.b.y * e.size, e.b.x * e.size);
    return e.a + major * std::cos(t) + minor * std::sin(t);
}

AcGePoint2d arcPoint(const AcDbHatch::Edge& e, double degrees) {
    return e.a + AcGeVector2d(std::cos(degrees * kRad), std::sin(degrees * kRad)) * e.size;
}

// The piece as a chain of points from its start to its end (an arc by chords too).
std::vector<AcGePoint2d> chordsOf(const AcDbHatch::Edge& e) {
    std::vector<AcGePoint2d> out;
    switch (e.kind) {
    case AcDbHatch::Edge::kLine:
        out = {e.a, e.b};
        break;
    case AcDbHatch::Edge::kArc:
    case AcDbHatch::Edge::kEllipse: {
        const double span = spanOf(e), t0 = startOf(e), sense = senseOf(e);
        // The number of chords follows the span: a quarter turn gets 16 chords and so 17 points,
        // while a piece of 10 degrees would get 2 and is raised to 4.
        const int n = std::max(4, static_cast<int>(std::ceil(span / 360 * kEllipseChords)));
        for (int k = 0; k <= n; ++k) {
            const double t = t0 + sense * span * k / n;
            out.push_back(e.kind == AcDbHatch::Edge::kArc ? arcPoint(e, t) : ellipsePoint(e, t));
        }
        break;
    }
    case AcDbHatch::Edge::kSpline: {
        const int p = e.degree, m = static_cast<int>(e.controlPoints.size());
        // The curve runs between these two knots, not over the whole vector: a cubic with 4
        // control points and knots 0 0 0 0 1 1 1 1 goes from knots[3] = 0 to knots[4] = 1. The
        // indices rely on the sizes readEdge has checked.
        const double u0 = e.knots[p], u1 = e.knots[m];
        // Ten control points give 80 chords; from 512 control points on, the upper limit holds.
        const int n = std::clamp(m * kSplineChordsPerPoint, 8, kMostChords);
        // Its control points lifted by their weights, so that a rational edge comes out right.
        std::vector<AcGePoint3d> lifted;
        for (int i = 0; i < m; ++i) {
            const double w = e.rational ? e.weights[i] : 1.0;
            lifted.emplace_back(e.controlPoints[i].x * w, e.controlPoints[i].y * w, w);
        }
        for (int k = 0; k <= n; ++k) {
            // The last step takes u1 itself, since the sum could round to a value beside the end
            // of the curve. Dividing by the third coordinate takes the weights out again; where it
            // is 0 the point is left undivided.
            const AcGePoint3d h = db::deBoor(p, e.knots, lifted, k == n ? u1 : u0 + (u1 - u0) * k / n);
            out.push_back(h.z != 0 ? AcGePoint2d(h.x / h.z, h.y / h.z) : AcGePoint2d(h.x, h.y));
        }
        break;
    }
    // Another kind gives an empty chain, which loopVertices passes over.
    default: break;
    }
    return out;
}

// The groups of one edge of an edge loop, its kind read, from `i` on, `i` left past them: why the
// edge cannot be read, or "". A spline's fit groups (files of R2010 and later) are counted into
// `fitPoints`, not kept.
std::string readEdge(const TagList& t, std::size_t& i, AcDbHatch::Edge& e, int readVersion, int& fitPoints) {
    using Edge = AcDbHatch::Edge;
    const std::size_t n = t.size();
    auto at = [&](int code) { return i < n && t[i].code == code; };
    // Takes a run of the listed groups in whatever order they come and stops at the first other
    // code, so the 72 of the next edge or the 97 of the loop ends this one. A group that is absent
    // leaves the default of Edge in place.
    auto take = [&](std::initializer_list<int> codes, auto&& apply) {
        while (i < n && std::find(codes.begin(), codes.end(), t[i].code) != codes.end()) apply(t[i++]);
    };
    switch (e.kind) {
    case Edge::kLine:
        take({10, 11}, [&](const Tag& g) { (g.code == 10 ? e.a : e.b).set(g.v[0], g.v[1]); });
        break;
    case Edge::kArc:
    case Edge::kEllipse:
        take({10, 11, 40, 50, 51, 73}, [&](const Tag& g) {
            switch (g.code) {
            case 10: e.a.set(g.v[0], g.v[1]); break;
            case 11: e.b.set(g.v[0], g.v[1]); break;
            case 40: e.size = g.v[0]; break;
            case 50: e.start = g.v[0]; break;
            case 51: e.end = g.v[0]; break;
            default: e.ccw = g.i != 0; break;
            }
        });
        break;
    case Edge::kSpline: {
        // -1 stands for a count the file has not given. No size equals it, so a spline without its
        // 95 or 96 is refused below.
        long knots = -1, points = -1;
        take({94, 73, 74, 95, 96}, [&](const Tag& g) {
            switch (g.code) {
            case 94: e.degree = static_cast<int>(g.i); break;
            case 73: e.rational = g.i != 0; break;
            case 74: e.periodic = g.i != 0; break;
            case 95: knots = g.i; break;
            default: points = g.i; break;
            }
        });
        take({40}, [&](const Tag& g) { e.knots.push_back(g.v[0]); });
        take({10, 42}, [&](const Tag& g) {
            if (g.code == 10) e.controlPoints.emplace_back(g.v[0], g.v[1]);
            else e.weights.push_back(g.v[0]);
        });
        // Files of R2010 and later give every spline edge its fit data.
        if (readVersion >= 1024 && at(97)) {
            // This 97 counts the fit points and is stepped over without being compared. In an
            // older file a 97 at this place is the loop's count of boundary objects, which
            // parseReadTags must still find; hence the test of the version.
            ++i;
            take({11, 12, 13}, [&](const Tag&) { ++fitPoints; });
        }
        // chordsOf indexes knots and weights by degree and control point without checks of its
        // own, so the sizes must agree here: a cubic with 4 control points needs 8 knots. The
        // knots must not decrease, the curve's range must not be empty, and weights come one to a
        // control point for a rational edge and not at all otherwise.
        const std::size_t cps = e.controlPoints.size();
        if (e.degree < 1 || e.degree > 25 || cps <= static_cast<std::size_t>(e.degree) ||
            e.knots.size() != cps + e.degree + 1 || knots != static_cast<long>(e.knots.size()) ||
            points != static_cast<long>(cps) || !std::is_sorted(e.knots.begin(), e.knots.end()) ||
            !(e.knots[e.degree] < e.knots[cps]) || (e.rational && e.weights.size() != cps) ||
            (!e.rational && !e.weights.empty()))
            return "a spline edge whose degree, knots and control points do not agree";
        break;
    }
    default:
        return "an edge of kind " + std::to_string(e.kind);
    }
    return "";
}

}  // namespace

// Both refusals come before the first assignment, so a failed call changes nothing. The name alone
// decides solid_, whatever the type, and a type other than kPreDefined takes a name that has no
// built-in definition. Dropping readLinesHold_ lets patternLines compute the lines of the new
// pattern.
Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const char* name) {
    if (!name) return Acad::eInvalidInput;
    if (type == kPreDefined && !builtinPattern(name)) return Acad::eInvalidInput;
    patternType_ = static_cast<short>(type);
    pattern_ = name;
    solid_ = sameName(name, "SOLID");
    readLinesHold_ = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternScale(double s) {
    // Written as a negation so that a NaN is refused along with zero and negative scales.
    if (!(s > 0)) return Acad::eInvalidInput;
    scale_ = s;
    readLinesHold_ = false;
    return Acad::eOk;
}

// Two vertices are enough, since with bulges they can enclose an area. The bulges are brought to
// the number of vertices: missing ones become 0 (straight sides) and surplus ones are dropped, so
// the two arrays can be walked by one index.
Acad::ErrorStatus AcDbHatch::appendLoop(int loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges) {
    if (vertices.length() < 2) return Acad::eInvalidInput;
    Loop l;
    l.type = loopType;
    l.pts.assign(vertices.begin(), vertices.end());
    l.bulges.assign(bulges.begin(), bulges.end());
    l.bulges.resize(l.pts.size(), 0.0);
    loops_.push_back(std::move(l));
    return Acad::eOk;
}

// Each piece adds its points except its last, which the start of the next piece supplies; the
// bulge at a vertex belongs to the side that leaves it. Three lines that close a triangle thus
// give three vertices. Both outputs are emptied first.
void AcDbHatch::loopVertices(const Loop& l, std::vector<AcGePoint2d>& pts, std::vector<double>& bulges) {
    pts.clear(), bulges.clear();
    if (!l.edgeLoop) {
        pts = l.pts, bulges = l.bulges;
        return;
    }
    bool any = false;
    AcGePoint2d lastEnd;
    auto add = [&](const AcGePoint2d& p, double bulge) {
        pts.push_back(p);
        bulges.push_back(bulge);
    };
    for (const Edge& e : l.edges) {
        AcGePoint2d start, end;
        std::vector<AcGePoint2d> chain;
        if (e.kind == Edge::kArc) {
            const double span = spanOf(e), t0 = startOf(e), sense = senseOf(e);
            start = arcPoint(e, t0), end = arcPoint(e, t0 + sense * span);
        } else {
            chain = chordsOf(e);
            if (chain.size() < 2) continue;
            start = chain.front(), end = chain.back();
        }
        // A piece that does not begin where the one before ended: the gap is a straight side.
        if (any && !lastEnd.isEqualTo(start)) add(lastEnd, 0);
        if (e.kind == Edge::kArc) {
            const double span = spanOf(e), t0 = startOf(e), sense = senseOf(e);
            if (span >= 360 - 1e-9) {
                // One bulge cannot describe a full circle, as the tangent of 90 degrees has no
                // finite value. It becomes two half circles, each with bulge tan(180 / 4) = 1,
                // signed by direction.
                add(arcPoint(e, t0), sense);
                add(arcPoint(e, t0 + sense * 180), sense);
            } else {
                // A bulge is the tangent of a quarter of the arc's angle, negative when clockwise:
                // a quarter circle gives tan(22.5 degrees), about 0.414.
                add(start, sense * std::tan(span * kRad / 4));
            }
        } else {
            for (std::size_t k = 0; k + 1 < chain.size(); ++k) add(chain[k], 0);
        }
        any = true;
        lastEnd = end;
    }
    // A chain that does not return to its first vertex still lacks its last point, since no next
    // piece supplied it. A chain that does return must not repeat the first vertex.
    if (any && !pts.empty() && !lastEnd.isEqualTo(pts.front())) add(lastEnd, 0);
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int i, int& loopType, AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const {
    if (i < 0 || i >= numLoops()) return Acad::eInvalidIndex;
    const Loop& l = loops_[i];
    // The type is stored without the kPolyline bit when read from a file, so it is put back here:
    // a stored 1 comes out as 3. An edge loop keeps its own type although it too is given as
    // vertices. A bad index leaves the outputs untouched.
    loopType = l.edgeLoop ? l.type : l.type | kPolyline;
    std::vector<AcGePoint2d> pts;
    std::vector<double> b;
    loopVertices(l, pts, b);
    vertices = AcGePoint2dArray(pts);
    bulges = AcGeDoubleArray(b);
    return Acad::eOk;
}

// Loops after the removed one move down by one index, so a caller removing several should go from
// the last to the first.
Acad::ErrorStatus AcDbHatch::removeLoopAt(int i) {
    if (i < 0 || i >= numLoops()) return Acad::eInvalidIndex;
    loops_.erase(loops_.begin() + i);
    return Acad::eOk;
}

// Stores nothing: it tests that there is a loop and, unless the fill is solid, at least one
// pattern line. The lines themselves are computed anew at each call of patternLines, and the
// argument is ignored.
Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
    if (loops_.empty()) return Acad::eInvalidInput;
    if (!solid_ && patternLines().empty()) return Acad::eInvalidInput;
    return Acad::eOk;
}

std::vector<PatternLine> AcDbHatch::patternLines() const {
    if (solid_) return {};
    auto def = builtinPattern(pattern_);
    // Without a built-in definition there is nothing to compute from, so the lines read are
    // returned, which may be none.
    if (!def || readLinesHold_) return readLines_;
    std::vector<PatternLine> out;
    // The definition's line angles are in degrees and angle_ is in radians, hence the two
    // conversions in this method. Base points are turned by the pattern angle alone, then scaled.
    double deg = angle_ * 57.29577951308232;
    double c = std::cos(angle_), s = std::sin(angle_);
    for (const PatternLine& l : def->lines) {
        PatternLine p;
        p.angle = std::fmod(l.angle + deg, 360.0);
        p.baseX = (l.baseX * c - l.baseY * s) * scale_;
        p.baseY = (l.baseX * s + l.baseY * c) * scale_;
        // The offset is given in the line's own direction; the file wants it in the drawing's axes.
        double a = l.angle * 0.017453292519943295 + angle_;
        // The offset turns by the line's own angle plus the pattern's. A line at 45 degrees with
        // offset (0, 1), pattern angle 0 and scale 2 gives about (-1.414, 1.414).
        double ca = std::cos(a), sa = std::sin(a);
        p.offsetX = (l.offsetX * ca - l.offsetY * sa) * scale_;
        p.offsetY = (l.offsetX * sa + l.offsetY * ca) * scale_;
        for (double d : l.dashes) p.dashes.push_back(d * scale_);
        out.push_back(p);
    }
    return out;
}

Acad::ErrorStatus AcDbHatch::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    for (const Loop& l : loops_) {
        for (const AcGePoint2d& p : l.pts) ext.addPoint(asPnt3d(p, elevation_));
        for (const Edge& e : l.edges)
            for (const AcGePoint2d& p : chordsOf(e)) ext.addPoint(asPnt3d(p, elevation_));
    }
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& m) {
    const bool mirror = m.det() < 0;
    auto point = [&](AcGePoint2d& p) {
        AcGePoint3d q = asPnt3d(p, elevation_);
        q.transformBy(m);
        p = q.convert2d();
    };
    // Directions and offsets go through a vector, which the matrix turns and scales but does not
    // shift.
    auto vector = [&](double& x, double& y) {
        AcGeVector3d v(x, y, 0);
        v.transformBy(m);
        x = v.x, y = v.y;
    };
    // How the matrix turns directions: an angle t goes to turn + t (turn - t in a mirror).
    double turnX = 1, turnY = 0;
    vector(turnX, turnY);
    const double turn = std::atan2(turnY, turnX) / kRad;
    for (Loop& l : loops_) {
        for (AcGePoint2d& p : l.pts) point(p);
        // A bulge's sign tells on which side of the chord the arc lies, and a mirror swaps the
        // sides.
        if (mirror)
            for (double& b : l.bulges) b = -b;
        for (Edge& e : l.edges) {
            point(e.a);
            switch (e.kind) {
            case Edge::kLine: point(e.b); break;
            case Edge::kArc: {
                // The file's angles of a clockwise arc are measured the other way (see Edge).
                e.size *= m.scale();
                e.ccw = e.ccw != mirror;
                // Uses the direction already updated above. Mirroring x to -x gives turn 180: a
                // counterclockwise arc from 0 to 90 becomes clockwise with start -180 and end -90,
                // which runs from 540 to 450, that is from 180 down to 90.
                const double by = e.ccw ? turn : -turn;
                e.start += by, e.end += by;
                // Brings the start back into one turn and moves the end by the same amount, so the
                // span stays: -400 to -310 becomes 320 to 410.
                if (std::abs(e.start) >= 360) {
                    const double whole = 360 * std::floor(e.start / 360);
                    e.start -= whole, e.end -= whole;
                }
                break;
            }
            case Edge::kEllipse:
                // The parameters go with the axes; a mirror runs the piece the other way.
                vector(e.b.x, e.b.y);
                e.ccw = e.ccw != mirror;
                break;
            // Moving the control points moves the curve with them, so knots and weights stay as
            // they are.
            case Edge::kSpline:
                for (AcGePoint2d& p : e.controlPoints) point(p);
                break;
            default: break;
            }
        }
    }
    for (AcGePoint2d& p : seeds_) point(p);
    // The lines read are moved along with the boundary, which is why readLinesHold_ can stay set.
    // Their angles are in degrees, as turn is.
    for (PatternLine& l : readLines_) {
        l.angle = mirror ? turn - l.angle : turn + l.angle;
        AcGePoint2d base(l.baseX, l.baseY);
        point(base);
        l.baseX = base.x, l.baseY = base.y;
        vector(l.offsetX, l.offsetY);
        for (double& d : l.dashes) d *= m.scale();
    }
    AcGeVector3d x(std::cos(angle_), std::sin(angle_), 0);
    x.transformBy(m);
    angle_ = std::atan2(x.y, x.x);
    // atan2 gives -pi to pi; adding a full turn to negative results keeps the angle from 0 up to 2
    // pi.
    if (angle_ < 0) angle_ += 6.283185307179586;
    scale_ *= m.scale();
    return Acad::eOk;
}

void AcDbHatch::dxfInDone() {
    // parseReadTags empties the loops before it fills them, so a hatch for which no groups were
    // gathered must not get there.
    if (readTags_.empty()) return;
    parseReadTags();
    readTags_.clear();
    readTags_.shrink_to_fit();
}

std::string AcDbHatch::dxfInNotKept() const {
    if (fitPointsLeft_ == 0) return "";
    return "the fit points and tangents of its spline edges (" + std::to_string(fitPointsLeft_) +
           " groups) are not kept: a DXF R2000 file has none; the edges keep their control points";
}

// The AcDbHatch groups as the file gave them, in their order: the head, the loops (each a polyline
// or edges, then the objects it was made from), the style and pattern, the seed points, and what
// follows (a gradient). A count that disagrees with what follows it, or a kind of edge this layer
// does not know, leaves the hatch unreadable (and kept as read by the reader).
void AcDbHatch::parseReadTags() {
    const TagList& t = readTags_;
    const std::size_t n = t.size();
    std::size_t i = 0;
    // The index i moves forward through the groups and is shared by the steps below, so their
    // order is the order of the file. Members filled by an earlier reading are emptied first.
    auto at = [&](int code) { return i < n && t[i].code == code; };
    loops_.clear(), seeds_.clear(), readLines_.clear();
    headAsRead_.clear(), beforeSeedsAsRead_.clear(), tailAsRead_.clear();
    unreadable_.clear();
    fitPointsLeft_ = 0;
    readLinesHold_ = false;
    patternDouble_ = false;
    auto refuse = [&](const std::string& why) {
        // The first reason is kept; later ones would often follow from it.
        if (unreadable_.empty()) unreadable_ = "its boundary cannot be read (" + why + ")";
    };
    long loopCount = -1;
    // The head ends at the first loop (92) or, without loops, at the style (75). Group 10 is the
    // elevation point here and only its z is kept; further on the same code means a vertex, an
    // edge's point or a seed point.
    for (; i < n && t[i].code != 92 && t[i].code != 75; ++i) {
        switch (t[i].code) {
        case 10: elevation_ = t[i].v[2]; break;
        case 210: normal_.set(t[i].v[0], t[i].v[1], t[i].v[2]); break;
        case 2: pattern_ = t[i].s; break;
        case 70: solid_ = t[i].i != 0; break;
        case 71: associative_ = t[i].i != 0; break;
        case 91: loopCount = t[i].i; break;
        default: headAsRead_.push_back(t[i]); break;
        }
    }
    while (at(92)) {
        Loop l;
        l.type = static_cast<int>(t[i++].i);
        if (l.type & kPolyline) {
            // The bit is held in edgeLoop instead; the writer and getLoopAt add it again.
            l.type &= ~kPolyline;
            long count = -1;
            // Of these three groups only the count is kept. The writer works out 72 and 73 from
            // the vertices and bulges.
            for (; i < n && (t[i].code == 72 || t[i].code == 73 || t[i].code == 93); ++i)
                if (t[i].code == 93) count = t[i].i;
            while (at(10)) {
                l.pts.emplace_back(t[i].v[0], t[i].v[1]);
                l.bulges.push_back(0);
                ++i;
                if (at(42)) l.bulges.back() = t[i++].v[0];
            }
            // A polyline loop may lack its count, whereas an edge loop without one is refused
            // below, since -1 matches no size.
            if (count >= 0 && count != static_cast<long>(l.pts.size())) refuse("a polyline loop of another count of vertices");
        } else {
            l.edgeLoop = true;
            long count = -1;
            if (at(93)) count = t[i++].i;
            while (at(72)) {
                Edge e;
                e.kind = static_cast<int>(t[i++].i);
                if (const std::string why = readEdge(t, i, e, readVersion_, fitPointsLeft_); !why.empty()) refuse(why);
                // Reading stops at once, since after a refused edge i need not stand at the start
                // of another group sequence.
                if (!unreadable_.empty()) {
                    loops_.clear();
                    return;
                }
                l.edges.push_back(std::move(e));
            }
            if (count != static_cast<long>(l.edges.size())) refuse("an edge loop of another count of edges");
        }
        if (at(97)) {
            const long count = t[i++].i;
            while (at(330)) l.sources.push_back(t[i++].id);
            if (count != static_cast<long>(l.sources.size())) refuse("another count of boundary objects");
        }
        loops_.push_back(std::move(l));
        if (!unreadable_.empty()) {
            loops_.clear();
            return;
        }
    }
    if (loopCount != static_cast<long>(loops_.size())) refuse("another count of loops");
    // The style, the pattern and its lines, the seed points, then what this layer does not hold.
    bool inLines = false, seeds = false, sawSeeds = false;
    for (; i < n; ++i) {
        const Tag& g = t[i];
        // After 98, group 10 is a seed point until a group that goes to the tail ends the run.
        if (seeds && g.code == 10) {
            seeds_.emplace_back(g.v[0], g.v[1]);
            continue;
        }
        // Must come before the general switch, which refuses these same codes when they stand
        // outside the lines. Group 53 opens a line and the others fill the latest one; a code not
        // listed ends the lines and is then handled below. The dash count (79) is skipped because
        // the writer takes it from the dashes.
        if (inLines) {
            PatternLine* last = readLines_.empty() ? nullptr : &readLines_.back();
            switch (g.code) {
            case 53: readLines_.push_back(PatternLine{g.v[0], 0, 0, 0, 0, {}}); continue;
            case 43: if (last) last->baseX = g.v[0]; continue;
            case 44: if (last) last->baseY = g.v[0]; continue;
            case 45: if (last) last->offsetX = g.v[0]; continue;
            case 46: if (last) last->offsetY = g.v[0]; continue;
            case 79: continue;
            case 49: if (last) last->dashes.push_back(g.v[0]); continue;
            default: inLines = false; break;
            }
        }
        switch (g.code) {
        case 75: style_ = static_cast<short>(g.i); break;
        case 76: patternType_ = static_cast<short>(g.i); break;
        case 52: angle_ = degreesToRadians(g.v[0]); break;
        case 41: scale_ = g.v[0]; break;
        case 77: patternDouble_ = g.i != 0; break;
        case 78: inLines = true; break;
        case 98: seeds = sawSeeds = true; break;
        // A pattern line's group where no line of the pattern stands (after another group broke the
        // lines off): written back after the lines, it would be read as a part of the last one.
        case 53:
        case 43:
        case 44:
        case 45:
        case 46:
        case 49:
        case 79: refuse("group " + std::to_string(g.code) + " of a pattern line outside the pattern's lines"); break;
        // sawSeeds stays set once 98 has come, so leftover groups are written back on the side of
        // the seed points where they stood.
        default:
            (sawSeeds ? tailAsRead_ : beforeSeedsAsRead_).push_back(g);
            seeds = false;
            break;
        }
    }
    // A file that gives no pattern lines leaves this false, so patternLines computes them if the
    // pattern has a built-in definition.
    readLinesHold_ = !readLines_.empty();
    if (!unreadable_.empty()) loops_.clear();
}

const DxfClass& AcDbHatch::dxfClass() const {
    using H = AcDbHatch;
    // Built once, at the first call, and shared by the hatches. The writer must keep the order
    // parseReadTags expects: head, loops, style and pattern, seed points, tail.
    static const DxfClass c = DxfClass::derive(entityDxf(), "HATCH",
        {DxfSection{"AcDbHatch", {},
            [](const AcDbObject& o, TagSink& s) {
                auto& h = static_cast<const H&>(o);
                s.point(10, AcGePoint3d(0, 0, h.elevation_));
                s.point(210, AcGePoint3d(h.normal_.x, h.normal_.y, h.normal_.z));
                s.text(2, h.pattern_);
                s.int16(70, h.solid_ ? 1 : 0);
                s.int16(71, h.associative_ ? 1 : 0);
                for (const Tag& t : h.headAsRead_) writeTagAsRead(s, t);
                s.int32(91, static_cast<long>(h.loops_.size()));
                for (const Loop& l : h.loops_) {
                    if (l.edgeLoop) {
                        // The kPolyline bit tells parseReadTags which of the two loop forms
                        // follows, so it must agree with the branch taken here.
                        s.int32(92, l.type & ~kPolyline);
                        s.int32(93, static_cast<long>(l.edges.size()));
                        for (const Edge& e : l.edges) {
                            s.int16(72, e.kind);
                            auto at = [&](int code, const AcGePoint2d& p) { s.point(code, AcGePoint3d(p.x, p.y, 0), true); };
                            if (e.kind == Edge::kLine) {
                                at(10, e.a), at(11, e.b);
                            } else if (e.kind == Edge::kArc || e.kind == Edge::kEllipse) {
                                at(10, e.a);
                                if (e.kind == Edge::kEllipse) at(11, e.b);
                                s.real(40, e.size);
                                s.real(50, e.start);
                                s.real(51, e.end);
                                s.int16(73, e.ccw ? 1 : 0);
                            } else {
                                s.int32(94, e.degree);
                                s.int16(73, e.rational ? 1 : 0);
                                s.int16(74, e.periodic ? 1 : 0);
                                s.int32(95, static_cast<long>(e.knots.size()));
                                // The counts must match the knots and control points that follow,
                                // or readEdge would refuse the edge on reading it back. Each
                                // weight follows its control point.
                                s.int32(96, static_cast<long>(e.controlPoints.size()));
                                for (double k : e.knots) s.real(40, k);
                                for (std::size_t k = 0; k < e.controlPoints.size(); ++k) {
                                    at(10, e.controlPoints[k]);
                                    if (e.rational) s.real(42, e.weights[k]);
                                }
                            }
                        }
                    } else {
                        // Bulges are written for each vertex or for none, and 72 says which.
                        bool anyBulge = false;
                        for (double b : l.bulges) anyBulge |= b != 0;
                        s.int32(92, l.type | kPolyline);
                        s.int16(72, anyBulge ? 1 : 0);
                        // 73 is 1 when the loop has to be closed by a further side, and 0 when its
                        // last vertex already repeats the first.
                        bool repeated = l.pts.size() > 2 && l.pts.front().isEqualTo(l.pts.back());
                        s.int16(73, repeated ? 0 : 1);
                        s.int32(93, static_cast<long>(l.pts.size()));
                        for (std::size_t i = 0; i < l.pts.size(); ++i) {
                            s.point(10, AcGePoint3d(l.pts[i].x, l.pts[i].y, 0), true);
                            if (anyBulge) s.real(42, l.bulges[i]);
                        }
                    }
                    // The objects the boundary was made from that the drawing still holds.
                    long live = 0;
                    // The count goes before the references, so the live ones are counted first, by
                    // the same test that later picks them. Counting the erased ones too would make
                    // the file disagree with itself and be refused on reading.
                    for (const AcDbObjectId& id : l.sources) live += isLive(id) ? 1 : 0;
                    s.int32(97, live);
                    for (const AcDbObjectId& id : l.sources)
                        if (isLive(id)) s.ref(330, id);
                }
                s.int16(75, h.style_);
                s.int16(76, h.patternType_);
                // A solid fill has no angle, scale or lines in the file.
                if (!h.solid_) {
                    std::vector<PatternLine> lines = h.patternLines();
                    s.angleDegrees(52, h.angle_);
                    s.real(41, h.scale_);
                    s.int16(77, h.patternDouble_ ? 1 : 0);
                    s.int16(78, static_cast<int>(lines.size()));
                    for (const PatternLine& l : lines) {
                        s.real(53, l.angle);
                        s.real(43, l.baseX);
                        s.real(44, l.baseY);
                        s.real(45, l.offsetX);
                        s.real(46, l.offsetY);
                        s.int16(79, static_cast<int>(l.dashes.size()));
                        for (double d : l.dashes) s.real(49, d);
                    }
                }
                // These come after the lines and before 98, where they stood when read; the first
                // of them also ends the pattern lines for the parser.
                for (const Tag& t : h.beforeSeedsAsRead_) writeTagAsRead(s, t);
                s.int32(98, static_cast<long>(h.seeds_.size()));
                for (const AcGePoint2d& p : h.seeds_) s.point(10, AcGePoint3d(p.x, p.y, 0), true);
                for (const Tag& t : h.tailAsRead_) writeTagAsRead(s, t);
            },
            [](AcDbObject& o, const Tag& t, DxfIn& in) {
                auto& h = static_cast<H&>(o);
                // Starts the gathering afresh and notes the file's version, which readEdge needs
                // to tell the two meanings of group 97 apart.
                if (in.extraCount == 0) {
                    h.readTags_.clear();
                    h.readVersion_ = in.version;
                }
                h.readTags_.push_back(t);
                // Handles are resolved now, while the DxfIn is at hand; dxfInDone is given none,
                // and parseReadTags takes the boundary objects from this id.
                if (dxfValueKind(t.code) == ValueKind::Name) h.readTags_.back().id = in.resolve(t);
                return true;
            }}});
    return c;
}
