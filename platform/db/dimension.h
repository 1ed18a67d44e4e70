// Dimensions: aligned, rotated (with the oblique angle of their extension lines) and diametric.
// Each measures itself and shows the measurement formatted by its dimension style (DIMLFAC, DIMDEC,
// DIMZIN ...) unless its text override says otherwise ("<>" in the override stands for the
// measurement). Each carries an anonymous "*D" block with its lines, arrows (the DIMBLK block, or a
// filled arrow) and text, rebuilt before every save so that other readers draw it as it is now. One
// read from another program's file keeps its block as read (its text, where the text stands, its
// definition points) until the dimension or its style changes; moved, turned or scaled, the block
// goes with it.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "platform/db/dimstyle.h"
#include "platform/db/entity.h"

class AcDbDimension : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbDimension)
public:
    AcDbDimension() = default;
    AcDbDimension(const AcDbDimension& o);
    AcDbObjectId dimensionStyle() const { return style_; }
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId id) { style_ = id; return Acad::eOk; }
    // The override ("" shows the measurement).
    const char* dimensionText() const { return text_.c_str(); }
    Acad::ErrorStatus setDimensionText(const char* t) { text_ = t ? t : ""; return Acad::eOk; }
    AcGePoint3d textPosition() const { return textPos_; }
    Acad::ErrorStatus setTextPosition(const AcGePoint3d& p) { textPos_ = p; userTextPos_ = true; return Acad::eOk; }
    bool isUsingDefaultTextPosition() const { return !userTextPos_; }
    Acad::ErrorStatus useDefaultTextPosition() { userTextPos_ = false; return Acad::eOk; }
    Acad::ErrorStatus useSetTextPosition() { userTextPos_ = true; return Acad::eOk; }
    double horizontalRotation() const { return horizRotation_; }
    Acad::ErrorStatus setHorizontalRotation(double r) { horizRotation_ = r; return Acad::eOk; }
    double textRotation() const { return textRotation_; }
    Acad::ErrorStatus setTextRotation(double r) { textRotation_ = r; return Acad::eOk; }
    AcDbObjectId dimBlockId() const { return block_; }
    AcGeVector3d normal() const { return normal_; }

    // The measured value (before DIMLFAC) and the text shown.
    virtual double measurementValue() const = 0;
    Acad::ErrorStatus measurement(double& m) const { m = measurementValue(); return Acad::eOk; }
    std::string formattedText() const;
    // The DIM variables in force: those of the dimension's style, else the database's current ones.
    db::DimVars vars() const;

    // The entities of the dimension's block, in block coordinates (= world).
    std::vector<std::unique_ptr<AcDbEntity>> buildGeometry() const;
    // Rebuilds the "*D" block, keeping the handles of the entities it had. blocksTaken holds the
    // blocks dimensions drew into so far: a block that is no anonymous dimension block, or one
    // already taken, is left to its owners and the dimension gets a block of its own.
    void updateBlock(std::set<AcDbObjectId>& blocksTaken);
    // Read from a file: the block it names is what it draws until it or its style changes.
    void keepBlockAsRead();

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    void subAddedToDatabase(AcDbDatabase* db) override;
    void subErase(bool erasing) override;
protected:
    virtual short dimType() const = 0;
    // The ends of the dimension line, the two extension lines (from, to) when drawn, and where the
    // text goes by default.
    struct Layout {
        AcGePoint3d d1, d2;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> extLines;
        bool arrowsOut = false;  // diametric arrows point outwards at the circle
    };
    virtual Layout layout(const db::DimVars& v) const = 0;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
    virtual void transformPoints(const AcGeMatrix3d& m) = 0;
    static const db::DxfClass& dimensionDxf();

    AcGePoint3d defPoint_;  // 10: the dimension-line point (linear) or the far chord point (diametric)
    double oblique_ = 0;    // 52
private:
    // The dimension and its style as written when read, beside its block kept as read ("": the
    // block is the dimension's own, rebuilt at every save).
    std::string formOfBlockAsRead() const;
    std::string blockAsRead_;
    AcDbObjectId style_, block_;
    std::string text_;
    AcGePoint3d textPos_;
    bool userTextPos_ = false;
    double horizRotation_ = 0, textRotation_ = 0;
    AcGeVector3d normal_{0, 0, 1};
};

class AcDbAlignedDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbAlignedDimension)
    ACDB_CLONEABLE(AcDbAlignedDimension)
public:
    AcDbAlignedDimension() = default;
    AcDbAlignedDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2, const AcGePoint3d& dimLinePoint,
                         const char* text = nullptr, AcDbObjectId style = AcDbObjectId());
    AcGePoint3d xLine1Point() const { return x1_; }
    AcGePoint3d xLine2Point() const { return x2_; }
    AcGePoint3d dimLinePoint() const { return defPoint_; }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& p) { x1_ = p; return Acad::eOk; }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& p) { x2_ = p; return Acad::eOk; }
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& p) { defPoint_ = p; return Acad::eOk; }
    // The angle of the extension lines (0: square to the dimension line).
    double oblique() const { return oblique_; }
    Acad::ErrorStatus setOblique(double a) { oblique_ = a; return Acad::eOk; }
    double measurementValue() const override;
    const db::DxfClass& dxfClass() const override;
protected:
    short dimType() const override { return 1; }
    Layout layout(const db::DimVars& v) const override;
    void transformPoints(const AcGeMatrix3d& m) override;
    // The direction the dimension measures along.
    virtual AcGeVector3d direction() const;
    Layout linearLayout(const AcGeVector3d& u, const db::DimVars& v) const;
    AcGePoint3d x1_, x2_;
    double rotation_ = 0;  // 50: the rotated dimension's angle
};

class AcDbRotatedDimension : public AcDbAlignedDimension {
    ACDB_DECLARE_MEMBERS(AcDbRotatedDimension)
    ACDB_CLONEABLE(AcDbRotatedDimension)
public:
    AcDbRotatedDimension() = default;
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                         const AcGePoint3d& dimLinePoint, const char* text = nullptr, AcDbObjectId style = AcDbObjectId());
    double rotation() const { return rotation_; }
    Acad::ErrorStatus setRotation(double r) { rotation_ = r; return Acad::eOk; }
    double measurementValue() const override;
    const db::DxfClass& dxfClass() const override;
protected:
    short dimType() const override { return 0; }
    AcGeVector3d direction() const override;
    void transformPoints(const AcGeMatrix3d& m) override;
};

class AcDbDiametricDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbDiametricDimension)
    ACDB_CLONEABLE(AcDbDiametricDimension)
public:
    AcDbDiametricDimension() = default;
    AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint, double leaderLength,
                           const char* text = nullptr, AcDbObjectId style = AcDbObjectId());
    AcGePoint3d chordPoint() const { return chord_; }
    AcGePoint3d farChordPoint() const { return defPoint_; }
    Acad::ErrorStatus setChordPoint(const AcGePoint3d& p) { chord_ = p; return Acad::eOk; }
    Acad::ErrorStatus setFarChordPoint(const AcGePoint3d& p) { defPoint_ = p; return Acad::eOk; }
    double leaderLength() const { return leader_; }
    Acad::ErrorStatus setLeaderLength(double l) { leader_ = l; return Acad::eOk; }
    double measurementValue() const override { return chord_.distanceTo(defPoint_); }
    const db::DxfClass& dxfClass() const override;
protected:
    short dimType() const override { return 3; }
    Layout layout(const db::DimVars& v) const override;
    void transformPoints(const AcGeMatrix3d& m) override;
private:
    AcGePoint3d chord_;
    double leader_ = 0;
};

namespace db {
// Rebuilds the anonymous "*D" block of every live dimension from its current style (before a save).
void updateDimensionBlocks(AcDbDatabase& db);
}
