// AcDbText: one line of text at a position, or justified about its alignment point. A text whose
// style or height was never set takes the database's current text style and that style's height
// (or TEXTSIZE) when appended.
#pragma once
#include <string>
#include "platform/db/entity.h"

class AcDbText : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbText)
    ACDB_CLONEABLE(AcDbText)
public:
    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style = AcDbObjectId(), double height = 0,
             double rotation = 0);
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& p) { position_ = p; return Acad::eOk; }
    AcGePoint3d alignmentPoint() const { return alignment_; }
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& p) { alignment_ = p; return Acad::eOk; }
    bool isDefaultAlignment() const { return hmode_ == 0 && vmode_ == 0; }
    // A justified text's position becomes the start of its base line, worked out from the alignment
    // point, the modes, the height and the rotation (as the host does when it shows the text).
    Acad::ErrorStatus adjustAlignment(const AcDbDatabase* db = nullptr);
    AcDb::TextHorzMode horizontalMode() const { return static_cast<AcDb::TextHorzMode>(hmode_); }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode m) { hmode_ = static_cast<short>(m); return Acad::eOk; }
    AcDb::TextVertMode verticalMode() const { return static_cast<AcDb::TextVertMode>(vmode_); }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode m) { vmode_ = static_cast<short>(m); return Acad::eOk; }
    double height() const { return height_; }
    Acad::ErrorStatus setHeight(double h);
    double rotation() const { return rotation_; }
    Acad::ErrorStatus setRotation(double r) { rotation_ = r; return Acad::eOk; }
    double widthFactor() const { return widthFactor_; }
    Acad::ErrorStatus setWidthFactor(double w);
    double oblique() const { return oblique_; }
    Acad::ErrorStatus setOblique(double a) { oblique_ = a; return Acad::eOk; }
    AcDbObjectId textStyle() const { return style_; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId id) { style_ = id; return Acad::eOk; }
    const char* textString() const { return text_.c_str(); }
    const char* textStringConst() const { return text_.c_str(); }
    Acad::ErrorStatus setTextString(const char* s) { text_ = s ? s : ""; return Acad::eOk; }
    double thickness() const { return thickness_; }
    Acad::ErrorStatus setThickness(double t) { thickness_ = t; return Acad::eOk; }
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }
    bool isMirroredInX() const { return (generation_ & 2) != 0; }
    bool isMirroredInY() const { return (generation_ & 4) != 0; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    const db::DxfClass& dxfClass() const override;
    void subAddedToDatabase(AcDbDatabase* db) override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    // The start of the base line of the text's box, and the box's width and height.
    AcGePoint3d boxCorner(double& w, double& h) const;
    AcGePoint3d position_, alignment_;
    std::string text_;
    double height_ = 0, rotation_ = 0, widthFactor_ = 1, oblique_ = 0, thickness_ = 0;
    short hmode_ = 0, vmode_ = 0, generation_ = 0;
    AcDbObjectId style_;
    AcGeVector3d normal_{0, 0, 1};
};

namespace db {
// Names of records for attributes, shared by texts, multiline texts and dimensions: a text style
// name that names nothing is refused in an entity data list and taken as "Standard" from a file.
const char* recordNameOf(AcDbObjectId id);
AcDbObjectId styleByName(DxfIn& in, const std::string& name, bool& ok);
}  // namespace db
