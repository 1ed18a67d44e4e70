// One cross-section of the bridge layout drawing (one half, or the whole bridge), put together from
// four parts: the superstructure's section (by the span's drawer), the crash barriers on both deck
// edges with the deck's width dimensions, the pavement line, and the pier or abutment seen from the
// cut (by the pier/abutment assembly). Every centimetre of the section is drawn m times as large as
// the elevation would draw it.
#pragma once
#include "layout/bearing_room.h"
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

inline constexpr const char* kSuperstructureOnly = "仅绘上部构造";
inline constexpr const char* kSubstructureOnly = "仅绘下部构造";
inline constexpr const char* kBothStructures = "上下部构造均绘";

// The direction code of a section: -1 "向左", 0 "跨中", 1 "向右" (and any other text).
int SectionDirectionCode(const CString& direction);

// One half's section (side -1 left, 0 whole bridge, +1 right) at the stake (m) of the cut, for the
// span and the pier given; content "仅绘上部构造", "仅绘下部构造" or anything else (both);
// direction "向左", "向右" or "跨中"; base the base point of this half's section. A one-piece deck
// ("整体式") asks whether the superstructure's crossfall is two-way (0) or one-way (1); a cancel
// there draws nothing of this half. The current layer is the same afterwards. Returns the room each
// girder has over what it stands on as drawn, the cap or a depth pedestal (no girders where the
// section has not both the girders and the support).
BearingRoom DrawSectionParts(CDaoDatabase* project, CDaoDatabase* db, int side, double stake, int span, int pier,
                             const CString& content, const CString& direction, double m, AcGePoint3d base,
                             const DrawingParameters& dp);
// The same without the question: a one-piece deck is drawn one-way, two halves two-way.
BearingRoom DrawAutoSectionParts(CDaoDatabase* project, CDaoDatabase* db, int side, double stake, int span, int pier,
                                 const CString& content, const CString& direction, double m, AcGePoint3d base,
                                 const DrawingParameters& dp);

// The deck's edges in a section, from the deck point P (the middle of the deck width) and the
// crossfalls (rise over run from left to right): the crown (the route) lies 50·(L − R)·m right of
// P; a one-piece deck's edges lie L and R metres from the crown, one half's W/2 either side (W the
// half's width, L for the left half, R otherwise).
struct SectionDeck {
    double crownX = 0;
    AcGePoint3d leftEdge, rightEdge;
    double width = 0;  // W of one half, in metres
};
SectionDeck SectionDeckEdges(bool wholeDeck, int side, double L, double R, AcGePoint3d P, double leftFall,
                             double rightFall, double m);

// The crash barriers of both edges and the width dimensions of the deck, into "Fence_%d_%d_L",
// "_Z" or "_R" of (span, direction code R). A barrier table that cannot be read or is empty draws
// neither; a FenceType other than "组合式护栏" and "实体式护栏" draws the dimensions only.
void DrawSectionGuardRails(CDaoDatabase* db, int side, AcGePoint3d P, double leftFall, double rightFall, double m,
                           int pier, int R, int span, const DrawingParameters& dp);
// The pavement's top, 50 cm inside each edge and at the crown, into "Pavement_%d_%d_L", "_Z" or
// "_R"; skipped when the pavement table cannot be read or is empty. One half takes one crossfall,
// the left one for the left half and the right one otherwise.
void DrawSectionPavement(CDaoDatabase* db, int side, AcGePoint3d P, double leftFall, double rightFall, double m,
                         int pier, int R, int span, const DrawingParameters& dp);
