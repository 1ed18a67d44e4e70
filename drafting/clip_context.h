// The working object of one CLIP or AREACOPY: the boundary (its ring and an in-memory curve through
// it), the side kept, whether texts and hatches crossing the boundary are kept, and the entities
// retained on the way (copies, cut pieces, parts of expanded blocks), added to the drawing at the end
// of the pass in the order they were decided.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "drafting/clip_ring.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/resbuf.h"
#include "platform/mfc/cstring.h"

class AcDbBlockReference;
class AcDbDatabase;
class AcDbEntity;

class ClipContext {
public:
    explicit ClipContext(AcDbDatabase* database) : database(database) {}

    // The ring of the points and the boundary curve through it (equal points collapse, the ring is
    // closed, its loops are cut out: MakeClipRing). RTERROR for no points.
    int SetClipBoundary(const AcGePoint3d* points, int count);
    // The entities inside or crossing the boundary, and for an outside clip those wholly outside it
    // (g_OutsideSelection); the convex loops of a concave boundary. RTERROR when the selection fails.
    int SelectCandidates(ads_name candidates);
    // Clips the drawing: what lies on the side not kept goes, what crosses is cut back to the boundary.
    int Clip();
    // Copies what lies inside the boundary, cut at it, into a new block "Custom%d"; the drawing
    // itself is left as it was. The block's name in blockName.
    int CopyArea(CString* blockName);
    // Settles, cuts or erases each candidate; the retained entities then join the drawing.
    void ClassifyAndCut(const ads_name candidates);
    // The same on copies of the candidates; the copies retained join the drawing and the out set.
    void ClassifyAndCutCopies(const ads_name copies, ads_name retainedOut);
    // Retains the cut parts of a block reference (its attributes are not carried over). RTERROR, with
    // nothing retained, when a part could not be placed or cut: the reference is then counted in
    // left, with the kinds of those parts.
    int CutBlockReference(const AcDbBlockReference* reference);

    std::unique_ptr<AcDb2dPolyline> boundaryCurve;
    ClipRing ring;
    std::vector<std::unique_ptr<AcDbEntity>> retained;
    int orientation = 1;
    AcDbDatabase* database = nullptr;
    int keepUncuttable = 0;
    int outside = 1;  // 1: keep what lies inside the boundary; 0: keep what lies outside or on it
    // Entities of another program's file that cannot be cut at the boundary (a multileader, a
    // dimension kept as read, an image or a mesh crossing it), and references holding such: left as
    // they were, counted by kind.
    std::map<std::string, int> left;

private:
    // How a candidate is settled by the loop tests: kept whole, erased, or neither (to be cut).
    enum class Settled { Kept, Erased, No };
    Settled SettleByLoops(const AcDbEntity* entity) const;
    // The candidate's pieces retained by its kind; false when its cut failed and it must stay.
    bool RetainPiecesOf(const AcDbEntity* entity);
    // Adds the retained entities to model space; their ids when asked.
    void AppendRetained(std::vector<AcDbObjectId>* ids);
};

// Clips the database's drawing at the polygon: mode 1 keeps what lies outside it, any other value
// what lies inside; keep 1 keeps texts, multiline texts and hatches that cross it. What could not be
// cut (an entity of another program's file) stays as it was and is said by kind.
void ClipDrawing(AcDbDatabase* database, const AcGePoint3d* points, int count, int mode, int keep);
// Copies the area inside the polygon into a new block "Custom%d" and inserts it at a point the
// person gives (without a point the block stays without a reference). What could not be copied (an
// entity of another program's file that cannot be moved, or crossing the boundary cannot be cut) is
// said by kind.
void CopyAreaToBlock(AcDbDatabase* database, const AcGePoint3d* points, int count, int mode, int keep);

// In-memory copies of the block's entities placed as the reference places them (the caller owns
// them): the older polylines as lightweight ones, nested references as new references. A part the
// reference's transform cannot carry (an entity of another program's file it would skew) is left
// out, and counted by kind in unplaced when given.
void ExpandBlockReference(const AcDbBlockReference* reference, std::vector<std::unique_ptr<AcDbEntity>>& parts,
                          std::map<std::string, int>* unplaced = nullptr);
// Opens the entity of a selection name. RTERROR when the name has no object, it cannot be opened or
// is no entity (it is closed again).
int OpenEntityByName(const ads_name name, AcDb::OpenMode mode, AcDbEntity*& entity);
// Appends the entity to the database's model space, leaving it open. RTERROR after an alert when
// there is no database, no block table, no model space or the append fails.
int AppendToModelSpaceOf(AcDbDatabase* database, AcDbEntity* entity, AcDbObjectId* id);
