// AcDbForeignEntity: an entity of another program's file that this host does not model (an ELLIPSE,
// an XLINE, an ATTDEF, a kind it has never heard of), or whose body it cannot hold (a 3DSOLID of
// curved faces, a LEADER of one vertex): kept as its groups were read, in its place in its block,
// and written back as it came, as CAD programs keep what they do not know.
//
// Its handle, owner, reactors, extension dictionary and extended data are the database's, as every
// object's are. The references among its groups (330-369, 390-399, 480-481) point to objects by id,
// so they name the same objects however the file is written; one to an object the drawing does not
// hold is written as none. Its layer, linetype, colour, linetype scale and visibility come from its
// groups and may be changed as any entity's (a data list changes these and nothing else); changed,
// they are written anew where its AcDbEntity groups stand, and every other group goes out as read.
// It is not drawn. Where its kind's points are known (an ELLIPSE, XLINE, RAY, 3DFACE, TRACE, WIPEOUT,
// IMAGE, MESH, ATTDEF, ATTRIB, a LEADER, a mesh or polyface POLYLINE and its vertices) it is moved,
// turned and scaled through those groups, picked and measured by them (an xline or a ray has no
// extents); a kind of angles or radii (an ellipse, an attribute) is not mirrored or skewed, and a
// kind of points in its own plane (a trace, an attribute) moves only in the drawing's plane. Any
// other kind does not move (transformBy says eNotApplicable) and is found only where its first point
// stands. A copy owns none of the objects the original owns (an image's reactor): its references to
// them are none. A POLYLINE kept so (a mesh, a polyface mesh) keeps its VERTEX followers the same
// way, and an INSERT keeps its ATTRIB followers so.
#pragma once
#include <string>
#include <vector>
#include "platform/db/entity.h"
#include "platform/db/foreign_object.h"
#include "platform/db/polyline_vertices.h"

class AcDbForeignEntity : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbForeignEntity)
    ACDB_CLONEABLE(AcDbForeignEntity)
public:
    AcDbForeignEntity();
    explicit AcDbForeignEntity(const std::string& kind);
    AcDbForeignEntity(const AcDbForeignEntity& other);
    // The DXF name it was read under ("ELLIPSE").
    const char* kind() const { return cls_->dxfName; }
    // Keeps the groups that came after its 0 group. Called by the reader once the entity is in the
    // database and its table has read the groups: references then resolve, and the AcDbEntity
    // groups it was read with are what it writes back unchanged.
    void keepGroups(const db::TagList& tags, db::DxfIn& in);
    // The groups kept, from its first AcDbEntity or subclass group to its extended data.
    const db::TagList& groups() const { return groups_; }

    // Whether its kind's points are known, so that it moves with a matrix.
    bool movable() const;
    // Whether transformBy(m) would move it (its kind's points known, and the matrix one its kind
    // takes: no mirror or skew of an ellipse or an attribute, a trace or an attribute in the plane).
    bool movableBy(const AcGeMatrix3d& m) const;
    // Where it stands: chains of points (closed ones round an area) and lone points, in the drawing;
    // an xline's or a ray's chain reaches far out (unbounded). Empty when no point of it is known.
    struct Chain {
        std::vector<AcGePoint3d> points;
        bool closed = false;
    };
    struct Outline {
        std::vector<Chain> chains;
        std::vector<AcGePoint3d> points;
        bool unbounded = false;
    };
    Outline outline() const;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    // The curve of an ELLIPSE: its points are centre + major cos t + minor sin t (the minor axis at
    // its length) for t from start to end (radians, end > start). False for another kind or an
    // ellipse its groups do not give.
    struct EllipseCurve {
        AcGePoint3d centre;
        AcGeVector3d major, minor;
        double start = 0, end = 0;
    };
    bool ellipseCurve(EllipseCurve& curve) const;
    // An XLINE's or a RAY's base point and unit direction; false for another kind or no direction.
    bool lineThrough(AcGePoint3d& base, AcGeVector3d& direction) const;
    // A 3DFACE's or a TRACE's corners as its groups 10 to 13 give them (the fourth is the third when
    // the file leaves it out), and the edges of a face its group 70 hides (1 the first, from corner
    // 0 to 1, ... 8 the fourth); false for another kind or a corner missing.
    bool corners(AcGePoint3d (&corner)[4], int& hiddenEdges) const;
    // Pieces of a cut, as copies (the caller owns them): an ELLIPSE running from parameter start to
    // end; a 3DFACE or TRACE with the corners (and a face with the hidden edges) given. Null for
    // another kind.
    AcDbForeignEntity* ellipseArc(double start, double end) const;
    AcDbForeignEntity* withCorners(const AcGePoint3d (&corner)[4], int hiddenEdges) const;

    const db::DxfClass& dxfClass() const override { return *cls_; }
    void dxfOutFollowers(db::TagSink& s) const override;
    bool dxfInFollower(AcDbObject* f) override;
    void dxfInFollowersEnd(AcDbDatabase* db) override;
    void subAddedToDatabase(AcDbDatabase* db) override;
    void subErase(bool erasing) override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    static const db::DxfClass& classOf(const std::string& kind);
    static void writeGroups(const AcDbObject& o, db::TagSink& s);
    bool hasFollowers() const;
    // The AcDbEntity groups (layer, linetype, colour, linetype scale, visibility) as the entity's
    // values make them now.
    db::TagList entityGroups() const;

    const db::DxfClass* cls_;
    db::TagList groups_;
    db::TagList asRead_;  // entityGroups() once read
    // Where groups_ holds the AcDbEntity groups, [begin, end), and where they are written anew.
    std::size_t entityBegin_ = 0, entityEnd_ = 0, entityAt_ = 0;
    db::VertexList followers_;
};

namespace db {
// Whether a name read after a 0 group may be kept as an entity's: letters, digits and underscores,
// a letter among them (ELLIPSE, 3DFACE, ACAD_PROXY_ENTITY), and none of the names that frame the
// file's sections, tables and blocks.
bool keepsAsEntityName(const std::string& name);
// Where an entity's own AcDbEntity groups stand among its tags, [begin, end): after its AcDbEntity
// marker up to the next marker, or (a file of no such marker) from the first tag up to the first
// marker. Its space (group 67) is read there and written there alone, so an entity reads back in the
// space it was written from, whatever another subclass of a kept entity holds.
struct TagRange {
    std::size_t begin, end;
};
TagRange entityGroupRange(const TagList& tags);
}  // namespace db
