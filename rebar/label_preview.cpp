#include "rebar/label_preview.h"

#include <cmath>
#include <cstdio>

#include "draw/annotation_text.h"
#include "draw/text_styles.h"
#include "platform/ge/matrix.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "rebar/bar_marks.h"

namespace {

std::string Format(const char* format, auto... values) {
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

void RebarLabelPreview::TakeTextHeight(AcDbObjectId style, const char* styleName) {
    m_style = style;
    m_h = 1.0;
    m_widthFactor = 1.0;
    if (!style.isNull()) {
        double h = 0;
        GetTextStyleHeight(styleName, &h);
        m_h = h == 0 ? 1.0 : h;
        m_widthFactor = 0.7;
    }
    m_radius = m_h;
    m_textStyle.setFileName("FSDB_E.SHX");
    m_textStyle.setTextSize(m_h);
    m_textStyle.setXScale(m_widthFactor);
    // Said once for a preview, when it is made, not at every move of the cursor.
    if (!m_fontLooked && !(m_textStyle.loadStyleRec() & 1))
        MessageBox(nullptr, "字体文件不存在！", "错误", MB_OKCANCEL | MB_ICONINFORMATION);
    m_fontLooked = true;
}

void RebarLabelPreview::Layout(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) {
    const double h = m_h;
    if (std::fabs(p3.x - p2.x) >= std::fabs(p3.y - p2.y)) {
        p3.y = p2.y;
        m_q = AcGePoint3d(p3.x >= p2.x ? p3.x + h : p3.x - h, p2.y, p3.z);
        m_rotation = 0;
        m_m = AcGePoint3d((p2.x + p3.x) / 2, p2.y + 0.75 * h, p3.z);
        m_n = AcGePoint3d((p2.x + p3.x) / 2, p2.y - 0.75 * h, p3.z);
    } else {
        p3.x = p2.x;
        m_q = AcGePoint3d(p2.x, p3.y >= p2.y ? p3.y + h : p3.y - h, p3.z);
        m_rotation = 90;
        m_m = AcGePoint3d(p2.x - 0.75 * h, (p2.y + p3.y) / 2, p3.z);
        m_n = AcGePoint3d(p2.x + 0.75 * h, (p2.y + p3.y) / 2, p3.z);
    }
    m_p1 = p1;
    m_p2 = p2;
    m_p3 = p3;
    m_textAt[2] = m_q;
}

Adesk::Boolean RebarLabelPreview::worldDraw(AcGiWorldDraw* draw) {
    if (draw->regenAbort()) return Adesk::kTrue;
    AcGiWorldGeometry& g = draw->geometry();
    g.circle(m_q, m_radius, m_normal);
    const AcGePoint3d leader[3] = {m_p1, m_p2, m_p3};
    g.polyline(2, leader, &m_normal);
    g.polyline(2, leader + 1, &m_normal);
    const std::string texts[3] = {UpperText(), LowerText(), NumberText()};
    const AcGePoint3d anchors[3] = {m_m, m_n, m_q};
    const bool vertical = m_rotation != 0;
    const AcGeVector3d direction = vertical ? AcGeVector3d(0, 1, 0) : AcGeVector3d(1, 0, 0);
    for (int i = 0; i < 3; ++i) {
        const double w = m_style.isNull() ? m_widthFactor * m_h * static_cast<double>(texts[i].size())
                                          : m_textStyle.extents(texts[i].c_str()).x;
        const AcGePoint3d a = anchors[i];
        m_textAt[i] = vertical ? AcGePoint3d(a.x + m_h / 2, a.y - w / 2, a.z) : AcGePoint3d(a.x - w / 2, a.y - m_h / 2, a.z);
        if (m_style.isNull())
            g.text(m_textAt[i], m_normal, direction, m_h, m_widthFactor, 0, texts[i].c_str());
        else
            g.text(m_textAt[i], m_normal, direction, texts[i].c_str(), -1, false, m_textStyle);
    }
    return Adesk::kTrue;
}

std::string RebarLabelPreview::LowerText() const { return Format("%.1lf", m_length); }

Acad::ErrorStatus RebarLabelPreview::subTransformBy(const AcGeMatrix3d& m) {
    for (AcGePoint3d* p : {&m_q, &m_p1, &m_p2, &m_p3, &m_m, &m_n, &m_textAt[2]}) p->transformBy(m);
    m_normal.transformBy(m);
    m_normal.normalize();
    return Acad::eOk;
}

SteelAttribute::SteelAttribute(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcDbObjectId style,
                               const char* number, double length, int markKind, int count, int diameter) {
    Set(p1, p2, p3, style, number, length, markKind, count, diameter);
}

void SteelAttribute::Set(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcDbObjectId style, const char* number,
                         double length, int markKind, int count, int diameter) {
    m_number = number ? number : "";
    m_length = length;
    m_markKind = markKind == 1 || markKind == 2 ? markKind : 1;
    m_count = count;
    m_diameter = diameter;
    TakeTextHeight(style, g_RebarDrawDefaults.DetailTextStyle);
    Layout(p1, p2, p3);
}

std::string SteelAttribute::UpperText() const {
    return Format("%d%c%d", m_count, RebarMarkChar(m_markKind), m_diameter);
}

CSteelAttribute::CSteelAttribute(const DrawingParameters& parameters, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                                 AcDbObjectId style, int number, double length, int markKind, int count,
                                 double diameter) {
    Set(parameters, p1, p2, p3, style, number, length, markKind, count, diameter);
}

void CSteelAttribute::Set(const DrawingParameters& parameters, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                          AcDbObjectId style, int number, double length, int markKind, int count, double diameter) {
    m_number = number;
    m_length = length;
    m_markKind = markKind == 1 || markKind == 2 ? markKind : 1;
    m_count = count;
    m_diameter = diameter;
    TakeTextHeight(style, AnnotationTextStyle(parameters));
    Layout(p1, p2, p3);
}

std::string CSteelAttribute::UpperText() const {
    return Format("%d%c%.0f", m_count, RebarMarkChar(m_markKind), m_diameter);
}

std::string CSteelAttribute::NumberText() const { return Format("%d", m_number); }

AcDbObjectId DetailTextStyleId() {
    AcDbObjectId id;
    GetTextStyleId(g_RebarDrawDefaults.DetailTextStyle, &id);
    return id;
}

AcDbObjectId NotesTextStyleId(const DrawingParameters& parameters) {
    AcDbObjectId id;
    GetTextStyleId(AnnotationTextStyle(parameters), &id);
    return id;
}
