// The drawer of a span of precast, simply supported hollow slabs (装配式简支空心板桥) laid side by
// side and joined by hinge joints. In the layout drawing ("桥型图") it draws the span's slab body
// in the layout elevation and the deck cross-section of all the span's slabs at a cut; in the
// general drawing ("一般构造图") the half elevation, the half plan and the section of one middle
// and one edge slab.
//
// It reads the span's slab layout from [空心板布置信息表] and the two slab types' dimensions into
// SlabDimensions records (one per view, made and dropped by the view); the records draw the views.
#pragma once
#include <optional>
#include <vector>

#include "superstructure/precast_girder_drawer.h"

struct HollowSlabKind;

class CHollowSlabDrawer : public CPrecastGirderDrawer<HollowSlabKind> {
public:
    CHollowSlabDrawer() = default;

    // Layout: the slab body into Slab_n_V (_V_L, _V_R by side). General: the middle and edge half
    // elevations into Slab_n_V_Inside and Slab_n_V_Outside, at the origin, which goes to
    // outBasePoint.
    void DrawElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) override;
    // General only: the middle and edge half plans into Slab_n_H_Inside and Slab_n_H_Outside.
    void DrawPlan(CDaoDatabase* db, AcGePoint3d basePoint) override;
    bool ReadLayoutGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) override;
    std::vector<GirderLength> ReadGirderLengths(CDaoDatabase* db) override;
    bool ReadGeneralDrawingRows(CDaoDatabase* db) override;
    // General: the edge and middle slab sections into Slab_n_S_p_Outside and Slab_n_S_p_Intside.
    // Layout: the deck section of all slabs at SectionBasePoint into Slab_n_p_S_cut_L (_Z, _R by
    // side), the deck's top centre left in DeckCentrePoint.
    void DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode, int cutNumber,
                          AcGePoint3d basePoint) override;
    // A hollow slab's general sections, the edge and the middle slab, are one at any station.
    bool HasSupportSection() const override { return false; }

    // The span's row of [空心板布置信息表] (pitch times the scale, crossfall per cent as a fraction,
    // which both crossfalls take) and [一般信息表].TransectType: 1, or 0 and the message.
    int LoadSlabLayout(CDaoDatabase* db, double scale);

    int SlabsEverySpan = 0;
    CString InsideSlabType;
    CString OutsideSlabType;
};

// Where the slabs of a layout deck cross-section stand. Every slab lies level; the crossfall shows
// only as steps between the slabs' heights. The deck starts n d / 2 left of the section base point
// (X, Y) with the left edge slab; every following slab's underside ends i d right of the left edge
// slab's. Each slab stands as high as the deck over its place in the row (its underside's middle,
// on the pitch): all step up to the right, or with a crown (a one-piece deck with two-way
// crossfall) up to the crown and down beyond it. The crown lies where the section's deck has it,
// (W - WR) / 2 right of the row's middle, so that slabs at equal distances either side of it stand
// alike (the two middle slabs of an even row under a crown in the middle). Each base point is the
// lower left corner of the underside.
struct DeckSlabInput {
    int slabs = 0;             // n, edge slabs included; at least 2
    double pitch = 0;          // d
    double slope = 0;          // s, a fraction
    double x = 0, y = 0;       // the section base point
    double edgeBottom = 0;     // Be
    double middleBottom = 0;   // Bm
    double middleHeight = 0;   // Hm
    double leftDeckWidth = 0;   // W, from the route to the left deck edge, cm
    double rightDeckWidth = 0;  // WR, from the route to the right deck edge, cm
    bool crown = false;
    // A crown's right half, rising to the right; -slope (a crown falling alike both ways) unless given.
    std::optional<double> rightSlope;
};

struct DeckSlabLayout {
    AcGePoint3d leftEdge;
    std::vector<AcGePoint3d> middle;  // slabs 1 ... n - 2
    AcGePoint3d rightEdge;
    bool hasCentre = false;  // false when there is no middle slab to carry it
    AcGePoint3d centre;      // the deck's top centre: at the row's middle, as high as the crown (a crowned
                             // deck) or the deck there
};

DeckSlabLayout LayOutDeckSlabs(const DeckSlabInput& in);
