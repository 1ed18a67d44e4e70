// The sheet arrangement shared by rebar and general structure drawings: graph groups by kind, a
// first scale from the main views, the sheet spacing, a second scale from the largest other view,
// then trial sheets of growing proportions and, when none is enough, several sheets side by side.
#include "draw/sheet_arrangement.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/drawing_arrange.h"
#include "draw/graph_tags.h"
#include "draw/placement_profile.h"
#include "platform/db/kept_block_extents.h"
#include "platform/mfc/app.h"

namespace {

constexpr double kViewGap = 10;  // sheet units between views

struct Lists {
    GraphGroupArray k1, k2, k4, k5, k6, k7, ko;
    // The lists of the other views in the order they are placed.
    std::vector<GraphGroupArray*> others() { return {&k4, &k6, &ko, &k7, &k5}; }
    std::vector<GraphGroupArray*> all() { return {&k1, &k2, &k4, &k5, &k6, &k7, &ko}; }
};

Lists SplitByKind(const GraphGroupArray& groups) {
    Lists l;
    for (const GraphGroup& g : groups) {
        switch (g.kind) {
        case KindElevation: l.k1.push_back(g); break;
        case KindPlan: l.k2.push_back(g); break;
        case KindSection: l.k4.push_back(g); break;
        case KindNotes: l.k5.push_back(g); break;
        case KindRebarDetail: l.k6.push_back(g); break;
        case KindTable: l.k7.push_back(g); break;
        default: l.ko.push_back(g); break;
        }
    }
    return l;
}


// The scale for `size` model units over `net` sheet units. A net size that the view spacing has
// used up (too many rows or columns of main views) falls back to the gross size, so that the scale
// stays a positive number and no reference is moved to a non-finite place.
double ScaleFor(double size, double net, double gross) {
    return RoundScaleUp(size, net > 0 ? net : gross);
}

ArrangedSheets Arrange(const AcDbObjectIdArray& references, bool general, const SheetArea& area) {
    const double W = area.width, H = area.height;
    const bool chosen = area.chosenScale > 0;

    // The views' references move here and there; their blocks stay as they are.
    db::KeptBlockExtentsScope keptExtents;
    GraphGroupArray groups;
    CollectGraphGroups(references, groups, 0);
    Lists l = SplitByKind(groups);
    double W1 = SumWidth(l.k1), H1 = MaxHeight(l.k1), W2 = SumWidth(l.k2), H2 = MaxHeight(l.k2);
    const int C1 = SumColumns(l.k1), R1 = MaxRows(l.k1), C2 = SumColumns(l.k2), R2 = MaxRows(l.k2);

    double r = 0, Wtop = 0;
    int Cmax = 0;
    if (l.k1.empty() && l.k2.empty()) {
        if (general) {
            AfxMessageBox("未获得所需要的主要图形组信息", MB_OK);
            return {};
        }
        double A = 0;
        for (GraphGroupArray* list : l.others())
            for (const GraphGroup& g : *list) A += g.width * g.height;
        r = ScaleFor(std::sqrt(1.5 * A), H, H);
    } else {
        Wtop = std::max(W1, W2);
        Cmax = std::max(C1, C2);
        r = ScaleFor(H1 + H2, H - kViewGap * (R1 + R2), H);
    }
    // Views without any extent give no scale; any positive one serves them.
    if (r <= 0) r = 1;
    if (chosen) r = std::max(r, area.chosenScale);
    double Ws = r * W, Hs = r * H, g = kViewGap * r;
    if (Cmax * g + Wtop > Ws) {
        const double r2 = ScaleFor(Wtop, W - kViewGap * Cmax, W);
        if (r2 > 0) r = r2;
        Ws = r * W;
        Hs = r * H;
        g = kViewGap * r;
    }

    for (GraphGroupArray* list : l.all())
        for (GraphGroup& group : *list) StretchGraphGroup(group, g, g);
    W1 = SumWidth(l.k1);
    H1 = MaxHeight(l.k1);
    W2 = SumWidth(l.k2);
    H2 = MaxHeight(l.k2);
    double Wmax = 0, Hmax = 0;
    for (GraphGroupArray* list : l.others())
        for (const GraphGroup& group : *list) {
            Wmax = std::max(Wmax, group.width);
            Hmax = std::max(Hmax, group.height);
        }
    Wtop = general ? std::max({W1, W2, Wmax}) : std::max(W1, W2);

    if (Wmax > Ws) {
        r = RoundScaleUp(Wmax, W);
        Ws = r * W;
        Hs = r * H;
    }
    if (Hmax > Hs) {
        r = RoundScaleUp(Hmax, H);
        Ws = r * W;
        Hs = r * H;
    }

    PlacementProfile top{{0, 0, Wtop}};
    int i = 0;
    PlaceGroupsOnProfile(l.k1, top, kNoLimit, &i);
    i = 0;
    PlaceGroupsOnProfile(l.k2, top, kNoLimit, &i);

    // Trial sheets: a strip right of the main views, the sheet growing from 1.0 to 1.5 times. At a
    // chosen scale a first trial that fits keeps the scale as it stands.
    double f = 1.0, Wt = Ws;
    while (true) {
        PlacementProfile p = top;
        p.push_back({Wtop, 0, Wt - Wtop});
        for (GraphGroupArray* list : l.others()) {
            int k = 0;
            PlaceGroupsOnProfile(*list, p, kNoLimit, &k);
        }
        const double used = -p.front().level;
        if (f * Hs > used) {
            if (chosen && f == 1.0) return {r, 1};
            return {Wt / used > W / H ? RoundScaleUp(Wt, W) : RoundScaleUp(used, H), 1};
        }
        Wt += 0.1 * Ws;
        f += 0.1;
        if (Wt > 1.5 * Ws) break;
    }

    if (general) AfxMessageBox("多张图纸", MB_OK);
    GraphGroupArray rest;
    for (GraphGroupArray* list : l.others()) rest.insert(rest.end(), list->begin(), list->end());
    PlacementProfile p = top;
    p.push_back({Wtop, 0, Ws - Wtop});
    int k = 0;
    PlaceGroupsOnProfile(rest, p, -Hs, &k);
    int sheets = 1;
    for (int sheet = 1; k < static_cast<int>(rest.size()); ++sheet) {
        const int before = k;
        p = {{sheet * (Ws + area.sheetGap * r), 0, Ws}};
        PlaceGroupsOnProfile(rest, p, -Hs, &k);
        // A view that an empty sheet cannot take would be tried for ever.
        if (k == before) break;
        sheets = sheet + 1;
    }
    return {r, sheets};
}

SheetArea DrawingsOwnArea() {
    SheetArea area;
    SheetDrawingArea(&area.width, &area.height);
    return area;
}

}  // namespace

void SheetDrawingArea(double* width, double* height) {
    double w = 0, h = 0;
    if (ReadDrawingArea(&w, &h) && w > 0 && h > 0) {
        *width = w;
        *height = h;
        return;
    }
    *width = kDefaultSheetWidth;
    *height = kDefaultSheetHeight;
    double stored = 0;
    if (!ReadDrawingArea(&stored, &stored)) WriteDrawingArea(kDefaultSheetWidth, kDefaultSheetHeight);
}

double ArrangeGraphGroups(const AcDbObjectIdArray& references) {
    return Arrange(references, false, DrawingsOwnArea()).scale;
}

ArrangedSheets ArrangeGraphGroups(const AcDbObjectIdArray& references, const SheetArea& area) {
    return Arrange(references, false, area);
}

double ArrangeGeneralSheet(const AcDbObjectIdArray& references) {
    return Arrange(references, true, DrawingsOwnArea()).scale;
}

ArrangedSheets ArrangeGeneralSheet(const AcDbObjectIdArray& references, const SheetArea& area) {
    return Arrange(references, true, area);
}
