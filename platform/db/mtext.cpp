// AcDbMText: extents of its paragraphs (through the one text-width measure) and its DXF form, with
// the contents cut into 250-byte pieces without splitting a two-byte character.
#include "platform/db/mtext.h"
#include <cmath>
#include "platform/db/database.h"
#include "platform/db/text.h"
#include "platform/db/text_metrics.h"
#include "platform/text/encoding.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbMText, AcDbEntity, "MTEXT")

Acad::ErrorStatus AcDbMText::setTextHeight(double h) {
    if (!(h > 0)) return Acad::eInvalidInput;
    height_ = h;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint a) {
    if (a < kTopLeft || a > kBottomRight) return Acad::eInvalidInput;
    attachment_ = static_cast<short>(a);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& d) {
    if (d.isZeroLength()) return Acad::eInvalidInput;
    direction_ = d.normal();
    return Acad::eOk;
}

double AcDbMText::rotation() const { return std::atan2(direction_.y, direction_.x); }

Acad::ErrorStatus AcDbMText::setRotation(double r) {
    direction_.set(std::cos(r), std::sin(r), 0);
    return Acad::eOk;
}

void AcDbMText::subAddedToDatabase(AcDbDatabase* db) {
    AcDbEntity::subAddedToDatabase(db);
    if (style_.isNull() || style_.database() != db) style_ = db->textstyle();
    if (height_ <= 0) {
        auto* st = AcDbTextStyleTableRecord::cast(style_.isNull() ? nullptr : style_.stub()->object.get());
        height_ = st && st->textSize() > 0 ? st->textSize() : db->textsize();
    }
}

Acad::ErrorStatus AcDbMText::getGeomExtents(AcDbExtents& ext) const {
    double h = height_ > 0 ? height_ : 2.5;
    // Paragraphs: the widest sets the width (unless a column width is given), and a paragraph longer
    // than the column runs on over as many lines as a reader of the drawing breaks it into (a Chinese
    // character as wide as the text is tall, a Western one 0.6 of it, both narrowed by the style's
    // width factor); lines are 5/3 h apart.
    auto* style = AcDbTextStyleTableRecord::cast(style_.isNull() ? nullptr : style_.stub()->object.get());
    const double factor = style && style->xScale() > 0 ? style->xScale() : 1.0;
    int lines = 0;
    double widest = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t at = contents_.find("\\P", start);
        std::string_view para(contents_.data() + start, (at == std::string::npos ? contents_.size() : at) - start);
        widest = std::max(widest, textWidth(para, h, 1.0));
        ++lines;
        double used = 0;
        for (std::size_t i = 0; width_ > 0 && i < para.size();) {
            const bool chinese = text::isLeadByte(static_cast<unsigned char>(para[i])) && i + 1 < para.size();
            const double wide = h * factor * (chinese ? 1.0 : 0.6);
            if (used > 0 && used + wide > width_ + 1e-9) {
                ++lines;
                used = 0;
            }
            used += wide;
            i += chinese ? 2 : 1;
        }
        if (at == std::string::npos) break;
        start = at + 2;
    }
    double w = width_ > 0 ? width_ : widest;
    double tall = h + (lines - 1) * h * 5.0 / 3.0;
    int col = (attachment_ - 1) % 3, row = (attachment_ - 1) / 3;
    double left = -w * col / 2.0, top = tall * row / 2.0;
    double c = direction_.x, s = direction_.y;
    double len = std::hypot(c, s);
    if (len > 0) c /= len, s /= len;
    ext.reset();
    for (auto [x, y] : {std::pair{left, top}, {left + w, top}, {left + w, top - tall}, {left, top - tall}})
        ext.addPoint(AcGePoint3d(location_.x + x * c - y * s, location_.y + x * s + y * c, location_.z));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& m) {
    location_.transformBy(m);
    direction_.transformBy(m);
    direction_.normalize();
    height_ *= m.scale();
    width_ *= m.scale();
    return Acad::eOk;
}

const DxfClass& AcDbMText::dxfClass() const {
    using M = AcDbMText;
    static const DxfClass c = DxfClass::derive(entityDxf(), "MTEXT",
        {DxfSection{"AcDbMText",
                    {field<&M::location_>(10), field<&M::height_>(40), field<&M::width_>(41),
                     field<&M::attachment_>(71),
                     custom(72, [](const AcDbObject&, TagSink& s, int code, unsigned) { s.int16(code, 1); },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     // Contents: 3 for each leading 250-byte piece, 1 for the last.
                     custom(1,
                         [](const AcDbObject& o, TagSink& s, int, unsigned) {
                             const std::string& t = static_cast<const M&>(o).contents_;
                             std::size_t pos = 0;
                             while (t.size() - pos > 250) {
                                 std::size_t n = 0;
                                 while (n < 250) {
                                     bool lead = text::isLeadByte(static_cast<unsigned char>(t[pos + n]));
                                     if (lead && n + 2 > 250) break;
                                     n += lead ? 2 : 1;
                                 }
                                 s.text(3, std::string_view(t).substr(pos, n));
                                 pos += n;
                             }
                             s.text(1, std::string_view(t).substr(pos));
                         },
                         [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                             auto& m = static_cast<M&>(o);
                             m.contents_ = m.pending_ + t.s;
                             m.pending_.clear();
                             return true;
                         }),
                     custom(3, [](const AcDbObject&, TagSink&, int, unsigned) {},
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                static_cast<M&>(o).pending_ += t.s;
                                return true;
                            }),
                     custom(7, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                 const char* n = recordNameOf(static_cast<const M&>(o).style_);
                                 s.text(code, *n ? n : "Standard");
                             },
                             [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                                 bool ok = true;
                                 AcDbObjectId id = styleByName(in, t.s, ok);
                                 if (ok) static_cast<M&>(o).style_ = id;
                                 return ok;
                             }),
                     field<&M::normal_>(210, kOmitZAxis), field<&M::direction_>(11),
                     // Other writers may give the rotation in degrees instead of the direction (the
                     // later of the two holds); it is written as the direction.
                     custom(50, [](const AcDbObject&, TagSink&, int, unsigned) {},
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                const double r = degreesToRadians(t.v[0]);
                                static_cast<M&>(o).direction_.set(std::cos(r), std::sin(r), 0);
                                return true;
                            })}}});
    return c;
}
