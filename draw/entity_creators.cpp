// The entity creators: each builds its entity, appends it to model space, closes it and groups it.
#include "draw/entity_creators.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <cstdlib>
#include <vector>
#include "draw/draw_state.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/hatch.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/cstring.h"
#include "platform/text/encoding.h"
#include "draw/plane_geometry.h"

namespace {

// Builds polylines, rebar dots, arcs, texts and hatches and puts them into the model space of the
// working database. Lines, outlines and arcs are reduced to plan points and bulges and meet in
// AddPolyline, which settles the width; dots and rings go through AppendDot, which also reports a
// failed grouping. Polyline widths depend on the current layer and on the kept hidden-line width,
// so both must be set before the call that draws. Hatches join no group.
constexpr const char* kHiddenLineLayer = "虚线";

// -1 (exactly) stands for the drawing's PLINEWID.
double ResolveWidth(double width) {
    if (width == -1.0) {
        AcDbDatabase* db = WorkingDatabase();
        // Without a working database the width falls back to 0.
        return db ? db->plinewid() : 0.0;
    }
    return width;
}

// Hidden lines are thin lines whatever width the drawer gives the outline they hide: on the hidden-
// line layer a polyline is no wider than the hidden-line width.
double ClampedOnHiddenLineLayer(double width) {
    // The layer name comes back as memory this function must free. It starts null so that the free
    // is harmless when no name was given.
    char* layer = nullptr;
    const bool hidden = GetCurrentLayer(&layer) && std::strcmp(layer, kHiddenLineLayer) == 0;
    std::free(layer);
    return hidden ? std::min(width, HiddenLineWidthKept()) : width;
}

// A null group leaves the entity ungrouped. The id is returned whether or not the grouping worked,
// unlike in AppendDot.
AcDbObjectId AppendAndGroup(AcDbEntity* entity, const char* group) {
    AcDbObjectId id;
    AppendToModelSpace(id, entity);
    if (group) AddToNamedGroup(id, group);
    return id;
}

AcDbObjectId AddPolyline(const std::vector<AcGePoint2d>& pts, const std::vector<double>& bulges, bool closed,
                         const char* group, double width) {
    auto* pline = new AcDbPolyline(static_cast<unsigned>(pts.size()));
    if (closed) pline->setClosed(true);
    // A vertex's bulge shapes the segment from it to the next one. An empty list means straight
    // segments; otherwise there must be one bulge for each point.
    for (unsigned i = 0; i < pts.size(); ++i) pline->addVertexAt(i, pts[i], bulges.empty() ? 0.0 : bulges[i]);
    // The width is resolved before it is clamped. The other way round, -1 would win the minimum
    // against the hidden-line width and then turn into the full PLINEWID.
    pline->setConstantWidth(ClampedOnHiddenLineLayer(ResolveWidth(width)));
    return AppendAndGroup(pline, group);
}

std::vector<AcGePoint2d> PlanePoints(const AcGePoint3d* pts, int count) {
    std::vector<AcGePoint2d> out;
    // Only x and y survive, so outlines are drawn in plan whatever z the points have. A null array
    // gives no points.
    for (int i = 0; pts && i < count; ++i) out.emplace_back(pts[i].x, pts[i].y);
    return out;
}

}  // namespace

// Applies to what is drawn afterwards; polylines already in the drawing keep their width.
void SetHiddenLineWidth(double width) { HiddenLineWidthKept() = width; }
double HiddenLineWidth() { return HiddenLineWidthKept(); }

AcDbObjectId AddLinePolyline(AcGePoint3d start, AcGePoint3d end, const char* group, double width) {
    return AddPolyline({start.convert2d(), end.convert2d()}, {}, false, group, width);
}

AcDbObjectId AddClosedPolyline(const AcGePoint3d* pts, int count, const char* group, double width) {
    return AddPolyline(PlanePoints(pts, count), {}, true, group, width);
}

AcDbObjectId AddPolylineRange(const AcGePoint3d* pts, int count, const char* group, double width, int first) {
    // first counts from 1 and count is the number of points taken from there: first 3 with count 4
    // uses pts[2] to pts[5]. The caller must see that the array reaches that far.
    if (!pts || first < 1) return AcDbObjectId::kNull;
    return AddPolyline(PlanePoints(pts + first - 1, count), {}, false, group, width);
}

AcDbObject* AddPolylineRangeOpened(const AcGePoint3d* pts, int count, const char* group, double width, int first) {
    AcDbObjectId id = AddPolylineRange(pts, count, group, width, first);
    AcDbObject* obj = nullptr;
    // The entity was closed when it was appended, so it is opened again by id. It is returned open
    // for read, and the caller has to close it.
    if (id.isNull() || acdbOpenAcDbObject(obj, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    return obj;
}

void AddCentredRectangle(AcGePoint3d centre, double w, double h, const char* group, double width) {
    double a = w / 2, b = h / 2;
    // The first corner is repeated as a fifth point, so the open polyline still comes back to its
    // start. A width of 4 and height of 2 about (10, 5) run from (8, 4) to (12, 6).
    const AcGePoint3d pts[5] = {{centre.x - a, centre.y - b, 0}, {centre.x + a, centre.y - b, 0},
                                {centre.x + a, centre.y + b, 0}, {centre.x - a, centre.y + b, 0},
                                {centre.x - a, centre.y - b, 0}};
    AddPolylineRange(pts, 5, group, width, 1);
}

AcDbObjectId AddFilletedPolyline(int count, const AcGePoint3d* pts, const double* radii, const char* group,
                                 double width, int first) {
    if (!pts || !radii || first < 1) return AcDbObjectId::kNull;
    const AcGePoint3d* p = pts + first - 1;
    // The radii are shifted with the points, so both arrays are indexed alike and a radius belongs
    // to the point of the same index.
    const double* r = radii + first - 1;
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;
    for (int k = 0; k < count; ++k) {
        const AcGePoint3d& q = p[k];
        // The two end points have no corner to round, so their radii are ignored; a radius of 0
        // keeps a corner sharp.
        if (k > 0 && k < count - 1 && r[k] != 0) {
            const AcGePoint3d& prev = p[k - 1];
            const AcGePoint3d& next = p[k + 1];
            // Plain slopes: the profiles are drawn left to right.
            double aIn = std::atan((q.y - prev.y) / (q.x - prev.x));
            double aOut = std::atan((next.y - q.y) / (next.x - q.x));
            // Each rounded corner becomes two vertices, the tangent points at distance t before
            // and after it. For (0,0), (10,0), (20,10) and radius 5 the turn d is 45°, t is 5·tan
            // 22.5° = 2.071, the points are (7.929, 0) and (11.464, 1.464), and the bulge is tan
            // 11.25° = 0.199. The bulge keeps the sign of d, so right turns curve clockwise.
            double d = aOut - aIn;
            double t = std::fabs(std::tan(d / 2)) * r[k];
            AcGePoint3d f1, f2;
            PolarPoint(q, aIn + ge::kPiShort, t, &f1);
            PolarPoint(q, aOut, t, &f2);
            vertices.push_back(f1.convert2d());
            bulges.push_back(std::tan(d / 4));
            vertices.push_back(f2.convert2d());
            bulges.push_back(0);
        } else {
            vertices.push_back(q.convert2d());
            bulges.push_back(0);
        }
    }
    return AddPolyline(vertices, bulges, false, group, width);
}

namespace {

// Two half circles of the (resolved) width.
AcDbPolyline* NewRingPolyline(AcGePoint3d centre, double radius, double width, bool closed) {
    auto* ring = new AcDbPolyline(3);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 = tan 45° is a half circle. The
    // third vertex lies on the first, which makes the ring complete even when it is not flagged
    // closed.
    ring->addVertexAt(0, AcGePoint2d(centre.x + radius, centre.y), 1);
    ring->addVertexAt(1, AcGePoint2d(centre.x - radius, centre.y), 1);
    ring->addVertexAt(2, AcGePoint2d(centre.x + radius, centre.y), 1);
    if (closed) ring->setClosed(true);
    ring->setConstantWidth(width);
    return ring;
}

AcDbEntity* NewRebarDot(AcGePoint3d centre, double radius, double width, bool closed) {
    width = ClampedOnHiddenLineLayer(ResolveWidth(width));
    // Tested after resolving and clamping: a width of -1 also makes a circle when PLINEWID is 0.
    // AddRebarRing tests the width as given instead.
    if (width == 0) return new AcDbCircle(centre, AcGeVector3d(0, 0, 1), radius);
    return NewRingPolyline(centre, radius, width, closed);
}

int AppendDot(AcDbObjectId* outId, AcDbEntity* dot, const char* group) {
    AcDbObjectId id;
    AppendToModelSpace(id, dot);
    // The id is handed out before the grouping, so the caller has it even when the answer is 0;
    // the dot stays in the drawing in that case.
    if (outId) *outId = id;
    if (group && AddToNamedGroup(id, group) != 1) return 0;
    return 1;
}

}  // namespace

int AddRebarDot(AcGePoint3d centre, double radius, const char* group, double width) {
    return AppendDot(nullptr, NewRebarDot(centre, radius, width, true), group);
}

int AddRebarDotId(AcDbObjectId* outId, AcGePoint3d centre, double radius, const char* group, double width) {
    return AppendDot(outId, NewRebarDot(centre, radius, width, false), group);
}

AcDbObjectId AddRebarRing(AcGePoint3d centre, double radius, const char* group, double width) {
    // Only a width of exactly 0 makes a circle: -1 is a ring of the drawing's PLINEWID, whatever it is.
    AcDbEntity* ring = width == 0 ? static_cast<AcDbEntity*>(new AcDbCircle(centre, AcGeVector3d(0, 0, 1), radius))
                                  : NewRingPolyline(centre, radius, ClampedOnHiddenLineLayer(ResolveWidth(width)), true);
    AcDbObjectId id;
    // A null id here means the grouping failed, not that nothing was drawn.
    if (!AppendDot(&id, ring, group)) return AcDbObjectId();
    return id;
}

void AddRebarPoint(AcGePoint3d pt, double diameter, const char* group, double width) {
    if (diameter == 0) AppendAndGroup(new AcDbPoint(pt), group);
    AddRebarDot(pt, diameter * 0.5, group, width);
}

int AddArcByChord(AcGePoint3d p1, AcGePoint3d p2, double radius, int side, const char* group, double width) {
    // The distance is measured in space while the polyline keeps only x and y, so both points need
    // the same z for the radius to hold.
    double c = p1.distanceTo(p2);
    // A chord longer than the diameter has no arc: drawing it would put a non-number in the drawing.
    if (!(radius > 0) || c > 2 * radius) return 0;
    // The arcsine gives the shorter arc, at most a half circle. A chord of 10 with radius 10 spans
    // 60°, so the bulge is tan 15° = 0.268. A negative side turns the sign, which puts the arc on
    // the other side of the chord.
    double t = 2 * std::asin(c / (2 * radius));
    double bulge = std::fabs(std::tan(t / 4));
    if (side < 0) bulge = -bulge;
    AddPolyline({p1.convert2d(), p2.convert2d()}, {bulge, bulge}, false, group, width);
    return 1;
}

int AddArcByCentre(AcGePoint3d centre, double radius, double startAngle, double endAngle, const char* group,
                   double width) {
    AcGePoint2d s(centre.x + radius * std::cos(startAngle), centre.y + radius * std::sin(startAngle));
    AcGePoint2d e(centre.x + radius * std::cos(endAngle), centre.y + radius * std::sin(endAngle));
    double sweep = endAngle - startAngle;
    // The arc runs counterclockwise from start to end, angles in radians. From 270° to 90° the
    // difference is -180°, one turn makes it 180°, and the bulge is 1. A turn is added only once,
    // so the angles should lie within one turn of each other.
    if (sweep < 0) sweep += ge::kTwoPiShort;
    double bulge = std::fabs(std::tan(sweep / 4));
    // The second bulge belongs to the last vertex of an open polyline and shapes no segment.
    AddPolyline({s, e}, {bulge, bulge}, false, group, width);
    return 1;
}

int AddArcThroughThreePoints(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, const char* group, double width) {
    double dx1 = p2.x - p1.x, dy1 = p2.y - p1.y, dx2 = p3.x - p2.x, dy2 = p3.y - p2.y;
    double det = dy2 * dx1 - dx2 * dy1;
    // Zero when the three points lie on one line or neighbouring ones coincide; then there is no
    // single circle through them.
    if (det == 0) return 0;
    AcGePoint3d m1((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0), m2((p2.x + p3.x) / 2, (p2.y + p3.y) / 2, 0);
    // Each perpendicular bisector is written as dx·x + dy·y + c = 0, and the centre is where the
    // two meet, solved with det. For (1,0), (0,1), (-1,0), det is 2, both constants are 0 and the
    // centre is (0,0).
    double c1 = -(dx1 * m1.x + dy1 * m1.y);
    double c2 = -(dx2 * m2.x + dy2 * m2.y);
    AcGePoint3d centre((c2 * dy1 - c1 * dy2) / det, (c1 * dx2 - c2 * dx1) / det, 0);
    double radius = std::hypot(p1.x - centre.x, p1.y - centre.y);
    double a1 = 0, a2 = 0, a3 = 0;
    AngleOfPoints(centre, p1, &a1);
    AngleOfPoints(centre, p2, &a2);
    AngleOfPoints(centre, p3, &a3);
    // The stored drawings were computed with this shorter 2π.
    double s2 = a2 - a1, s3 = a3 - a1;
    if (s2 < 0) s2 += 6.2831852;
    if (s3 < 0) s3 += 6.2831852;
    if (s2 == s3) return 0;
    // Sweeps are counted counterclockwise from p1. When p2 is met before p3, the arc goes from p1
    // to p3; otherwise from p3 to p1, so that it still passes through p2. With p1 at 0° and p3 at
    // 180°, a p2 at 270° takes the second way.
    if (s3 > s2) return AddArcByCentre(centre, radius, a1, a3, group, width);
    return AddArcByCentre(centre, radius, a3, a1, group, width);
}

namespace {

// The most characters a line of text carries: DXF readers take no longer TEXT (256 characters) nor
// a longer string (2049 bytes, which 256 two-byte characters stay under).
constexpr int kMostTextCharacters = 256;

// The text cut to its first kMostTextCharacters characters (never inside a two-byte character),
// said on the command line when it is cut: a 100,000-character bridge name once went whole into
// the drawing, beyond what any reader takes.
// The bytes of the first `characters` characters of s (a two-byte character is never split).
std::size_t BytesOfCharacters(const std::string& s, int characters) {
    std::size_t at = 0;
    // A lead byte with nothing after it counts as one byte, so the result never exceeds the
    // string's size. One single-byte and one two-byte character make 3 bytes for a count of 2.
    for (int n = 0; at < s.size() && n < characters; ++n)
        at += text::isLeadByte(static_cast<unsigned char>(s[at])) && at + 1 < s.size() ? 2 : 1;
    return at;
}

std::string TextOfALine(const char* text) {
    std::string s = text ? text : "";
    const std::size_t kept = BytesOfCharacters(s, kMostTextCharacters);
    if (kept >= s.size()) return s;
    s.resize(kept);
    acutPrintf("\n文字过长，只写入前%d个字符：%s…", kMostTextCharacters, s.substr(0, BytesOfCharacters(s, 20)).c_str());
    return s;
}

}  // namespace

AcDbObjectId AddText(AcGePoint3d pos, const char* text, const char* style, const char* group, double height,
                     double rotation, double widthFactor, double oblique) {
    AcDbDatabase* db = WorkingDatabase();
    if (!db) return AcDbObjectId::kNull;
    CString styleName = style ? style : "";
    // Text with the western marker is drawn in the style that ToWesternTextStyle answers for the
    // given one; the returned name must be freed once copied.
    if (HasWesternMarker(text)) {
        char* western = ToWesternTextStyle(style);
        styleName = western;
        std::free(western);
    }
    AcDbObjectId styleId = db->recordId(db->textStyleTableId(), styleName);
    // A style the drawing does not have falls back to the drawing's current text style.
    if (styleId.isNull()) styleId = db->textstyle();

    auto* t = new AcDbText;
    t->setVerticalMode(AcDb::kTextBase);
    t->setHorizontalMode(AcDb::kTextMid);
    t->setPosition(pos);
    // For text that is not left-aligned on the baseline the alignment point decides where it sits,
    // so the position is given as both.
    t->setAlignmentPoint(pos);
    t->setTextString(TextOfALine(text).c_str());
    t->setTextStyle(styleId);
    AcDbTextStyleTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, styleId, AcDb::kForRead) == Acad::eOk) {
        // Exactly -1 asks for the style's own value. A style has no rotation, so there -1 means 0.
        if (height == -1) height = rec->textSize();
        if (widthFactor == -1) widthFactor = rec->xScale();
        if (oblique == -1) oblique = rec->obliquingAngle();
        if (rotation == -1) rotation = 0;
        rec->close();
        t->setHeight(height);
        t->setRotation(rotation);
        t->setOblique(oblique);
        t->setWidthFactor(widthFactor);
    }
    return AppendAndGroup(t, group);
}

void AddHatch(const char* pattern, double angle, double scale, int count, const AcGePoint3d* pts,
              const double* bulges) {
    if (!pts || !bulges || count < 1) return;
    AcGePoint2dArray vertices;
    AcGeDoubleArray loopBulges;
    for (int i = 0; i < count; ++i) {
        vertices.append(pts[i].convert2d());
        loopBulges.append(bulges[i]);
    }
    // The loop is closed by repeating the first vertex with its bulge, so callers pass each corner
    // once.
    vertices.append(pts[0].convert2d());
    loopBulges.append(bulges[0]);
    auto* hatch = new AcDbHatch;
    hatch->setHatchStyle(AcDbHatch::kNormal);
    hatch->setPattern(AcDbHatch::kPreDefined, pattern ? pattern : "SOLID");
    hatch->setPatternAngle(angle);
    hatch->setPatternScale(scale);
    hatch->appendLoop(AcDbHatch::kDefault, vertices, loopBulges);
    // The pattern and the loop must be in place before this, since it computes the hatch lines
    // from them.
    hatch->evaluateHatch(false);
    AppendToModelSpaceNoId(hatch);
}
