// The slab width lists: the widths of the slabs' consecutive parts across the girder, left to right,
// at the level of each bar layer, measured once in the first section drawn. The plans add them up
// from the girder's left edge to place their longitudinal lines.
//
// A width is a difference of x where a face (a box's outer web, a cell's side taken through its two
// chamfer ends) crosses the layer's level line, both taken as infinite lines. The right cantilever
// and its haunch are taken equal to the left ones.
#include <cmath>

#include "boxrebar/section_shape.h"
#include "boxrebar/view_points.h"
#include "draw/plane_geometry.h"

namespace {


// The line through a and b moved `distance` at the direction a -> b plus `turn`.
ViewLine Moved(AcGePoint3d a, AcGePoint3d b, double turn, double distance) {
    double angle = 0;
    AngleOfPoints(a, b, &angle);
    ViewLine l;
    PolarPoint(a, angle + turn, distance, &l.a);
    PolarPoint(b, angle + turn, distance, &l.b);
    return l;
}

// The edge from a to b moved `distance` square to it, downwards (towards -y).
ViewLine MovedDown(AcGePoint3d a, AcGePoint3d b, double distance) {
    double angle = 0;
    AngleOfPoints(a, b, &angle);
    return Moved(a, b, std::sin(angle + kHalfPi) > 0 ? -kHalfPi : kHalfPi, distance);
}

class Measure {
public:
    // x where the line through a and b crosses the level; a failed crossing spoils the lists.
    double X(AcGePoint3d a, AcGePoint3d b, const ViewLine& level) {
        AcGePoint3d p;
        if (!IntersectLines(a, b, level.a, level.b, &p)) {
            ok = false;
            return 0;
        }
        return p.x;
    }
    bool ok = true;
};

}  // namespace

SlabWidthLists MeasureSlabWidthLists(const BoxSectionRecord& record, int position, const BoxSectionShape& shape,
                                     const BoxRebarTable& rebar) {
    SlabWidthLists lists;
    const BoxSectionDims& s = record.Section[position < 0 ? -position : position];
    const BoxPointList& o = shape.outline;
    const std::vector<SectionBoxFaces>& boxes = shape.boxes;
    if (boxes.empty() || o.size() < 12) return lists;
    // Every box's cell (every cell of a multi-cell box) must be there to be measured.
    const bool multiCell = record.TransectType == "单箱多室";
    if (multiCell) {
        for (const SectionCell& cell : shape.cells)
            if (!cell.Built()) return lists;
        if (shape.cells.empty()) return lists;
    } else {
        for (const SectionBoxFaces& box : boxes)
            if (box.cell < 0 || !shape.cells[static_cast<std::size_t>(box.cell)].Built()) return lists;
    }
    auto sides = [&](int cell) { return SidesOfCell(shape.cells[static_cast<std::size_t>(cell)]); };
    Measure m;
    const int N = static_cast<int>(multiCell ? shape.cells.size() : boxes.size());
    const SectionBoxFaces& first = boxes.front();
    const SectionBoxFaces& last = boxes.back();

    // The top slab's upper layer: each half of the deck moved down by the cover.
    const ViewLine leftLevel = Moved(o[0], o[1], -kHalfPi, rebar.TopUpperCover);
    const ViewLine rightLevel = Moved(o[1], o[2], -kHalfPi, rebar.TopUpperCover);
    // The level lines of part i: the centre one of an odd count spans both halves.
    auto levels = [&](int i, const ViewLine** line, const ViewLine** line2) {
        if (N % 2 == 1 && i == N / 2) {
            *line = &leftLevel, *line2 = &rightLevel;
        } else {
            *line = *line2 = i < N / 2 ? &leftLevel : &rightLevel;
        }
    };
    std::vector<double>& up = lists.topUpper;
    const double leftFaceX = m.X(first.leftBottom, first.leftTop, leftLevel);
    const double Lc = leftFaceX - o[0].x - s.SuspendWidth2;
    up.push_back(Lc);
    if (!multiCell) {
        double p = leftFaceX - s.SuspendWidth2;
        for (int b = 0; b < N; ++b) {
            const SectionBoxFaces& box = boxes[static_cast<std::size_t>(b)];
            const CellSides c = sides(box.cell);
            const ViewLine *line, *line2;
            levels(b, &line, &line2);
            const double xl = m.X(box.leftBottom, box.leftTop, *line);
            const double cl = m.X(c.leftTop, c.leftBottom, *line);
            const double cr = m.X(c.rightTop, c.rightBottom, *line2);
            const double xr = m.X(box.rightBottom, box.rightTop, *line2);
            up.insert(up.end(), {xl - p, cl - xl, cr - cl, xr - cr});
            p = xr;
        }
    } else {
        up.push_back(s.SuspendWidth2);
        double p = leftFaceX;
        for (int i = 0; i < N; ++i) {
            const CellSides c = sides(i);
            const ViewLine *line, *line2;
            levels(i, &line, &line2);
            const double cl = m.X(c.leftTop, c.leftBottom, *line);
            const double cr = m.X(c.rightTop, c.rightBottom, *line2);
            up.insert(up.end(), {cl - p, cr - cl});
            p = cr;
        }
        up.push_back(m.X(last.rightBottom, last.rightTop, rightLevel) - p);
    }
    up.insert(up.end(), {s.SuspendWidth2, Lc});

    // The top slab's lower layer: the vertices of its underside.
    std::vector<double>& low = lists.topLower;
    low.push_back(s.SuspendWidth1);
    if (!multiCell) {
        double p = o[o.size() - 2].x + s.SuspendWidth1;
        for (const SectionBoxFaces& box : boxes) {
            const CellSides c = sides(box.cell);
            low.insert(low.end(), {box.leftTop.x - p, c.leftTop.x - box.leftTop.x, c.rightTop.x - c.leftTop.x,
                                   box.rightTop.x - c.rightTop.x});
            p = box.rightTop.x;
        }
    } else {
        low.push_back(s.SuspendWidth2);
        double p = first.leftTop.x;
        for (int i = 0; i < N; ++i) {
            const CellSides c = sides(i);
            low.insert(low.end(), {c.leftTop.x - p, c.rightTop.x - c.leftTop.x});
            p = c.rightTop.x;
        }
        low.push_back(last.rightTop.x - p);
    }
    low.insert(low.end(), {s.SuspendWidth2, s.SuspendWidth1});

    // The bottom slab: at the lower layer each box's bottom moved up by its cover; at the upper layer
    // each cell's bottom (a multi-cell box: the first cell's) moved down by its cover.
    auto bottomList = [&](std::vector<double>& list, auto levelOfBox) {
        if (!multiCell) {
            double p = 0;
            for (const SectionBoxFaces& box : boxes) {
                const CellSides c = sides(box.cell);
                const ViewLine level = levelOfBox(box, c);
                const double xl = m.X(box.leftBottom, box.leftTop, level);
                if (!list.empty()) list.push_back(xl - p);
                const double cl = m.X(c.leftTop, c.leftBottom, level);
                const double cr = m.X(c.rightTop, c.rightBottom, level);
                const double xr = m.X(box.rightBottom, box.rightTop, level);
                list.insert(list.end(), {cl - xl, cr - cl, xr - cr});
                p = xr;
            }
        } else {
            const ViewLine level = levelOfBox(first, sides(0));
            double p = m.X(first.leftBottom, first.leftTop, level);
            for (int i = 0; i < N; ++i) {
                const CellSides c = sides(i);
                const double cl = m.X(c.leftTop, c.leftBottom, level);
                const double cr = m.X(c.rightTop, c.rightBottom, level);
                list.insert(list.end(), {cl - p, cr - cl});
                p = cr;
            }
            list.push_back(m.X(first.rightBottom, first.rightTop, level) - p);
        }
    };
    bottomList(lists.bottomLower, [&](const SectionBoxFaces& box, const CellSides&) {
        return Moved(box.leftBottom, box.rightBottom, kHalfPi, rebar.BottomLowerCover);
    });
    bottomList(lists.bottomUpper, [&](const SectionBoxFaces&, const CellSides& c) {
        return MovedDown(c.bottomRight, c.bottomLeft, rebar.BottomUpperCover);
    });
    if (!m.ok) return SlabWidthLists();
    return lists;
}
