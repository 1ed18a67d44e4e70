// The tendon detail: line, heights every 100 cm, bend marks, leader note and number.
#include "tendons/tendon_detail.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "drafting/leader_note.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/mfc/app.h"
#include "platform/mfc/cstring.h"
#include "tendons/tendon_notes.h"

namespace {

constexpr double kHalfTurn = 3.14159265359;
constexpr double kQuarterTurn = 1.570796326795;
constexpr double kNoteAngle = 1.0471975511966667;  // 60°
constexpr double kStationStep = 100;               // cm between two written heights

double LegAngle(AcGePoint3d from, AcGePoint3d to) { return std::atan2(to.y - from.y, to.x - from.x); }
bool HasLength(AcGePoint3d from, AcGePoint3d to) { return from.x != to.x || from.y != to.y; }

// Where the vertical through x meets the line (the line taken as it is, the vertical unbounded),
// in the order the kernel reports.
AcGePoint3dArray MeetVertical(const AcDbPolyline& line, double x) {
    AcDbLine vertical(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
    AcGePoint3dArray points;
    vertical.intersectWith(&line, AcDb::kExtendThis, points);
    return points;
}

// The ends of the line's arc pieces with the centres of their arcs.
struct BendEnd {
    AcGePoint3d at, centre;
    double radius;
    bool start;
};
std::vector<BendEnd> BendEnds(const AcDbPolyline& line) {
    std::vector<BendEnd> ends;
    for (unsigned i = 0; i + 1 < line.numVerts(); ++i) {
        AcGeCircArc2d arc;
        if (line.getBulgeAt(i) == 0 || line.getArcSegAt(i, arc) != Acad::eOk) continue;
        const AcGePoint3d centre(arc.center().x, arc.center().y, 0);
        AcGePoint3d start, end;
        line.getPointAt(i, start);
        line.getPointAt(i + 1, end);
        ends.push_back({start, centre, arc.radius(), true});
        ends.push_back({end, centre, arc.radius(), false});
    }
    return ends;
}

// A bend mark: a bend's end, the way its line runs from there and its text.
struct PlacedBendMark {
    AcGePoint3d at;
    double angle;
    const char* format;
    double radius;
};
using Segment = std::pair<AcGePoint3d, AcGePoint3d>;

// Both ends of every arc piece of the line, each mark pointing toward its bend's centre. A mark whose
// text would fall on one placed before or on the note's leader and texts (the two ends of a short,
// flat bend, whose marks run nearly side by side, or a bend ending where the next bend of the same
// hand begins) turns half round, to stand on the other side of the line, where that side has more
// room.
std::vector<PlacedBendMark> PlaceBendMarks(double h, const std::vector<BendEnd>& bends, std::vector<Segment> taken) {
    auto textOf = [&](AcGePoint3d at, double angle) { return Segment{Polar(at, angle, h), Polar(at, angle, 9 * h)}; };
    auto room = [&](AcGePoint3d at, double angle) {
        const auto [from, to] = textOf(at, angle);
        double nearest = 1e300;
        for (const auto& [p, q] : taken) nearest = std::min(nearest, SegmentDistance(from, to, p, q));
        return nearest;
    };
    std::vector<PlacedBendMark> marks;
    for (const BendEnd& b : bends) {
        double a = 0;
        AngleOfPoints(b.at, b.centre, &a);
        if (const double here = room(b.at, a); here < 1.5 * h && room(b.at, a + kHalfTurn) > here) a += kHalfTurn;
        marks.push_back({b.at, a, b.start ? "R=%.1f弯起点" : "R=%.1f弯止点", b.radius});
        taken.push_back(textOf(b.at, a));
    }
    return marks;
}

// The one point of the line over x, if the vertical there meets it once.
std::optional<AcGePoint3d> OnePointAt(const AcDbPolyline& line, double x) {
    const AcGePoint3dArray met = MeetVertical(line, x);
    const bool one = met.length() == 1 || (met.length() == 2 && met[0].distanceTo(met[1]) > 0.001);
    if (!one) return std::nullopt;
    return met[0];
}

// Where the note's leader leaves the line and how long it is: under the line's middle, or the nearest
// point within `reach` of it (2 h a step either way) whose leader (60° up, 9 h long) and shoulder keep
// 1.5 h clear of the bend marks' texts. Where the marks stand too close for that (on a long girder's
// tendon they rise 9 h every few metres), the leader may cross a mark and its shoulder, with the
// note's two texts, stands clear of every mark, at 9 h or lifted to 13 h over the marks' tops; the
// middle at 9 h when none is clear.
struct NoteLeader {
    AcGePoint3d at;
    double length;
};
NoteLeader PlaceNoteLeader(const AcDbPolyline& line, double middle, double reach, double h, double shoulder,
                           const std::vector<PlacedBendMark>& marks) {
    auto clear = [&](AcGePoint3d at, double length, bool leaderToo) {
        const AcGePoint3d elbow = Polar(at, kNoteAngle, length);
        const Segment lines[2] = {{elbow, elbow + AcGeVector3d(shoulder, 0, 0)}, {at, elbow}};
        for (const PlacedBendMark& m : marks) {
            const AcGePoint3d from = Polar(m.at, m.angle, h), to = Polar(m.at, m.angle, 9 * h);
            for (int k = 0; k < (leaderToo ? 2 : 1); ++k)
                if (SegmentDistance(from, to, lines[k].first, lines[k].second) < 1.5 * h) return false;
        }
        return true;
    };
    const struct {
        double length;
        bool leaderToo;
    } tries[] = {{9 * h, true}, {9 * h, false}, {13 * h, false}};
    for (const auto& t : tries)
        for (int k = 0; k * 2 * h <= reach; ++k)
            for (int side : {1, -1}) {
                if (k == 0 && side < 0) continue;
                const std::optional<AcGePoint3d> at = OnePointAt(line, middle + side * k * 2 * h);
                if (at && clear(*at, t.length, t.leaderToo)) return {*at, t.length};
            }
    return {*OnePointAt(line, middle), 9 * h};
}

// Heights from the middle outwards every 100 cm, a run ending where the vertical misses the line,
// then at the two end points. Where the text is too tall for 100 cm (a drawing at a small scale)
// the heights go every 200, 300, ... cm, so that two never stand on each other; and a station
// next to an end point or under a bend mark that rises from the line leaves its height to them.
// The stations (x) of the heights written, ascending.
std::vector<double> DrawHeights(const TendonNotes& note, const AcDbPolyline& line, const AcGePoint3d* points, int count,
                                double baseY, const std::vector<PlacedBendMark>& marks) {
    const double x0 = points[0].x, xn = points[count - 1].x, xm = (x0 + xn) / 2;
    const double clear = 1.5 * note.h;
    const double step = kStationStep * std::max(1.0, std::ceil(clear / kStationStep));
    std::vector<double> taken = {x0, xn};
    for (const PlacedBendMark& m : marks)
        if (std::sin(m.angle) > 0) taken.push_back(m.at.x);
    auto free = [&](double x) {
        for (double t : taken)
            if (std::fabs(x - t) < clear) return false;
        return true;
    };
    std::vector<double> stations = {x0, xn};
    for (int side : {-1, 1})
        for (double x = side < 0 ? xm : xm + step; side < 0 ? x >= x0 : x <= xn; x += side * step) {
            const AcGePoint3dArray met = MeetVertical(line, x);
            if (met.isEmpty()) break;
            if (!free(x)) continue;
            note.Height(met[0], baseY);
            stations.push_back(x);
        }
    note.Height(points[0], baseY);
    note.Height(points[count - 1], baseY);
    std::sort(stations.begin(), stations.end());
    return stations;
}

// The chain of the heights' stations under the detail, on layer 标注: from the first point to the
// last, each piece measured (cm), under the lowest of the line, the heights' level and the bend
// marks hanging from the line (9 h long), its line 2 h lower.
void DrawStationChain(const DrawingParameters& style, const AcDbPolyline& line, const std::vector<double>& stations,
                      double baseY, const std::vector<PlacedBendMark>& marks, const char* group) {
    if (stations.size() < 2) return;
    ScopedCurrentLayer keep("标注");
    const double h = AnnotationTextHeight(style);
    double low = baseY;
    for (unsigned i = 0; i < line.numVerts(); ++i) {
        AcGePoint3d p;
        line.getPointAt(i, p);
        low = std::min(low, p.y);
    }
    for (const PlacedBendMark& m : marks) low = std::min(low, m.at.y + 9 * h * std::sin(m.angle));
    const double at = low - h, dimensionLine = low - 3 * h;
    for (std::size_t k = 1; k < stations.size(); ++k) {
        if (!(stations[k] - stations[k - 1] > 1e-6)) continue;
        DimensionBuilder b;
        b.SetAll(AcGePoint3d(stations[k - 1], at, 0), AcGePoint3d(stations[k], at, 0),
                 AcGePoint3d(stations[k - 1], dimensionLine, 0), nullptr, style.DimTextStyle, group);
        b.CreateHorizontal(1.0);
    }
}

}  // namespace

TendonPolygon FilletTendonPolygon(int count, const AcGePoint3d* points, const double* radii) {
    TendonPolygon polygon;
    auto add = [&](AcGePoint3d p, double bulge) {
        polygon.points.push_back(p);
        polygon.bulges.push_back(bulge);
    };
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d p = points[i];
        const bool inner = i > 0 && i + 1 < count;
        if (!inner || radii[i] == 0 || !HasLength(points[i - 1], p) || !HasLength(p, points[i + 1])) {
            add(p, 0);
            continue;
        }
        const double a1 = LegAngle(points[i - 1], p), a2 = LegAngle(p, points[i + 1]);
        double turn = a2 - a1;
        if (turn > kHalfTurn) turn -= 2 * kHalfTurn;
        if (turn < -kHalfTurn) turn += 2 * kHalfTurn;
        const double t = std::fabs(std::tan(turn / 2)) * radii[i];
        add(Polar(p, a1 + kHalfTurn, t), std::tan(turn / 4));
        add(Polar(p, a2, t), 0);
    }
    return polygon;
}

bool IsValidTendonProfile(int count, const AcGePoint3d* points) {
    if (count < 2 || !points) return false;
    for (int i = 1; i < count; ++i)
        if (!(points[i].x > points[i - 1].x)) return false;
    return true;
}

double DrawTendonDetail(int count, const AcGePoint3d* points, const double* radii, AcGePoint3d base, int number,
                        double extension, double strandDiameter, const char* group, int annotate, double lineWidth,
                        const DrawingParameters& style, const TendonDetailFacts& facts) {
    if (!IsValidTendonProfile(count, points)) {
        AfxMessageBox("该编号大样信息无效!", MB_OK);
        return 0;
    }
    ScopedCurrentLayer keepLayer("钢筋");
    const TendonPolygon polygon = FilletTendonPolygon(count, points, radii);
    auto line = std::make_unique<AcDbPolyline>();
    unsigned n = 0;
    line->addVertexAt(n++, Polar(points[0], LegAngle(points[0], points[1]) + kHalfTurn, extension).convert2d());
    for (std::size_t i = 0; i < polygon.points.size(); ++i)
        line->addVertexAt(n++, polygon.points[i].convert2d(), polygon.bulges[i]);
    line->addVertexAt(n++, Polar(points[count - 1], LegAngle(points[count - 2], points[count - 1]), extension).convert2d());
    line->setConstantWidth(lineWidth);
    // The line stays readable here after it is appended: the annotation measures it.
    const AcDbPolyline shape(*line);
    AcDbObjectId id;
    AppendToModelSpace(id, line.release());
    if (group) AddToNamedGroup(id, group);
    if (annotate == 0) return 0;

    SetCurrentLayer("注释");
    const TendonNotes note{AnnotationTextHeight(style), AnnotationTextStyle(style), group};
    AcGePoint3d first, last;
    shape.getPointAt(0, first);
    shape.getPointAt(shape.numVerts() - 1, last);
    const double middle = (first.x + last.x) / 2;
    const bool one = OnePointAt(shape, middle).has_value();
    const std::vector<PlacedBendMark> marks = PlaceBendMarks(note.h, BendEnds(shape), {});
    const std::vector<double> stations = DrawHeights(note, shape, points, count, base.y, marks);
    if (facts.stationChain) DrawStationChain(style, shape, stations, base.y, marks, group);
    for (const PlacedBendMark& m : marks) note.BendMark(m.at, m.angle, m.format, m.radius);
    if (!one) return 0;
    double endParam = 0, length = 0;
    shape.getEndParam(endParam);
    shape.getDistAtParam(endParam, length);
    if (facts.length > 0) length = facts.length;
    CString upper, lower, circled;
    upper.Format("^j%.2f", strandDiameter);
    lower.Format("%.1f", length);
    const double bytes = static_cast<double>(std::max(std::strlen(upper), std::strlen(lower)));
    const NoteLeader leader =
        PlaceNoteLeader(shape, middle, (last.x - first.x) / 4, note.h, (0.7 * bytes + 2) * note.h, marks);
    const AcGePoint3d at = leader.at;
    AcGePoint3d elbow = Polar(at, kNoteAngle, leader.length);
    DrawLeaderNote(style, at, elbow, upper, lower, group);
    elbow.x += (0.7 * bytes + 1) * note.h;
    circled.Format("%d", number);
    DrawNumberCircle(style, elbow, circled, group, "注释");
    return length;
}
