// The dimension builder: dimensions on layer 标注 with the text the drawings want.
#include "draw/dimension_builder.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/ge/short_pi.h"

namespace {

// The length check comes first, so that text + n - m never points before the start of a text
// shorter than the tail.
bool EndsWith(const char* text, const char* tail) {
    size_t n = std::strlen(text), m = std::strlen(tail);
    return n >= m && std::strcmp(text + n - m, tail) == 0;
}

// The text a measured dimension is given: the length in drawing scale to the precision it has
// (whole, tenths, else hundredths: a magnified section's 24.5 is not 24), or the stored text when
// the scale is 1.
std::string MeasuredText(double length, double scale, const char* stored) {
    // Only a scale of exactly 1 uses the stored text; with another scale the stored text is
    // ignored, even when the drawer gave one.
    if (scale != 1) {
        const double value = length / scale;
        // Tells whether the value is a whole number of units, within a millionth of a unit to
        // absorb division error. A length of 49 at scale 2 gives 24.5: not whole, but 245 tenths,
        // so it prints "24.5". 1225 at scale 100 fails both tests and prints "12.25".
        auto exact = [&](double unit) { return std::fabs(value / unit - std::round(value / unit)) < 1e-6; };
        char buf[64];
        std::snprintf(buf, sizeof buf, exact(1) ? "%.0lf" : exact(0.1) ? "%.1lf" : "%.2lf", value);
        return buf;
    }
    // A null text becomes the empty string, with which the dimension shows its own measurement.
    return stored ? stored : "";
}

// Draws the dimension on layer 标注 and puts it in the group; the current layer comes back after.
void AppendDimension(AcDbDimension* dim, const DimensionBuilder& b) {
    ScopedCurrentLayer layer("标注");
    dim->setDimensionStyle(b.styleId);
    AcDbObjectId id;
    // The append fills in the id, so the group can only be served after it.
    AppendToModelSpace(id, dim);
    if (b.groupName) AddToNamedGroup(id, b.groupName);
}

// The Western counterpart of a style, as the name kept in the text-style table (the builder keeps
// style names without copying them, so the name must outlive the call).
const char* WesternStyleName(const char* style) {
    char* western = ToWesternTextStyle(style);
    // This name is the answer when no row of the table matches the converted name. Both it and the
    // rows' names stay valid after the converted copy is freed below.
    const char* kept = "西文_6号";
    for (const TextStyleRow& row : TextStyleTable)
        if (std::strcmp(row.name, western) == 0) kept = row.name;
    std::free(western);
    return kept;
}

}  // namespace

// Edits the text in place. Each tail starts with the decimal point, so at most one can match:
// "12.00" becomes "12", while "100" and "12.50" stay as they are.
void CutTrailingZeros(char* text) {
    if (!text) return;
    size_t n = std::strlen(text);
    if (EndsWith(text, ".000")) text[n - 4] = '\0';
    else if (EndsWith(text, ".00")) text[n - 3] = '\0';
    else if (EndsWith(text, ".0")) text[n - 2] = '\0';
}

// Without a working database styleId keeps its default value.
DimensionBuilder::DimensionBuilder() {
    if (AcDbDatabase* db = WorkingDatabase()) styleId = db->dimstyle();
}

// Only the text is owned; groupName and styleName are borrowed pointers and must not be freed
// here.
DimensionBuilder::~DimensionBuilder() { std::free(text); }

void DimensionBuilder::SetDimStyle(const char* name) {
    if (!name) return;
    AcDbDatabase* db = WorkingDatabase();
    if (!db) return;
    AcDbObjectId id = db->recordId(db->dimStyleTableId(), name);
    // A name the drawing lacks falls back to the current style and leaves styleName as it was, so
    // styleName does not always name the style in styleId.
    if (id.isNull()) {
        styleId = db->dimstyle();
        return;
    }
    styleId = id;
    styleName = name;
}

void DimensionBuilder::SetText(const char* value) {
    std::free(text);
    // The copy comes from strdup, hence free() here and in the destructor. The cut works on this
    // copy, not on the caller's string.
    text = value ? strdup(value) : nullptr;
    CutTrailingZeros(text);
}

void DimensionBuilder::SetAll(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d linePoint, const char* value,
                              const char* style, const char* group) {
    // The style is swapped before SetDimStyle looks it up, and only when one was given; with a
    // null style the builder keeps the style it has, whatever the text holds.
    if (style && HasWesternMarker(value)) style = WesternStyleName(style);
    SetText(value);
    firstPoint = p1;
    secondPoint = p2;
    dimLinePoint = linePoint;
    groupName = group;
    if (style) SetDimStyle(style);
}

// The angles are stored for CreateRotated, which draws with them as given. CreateAligned keeps the
// oblique angle but replaces the rotation and the measurement with its own.
void DimensionBuilder::SetAllWithAngles(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d linePoint, double rotationAngle,
                                        double obliqueAngle, double measured, const char* value, const char* style,
                                        const char* group) {
    SetAll(p1, p2, linePoint, value, style, group);
    rotation = rotationAngle;
    oblique = obliqueAngle;
    measurement = measured;
}

void DimensionBuilder::CreateAligned(double scale) {
    measurement = firstPoint.distanceTo(secondPoint);
    // Absolute differences keep the angle between 0 and a quarter turn, whichever point comes
    // first: (0,0) and (3,4) give a length of 5 and about 0.927 radians. The result stays in the
    // builder, so a later CreateRotated would use it.
    rotation = std::atan2(std::fabs(secondPoint.y - firstPoint.y), std::fabs(secondPoint.x - firstPoint.x));
    std::string t = MeasuredText(measurement, scale, text);
    auto* dim = new AcDbAlignedDimension(firstPoint, secondPoint, dimLinePoint, t.c_str());
    dim->setHorizontalRotation(rotation);
    dim->useDefaultTextPosition();
    dim->setOblique(oblique);
    AppendDimension(dim, *this);
}

void DimensionBuilder::CreateHorizontal(double scale) {
    if (firstPoint.x == secondPoint.x) return;
    std::string t = MeasuredText(std::fabs(firstPoint.x - secondPoint.x), scale, text);
    auto* dim = new AcDbRotatedDimension(0, firstPoint, secondPoint, dimLinePoint, t.c_str());
    dim->useDefaultTextPosition();
    // The placed point is set after the default position is asked for, so that it has the last
    // word. It stays in force for later horizontal and vertical dimensions of the same builder.
    if (textPlaced) dim->setTextPosition(textPoint);
    AppendDimension(dim, *this);
}

void DimensionBuilder::CreateVertical(double scale) {
    if (firstPoint.y == secondPoint.y) return;
    std::string t = MeasuredText(std::fabs(firstPoint.y - secondPoint.y), scale, text);
    // The quarter turn makes the dimension measure along y, matching the text: ordinates 0 and 300
    // at scale 10 read "30".
    auto* dim = new AcDbRotatedDimension(ge::kHalfPiShort, firstPoint, secondPoint, dimLinePoint, t.c_str());
    dim->useDefaultTextPosition();
    if (textPlaced) dim->setTextPosition(textPoint);
    AppendDimension(dim, *this);
}

void DimensionBuilder::CreateRotated() {
    // No scale is applied here: the text is the stored one, or empty.
    auto* dim = new AcDbRotatedDimension(rotation, firstPoint, secondPoint, dimLinePoint, text ? text : "");
    dim->useDefaultTextPosition();
    dim->setOblique(oblique);
    AppendDimension(dim, *this);
}

void DimensionBuilder::CreateDiametric(AcGePoint3d centre, double diameter, double angle, double scale) {
    if (diameter == 0) return;
    double r = diameter / 2;
    // The two points are opposite ends of the diameter at the given angle: centre (5,5), diameter
    // 20 and angle 0 give (15,5) and (-5,5). The text is then put at the centre.
    AcGePoint3d chord(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), centre.z);
    AcGePoint3d farChord(centre.x - r * std::cos(angle), centre.y - r * std::sin(angle), centre.z);
    std::string t = MeasuredText(diameter, scale, text);
    auto* dim = new AcDbDiametricDimension(chord, farChord, 0, t.c_str());
    dim->setTextPosition(centre);
    AppendDimension(dim, *this);
}
