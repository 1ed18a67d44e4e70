// AcDbEntity: what every drawn object has: layer, colour, linetype and its scale, visibility; its
// extents, grip points and transformation. An entity whose layer, colour or linetype was never set
// takes the database's current ones (CLAYER, CECOLOR, CELTYPE) when it is appended.
#pragma once
#include <string>
#include "platform/db/color.h"
#include "platform/db/object.h"
#include "platform/db/subent.h"
#include "platform/ge/extents.h"
#include "platform/ge/matrix.h"

class AcGiViewportDraw;
class AcGiWorldDraw;

class AcDbEntity : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbEntity)
public:
    AcDbEntity() = default;
    AcDbEntity(const AcDbEntity&) = default;

    AcDbObjectId blockId() const { return ownerId(); }

    // Layer: by name (looked up in the entity's database, or the working database) or by id.
    std::string layer() const;
    const char* layerName() const;
    AcDbObjectId layerId() const { return layer_; }
    Acad::ErrorStatus setLayer(const char* name, bool doSubents = true);
    Acad::ErrorStatus setLayer(AcDbObjectId id, bool doSubents = true);

    AcCmColor color() const { return AcCmColor(color_); }
    short colorIndex() const { return color_ < 0 ? short(256) : color_; }
    Acad::ErrorStatus setColor(const AcCmColor& c, bool doSubents = true) { return setColorIndex(c.colorIndex(), doSubents); }
    Acad::ErrorStatus setColorIndex(short index, bool doSubents = true);

    std::string linetype() const;
    AcDbObjectId linetypeId() const { return linetype_; }
    Acad::ErrorStatus setLinetype(const char* name, bool doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId id, bool doSubents = true);
    double linetypeScale() const { return ltscale_; }
    Acad::ErrorStatus setLinetypeScale(double s, bool doSubents = true);

    AcDb::Visibility visibility() const { return invisible_ ? AcDb::kInvisible : AcDb::kVisible; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility v, bool doSubents = true);

    // Fills unset layer, colour and linetype from the database's current values.
    void setDatabaseDefaults(AcDbDatabase* db = nullptr);

    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const { return Acad::eInvalidExtents; }
    Acad::ErrorStatus geometricExtents(AcDbExtents& ext) const { return getGeomExtents(ext); }
    virtual Acad::ErrorStatus getGripPoints(AcGePoint3dArray& points, AcGeIntArray& osnapModes,
                                            AcGeIntArray& geomIds) const;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& points) const {
        AcGeIntArray a, b;
        return getGripPoints(points, a, b);
    }
    // eOk when the entity can be kept in a drawing; otherwise why not (eDegenerateGeometry: a leader
    // of fewer than two vertices). Such an entity is not appended and no data list makes one; read
    // from a file, it is kept as read instead (platform/db/foreign_entity.h).
    virtual Acad::ErrorStatus checkGeometry() const { return Acad::eOk; }
    // Why checkGeometry refuses the entity, in words.
    virtual std::string whyNotKept() const { return "its geometry is degenerate"; }
    // Moves the entity (and its world-space extended data) by the matrix.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& m);
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                    int thisGsMarker = 0, int otherGsMarker = 0) const;

    // The edge sub-entities at a graphics marker (see subent.h): one path, a new array the caller
    // deletes with delete[]. eInvalidInput when the entity has no edge there, eNotApplicable for a
    // kind without edges and for any other sub-entity type. The view matrix and the block stack are
    // taken as the host takes them and play no part here.
    virtual Acad::ErrorStatus getSubentPathsAtGsMarker(AcDb::SubentType type, int gsMark, const AcGePoint3d& pickPoint,
                                                       const AcGeMatrix3d& viewXform, int& numPaths,
                                                       AcDbFullSubentPath*& subentPaths, int numInserts = 0,
                                                       AcDbObjectId* entAndInsertStack = nullptr) const;
    // A new entity (in no database, the caller's) for the sub-entity of a path; null when there is none.
    virtual AcDbEntity* subentPtr(const AcDbFullSubentPath& path) const;

    // Drawing for the screen, which here is a preview the host records (platform/db/gi.h): worldDraw
    // draws what looks the same in every view and returns false when viewportDraw must add more.
    // Lines, arcs, circles and polylines draw their curves; other kinds draw nothing.
    virtual Adesk::Boolean worldDraw(AcGiWorldDraw* draw);
    virtual void viewportDraw(AcGiViewportDraw* draw) {}

    // Highlighting is a screen matter: there is no screen, so these only answer eOk.
    Acad::ErrorStatus highlight() const { return Acad::eOk; }
    Acad::ErrorStatus unhighlight() const { return Acad::eOk; }
    Acad::ErrorStatus draw() { return Acad::eOk; }
    Acad::ErrorStatus recordGraphicsModified(bool = true) { return Acad::eOk; }

    const db::DxfClass& dxfClass() const override;
    void subAddedToDatabase(AcDbDatabase* db) override;

protected:
    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) { return Acad::eNotApplicable; }
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode,
                                               AcGePoint3dArray& points) const {
        return Acad::eNotApplicable;
    }
    static const db::DxfClass& entityDxf();
    AcDbDatabase* lookupDatabase() const;

private:
    AcDbObjectId layer_;
    AcDbObjectId linetype_;
    short color_ = -1;  // -1: not set yet (CECOLOR on append)
    double ltscale_ = 1.0;
    bool invisible_ = false;
};

// Opens an object that must be an entity: eWrongObjectType, with nothing left open, when it is
// another kind of object; otherwise as acdbOpenObject.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);

namespace db {
// What the reader's and the writer's reports call an object: "entity 2A (DIMENSION on layer 标注)",
// "object 3F (XRECORD)".
std::string describe(const AcDbObject& o);
}  // namespace db
