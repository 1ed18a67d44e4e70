// The sheet arrangement of the bridge layout.
#include "draw/layout_arrangement.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/drawing_arrange.h"
#include "draw/graph_tags.h"
#include "draw/placement_profile.h"
#include "draw/sheet_arrangement.h"
#include "platform/mfc/app.h"

namespace {

constexpr double kViewGap = 10;
constexpr double kSheetGap = 45;

using ListSet = std::vector<GraphGroupArray*>;


// Places the lists one after the other on the profile; minus the level of the last placement.
double PlaceLists(const ListSet& lists, PlacementProfile profile) {
    double level = 0;
    for (GraphGroupArray* list : lists) {
        int i = 0;
        level = PlaceGroupsOnProfile(*list, profile, kNoLimit, &i);
    }
    return -level;
}

// Spreading by a factor that is not a positive finite number (a part with no height) would move
// views to nowhere: such a factor leaves them where they are.
void SpreadRows(const ListSet& lists, double factor) {
    if (!std::isfinite(factor) || factor <= 0) return;
    for (GraphGroupArray* list : lists)
        for (GraphGroup& g : *list) ScaleGroupRows(g, factor, 0);
}

void SpreadColumns(const ListSet& lists, double factor) {
    if (!std::isfinite(factor) || factor <= 0) return;
    for (GraphGroupArray* list : lists)
        for (GraphGroup& g : *list) ScaleGroupColumns(g, factor, 0);
}

// A new scale when it is a positive number, else the one before.
double Rescale(double r, double size, double sheetSize) {
    const double s = RoundScaleUp(size, sheetSize);
    return s > 0 ? s : r;
}

}  // namespace

double LayoutMaxRatio() {
    double m = 0;
    if (ReadMaxRatio(&m) && m > 0) return m;
    double stored = 0;
    if (!ReadMaxRatio(&stored)) WriteMaxRatio(kDefaultMaxRatio);
    return kDefaultMaxRatio;
}

double ArrangeLayoutSheet(const AcDbObjectIdArray& references) {
    double W = 0, H = 0;
    SheetDrawingArea(&W, &H);
    const double m = LayoutMaxRatio();

    GraphGroupArray groups;
    CollectGraphGroups(references, groups, 0);
    GraphGroupArray a1, a2, a3, a4, a5, a7, ao;
    for (const GraphGroup& g : groups) {
        switch (g.kind) {
        case KindElevation: a1.push_back(g); break;
        case KindPlan: a2.push_back(g); break;
        case KindFactorTable: a3.push_back(g); break;
        case KindSection: a4.push_back(g); break;
        case KindNotes: a5.push_back(g); break;
        case KindTable: a7.push_back(g); break;
        default: ao.push_back(g); break;
        }
    }
    if (a1.empty() && a2.empty()) {
        AfxMessageBox("未获得所需要的主要图形组信息", MB_OK);
        return 0;
    }
    const ListSet all{&a1, &a2, &a3, &a4, &a5, &a7, &ao};
    const ListSet mainStack{&a1, &a2, &a3};
    const ListSet side{&a4, &ao, &a5};

    // First scale from the main views' heights; a net height used up by the view spacing falls
    // back to the gross height.
    const double net = H - kViewGap * (MaxRows(a1) + MaxRows(a2) + MaxRows(a3));
    double r = RoundScaleUp(MaxHeight(a1) + MaxHeight(a2) + MaxHeight(a3), net > 0 ? net : H);
    if (r <= 0) r = 1;
    const double g = kViewGap * r;
    for (GraphGroupArray* list : all)
        for (GraphGroup& group : *list) StretchGraphGroup(group, g, g);
    double Wmax = 0, Hmax = 0;
    for (GraphGroupArray* list : {&a4, &a5, &a7, &ao})
        for (const GraphGroup& group : *list) {
            Wmax = std::max(Wmax, group.width);
            Hmax = std::max(Hmax, group.height);
        }
    const double Hm = std::max(MaxHeight(a1) + MaxHeight(a2) + MaxHeight(a3), Hmax);
    const double Wm = std::max({SumWidth(a1), SumWidth(a2), SumWidth(a3)});

    // The main stack: each list starts a new flat row under the lowest point of the list above.
    double level = 0;
    for (GraphGroupArray* list : mainStack) {
        PlacementProfile row{{0, level, Wm}};
        int i = 0;
        if (!list->empty()) level = PlaceGroupsOnProfile(*list, row, kNoLimit, &i);
    }

    // The side strip widens until its views stand within 1.1 times the stack's height; a strip wide
    // enough for all of them in one row always does, long before the bound on the rounds.
    double Wt = Wmax, u = 0;
    for (int round = 0; round < 200; ++round) {
        u = PlaceLists(side, {{Wm, 0, Wt}});
        if (!(u > 1.1 * Hm) || Wt <= 0) break;
        Wt *= 1.2;
    }
    if (Wm / Hm > m) return r;

    double Hb = std::max(Hm, u);
    const double Wtot = Wm + Wt;
    const double a = Wtot / Hb;
    if (a <= m) {
        if (a > W / H) {
            r = Rescale(r, Wtot, W);
            SpreadRows(all, r * H / Hb);
        } else {
            SpreadColumns(all, (Hb / Wtot) * (W / H));
        }
        return r;
    }
    if (Wm > Wt) {
        if (W / H < Wm / Hb) {
            r = Rescale(r, Wm, W);
            const double Ws = r * W, Hs = r * H;
            SpreadRows(mainStack, Hs / Hm);
            const double u2 = PlaceLists(side, {{Ws + kSheetGap * r, 0, Ws}});
            SpreadRows(side, Hs / u2);
        } else {
            r = Rescale(r, Hm, H);
            const double Ws = r * W, Hs = r * H;
            const ListSet withTables{&a4, &ao, &a7, &a5};
            const double u2 = PlaceLists(withTables, {{Ws + kSheetGap * r, 0, Ws}});
            SpreadRows(withTables, Hs / u2);
        }
        return r;
    }
    if (Wt / Hb > m) {
        do {
            Wt = std::max(Wt * 5 / 6, Wmax);
            u = PlaceLists(side, {{0, 0, Wt}});
            Hb = std::max(Hb, u);
        } while (!(Wt / Hb < m || Wt == Wmax));
    }
    if (W / H < Wt / Hb) {
        r = Rescale(r, Wt, W);
        const double Ws = r * W, Hs = r * H;
        const double u2 = PlaceLists(side, {{Ws + kSheetGap * r, 0, Ws}});
        SpreadRows(side, Hs / u2);
    } else {
        r = Rescale(r, u, H);
        const double Ws = r * W, Hs = r * H;
        PlaceLists(side, {{Ws + kSheetGap * r, 0, Ws}});
        SpreadRows(mainStack, Hs / Hm);
    }
    return r;
}
