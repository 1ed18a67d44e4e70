// Building graph groups from the sheet tags, and the grid operations on them: packing columns and
// rows, stretching the gaps and spreading rows or columns. References are opened for one step each.
#include "draw/graph_groups.h"
#include <algorithm>
#include "draw/graph_tags.h"
#include "draw/opened_object.h"
#include "draw/view_alignment.h"
#include "platform/db/entity.h"

namespace {

// The reference's extents; false when it cannot be opened or has none.
bool Extents(AcDbObjectId id, AcDbExtents* ext) {
    if (id.isNull()) return false;
    OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
    return entity && entity->geometricExtents(*ext) == Acad::eOk && !ext->isEmpty();
}

void Move(AcDbObjectId id, double dx, double dy) {
    // A move of nothing does not open the reference for write.
    if (id.isNull() || (dx == 0 && dy == 0)) return;
    if (OpenedObject<AcDbEntity> entity(id, AcDb::kForWrite); entity)
        entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)));
}

// Lines the mover up with the anchor; both open only for the call.
void Align(AcDbObjectId anchorId, AcDbObjectId moverId, int code) {
    OpenedObject<AcDbEntity> anchor(anchorId, AcDb::kForRead);
    if (!anchor) return;
    if (OpenedObject<AcDbEntity> mover(moverId, AcDb::kForWrite); mover) AlignToGraphGroup(anchor.get(), mover.get(), code);
}

// A strict order, kind first: kind 1, ordinal 5 comes before kind 2, ordinal 0. Equal keys are not
// before each other.
bool Before(int kind, int ordinal, int otherKind, int otherOrdinal) {
    return kind < otherKind || (kind == otherKind && ordinal < otherOrdinal);
}

// Inserts by kind, then ordinal, after the entries with equal keys.
template <typename T>
void InsertOrdered(std::vector<T>& list, const T& item) {
    // The first entry the item sorts strictly before, so equal keys stay in order of arrival. This
    // needs a list that is already sorted.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const T& other) { return Before(item.kind, item.ordinal, other.kind, other.ordinal); });
    list.insert(at, item);
}

// A group of one cell around the reference's extents; false when it has none.
bool OneCellGroup(AcDbObjectId id, int kind, int graphId, int ordinal, double gx, double gy, GraphGroup* g) {
    AcDbExtents e;
    if (!Extents(id, &e)) return false;
    GraphPart column;
    column.ids.append(id);
    column.graphIds.push_back(graphId);
    // The cell takes half a gap on either side of the reference: at a width of 100 and gx 20 it is
    // 120 wide and starts 10 left of the reference.
    column.width = e.maxPoint().x - e.minPoint().x + gx;
    column.height = e.maxPoint().y - e.minPoint().y + gy;
    *g = GraphGroup{};
    g->width = column.width;
    g->height = column.height;
    g->graphId = graphId;
    g->kind = kind;
    g->ordinal = ordinal;
    g->left = e.minPoint().x - gx / 2;
    g->top = e.maxPoint().y + gy / 2;
    g->columns = 1;
    g->rows = 1;
    g->parts.push_back(column);
    return true;
}

// Rows count from 0, and columns may differ in length, so a row exists while one column reaches
// it, even with an empty slot. The row loops end on this.
bool HasRow(const GraphGroup& g, int r) {
    for (const GraphPart& p : g.parts)
        if (p.ids.length() > r) return true;
    return false;
}

// The y range of the references of row r; false for a row without references.
bool RowRange(const GraphGroup& g, int r, double* lo, double* hi) {
    bool any = false;
    for (const GraphPart& p : g.parts) {
        AcDbExtents e;
        // Short columns, empty slots and references without extents do not shape the row.
        if (p.ids.length() <= r || !Extents(p.ids.at(r), &e)) continue;
        *lo = any ? std::min(*lo, e.minPoint().y) : e.minPoint().y;
        *hi = any ? std::max(*hi, e.maxPoint().y) : e.maxPoint().y;
        any = true;
    }
    return any;
}

}  // namespace

void CollectGraphGroups(const AcDbObjectIdArray& references, GraphGroupArray& groups, double gap) {
    BuildGraphGroups(references, groups, gap, gap);
}

// Works in two stages. References without alignment data become one-cell groups at once; aligned
// ones wait in pending, then join the group holding the view they name. Both lists are kept sorted
// by InsertOrdered, so the outcome follows kind and ordinal first and the order of the input only
// among equals.
void BuildGraphGroups(const AcDbObjectIdArray& references, GraphGroupArray& groups, double gx, double gy) {
    groups.clear();
    std::vector<PendingAlignment> pending;
    AcDbObjectIdArray seen;
    for (const AcDbObjectId& id : references) {
        // A reference listed twice is arranged once.
        if (seen.contains(id)) continue;
        seen.append(id);
        if (id.isNull()) continue;
        OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
        if (!entity) continue;
        PendingAlignment tag;
        tag.id = id;
        if (!GetGraphData(entity.get(), &tag.kind, &tag.graphId, &tag.ordinal)) {
            // An untagged reference sorts by KindOther and a fixed ordinal of 1000.
            tag.kind = KindOther;
            tag.graphId = -1;
            tag.ordinal = 1000;
        }
        const bool aligned = GetAlignData(entity.get(), &tag.alignedTo, &tag.code);
        // The tag now holds what is needed, so the reference is closed before OneCellGroup opens
        // it for itself.
        entity.close();
        GraphGroup g;
        if (aligned) InsertOrdered(pending, tag);
        else if (OneCellGroup(id, tag.kind, tag.graphId, tag.ordinal, gx, gy, &g)) InsertOrdered(groups, g);
    }

    // Passes over the waiting references until one joins nothing: a reference that names a view
    // which joins later is taken in a later pass.
    bool joined = true;
    // Each further pass needs a join, and a join shortens pending, so the loop ends even when
    // references name each other in a ring.
    while (!pending.empty() && joined) {
        joined = false;
        for (auto it = pending.begin(); it != pending.end();) {
            int c = 0, r = 0;
            // The search stops at the first hit, so c and r belong to the group found.
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const GraphGroup& g) { return FindCellByGraphId(g, it->alignedTo, &c, &r); });
            if (group == groups.end()) {
                ++it;
                continue;
            }
            GraphGroup& g = *group;
            Align(g.parts[c].ids.at(r), it->id, it->code);
            AcDbObjectId other;
            // This test relies on the order of the alignment codes: those from AlignLeft to
            // AlignPointX append the reference to the anchor's column as a new last row, others
            // put it in the anchor's row.
            if (it->code >= AlignLeft && it->code <= AlignPointX) {
                GraphPart& column = g.parts[c];
                const int n = column.ids.length();
                column.ids.append(it->id);
                column.graphIds.push_back(it->graphId);
                // The anchor settled one direction only; a neighbour already in the new row
                // settles the other.
                if (FindOtherCellInRow(g, n, c, &other)) Align(other, it->id, AlignTop);
            } else {
                const int placed = PlaceInRow(g, r, it->id, it->graphId);
                if (FindOtherCellInColumn(g, r, placed, &other)) Align(other, it->id, AlignLeft);
            }
            // Done after each join, as the next Align reads the positions it leaves. A group that
            // has gained a reference thus moves to the origin, while a one-cell group stays where
            // it was.
            LayOutGroupGrid(g, gx, gy);
            it = pending.erase(it);
            joined = true;
        }
    }
    // What joined nothing becomes a group of its own in its present place.
    for (const PendingAlignment& p : pending) {
        GraphGroup g;
        if (OneCellGroup(p.id, p.kind, p.graphId, p.ordinal, gx, gy, &g)) InsertOrdered(groups, g);
    }
}

// Packs the columns from left to right, then the rows downwards, with the group's upper left
// corner at (0,0). For references 100 and 60 wide and gx 20 the columns are 120 and 80 wide, the
// references start at x 10 and 130, and the group is 200 wide.
void LayOutGroupGrid(GraphGroup& g, double gx, double gy) {
    g.columns = static_cast<int>(g.parts.size());
    double x = gx / 2;
    for (GraphPart& column : g.parts) {
        PlaceColumnAtX(column, x, gx);
        x += column.width;
    }
    g.width = x - gx / 2;
    StackGroupRows(g, gy);
    g.left = 0;
    g.top = 0;
}

// Shifts the column as one block so that its leftmost edge lands on x; the offsets between its
// references, set by Align, survive.
void PlaceColumnAtX(GraphPart& column, double x, double gap) {
    bool any = false;
    double lo = 0, hi = 0;
    for (const AcDbObjectId& id : column.ids) {
        AcDbExtents e;
        if (!Extents(id, &e)) continue;
        lo = any ? std::min(lo, e.minPoint().x) : e.minPoint().x;
        hi = any ? std::max(hi, e.maxPoint().x) : e.maxPoint().x;
        any = true;
    }
    if (!any) {
        // Width 0 marks a column with nothing to show; stretching and scaling the columns pass
        // over it.
        column.width = 0;
        return;
    }
    column.width = hi - lo + gap;
    for (const AcDbObjectId& id : column.ids) Move(id, x - lo, 0);
}

// Sets the tops of the rows below each other, starting half a gap under 0. With rows 50 and 30
// high and a gap of 20 the tops lie at -10 and -80, and the height grows from 70 to 120.
void StackGroupRows(GraphGroup& g, double gap) {
    g.height = 0;
    g.rows = 0;
    double y = -gap / 2;
    for (int r = 0; HasRow(g, r); ++r) {
        double lo = 0, hi = 0;
        // A row without extents takes up no height, but still counts in rows when a later row has
        // some.
        if (!RowRange(g, r, &lo, &hi)) continue;
        g.rows = r + 1;
        // The whole row shifts by one amount, which keeps the alignment within it.
        for (const GraphPart& p : g.parts)
            if (p.ids.length() > r) Move(p.ids.at(r), 0, y - hi);
        y -= hi - lo + gap;
        for (GraphPart& p : g.parts) {
            if (p.ids.length() <= r || p.ids.at(r).isNull()) continue;
            // Overwritten row by row, so a column's height ends at its last filled slot.
            p.height = -y - gap / 2;
            g.height = std::max(g.height, p.height);
        }
    }
}

// Changes the gaps without packing again, so columnGap and rowGap must hold the gaps of the
// present layout when this is called.
void StretchGraphGroup(GraphGroup& g, double gx, double gy) {
    const double dx = gx - g.columnGap, dy = gy - g.rowGap;
    g.columnGap = gx;
    g.rowGap = gy;
    g.height = 0;
    for (std::size_t i = 0; i < g.parts.size(); ++i) {
        GraphPart& p = g.parts[i];
        if (p.width <= 0) continue;
        p.width += dx;
        g.width += dx;
        for (int j = 0; j < p.ids.length(); ++j) {
            if (p.ids.at(j).isNull()) continue;
            // Column i has i whole gaps and its own left half gap before it. Going from 20 to 30
            // moves column 0 by 5 and column 1 by 15; rows move down likewise.
            Move(p.ids.at(j), (i + 0.5) * dx, -(j + 0.5) * dy);
            p.height += dy;
        }
        g.height = std::max(g.height, p.height);
    }
}

// Spreads the columns about x0 without resizing the references: a column's centre moves to f times
// its distance from x0. With x0 0 and f 2, a column from 0 to 100 has its centre at 50 and moves
// by 50.
void ScaleGroupColumns(GraphGroup& g, double f, double x0) {
    double x = g.left;
    for (GraphPart& p : g.parts) {
        if (p.width <= 0) continue;
        const double w = p.width;
        for (const AcDbObjectId& id : p.ids) Move(id, (x + w / 2 - x0) * (f - 1), 0);
        // Steps by the old width, because the centres are those of the grid before scaling.
        x += w;
        p.width = w * f;
    }
    g.width *= f;
}

void ScaleGroupRows(GraphGroup& g, double f, double y0) {
    for (int r = 0; HasRow(g, r); ++r) {
        double lo = 0, hi = 0;
        // Measured before the row moves; the row's centre comes from the references themselves,
        // not from the stored top. A centre at -50 with y0 0 and f 1.5 moves by -25.
        if (!RowRange(g, r, &lo, &hi)) continue;
        for (const GraphPart& p : g.parts)
            if (p.ids.length() > r) Move(p.ids.at(r), 0, ((lo + hi) / 2 - y0) * (f - 1));
    }
    for (GraphPart& p : g.parts) p.height *= f;
    g.height *= f;
}

// Moves the references only; the group's stored left and top keep their values.
void MoveGraphGroup(const GraphGroup& g, double dx, double dy) {
    for (const GraphPart& p : g.parts)
        for (const AcDbObjectId& id : p.ids) Move(id, dx, dy);
}

bool FindCellByGraphId(GraphGroup g, int graphId, int* column, int* row) {
    for (std::size_t c = 0; c < g.parts.size(); ++c) {
        const GraphPart& p = g.parts[c];
        for (int r = 0; r < p.ids.length(); ++r) {
            // Empty slots carry graph id 0, so the null test must come first or a search for 0
            // would find them.
            if (p.ids.at(r).isNull() || r >= static_cast<int>(p.graphIds.size()) || p.graphIds[r] != graphId) continue;
            *column = static_cast<int>(c);
            *row = r;
            return true;
        }
    }
    return false;
}

// Gives the leftmost filled cell of the row outside skipColumn; id is untouched when there is
// none.
bool FindOtherCellInRow(GraphGroup g, int row, int skipColumn, AcDbObjectId* id) {
    for (std::size_t c = 0; c < g.parts.size(); ++c) {
        const GraphPart& p = g.parts[c];
        if (static_cast<int>(c) == skipColumn || p.ids.length() <= row || p.ids.at(row).isNull()) continue;
        *id = p.ids.at(row);
        return true;
    }
    return false;
}

bool FindOtherCellInColumn(GraphGroup g, int skipRow, int column, AcDbObjectId* id) {
    if (column < 0 || column >= static_cast<int>(g.parts.size())) return false;
    const GraphPart& p = g.parts[column];
    for (int r = 0; r < p.ids.length(); ++r) {
        if (r == skipRow || p.ids.at(r).isNull()) continue;
        *id = p.ids.at(r);
        return true;
    }
    return false;
}

// Takes the first column whose slot in this row is free, lengthening a short one, and adds a
// column on the right only when the row is full. With columns of 2 and 1 references, row 1 goes to
// the second column. Widths are not updated here; LayOutGroupGrid has to follow.
int PlaceInRow(GraphGroup& g, int row, AcDbObjectId id, int graphId) {
    for (std::size_t c = 0; c < g.parts.size(); ++c) {
        GraphPart& p = g.parts[c];
        if (p.ids.length() > row && !p.ids.at(row).isNull()) continue;
        if (p.ids.length() <= row) {
            // ids and graphIds grow together, as one index serves both.
            p.ids.setLogicalLength(row + 1);
            p.graphIds.resize(row + 1, 0);
        }
        p.ids.at(row) = id;
        p.graphIds[row] = graphId;
        return static_cast<int>(c);
    }
    GraphPart p;
    p.ids.setLogicalLength(row + 1);
    p.graphIds.resize(row + 1, 0);
    p.ids.at(row) = id;
    p.graphIds[row] = graphId;
    g.parts.push_back(p);
    return static_cast<int>(g.parts.size()) - 1;
}

// Together with MaxHeight this measures the groups set side by side: widths add up and the tallest
// group decides the height. An empty list gives 0.
double SumWidth(const GraphGroupArray& l) {
    double s = 0;
    for (const GraphGroup& g : l) s += g.width;
    return s;
}

double MaxHeight(const GraphGroupArray& l) {
    double m = 0;
    for (const GraphGroup& g : l) m = std::max(m, g.height);
    return m;
}

// The same measure in grid cells: columns add up, and MaxRows takes the longest group.
int SumColumns(const GraphGroupArray& l) {
    int s = 0;
    for (const GraphGroup& g : l) s += g.columns;
    return s;
}

int MaxRows(const GraphGroupArray& l) {
    int m = 0;
    for (const GraphGroup& g : l) m = std::max(m, g.rows);
    return m;
}
