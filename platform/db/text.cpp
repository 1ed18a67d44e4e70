// AcDbText: justification, extents through the one text-width measure, transformation, DXF form.
#include "platform/db/text.h"
#include <cmath>
#include <string_view>
#include "platform/db/database.h"
#include "platform/db/dxf_strings.h"
#include "platform/db/text_metrics.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbText, AcDbEntity, "TEXT")

namespace db {
const char* recordNameOf(AcDbObjectId id) {
    auto* r = AcDbSymbolTableRecord::cast(id.isNull() ? nullptr : id.stub()->object.get());
    return r ? r->name() : "";
}

AcDbObjectId styleByName(DxfIn& in, const std::string& name, bool& ok) {
    AcDbDatabase* db = in.database();
    AcDbObjectId id = db->recordId(db->textStyleTableId(), name.c_str());
    ok = true;
    if (id.isNull()) {
        if (!in.fromFile) ok = false;
        else id = db->recordId(db->textStyleTableId(), "Standard");
    }
    return id;
}
}  // namespace db

AcDbText::AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style, double height, double rotation)
    : position_(position), alignment_(position), text_(text ? text : ""), height_(height), rotation_(rotation), style_(style) {}

Acad::ErrorStatus AcDbText::setHeight(double h) {
    if (!(h > 0)) return Acad::eInvalidInput;
    height_ = h;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double w) {
    // A width factor of 0 would make every text vanish; the host refuses it too.
    if (!(w > 0)) return Acad::eInvalidInput;
    widthFactor_ = w;
    return Acad::eOk;
}

void AcDbText::subAddedToDatabase(AcDbDatabase* db) {
    AcDbEntity::subAddedToDatabase(db);
    if (style_.isNull() || style_.database() != db) style_ = db->textstyle();
    if (height_ <= 0) {
        auto* st = AcDbTextStyleTableRecord::cast(style_.isNull() ? nullptr : style_.stub()->object.get());
        height_ = st && st->textSize() > 0 ? st->textSize() : db->textsize();
    }
}

AcGePoint3d AcDbText::boxCorner(double& w, double& h) const {
    h = height_ > 0 ? height_ : 2.5;
    // As long as a drawing file holds it: a longer text is cut where it is saved, and the file's
    // extents are those of the text it holds.
    w = textWidth(std::string_view(text_).substr(0, headWithin(text_, kMostStringBytes)), h, widthFactor_);
    // The lower left corner of the text box (the start of its base line), in the text's own direction.
    AcGePoint3d anchor = isDefaultAlignment() ? position_ : alignment_;
    double dx = 0, dy = 0;
    if (hmode_ == AcDb::kTextCenter || hmode_ == AcDb::kTextMid) dx = -w / 2;
    else if (hmode_ == AcDb::kTextRight) dx = -w;
    else if (hmode_ == AcDb::kTextAlign || hmode_ == AcDb::kTextFit) anchor = position_;
    if (hmode_ == AcDb::kTextMid || vmode_ == AcDb::kTextVertMid) dy = -h / 2;
    else if (vmode_ == AcDb::kTextTop) dy = -h;
    const double c = std::cos(rotation_), s = std::sin(rotation_);
    return AcGePoint3d(anchor.x + dx * c - dy * s, anchor.y + dx * s + dy * c, anchor.z);
}

Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase*) {
    if (isDefaultAlignment() || hmode_ == AcDb::kTextAlign || hmode_ == AcDb::kTextFit) return Acad::eOk;
    double w = 0, h = 0;
    position_ = boxCorner(w, h);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& ext) const {
    double w = 0, h = 0;
    const AcGePoint3d corner = boxCorner(w, h);
    const double c = std::cos(rotation_), s = std::sin(rotation_);
    ext.reset();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}})
        ext.addPoint(AcGePoint3d(corner.x + x * c - y * s, corner.y + x * s + y * c, corner.z));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    pts.append(position_);
    if (!isDefaultAlignment()) pts.append(alignment_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& m) {
    AcGeVector3d dir(std::cos(rotation_), std::sin(rotation_), 0);
    dir.transformBy(m);
    position_.transformBy(m);
    alignment_.transformBy(m);
    rotation_ = std::atan2(dir.y, dir.x);
    if (rotation_ < 0) rotation_ += 6.283185307179586;
    height_ *= m.scale();
    return Acad::eOk;
}


const DxfClass& AcDbText::dxfClass() const {
    using T = AcDbText;
    static const DxfClass c = DxfClass::derive(entityDxf(), "TEXT",
        {DxfSection{"AcDbText",
                    {field<&T::thickness_>(39, kOmitZero), field<&T::position_>(10), field<&T::height_>(40),
                     field<&T::text_>(1), field<&T::rotation_>(50, kAngle | kOmitZero),
                     field<&T::widthFactor_>(41, kOmitOne), field<&T::oblique_>(51, kAngle | kOmitZero),
                     custom(7, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                 const char* n = recordNameOf(static_cast<const T&>(o).style_);
                                 s.text(code, *n ? n : "Standard");
                             },
                             [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                                 bool ok = true;
                                 AcDbObjectId id = styleByName(in, t.s, ok);
                                 if (ok) static_cast<T&>(o).style_ = id;
                                 return ok;
                             }),
                     field<&T::generation_>(71, kOmitZero), field<&T::hmode_>(72, kOmitZero),
                     custom(11, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                 auto& t = static_cast<const T&>(o);
                                 if (!t.isDefaultAlignment()) s.point(code, t.alignment_);
                             },
                             [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                 static_cast<T&>(o).alignment_ = t.point();
                                 return true;
                             }),
                     field<&T::normal_>(210, kOmitZAxis)}},
         DxfSection{"AcDbText", {field<&T::vmode_>(73, kOmitZero)}}});
    return c;
}
