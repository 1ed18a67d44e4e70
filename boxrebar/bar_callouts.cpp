// The bar marks of the box-girder views: one bar's callout, a row of bars led to one joint, and the
// boxed letters that tell a section's bars' combination groups (one label for a row whose letters
// would not stand side by side at a readable height). The callouts record their mark
// texts in the view's DrawnMarks, which the detail numbering rewrites at the end.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/view_room.h"
#include "draw/annotation_text.h"
#include "draw/dimension_text_placement.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "platform/db/curve.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "platform/ge/matrix.h"

namespace {

constexpr const char* kNotesLayer = "注释";

// The letter of each bar of a row: from name's first letter on through letterCount letters, then
// the name again and on.
std::vector<std::string> RowLetters(std::size_t count, const char* name, int letterCount) {
    const unsigned char firstLetter = static_cast<unsigned char>(name[0]);
    const int lastLetter = firstLetter + letterCount - 1;
    std::vector<std::string> letters;
    int j = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::string label(1, static_cast<char>(firstLetter + j));
        ++j;
        if (firstLetter + j - 1 > lastLetter) {
            label = name;
            j = 1;
        }
        letters.push_back(label);
    }
    return letters;
}

// What one label says of a row's letters: the letter, or the letters in their order and that they
// alternate ("A、B交替").
std::string RowLabelText(const std::vector<std::string>& letters) {
    std::vector<std::string> distinct;
    for (const std::string& l : letters)
        if (std::find(distinct.begin(), distinct.end(), l) == distinct.end()) distinct.push_back(l);
    std::string text;
    for (const std::string& l : distinct) text += (text.empty() ? "" : "、") + l;
    return distinct.size() > 1 ? text + "交替" : text;
}

TextBox Grown(const TextBox& b, double d) { return {b.left - d, b.bottom - d, b.right + d, b.top + d}; }

// One boxed label of height h for rows from left to right at rowY, over their middle at the level y
// where that is clear of the view's texts, circles and lines, else at the nearest clear spot along
// that level or up to four rows further from the bars (half a height a step, ten heights either
// way; a spot on lines, or whose lead passes a text or circle, where none is clear), led to a
// bracket that spans the rows between the bars and the level, from the bracket's point nearest it.
void DrawRowLetterLabel(double left, double right, double rowY, const std::string& text, double y,
                        const DrawingParameters& style, const char* group) {
    const double h = AnnotationTextHeight(style);
    const double middle = (left + right) / 2;
    const double toward = rowY < y ? -1 : 1;  // from the label to the bars
    const AcDbObjectId id = AddText(AcGePoint3d(middle, y, 0), text.c_str(), AnnotationTextStyle(style), group, h, -1, -1, -1);
    TextBox box;
    {
        OpenedObject<AcDbText> t(id, AcDb::kForRead);
        AcDbExtents x;
        if (!t || t->getGeomExtents(x) != Acad::eOk) return;
        box = Grown({x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y}, 0.25 * h);
    }
    // The bracket under where the box would stand over the rows' middle, its ends turned toward the
    // bars; lowered toward them, a quarter height a step, where it would run through a text or circle.
    const ViewRoom room = ReadViewRoom(group, {id});
    const double halfBox = (box.top - box.bottom) / 2;
    double yb = y + toward * (halfBox + 0.25 * h);
    for (double level = yb; toward * (rowY - level) > 0.5 * h; level += toward * 0.25 * h) {
        const TextBox span{left, std::min(level, level + toward * 0.25 * h), right, std::max(level, level + toward * 0.25 * h)};
        if (std::none_of(room.boxes.begin(), room.boxes.end(), [&](const TextBox& o) { return TextBoxesMeet(span, o, 0); })) {
            yb = level;
            break;
        }
    }
    const double tick = yb + toward * 0.25 * h;
    std::vector<BoxShift> spots;
    for (int row = 0; row <= 4; ++row)
        for (int k = 0; k <= 20; ++k)
            for (double sign : {-1.0, 1.0})
                if (k > 0 || sign < 0) spots.push_back({sign * k * 0.5 * h, -toward * row * 1.5 * h});
    std::stable_sort(spots.begin(), spots.end(), [](const BoxShift& p, const BoxShift& q) {
        return std::hypot(p.dx, p.dy) < std::hypot(q.dx, q.dy) - 1e-9;
    });
    const ViewRoom::Segment bracketLine{{left, yb, 0}, {right, yb, 0}};
    const BoxShift at = NearestClearShift(box, spots, room, &bracketLine).value_or(BoxShift{});
    if (at.dx != 0 || at.dy != 0) {
        if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t)
            t->transformBy(AcGeMatrix3d::translation(AcGeVector3d(at.dx, at.dy, 0)));
        box = {box.left + at.dx, box.bottom + at.dy, box.right + at.dx, box.top + at.dy};
    }
    const AcGePoint3d frame[4] = {{box.left, box.top, 0}, {box.right, box.top, 0}, {box.right, box.bottom, 0},
                                  {box.left, box.bottom, 0}};
    AddClosedPolyline(frame, 4, group, -1);
    if (right - left > 1e-9) {
        const AcGePoint3d bracket[4] = {{left, tick, 0}, {left, yb, 0}, {right, yb, 0}, {right, tick, 0}};
        AddPolylineRange(bracket, 4, group, 0, 1);
    } else {
        AddLinePolyline(AcGePoint3d(left, yb, 0), AcGePoint3d(left, tick, 0), group, 0);
    }
    // Led from the bracket to the box, where that is not just over it.
    const Lead lead = LeadBetween(bracketLine, box);
    if (lead.from.distanceTo(lead.to) > 0.3 * h) AddLinePolyline(lead.from, lead.to, group, 0);
}

}  // namespace

AcDbObjectId CBoxGirderRebarDrawer::DrawBoxRebarCallout(const char* mark, AcGePoint3d bar, int direction,
                                                        double length, DrawnMarks& marks, const char* group) {
    // 1 right, 2 up, 3 left, 4 down: the leader's end Q and the circle's centre one h beyond it.
    static const double kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    if (direction < 1 || direction > 4) return AcDbObjectId();
    const double h = AnnotationTextHeight(Style);
    const double dx = kSteps[direction - 1][0], dy = kSteps[direction - 1][1];
    const AcGePoint3d P(bar.x, bar.y, 0);
    const AcGePoint3d Q(P.x + dx * length, P.y + dy * length, 0);
    const AcGePoint3d C(Q.x + dx * h, Q.y + dy * h, 0);
    DrawArrowText(Style, Q, P, "", group);
    AcDbObjectId id = DrawNumberCircle(Style, C, mark, group, kNotesLayer);
    marks.rebar.append(id);
    return id;
}

AcDbObjectId CBoxGirderRebarDrawer::DrawRebarLeader(const char* mark, std::vector<AcGePoint3d> bars,
                                                    const AcDbEntity* guide, DrawnMarks& marks, const char* group) {
    if (bars.empty() || !guide) return AcDbObjectId();
    const double h = AnnotationTextHeight(Style);
    AcGePoint3d J;
    if (bars.front().distanceTo(bars.back()) < 1e-9) {
        // A lone bar makes no row: it is led square to the guide, carried on.
        const auto* curve = AcDbCurve::cast(guide);
        if (!curve || curve->getClosestPointTo(bars.front(), J, true) != Acad::eOk) return AcDbObjectId();
        J.z = 0;
        if (J.distanceTo(bars.front()) < 1e-9) return AcDbObjectId();
    } else {
        double a = 0;
        AngleOfPoints(bars.front(), bars.back(), &a);
        // The row's line, never in the drawing: its crossing with the guide, both carried on.
        AcGePoint3d far;
        PolarPoint(bars.front(), a, 1000.0, &far);
        AcDbPolyline row(2);
        row.addVertexAt(0, AcGePoint2d(bars.front().x, bars.front().y));
        row.addVertexAt(1, AcGePoint2d(far.x, far.y));
        AcGePoint3dArray crossings;
        row.intersectWith(guide, AcDb::kExtendBoth, crossings);
        if (crossings.length() == 1 ||
            (crossings.length() == 2 && crossings[0].distanceTo(crossings[1]) < 0.001))
            J = AcGePoint3d(crossings[0].x, crossings[0].y, 0);
        else
            return AcDbObjectId();  // a guide along the row, or one met twice
    }
    for (const AcGePoint3d& p : bars) DrawArrowText(Style, J, p, "", group);
    double away = 0;
    AngleOfPoints(bars.front(), J, &away);
    AcGePoint3d D;
    PolarPoint(J, away, h, &D);
    AcDbObjectId id = DrawNumberCircle(Style, D, mark, group, kNotesLayer);
    marks.rebar.append(id);
    return id;
}

void CBoxGirderRebarDrawer::DrawSectionMarkLabels(const std::vector<std::vector<AcGePoint3d>>& rows, const char* name,
                                                  int letterCount, double y, double size, const DrawingParameters& style,
                                                  const char* group) {
    ScopedCurrentLayer scope("标注");
    if (!name || !*name) return;
    const double h = AnnotationTextHeight(style);
    const double s = std::max(size, h / 1.2);
    std::vector<std::string> all;
    std::vector<double> xs;
    bool sideBySide = true;
    for (const std::vector<AcGePoint3d>& row : rows) {
        const std::vector<std::string> letters = RowLetters(row.size(), name, letterCount);
        all.insert(all.end(), letters.begin(), letters.end());
        std::vector<double> rx;
        for (const AcGePoint3d& p : row) rx.push_back(p.x);
        std::sort(rx.begin(), rx.end());
        for (std::size_t i = 0; i + 1 < rx.size(); ++i) sideBySide = sideBySide && rx[i + 1] - rx[i] >= s - 1e-9;
        xs.insert(xs.end(), rx.begin(), rx.end());
    }
    if (xs.empty()) return;
    // A lone bar's letter is a label of its own, set clear of the view like a row's.
    if (sideBySide && xs.size() > 1) {
        for (const std::vector<AcGePoint3d>& row : rows) {
            const std::vector<std::string> letters = RowLetters(row.size(), name, letterCount);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const double x = row[i].x;
                const AcGePoint3d box[4] = {{x - s / 2, y + 0.75 * s, 0}, {x + s / 2, y + 0.75 * s, 0},
                                            {x + s / 2, y - 0.75 * s, 0}, {x - s / 2, y - 0.75 * s, 0}};
                AddClosedPolyline(box, 4, group, -1);
                AddText(AcGePoint3d(x, y, 0), letters[i].c_str(), AnnotationTextStyle(style), group, 1.2 * s, -1, -1, -1);
            }
        }
        return;
    }
    double rowY = 0;
    std::size_t n = 0;
    for (const std::vector<AcGePoint3d>& row : rows)
        for (const AcGePoint3d& p : row) rowY += p.y, ++n;
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    DrawRowLetterLabel(*lo, *hi, rowY / static_cast<double>(n), RowLabelText(all), y, style, group);
}
