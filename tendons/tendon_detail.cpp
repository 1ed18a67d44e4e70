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
#include "project/refusals.h"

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

// The stations whose heights the detail gives: the two end points, the lowest or highest point of
// every bend that turns over, both ends of every bend, and every 100 cm from the middle outwards (a
// run ending where the vertical misses the line; one at a control point is that point's).
enum class StationKind { End, Extreme, BendEnd, Grid };
struct HeightStation {
    AcGePoint3d at;
    StationKind kind;
};
std::vector<HeightStation> HeightStations(const AcDbPolyline& line, const AcGePoint3d* points, int count,
                                          const std::vector<BendEnd>& bends) {
    const double x0 = points[0].x, xn = points[count - 1].x, xm = (x0 + xn) / 2;
    std::vector<HeightStation> stations = {{points[0], StationKind::End}, {points[count - 1], StationKind::End}};
    auto known = [&](double x) {
        for (const HeightStation& s : stations)
            if (std::fabs(s.at.x - x) < 0.05) return true;
        return false;
    };
    for (std::size_t k = 0; k + 1 < bends.size(); k += 2) {
        const BendEnd &a = bends[k], &b = bends[k + 1];
        const double cx = a.centre.x;
        if (cx > std::min(a.at.x, b.at.x) + 0.05 && cx < std::max(a.at.x, b.at.x) - 0.05) {
            // Of the circle's lowest and highest point, the one on the arc: nearer the chord.
            const AcGePoint3d mid((a.at.x + b.at.x) / 2, (a.at.y + b.at.y) / 2, 0);
            const AcGePoint3d low(cx, a.centre.y - a.radius, 0), high(cx, a.centre.y + a.radius, 0);
            stations.push_back({low.distanceTo(mid) < high.distanceTo(mid) ? low : high, StationKind::Extreme});
        }
    }
    for (const BendEnd& b : bends)
        if (b.at.x > x0 && b.at.x < xn && !known(b.at.x)) stations.push_back({b.at, StationKind::BendEnd});
    for (int side : {-1, 1})
        for (double x = side < 0 ? xm : xm + kStationStep; side < 0 ? x >= x0 : x <= xn; x += side * kStationStep) {
            const AcGePoint3dArray met = MeetVertical(line, x);
            if (met.isEmpty()) break;
            if (!known(x)) stations.push_back({met[0], StationKind::Grid});
        }
    return stations;
}

// What the detail's notes take up, for the heights to keep clear of: texts (as the line along their
// middle, h thick) and thin lines.
struct TakenPlace {
    Segment along;
    double half;  // half the thickness: 0.5 h for a text, 0 for a line
};
constexpr double kTextGap = 0.2;  // text heights between two notes
double TextLength(const char* text, double h) { return 0.5 * h * static_cast<double>(std::strlen(text)); }
TakenPlace TextPlace(AcGePoint3d centre, double angle, const char* text, double h) {
    const double half = TextLength(text, h) / 2;
    return {{Polar(centre, angle + kHalfTurn, half), Polar(centre, angle, half)}, 0.5 * h};
}
bool Clash(const TakenPlace& a, const TakenPlace& b, double h) {
    if (a.half == 0 && b.half == 0) return false;  // lines may cross lines
    return SegmentDistance(a.along.first, a.along.second, b.along.first, b.along.second) <
           a.half + b.half + kTextGap * h;
}

// The bend marks' lines and texts.
std::vector<TakenPlace> MarkPlaces(const std::vector<PlacedBendMark>& marks, double h) {
    std::vector<TakenPlace> taken;
    for (const PlacedBendMark& m : marks) {
        const AcGePoint3d tip = Polar(m.at, m.angle, 9 * h);
        taken.push_back({{m.at, tip}, 0});
        CString text;
        text.Format(m.format, m.radius);
        const AcGePoint3d middle((m.at.x + tip.x) / 2 - 0.7 * h, (m.at.y + tip.y) / 2, 0);
        taken.push_back(TextPlace(middle, m.angle, text, h));
    }
    return taken;
}

// A height written at a point: its tick and its text, over the line (side 1) or under it (-1).
struct WrittenHeight {
    AcGePoint3d at;
    int side;
};
std::vector<TakenPlace> HeightPlaces(const WrittenHeight& w, double baseY, double h) {
    CString text;
    text.Format("%.1f", w.at.y - baseY);
    return {{{w.at, AcGePoint3d(w.at.x, w.at.y + 3 * h * w.side, 0)}, 0},
            TextPlace(AcGePoint3d(w.at.x - 0.7 * h, w.at.y + 1.5 * h * w.side, 0), kQuarterTurn, text, h)};
}

// The heights that stand on the detail, each over the line or, where that side is taken (by a bend
// mark rising there), under it, none on another note: the control points first (ends, extremes,
// bend ends), then, when `grid`, the stations every 100 cm. The end points are written in any case.
std::vector<WrittenHeight> PlaceHeights(const std::vector<HeightStation>& stations, bool grid, double baseY, double h,
                                        std::vector<TakenPlace> taken) {
    std::vector<const HeightStation*> order;
    for (const HeightStation& s : stations)
        if (grid || s.kind != StationKind::Grid) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const HeightStation* a, const HeightStation* b) { return a->kind < b->kind; });
    std::vector<WrittenHeight> written;
    for (const HeightStation* s : order)
        for (int side : {1, -1}) {
            const WrittenHeight w{s->at, side};
            const std::vector<TakenPlace> places = HeightPlaces(w, baseY, h);
            bool free = true;
            for (const TakenPlace& p : places)
                for (const TakenPlace& t : taken) free = free && !Clash(p, t, h);
            if (!free && !(s->kind == StationKind::End && side == -1)) continue;
            if (!free) written.push_back({s->at, 1});  // an end point keeps its height over the line
            else written.push_back(w);
            for (const TakenPlace& p : HeightPlaces(written.back(), baseY, h)) taken.push_back(p);
            break;
        }
    std::sort(written.begin(), written.end(), [](const WrittenHeight& a, const WrittenHeight& b) { return a.at.x < b.at.x; });
    return written;
}

// Whether the written heights give every station: each control point written, and each station
// every 100 cm written or within 1.5 h of a control point written next to it; and whether the line
// between two written heights stays within 1 cm of the tendon.
constexpr double kInterpolationTolerance = 1.0;  // cm
bool HeightsComplete(const AcDbPolyline& line, const std::vector<HeightStation>& stations,
                     const std::vector<WrittenHeight>& written, double h) {
    auto writtenAt = [&](double x, double within, bool controlOnly) {
        for (const WrittenHeight& w : written)
            if (std::fabs(w.at.x - x) <= within) {
                if (!controlOnly) return true;
                for (const HeightStation& s : stations)
                    if (s.kind != StationKind::Grid && std::fabs(s.at.x - w.at.x) < 1e-9) return true;
            }
        return false;
    };
    for (const HeightStation& s : stations) {
        if (s.kind != StationKind::Grid && !writtenAt(s.at.x, 1e-9, false)) return false;
        if (s.kind == StationKind::Grid && !writtenAt(s.at.x, 1e-9, false) && !writtenAt(s.at.x, 1.5 * h, true))
            return false;
    }
    for (std::size_t k = 1; k < written.size(); ++k) {
        const AcGePoint3d a = written[k - 1].at, b = written[k].at;
        for (int j = 1; j < 20; ++j) {
            const double x = a.x + (b.x - a.x) * j / 20;
            const AcGePoint3dArray met = MeetVertical(line, x);
            if (met.isEmpty()) continue;
            const double between = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            if (std::fabs(met[0].y - between) > kInterpolationTolerance) return false;
        }
    }
    return true;
}

// Writes the heights: every station's where they all stand on the detail; otherwise the control
// points' that stand there, and every station's row (from the first point, in x) goes to `table`.
// The heights written, in x.
std::vector<WrittenHeight> DrawHeights(const TendonNotes& note, const AcDbPolyline& line, const AcGePoint3d* points,
                                       int count, double baseY, const std::vector<BendEnd>& bends,
                                       const std::vector<PlacedBendMark>& marks, std::vector<TendonHeightRow>* table) {
    const std::vector<HeightStation> stations = HeightStations(line, points, count, bends);
    const std::vector<TakenPlace> taken = MarkPlaces(marks, note.h);
    std::vector<WrittenHeight> written = PlaceHeights(stations, true, baseY, note.h, taken);
    if (!HeightsComplete(line, stations, written, note.h)) {
        written = PlaceHeights(stations, false, baseY, note.h, taken);
        if (table) {
            for (const HeightStation& s : stations) table->push_back({s.at.x - points[0].x, s.at.y - baseY});
            std::sort(table->begin(), table->end(),
                      [](const TendonHeightRow& a, const TendonHeightRow& b) { return a.x < b.x; });
        }
    }
    for (const WrittenHeight& w : written) note.Height(w.at, baseY, w.side);
    return written;
}

// The chain of the heights' stations under the detail, on layer 标注: from the first point to the
// last, each piece measured (cm), under the lowest of the line, the heights' level, the heights
// written under the line (3 h) and the bend marks hanging from the line (9 h long), its line 2 h
// lower.
void DrawStationChain(const DrawingParameters& style, const AcDbPolyline& line,
                      const std::vector<WrittenHeight>& written, double baseY,
                      const std::vector<PlacedBendMark>& marks, const char* group) {
    std::vector<double> stations;
    for (const WrittenHeight& w : written) stations.push_back(w.at.x);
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
    for (const WrittenHeight& w : written)
        if (w.side < 0) low = std::min(low, w.at.y - 3 * h);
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
        RefuseInMessageBox("该编号大样信息无效!");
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
    const std::vector<BendEnd> bends = BendEnds(shape);
    const std::vector<PlacedBendMark> marks = PlaceBendMarks(note.h, bends, {});
    if (facts.table) facts.table->clear();
    const std::vector<WrittenHeight> written =
        DrawHeights(note, shape, points, count, base.y, bends, marks, facts.table);
    if (facts.stationChain) DrawStationChain(style, shape, written, base.y, marks, group);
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
