// AcDbBlockReference: an insertion of a block at a position with scale factors and a rotation;
// its extents are those of the block's entities carried by its transform. A reference whose block
// expands past the bounds of block expansion (platform/db/block_expansion.h) has no extents.
//
// A reference of another program's file may insert its block as an array (the MINSERT): columns
// along its rotated x axis and rows along its y axis, spaced in drawing units (the scale factors
// do not scale the spacing). Its extents and its picture take in every copy. The attributes that
// follow an INSERT in a file are kept as read (platform/db/foreign_entity.h) and written after it;
// they move with it (by their points, as kept entities move), and where one cannot (the matrix is
// one an attribute does not take) the reference does not move either: transformBy says
// eNotApplicable and changes nothing.
#pragma once
#include "platform/db/entity.h"
#include "platform/db/polyline_vertices.h"
#include "platform/ge/scale3d.h"

class AcDbBlockTableRecord;

class AcDbBlockReference : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbBlockReference)
    ACDB_CLONEABLE(AcDbBlockReference)
public:
    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockId) : position_(position), block_(blockId) {}
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& p) { position_ = p; return Acad::eOk; }
    AcDbObjectId blockTableRecord() const { return block_; }
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId id);
    AcGeScale3d scaleFactors() const { return AcGeScale3d(sx_, sy_, sz_); }
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& s);
    double rotation() const { return rotation_; }
    Acad::ErrorStatus setRotation(double r) { rotation_ = r; return Acad::eOk; }
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }
    // Block coordinates to world: translate by the position, rotate, scale, about the block's origin.
    AcGeMatrix3d blockTransform() const;
    // The array of copies: 1 x 1 for a single insertion.
    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    double columnSpacing() const { return columnSpacing_; }
    double rowSpacing() const { return rowSpacing_; }
    // Columns and rows of at least one (eInvalidInput otherwise).
    Acad::ErrorStatus setArray(int columns, int rows, double columnSpacing, double rowSpacing);
    // How many copies the reference draws (columns x rows), and the transform of copy k (column
    // k % columns, row k / columns); copy 0 is blockTransform().
    std::uint64_t copyCount() const;
    AcGeMatrix3d copyTransform(std::uint64_t k) const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override {
        pts.append(position_);
        return Acad::eOk;
    }
    const db::DxfClass& dxfClass() const override;
    std::string dxfInMissing() const override { return block_.isNull() ? "the block name (group 2)" : ""; }
    void subAddedToDatabase(AcDbDatabase* db) override;
    void dxfInDone() override;
    void dxfOutFollowers(db::TagSink& s) const override;
    bool dxfInFollower(AcDbObject* f) override;
    void dxfInFollowersEnd(AcDbDatabase* db) override;
    void subErase(bool erasing) override { attributes_.erase(erasing); }
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    // Tells the block this reference inserts it (AcDbBlockTableRecord::getBlockReferenceIds).
    void noteInBlock() const;
    // The extents of the block's entities carried by the transform.
    Acad::ErrorStatus walkExtents(const AcDbBlockTableRecord& block, AcDbExtents& ext) const;
    AcGePoint3d position_;
    AcDbObjectId block_;
    // The offset of copy (column, row) from copy 0.
    AcGeVector3d copyOffset(double column, double row) const;
    double sx_ = 1, sy_ = 1, sz_ = 1, rotation_ = 0;
    AcGeVector3d normal_{0, 0, 1};
    int columns_ = 1, rows_ = 1;  // as the file gave them; fewer than one draws one
    double columnSpacing_ = 0, rowSpacing_ = 0;
    db::VertexList attributes_;  // the ATTRIBs read after the INSERT, kept as read
};
