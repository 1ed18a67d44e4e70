// The bar label a jig shows while a detail or a label is placed: a leader from the bar (P1) to an
// elbow (P2) and a shoulder (P2-P3), the count and diameter above the shoulder, the length below it
// and the bar number in a circle beyond its end. The entities are previews only: a jig owns one,
// and none is ever put in a drawing. SteelAttribute holds the number as text (the tool set's bars,
// sized by the detail-text style), CSteelAttribute as a number (the parametric drawings' details,
// sized by the notes style); without a text style the label is one unit high.
#pragma once
#include <string>
#include "platform/db/entity.h"
#include "platform/db/gi.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// The base of the label previews: an entity no drawing holds, lying in no plane of its own.
class CRebarPreviewEntity : public AcDbEntity {
public:
    bool isPlanar() const { return false; }
    Acad::ErrorStatus getPlane() const { return Acad::eNotApplicable; }
};

// The layout both labels share.
class RebarLabelPreview : public CRebarPreviewEntity {
public:
    // The shoulder is made horizontal when it runs more across than up (P3 moved level with P2),
    // otherwise vertical; the circle's centre Q lies h beyond P3, the upper (M) and lower (N) text
    // anchors 0.75h either side of the shoulder's middle.
    void Layout(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3);
    // Count and diameter, length and number as the label prints them.
    virtual std::string UpperText() const = 0;
    std::string LowerText() const;
    virtual std::string NumberText() const = 0;
    // The circle, the leader and shoulder, and the three texts centred on their anchors (along the
    // shoulder: turned a quarter for a vertical one).
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;

    AcGePoint3d m_p1, m_p2, m_p3, m_q, m_m, m_n;
    AcGePoint3d m_textAt[3];  // where the upper, lower and number texts start
    AcDbObjectId m_style;
    AcGiTextStyle m_textStyle;  // the labels' shape font at the height and width factor
    AcGeVector3d m_normal{0, 0, 1};
    double m_radius = 1;
    double m_length = 0;
    double m_h = 1;
    double m_widthFactor = 1;
    double m_rotation = 0;  // degrees: 0 or 90
    int m_count = 0;
    int m_markKind = 1;     // 1 caret, 2 ampersand; any other value is taken as 1
    bool m_fontLooked = false;

protected:
    // The text height of the style (a null id: 1, and width factor 1); a height of 0 is 1. The
    // text style of the preview takes the labels' shape font "FSDB_E.SHX", a message when the host
    // lacks it (the preview is drawn all the same).
    void TakeTextHeight(AcDbObjectId style, const char* styleName);
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
};

class SteelAttribute : public RebarLabelPreview {
public:
    SteelAttribute(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcDbObjectId style, const char* number,
                   double length, int markKind, int count, int diameter);
    void Set(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcDbObjectId style, const char* number, double length,
             int markKind, int count, int diameter);
    std::string UpperText() const override;
    std::string NumberText() const override { return m_number; }

    int m_diameter = 0;
    std::string m_number;
};

// Its height is that of the notes style of the parameters given.
class CSteelAttribute : public RebarLabelPreview {
public:
    CSteelAttribute(const DrawingParameters& parameters, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                    AcDbObjectId style, int number, double length, int markKind, int count, double diameter);
    void Set(const DrawingParameters& parameters, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcDbObjectId style,
             int number, double length, int markKind, int count, double diameter);
    std::string UpperText() const override;
    std::string NumberText() const override;

    double m_diameter = 0;
    int m_number = 0;
};

// The id of the rebar defaults' detail-text style and of the parameters' notes style; null when missing.
AcDbObjectId DetailTextStyleId();
AcDbObjectId NotesTextStyleId(const DrawingParameters& parameters);
