// The drawer of a span of precast, simply supported T-beams (装配式简支T梁桥) laid side by side.
// In the layout drawing ("桥型图") it draws the span's beam body in the layout elevation and the
// deck cross-section of all the span's beams at a cut; in the general drawing ("一般构造图") the
// half elevation, the plan and the sections of one middle and one edge beam.
//
// It reads the span's beam layout from [T梁布置信息表] and the two beam types' dimensions into
// TBeamDimensions records (one per view, made and dropped by the view); the records draw the views.
#pragma once
#include <vector>

#include "superstructure/precast_girder_drawer.h"
#include "superstructure/tbeam_section_layout.h"

struct TBeamKind;

class CTBeamDrawer : public CPrecastGirderDrawer<TBeamKind> {
public:
    CTBeamDrawer() = default;

    // Layout: the beam body into TBeam_n_V (_V_L, _V_R by side). General: the middle and edge half
    // elevations into TBeam_n_V_Inside and TBeam_n_V_Outside, at the origin, which goes to
    // outBasePoint.
    void DrawElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) override;
    // General only: the middle and edge half plans into TBeam_n_H_Inside and TBeam_n_H_Outside.
    void DrawPlan(CDaoDatabase* db, AcGePoint3d basePoint) override;
    bool ReadLayoutGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) override;
    std::vector<GirderLength> ReadGirderLengths(CDaoDatabase* db) override;
    bool ReadGeneralDrawingRows(CDaoDatabase* db) override;
    // General: the edge and middle beam sections into TBeam_n_S_Outside_p and TBeam_n_S_Inside_p.
    // Layout: the deck section of all beams at SectionBasePoint into TBeam_n_p_S_cut_L (_Z, _R by
    // side), the deck's top centre left in DeckCentrePoint and the beams' undersides in SectionSoffits.
    void DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode, int cutNumber,
                          AcGePoint3d basePoint) override;

    // The span's deck section laid at its supports for the room there, drawing and saying nothing.
    bool MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber, const GivenCrossfall& crossfall,
                              int crossfallMode) override;

    // The span's row of [T梁布置信息表] (spacing times the scale, crossfall per cent as a fraction,
    // which both crossfalls take) and [一般信息表].TransectType: 1, or 0 and the message.
    int LoadTBeamLayout(CDaoDatabase* db, double scale);

    int TBeamsEverySpan = 0;
    CString InsideTBeamType;
    CString OutsideTBeamType;
};
