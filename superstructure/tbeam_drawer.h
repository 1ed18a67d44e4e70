// The drawer of a span of precast, simply supported T-beams (装配式简支T梁桥) laid side by side.
// In the layout drawing ("桥型图") it draws the span's beam body in the layout elevation and the
// deck cross-section of all the span's beams at a cut; in the general drawing ("一般构造图") the
// half elevation, the plan and the sections of one middle and one edge beam.
//
// It reads the span's beam layout from [T梁布置信息表] and the two beam types' dimensions into
// TBeamDimensions records (one per view, made and dropped by the view); the records draw the views.
#pragma once
#include <optional>
#include <vector>

#include "superstructure/precast_girder_drawer.h"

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

    // The span's row of [T梁布置信息表] (spacing times the scale, crossfall per cent as a fraction,
    // which both crossfalls take) and [一般信息表].TransectType: 1, or 0 and the message.
    int LoadTBeamLayout(CDaoDatabase* db, double scale);

    int TBeamsEverySpan = 0;
    CString InsideTBeamType;
    CString OutsideTBeamType;
};

// Where the beams of a layout deck cross-section stand. The edge beams stand at the two ends, the
// deck centred on the section base point (X, Y); each beam's base point is the lower left corner
// of its bottom flange. With a crown (a one-piece deck with two-way crossfall) the beams rise from
// the left at the crossfall towards the crown and fall beyond it; otherwise all rise to the right.
struct DeckBeamInput {
    int beams = 0;              // N, edge beams included; at least 2
    double spacing = 0;         // d
    double slope = 0;           // s, a fraction
    double x = 0, y = 0;        // the section base point
    double edgeBottom = 0;      // BW of the edge beam and of the middle beam at the cut
    double middleBottom = 0;
    double edgeTopWidth = 0;    // the edge beam's outer flange, from its axis
    double middleHeight = 0;    // TBeamHeight of the middle beam
    double leftDeckWidth = 0;   // from the route to the left deck edge, cm
    bool crown = false;
    // A crown's right half, rising to the right; -slope (a crown falling alike both ways) unless given.
    std::optional<double> rightSlope;
};

struct DeckBeamPlace {
    double x = 0, y = 0;   // the beam's base point
    double crossfall = 0;  // the slope its flange top takes
};

struct DeckBeamLayout {
    DeckBeamPlace leftEdge;
    std::vector<DeckBeamPlace> middle;  // beams 1 ... N - 2
    DeckBeamPlace rightEdge;
    bool hasCentre = false;  // false when there is no middle beam to carry it
    AcGePoint3d centre;      // the deck's top centre
};

DeckBeamLayout LayOutDeckBeams(const DeckBeamInput& in);
