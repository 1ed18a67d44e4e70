// The drawer of a span of precast, simply supported hollow slabs (装配式简支空心板桥) laid side by
// side and joined by hinge joints. In the layout drawing ("桥型图") it draws the span's slab body
// in the layout elevation and the deck cross-section of all the span's slabs at a cut; in the
// general drawing ("一般构造图") the half elevation, the half plan and the section of one middle
// and one edge slab.
//
// It reads the span's slab layout from [空心板布置信息表] and the two slab types' dimensions into
// SlabDimensions records (one per view, made and dropped by the view); the records draw the views.
#pragma once
#include <vector>

#include "superstructure/precast_girder_drawer.h"
#include "superstructure/slab_section_layout.h"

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

    // The span's deck section laid at its supports for the room there, drawing and saying nothing.
    bool MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber, const GivenCrossfall& crossfall,
                              int crossfallMode) override;

    // The span's row of [空心板布置信息表] (pitch times the scale, crossfall per cent as a fraction,
    // which both crossfalls take) and [一般信息表].TransectType: 1, or 0 and the message.
    int LoadSlabLayout(CDaoDatabase* db, double scale);

    int SlabsEverySpan = 0;
    CString InsideSlabType;
    CString OutsideSlabType;
};
