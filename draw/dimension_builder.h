// The dimension builder: the one way the drawers make dimensions. A drawer fills a builder on the
// stack (points, text, style, group) and asks for an aligned, horizontal, vertical, rotated or
// diametric dimension; it is drawn on layer 标注 in the builder's style, with the text the builder
// writes itself (the measured length divided by the drawing scale, to the precision it has) and added to
// the view's group.
#pragma once
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

struct DimensionBuilder {
    char* text = nullptr;             // owned copy, after the trailing-zero cut
    const char* groupName = nullptr;  // not copied; null: no group
    double rotation = 0;              // radians (CreateRotated; computed by CreateAligned)
    double oblique = 0;               // oblique angle of the extension lines, radians
    double measurement = 0;           // last measured by CreateAligned, or given to SetAllWithAngles
    const char* styleName = nullptr;  // not copied
    AcDbObjectId styleId;             // the dimension style given to each dimension
    AcGePoint3d firstPoint;
    AcGePoint3d secondPoint;
    AcGePoint3d dimLinePoint;
    // Where the text of a horizontal or vertical dimension stands when set (SetTextPosition); else
    // the dimension places it itself.
    bool textPlaced = false;
    AcGePoint3d textPoint;

    // Everything zero; the style is the working database's current dimension style.
    DimensionBuilder();
    ~DimensionBuilder();
    DimensionBuilder(const DimensionBuilder&) = delete;
    DimensionBuilder& operator=(const DimensionBuilder&) = delete;

    // The named style when the drawing has it, else the current one; null changes nothing.
    void SetDimStyle(const char* name);
    void SetFirstPoint(AcGePoint3d p) { firstPoint = p; }
    void SetSecondPoint(AcGePoint3d p) { secondPoint = p; }
    void SetDimLinePoint(AcGePoint3d p) { dimLinePoint = p; }
    void SetTextPosition(AcGePoint3d p) {
        textPoint = p;
        textPlaced = true;
    }
    void SetOblique(double angle) { oblique = angle; }
    // Keeps a copy of the text without a trailing ".000", ".00" or ".0".
    void SetText(const char* value);
    void SetGroupName(const char* group) { groupName = group; }
    // Text (the Western style taken for texts holding @ # $ ^ &), points, group and, when given, style.
    void SetAll(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d linePoint, const char* value, const char* style,
                const char* group);
    void SetAllWithAngles(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d linePoint, double rotationAngle,
                          double obliqueAngle, double measured, const char* value, const char* style,
                          const char* group);

    // With a scale other than exactly 1 the text is the measured length / scale, whole, to tenths or
    // else to hundredths as it has them; with 1
    // the stored text (none: the dimension shows its measurement).
    void CreateAligned(double scale);
    // Nothing when the two points have the same x.
    void CreateHorizontal(double scale);
    // Nothing when the two points have the same y.
    void CreateVertical(double scale);
    // The stored rotation, oblique angle and text.
    void CreateRotated();
    // Nothing when the diameter is 0.
    void CreateDiametric(AcGePoint3d centre, double diameter, double angle, double scale);
};

// The text without a trailing ".000", ".00" or ".0" (one cut at most).
void CutTrailingZeros(char* text);
