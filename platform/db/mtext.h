// AcDbMText: paragraph text in a column of a given width, attached at one of nine points; "\P"
// in the contents breaks a paragraph.
#pragma once
#include <string>
#include "platform/db/entity.h"

class AcDbMText : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbMText)
    ACDB_CLONEABLE(AcDbMText)
public:
    enum AttachmentPoint { kTopLeft = 1, kTopCenter, kTopRight, kMiddleLeft, kMiddleCenter, kMiddleRight,
                           kBottomLeft, kBottomCenter, kBottomRight };
    AcDbMText() = default;
    AcGePoint3d location() const { return location_; }
    Acad::ErrorStatus setLocation(const AcGePoint3d& p) { location_ = p; return Acad::eOk; }
    double width() const { return width_; }
    Acad::ErrorStatus setWidth(double w) { width_ = w; return Acad::eOk; }
    double textHeight() const { return height_; }
    Acad::ErrorStatus setTextHeight(double h);
    AcDbObjectId textStyle() const { return style_; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId id) { style_ = id; return Acad::eOk; }
    const char* contents() const { return contents_.c_str(); }
    Acad::ErrorStatus setContents(const char* s) { contents_ = s ? s : ""; return Acad::eOk; }
    AttachmentPoint attachment() const { return static_cast<AttachmentPoint>(attachment_); }
    Acad::ErrorStatus setAttachment(AttachmentPoint a);
    AcGeVector3d direction() const { return direction_; }
    Acad::ErrorStatus setDirection(const AcGeVector3d& d);
    double rotation() const;
    Acad::ErrorStatus setRotation(double r);
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    const db::DxfClass& dxfClass() const override;
    void subAddedToDatabase(AcDbDatabase* db) override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    AcGePoint3d location_;
    double width_ = 0, height_ = 0;
    short attachment_ = kTopLeft;
    std::string contents_;
    AcDbObjectId style_;
    AcGeVector3d direction_{1, 0, 0}, normal_{0, 0, 1};
    std::string pending_;  // leading pieces (3) read before the last one (1)
};
