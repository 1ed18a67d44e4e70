// The recording graphics interface and the text style of the previews.
#include "platform/db/gi.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include "platform/db/entity.h"
#include "platform/db/polyline.h"
#include "platform/db/text_metrics.h"

namespace gi {
namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool fontAvailable(const std::string& fileName) {
    if (fileName.empty()) return false;
    // The shape fonts the host ships: the ones the drawings' text styles name.
    static const char* const kShipped[] = {"FSDB_E", "FSDB", "FS64F", "GBENOR", "GBEITC", "GBCBIG",
                                           "HZFS",   "HTJS", "HZTXT", "TXT",    "SIMPLEX", "ROMANS"};
    std::string name = upper(fileName);
    size_t slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".SHX") == 0) base.resize(base.size() - 4);
    for (const char* f : kShipped)
        if (base == f) return true;
    std::ifstream file(fileName);
    return static_cast<bool>(file);
}

Record drawEntity(AcDbEntity* entity, bool dragging) {
    Record record;
    if (!entity) return record;
    AcGiWorldDraw world(record);
    world.setDragging(dragging);
    world.subEntityTraits().setColor(static_cast<Adesk::UInt16>(entity->colorIndex()));
    world.subEntityTraits().setLayer(entity->layerId());
    world.subEntityTraits().setLineType(entity->linetypeId());
    if (!entity->worldDraw(&world)) {
        AcGiViewportDraw viewport(record);
        viewport.setDragging(dragging);
        viewport.subEntityTraits() = world.subEntityTraits();
        entity->viewportDraw(&viewport);
    }
    return record;
}

}  // namespace gi

int AcGiTextStyle::loadStyleRec() const {
    int found = 0;
    if (gi::fontAvailable(file_)) found |= 1;
    if (gi::fontAvailable(bigFont_)) found |= 2;
    return found;
}

AcGePoint2d AcGiTextStyle::extents(const char* text, Adesk::Boolean, int length, Adesk::Boolean) const {
    if (!text) return AcGePoint2d(0, size_);
    std::size_t n = std::strlen(text);
    if (length >= 0) n = std::min(n, static_cast<std::size_t>(length));
    return AcGePoint2d(db::textWidth(std::string_view(text, n), size_, xScale_), size_);
}

namespace {

// Where a text stands: the left end of its baseline, its plane and its direction.
void place(gi::Primitive& p, const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction) {
    p.position = position;
    p.normal = normal;
    p.direction = direction;
}

}  // namespace

gi::Primitive AcGiGeometry::start(gi::Primitive::Kind kind) const {
    gi::Primitive p;
    p.kind = kind;
    p.traits = traits_.traits();
    return p;
}

Adesk::Boolean AcGiGeometry::add(gi::Primitive p) const {
    record_.push_back(std::move(p));
    return abort_;
}

Adesk::Boolean AcGiGeometry::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const {
    gi::Primitive p = start(gi::Primitive::Circle);
    p.center = center;
    p.radius = radius;
    p.normal = normal;
    return add(std::move(p));
}

Adesk::Boolean AcGiGeometry::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                         const AcGeVector3d& startVector, double sweepAngle) const {
    gi::Primitive p = start(gi::Primitive::Arc);
    p.center = center;
    p.radius = radius;
    p.normal = normal;
    p.startVector = startVector;
    p.sweep = sweepAngle;
    return add(std::move(p));
}

Adesk::Boolean AcGiGeometry::polyline(Adesk::UInt32 count, const AcGePoint3d* vertices, const AcGeVector3d* normal,
                                      long) const {
    gi::Primitive p = start(gi::Primitive::Polyline);
    if (vertices) p.points.assign(vertices, vertices + count);
    p.bulges.assign(p.points.size(), 0.0);
    if (normal) p.normal = *normal;
    return add(std::move(p));
}

Adesk::Boolean AcGiGeometry::pline(const AcDbPolyline& pl, Adesk::UInt32 fromIndex, Adesk::UInt32 count) const {
    gi::Primitive p = start(gi::Primitive::Polyline);
    unsigned n = pl.numVerts();
    unsigned pieces = n < 2 ? 0 : (pl.isClosed() ? n : n - 1);
    unsigned last = count == 0 ? pieces : std::min(pieces, fromIndex + count);
    unsigned first = std::min(static_cast<unsigned>(fromIndex), pieces);
    p.closed = pl.isClosed() && first == 0 && last == pieces;
    for (unsigned i = first; i < last; ++i) {
        AcGePoint3d v;
        pl.getPointAt(i, v);
        p.points.push_back(v);
        p.bulges.push_back(pl.getBulgeAt(i));
    }
    if (!p.closed && last > first) {
        // The end of the last piece.
        AcGePoint3d v;
        pl.getPointAt(last % n, v);
        p.points.push_back(v);
        p.bulges.push_back(0.0);
    }
    p.normal = pl.normal();
    return add(std::move(p));
}

Adesk::Boolean AcGiGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                                  double height, double width, double oblique, const char* text) const {
    gi::Primitive p = start(gi::Primitive::Text);
    place(p, position, normal, direction);
    p.height = height;
    p.widthFactor = width;
    p.oblique = oblique;
    p.text = text ? text : "";
    return add(std::move(p));
}

Adesk::Boolean AcGiGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                                  const char* text, int length, Adesk::Boolean, const AcGiTextStyle& style) const {
    gi::Primitive p = start(gi::Primitive::Text);
    place(p, position, normal, direction);
    p.height = style.textSize();
    p.widthFactor = style.xScale();
    p.oblique = style.obliquingAngle();
    p.font = style.fileName();
    std::string t = text ? text : "";
    if (length >= 0 && static_cast<std::size_t>(length) < t.size()) t.resize(static_cast<std::size_t>(length));
    p.text = std::move(t);
    return add(std::move(p));
}
