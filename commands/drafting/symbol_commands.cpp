// Each command asks its points and texts in order and stops at the first cancel, before anything is
// drawn; then it draws on layer 注释 into no group, the layer current before made current again.
// Sizes are the annotation symbols' own: S the drawing's symbol scale, h the notes style's height.
#include "commands/drafting/symbol_commands.h"

#include <cmath>
#include <cstring>
#include "drafting/annotation_symbols.h"
#include "draw/annotation_text.h"
#include "drafting/drafting_state.h"
#include "drafting/leader_note.h"
#include "drafting/symbol_toolbox.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "frame/view_title_dialog.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/win/main_window.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "project/module_resources.h"

namespace {

constexpr const char* kAnnotationLayer = "注释";

bool AskPoint(const char* prompt, AcGePoint3d* p) { return GetPointOrOrigin(p, prompt, false) == 1; }

// The second point, with a rubber band from the first.
bool AskSecondPoint(AcGePoint3d first, const char* prompt, AcGePoint3d* p) {
    return GetPointFromBaseOrOrigin(first, p, prompt, false) == 1;
}

// A text ended by a blank or Enter; false on a cancel. An empty answer is an empty text.
bool AskText(const char* prompt, CString* text) {
    char buffer[256] = {};
    if (PromptString(0, prompt, buffer) != 1) return false;
    *text = buffer;
    return true;
}

int Bytes(const CString& text) { return text.GetLength(); }

// The number of a section mark, from the view-title dialog; false when the dialog is cancelled.
bool AskSectionLabel(CString* label) {
    ModuleResourceScope resources;
    CViewTitleDialog dialog;
    if (dialog.DoModal() != IDOK) return false;
    *label = dialog.m_number;
    return true;
}

// The distance proposed by Num2: one decimal, a whole distance without its ".0".
CString ProposedLength(AcGePoint3d P1, AcGePoint3d P2) {
    CString text;
    text.Format("%.1lf", Distance2d(P1, P2));
    if (text.GetLength() >= 2 && text[text.GetLength() - 1] == '0') text = text.Left(text.GetLength() - 2);
    return text;
}

}  // namespace

void Num1() {
    const DrawingContext context = CommandContext();
    AcGePoint3d centre;
    CString number;
    if (!AskPoint("\n请定位编号中心点:", &centre) || !AskText("\n编号:", &number)) return;
    DrawNumberCircle(context.parameters, centre, number, nullptr, kAnnotationLayer);
}

void Num2() {
    const DrawingContext context = CommandContext();
    AcGePoint3d P1, P2;
    if (!AskPoint("\n请定位文字起点:", &P1) || !AskSecondPoint(P1, "\n请定位文字终点:", &P2)) return;
    CString proposed = ProposedLength(P1, P2);
    CString prompt;
    prompt.Format("\n文字:<%s>", static_cast<const char*>(proposed));
    char answer[256] = {};
    if (acedGetString(0, prompt, answer, sizeof answer) != RTNORM) return;
    CString text = answer[0] ? CString(answer) : proposed;
    // The label of the drawings with the clearing switched on: the lines under its text are cut away.
    DrawLengthLabel(context.parameters, P1, P2, text, nullptr, 1);
}

void ArrowNum() {
    const DrawingContext context = CommandContext();
    AcGePoint3d B, E;
    CString number;
    if (!AskPoint("\n起点:", &B) || !AskSecondPoint(B, "\n终点:", &E) || !AskText("\n文字<>:", &number)) return;
    double h = AnnotationTextHeight(context.parameters);
    double length = Distance2d(B, E);
    // The leader stops on the circle, one text height short of its centre; a leader of no length
    // (the two points coincide) is left out and only the circle is drawn.
    AcGePoint3d Q = length > 0 ? AcGePoint3d(E.x - h * (E.x - B.x) / length, E.y - h * (E.y - B.y) / length, 0) : E;
    DrawArrowText(context.parameters, Q, B, "", nullptr);
    DrawNumberCircle(context.parameters, E, number, nullptr, kAnnotationLayer);
}

void Arrow1() {
    const DrawingContext context = CommandContext();
    AcGePoint3d B, D;
    CString text;
    if (!AskPoint("\n请定位箭头起点:", &B) || !AskSecondPoint(B, "\n请定位箭头方向:", &D) ||
        !AskText("\n文字<>:", &text))
        return;
    ScopedCurrentLayer layer(kAnnotationLayer);
    SymbolDirection d = DirectionOf(B, D);
    const double L = context.parameters.SymbolScale;
    const AcGePoint3d b(B.x, B.y, 0);
    const AcGePoint3d tip = b + 2 * L * d.u;
    // The shaft is 2L wide and L long from B, the head 4L wide and L long.
    const AcGePoint3d arrow[7] = {b + L * d.n,           b + L * d.u + L * d.n, b + L * d.u + 2 * L * d.n, tip,
                                  b + L * d.u - 2 * L * d.n, b + L * d.u - L * d.n, b - L * d.n};
    AddClosedPolyline(arrow, 7, nullptr, -1);
    if (text.IsEmpty()) return;
    double h = AnnotationTextHeight(context.parameters);
    int k = Bytes(text) / 2;
    AddText(tip + k * h * d.u, text, AnnotationTextStyle(context.parameters), nullptr, h, ReadableArrowAngle(d.a),
            -1, -1);
}

void Arrow2() {
    const DrawingContext context = CommandContext();
    AcGePoint3d start, end;
    CString text;
    if (!AskPoint("\n请定位箭头起点:", &start) || !AskSecondPoint(start, "\n请定位箭头终点:", &end) ||
        !AskText("\n文字<>:", &text))
        return;
    DrawArrowText(context.parameters, start, end, text, nullptr);
}

void Elev1() {
    const DrawingContext context = CommandContext();
    AcGePoint3d P;
    CString text;
    if (!AskPoint("\n请定位指示线起点:", &P) || !AskText("\n文字<>:", &text)) return;
    ScopedCurrentLayer layer(kAnnotationLayer);
    const double L = context.parameters.SymbolScale;
    const double h = AnnotationTextHeight(context.parameters);
    const int k = Bytes(text);
    // A triangle on its tip at P, open at the top, whose top edge runs on to the right under the text.
    const AcGePoint3d mark[4] = {{P.x + L, P.y + 2 * L, 0}, {P.x, P.y, 0}, {P.x - L, P.y + 2 * L, 0},
                                 {P.x + L + 0.7 * k * h, P.y + 2 * L, 0}};
    AddPolylineRange(mark, 4, nullptr, -1, 1);
    if (k > 0) AddText(AcGePoint3d(P.x + L + 0.35 * k * h, P.y + 2 * L + h, 0), text,
                       AnnotationTextStyle(context.parameters), nullptr, -1, -1, -1, -1);
}

void Elev2() {
    const DrawingContext context = CommandContext();
    AcGePoint3d P;
    CString text;
    if (!AskPoint("\n请定位指示线起点:", &P) || !AskText("\n文字<>:", &text)) return;
    DrawElevationMark(context.parameters, P, text, nullptr);
}

void NL() {
    const DrawingContext context = CommandContext();
    AcGePoint3d start, end;
    CString above, below;
    if (!AskPoint("\n请定位指示线起点:", &start) || !AskSecondPoint(start, "\n请定位指示线终点:", &end) ||
        !AskText("\n指示线上方文字<>:", &above) || !AskText("\n指示线下方文字<>:", &below))
        return;
    DrawLeaderNote(context.parameters, start, end, above, below, nullptr);
}

void BL1() {
    const DrawingContext context = CommandContext();
    AcGePoint3d start, end;
    if (!AskPoint("\n请定位指示线起点:", &start) || !AskSecondPoint(start, "\n请定位指示线终点:", &end)) return;
    DrawBreakLine(context.parameters, start, end, nullptr);
}

void BL2() {
    const DrawingContext context = CommandContext();
    AcGePoint3d start, end;
    if (!AskPoint("\n请定位指示线起点:", &start) || !AskSecondPoint(start, "\n请定位指示线终点:", &end)) return;
    DrawDoubleBreakLine(context.parameters, start, end, nullptr);
}

void CL1() {
    const DrawingContext context = CommandContext();
    AcGePoint3d P1, P2;
    CString label;
    if (!AskPoint("\n请定位剖切线起点:", &P1) || !AskSecondPoint(P1, "\n请定位剖切线终点:", &P2) ||
        !AskSectionLabel(&label))
        return;
    DrawSectionMark(context.parameters, P1, P2, label, nullptr);
}

void CL2() {
    const DrawingContext context = CommandContext();
    AcGePoint3d P1, P2;
    if (!AskPoint("\n请定位剖切线起点:", &P1) || !AskSecondPoint(P1, "\n请定位剖切线终点:", &P2)) return;
    if (std::fabs(P2.y - P1.y) < 1e-6 && std::fabs(P2.x - P1.x) < 1e-6) {
        acutPrintf("\n所选取的两点不能为同一点\n");
        return;
    }
    CString label;
    AcGePoint3d V;
    if (!AskSectionLabel(&label) || !AskPoint("\n剖切后向哪一边投影?", &V)) return;
    AcGePoint3d F;
    PerpendicularFoot(P1, P2, V, &F);
    const double off = Distance2d(V, F);
    // A side point on the cut line names no side to project to.
    if (!(off > 1e-6)) {
        acutPrintf("\n投影方向点在剖切线上,无法确定投影方向。\n");
        return;
    }
    ScopedCurrentLayer layer(kAnnotationLayer);
    const double h = AnnotationTextHeight(context.parameters);
    const double t = context.parameters.ThinLineWidth;
    const SymbolDirection d = DirectionOf(P1, P2);
    const AcGeVector3d w((V.x - F.x) * h / off, (V.y - F.y) * h / off, 0);
    const AcGePoint3d p1(P1.x, P1.y, 0), p2(P2.x, P2.y, 0);
    // Each end: a cut stroke 2h along the line and a tick h long towards the projection side.
    const AcGePoint3d first[3] = {p1 + w, p1, p1 + 2 * h * d.u};
    const AcGePoint3d second[3] = {p2 + w, p2, p2 - 2 * h * d.u};
    AddPolylineRange(first, 3, nullptr, t, 1);
    AddPolylineRange(second, 3, nullptr, t, 1);
    const double r = SectionLabelAngle(d.a);
    AddText(p1 + 2 * w, label, AnnotationTextStyle(context.parameters), nullptr, h, r, -1, -1);
    AddText(p2 + 2 * w, label, AnnotationTextStyle(context.parameters), nullptr, h, r, -1, -1);
}

void Symbol() {
    if (g_SymbolToolboxDialog) return;
    ModuleResourceScope resources;
    CWnd* parent = CWnd::FromHandle(adsw_acadMainWnd());
    auto* toolbox = new CSymbolToolboxDialog(parent);
    if (!toolbox->PicturesLoaded()) {
        delete toolbox;
        acutPrintf("\n符号工具箱的按钮图片不全,工具箱不能打开。\n");
        return;
    }
    g_SymbolToolboxDialog = toolbox;
    if (!toolbox->Create(parent)) {
        g_SymbolToolboxDialog = nullptr;
        if (!toolbox->GetSafeHwnd()) delete toolbox;
    }
}
