// The frame's geometry is in paper centimetres times the drawing's overall scale; the title block,
// count box and signature strip are in units s that make the one-row title block span the inner
// width of every sheet size.
#include "shell/sheet_frame.h"

#include <algorithm>
#include <cstdlib>
#include "project/drawing_parameters.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/paper_size_table.h"
#include "draw/point_input.h"
#include "draw/sheet_blocks.h"
#include "draw/text_styles.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/afxwin.h"
#include "project/vocabulary.h"
#include "shell/drawing_state.h"
#include "project/command_echo.h"
#include "project/drawing_row_for_run.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/project_writes.h"
#include "project/registry_settings.h"
#include "draw/group_base_points.h"

namespace {

const char* const kGroup = "Breadth";
const char* const kLayer = "图框";

// A point relative to the anchor, in title-block units.
struct Anchor {
    AcGePoint3d at;
    double s;
    const DrawingParameters& dp;  // the frame's line widths and text style
    AcGePoint3d operator()(double dx, double dy) const { return AcGePoint3d(at.x + dx * s, at.y + dy * s, 0); }
};

void Outline(const Anchor& a, std::initializer_list<std::pair<double, double>> corners) {
    std::vector<AcGePoint3d> pts;
    for (auto [dx, dy] : corners) pts.push_back(a(dx, dy));
    AddClosedPolyline(pts.data(), static_cast<int>(pts.size()), kGroup, a.dp.MediumThickLineWidth);
}

void Line(const Anchor& a, double x1, double y1, double x2, double y2) {
    AddLinePolyline(a(x1, y1), a(x2, y2), kGroup, -1);
}

void Text(const Anchor& a, double dx, double dy, const char* text) {
    AddText(a(dx, dy), text, a.dp.FrameTextStyle, kGroup, -1, 0, -1, -1);
}

// A text centred in a cell of that width (title-block units) that it would overrun (a long project
// or bridge name): narrowed to nine tenths of the cell, down to 0.6 of its width factor, then made
// lower, so that it stays inside the cell's lines. A double-byte character is as wide as the text
// is high (times the width factor), any other three quarters of that.
void CellText(const Anchor& a, double dx, double dy, const char* text, double cellWidth) {
    const AcDbObjectId id = AddText(a(dx, dy), text, a.dp.FrameTextStyle, kGroup, -1, 0, -1, -1);
    OpenedObject<AcDbText> t(id, AcDb::kForWrite);
    if (!t || !text) return;
    double units = 0;
    for (const char* c = text; *c; ++c) {
        const bool wide = static_cast<unsigned char>(*c) >= 0x80 && c[1];
        units += wide ? 1.0 : 0.75;
        c += wide;
    }
    const double width = units * t->height() * t->widthFactor(), room = 0.9 * cellWidth * a.s;
    if (width <= room) return;
    const double fit = room / width, narrower = std::max(fit, 0.6);
    t->setWidthFactor(t->widthFactor() * narrower);
    if (fit < narrower) t->setHeight(t->height() * fit / narrower);
}

CString BridgeAndDrawing(const char* bridgeName, const char* drawingName) {
    return CString(bridgeName) + " " + drawingName;
}

void ZoomAll() { acedCommand(RTSTR, "ZOOM", RTSTR, "ALL", RTNONE); }

// The paper of a sheet name; an unknown name is said and drawn as A3.
// Reset's answer when the layout table cannot be read: a plain box without owner or caption.
int NoLayoutTable() {
    MessageBox(nullptr, kNoDrawingLayoutTable, nullptr, MB_OK);
    return 0;
}

const PaperSizeRow* PaperOf(const CString& sheet) {
    if (const PaperSizeRow* row = FindPaperSize(sheet)) return row;
    AfxMessageBox("图幅尺寸范围为A0~A4!", MB_OK);
    return FindPaperSize("A3");
}

struct LayoutRow {
    CString sheet = "A3";
    // Without a row the sheet has its standard length: A3's 42 cm would stretch an A4 sheet.
    double breadthLength = 0;
    CString iconType = "图标1";
    CString cornerIcon = "不绘制";
    double totalScale = 0;
    AcGePoint3d lowerLeft;
};

bool IsLayoutRowOf(const DrawingLayoutRow& r, const char* drawingName, const CString& family) {
    return r.DrawingName == drawingName && r.DrawingType.Find(family) >= 0;
}

void TakeLayoutRow(const DrawingLayoutRow& r, LayoutRow& row) {
    row.sheet = r.DrawingRange;
    row.breadthLength = r.BreadthLength;
    row.iconType = r.IconType;
    row.cornerIcon = r.CornerIcon;
    row.totalScale = r.TotalScale;
    row.lowerLeft = AcGePoint3d(r.LBPX, r.LBPY, 0);
}

// The first row of the drawing whose type contains the registry's type (the one kept for the run
// first); `found` tells whether there is one.
RowRead FindLayoutRow(CDaoDatabase* db, const char* drawingName, LayoutRow& row, bool& found) {
    const CString family = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    found = false;
    if (const DrawingLayoutRow* kept = DrawingRowForRun(drawingName, family)) {
        TakeLayoutRow(*kept, row);
        found = true;
        return {};
    }
    return ForEachRow<DrawingLayoutRow>(db, [&](const DrawingLayoutRow& r) {
        if (!IsLayoutRowOf(r, drawingName, family)) return true;
        TakeLayoutRow(r, row);
        found = true;
        return false;
    });
}

// Sets fields of that same row (the first of the drawing and type), or of the row kept for the run.
template <typename Fn, typename KeptFn>
RowRead EditLayoutRow(CDaoDatabase* db, const char* drawingName, Fn setFields, KeptFn setKept) {
    const CString family = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    if (DrawingLayoutRow* kept = DrawingRowForRun(drawingName, family)) {
        setKept(*kept);
        return {};
    }
    return EditEachRow<DrawingLayoutRow>(db, [&](const DrawingLayoutRow& r, CDaoRecordset& rs) {
        if (!IsLayoutRowOf(r, drawingName, family)) return true;
        rs.Edit();
        setFields(rs);
        rs.Update();
        return false;
    });
}

}  // namespace

double TitleBlockFactor(const char* sheetName) {
    static const struct {
        const char* sheet;
        double k;
    } factors[] = {{"A0", 3.0105263157894737}, {"A1", 2.094736842105263}, {"A2", 1.444736842105263},
                   {"A3", 1}, {"A4", 0.6894736842105263}};
    for (const auto& f : factors)
        if (CString(sheetName) == f.sheet) return f.k;
    return 1;
}

void DrawSheetCountBox(AcGePoint3d upperRight, double s, const DrawingParameters& dp) {
    Anchor a{upperRight, s, dp};
    Outline(a, {{0, 0}, {0, -1}, {-5, -1}, {-5, 0}});
    Line(a, -2.5, 0, -2.5, -1);
    Text(a, -1.25, -0.5, "共   张");
    Text(a, -3.75, -0.5, "第   张");
}

void DrawBindingStrip(AcGePoint3d lowerLeft, double s, const DrawingParameters& dp) {
    Anchor a{lowerLeft, s, dp};
    Outline(a, {{0, 0}, {-0.7, 0}, {-0.7, 10.5}, {0, 10.5}});
    for (double c : {1.5, 3.5, 5.0, 7.0, 8.5}) Line(a, 0, c, -0.7, c);
    double h = -1;
    GetTextStyleHeight(dp.FrameTextStyle, &h);
    const char* style = dp.FrameTextStyle;
    AddText(a(-0.35, 0.75), "制图", style, kGroup, h, ge::kHalfPiShort, -1, -1);
    AddText(a(-0.35, 4.25), "出图", style, kGroup, h, ge::kHalfPiShort, -1, -1);
    AddText(a(-0.35, 7.75), "日期", style, kGroup, h, ge::kHalfPiShort, -1, -1);
}

void DrawTitleBlock1(AcGePoint3d lowerRight, const char* designUnit, const char* projectName, const char* bridgeName,
                     const char* drawingName, double s, const DrawingParameters& dp) {
    Anchor a{lowerRight, s, dp};
    Outline(a, {{0, 0}, {-38, 0}, {-38, 1}, {0, 1}});
    for (double x : {2.0, 3.5, 5.5, 7.0, 9.0, 10.5, 12.5, 14.0, 16.0, 17.5, 25.0, 31.5}) Line(a, -x, 0, -x, 1);
    Text(a, -2.75, 0.5, "日期");
    Text(a, -6.25, 0.5, "图号");
    Text(a, -9.75, 0.5, "审核");
    Text(a, -13.25, 0.5, "复核");
    Text(a, -16.75, 0.5, "设计");
    CellText(a, -21.25, 0.5, BridgeAndDrawing(bridgeName, drawingName), 7.5);
    CellText(a, -28.25, 0.5, projectName, 6.5);
    CellText(a, -34.75, 0.5, designUnit, 6.5);
}

void DrawTitleBlock2(AcGePoint3d lowerRight, const char* designUnit, const char* projectName, const char* bridgeName,
                     const char* drawingName, double s, const DrawingParameters& dp) {
    Anchor a{lowerRight, s, dp};
    Outline(a, {{0, 0}, {-10.5, 0}, {-10.5, 4}, {0, 4}});
    for (double x : {2.0, 3.5}) Line(a, -x, 0, -x, 4);
    for (double x : {5.5, 7.0, 9.0}) Line(a, -x, 0, -x, 1);
    Line(a, -10.5, 1, 0, 1);
    for (double y : {2.0, 3.0, 4.0}) Line(a, -3.5, y, 0, y);
    CellText(a, -7, 3.5, designUnit, 7);
    CellText(a, -7, 2.5, projectName, 7);
    CellText(a, -7, 1.5, BridgeAndDrawing(bridgeName, drawingName), 7);
    Text(a, -9.75, 0.5, "图号");
    Text(a, -6.25, 0.5, "比例");
    Text(a, -2.75, 0.5, "日期");
    Text(a, -2.75, 1.5, "审核");
    Text(a, -2.75, 2.5, "复核");
    Text(a, -2.75, 3.5, "设计");
}

void DrawTitleBlock3(AcGePoint3d lowerRight, const char* designUnit, const char* projectName, const char* bridgeName,
                     const char* drawingName, double s, const DrawingParameters& dp) {
    Anchor a{lowerRight, s, dp};
    Outline(a, {{0, 0}, {-14, 0}, {-14, 3}, {0, 3}});
    for (double x : {2.0, 3.5, 5.5}) Line(a, -x, 0, -x, 1);
    Line(a, -7, 0, -7, 3);
    for (double x : {9.0, 10.5, 12.5}) Line(a, -x, 0, -x, 2);
    for (double y : {1.0, 2.0}) Line(a, -14, y, 0, y);
    CellText(a, -10.5, 2.5, designUnit, 7);
    CellText(a, -3.5, 2.5, projectName, 7);
    CellText(a, -3.5, 1.5, BridgeAndDrawing(bridgeName, drawingName), 7);
    Text(a, -2.75, 0.5, "图号");
    Text(a, -6.25, 0.5, "比例");
    Text(a, -9.75, 0.5, "日期");
    Text(a, -13.25, 0.5, "复核");
    Text(a, -13.25, 1.5, "设计");
    Text(a, -9.75, 1.5, "审核");
}

int DrawFrameAndTitle(const char* sheetName, AcGePoint3d lowerLeft, double length, double shortSide,
                      double bindingMargin, double margin, CString iconType, CString cornerIcon, double scale,
                      const DrawingParameters& dp) {
    ScopedCurrentLayer layer(kLayer);
    double x = lowerLeft.x, y = lowerLeft.y;
    double L = length * scale, H = shortSide * scale, B = bindingMargin * scale, M = margin * scale;
    AcGePoint3d outer[4] = {{x, y, 0}, {x, y + H, 0}, {x + L, y + H, 0}, {x + L, y, 0}};
    AddClosedPolyline(outer, 4, kGroup, -1);
    AcGePoint3d LL(x + B, y + M, 0), UL(x + B, y + H - M, 0), UR(x + L - M, y + H - M, 0), LR(x + L - M, y + M, 0);
    AcGePoint3d inner[4] = {LL, UL, UR, LR};
    AddClosedPolyline(inner, 4, kGroup, dp.ExtraThickLineWidth);
    double s = scale * TitleBlockFactor(sheetName);
    if (cornerIcon != "不绘制") {
        DrawSheetCountBox(UR, s, dp);
        DrawBindingStrip(LL, s, dp);
    }
    CString unit = "设计单位", project = "项目名称", bridge = "桥梁名称", drawing = "图名";
    if (g_ProjectDatabase) {
        GeneralInfoRow general;
        if (!ReadFirstRow(g_ProjectDatabase, general)) return 0;
        unit = general.DeptName;
        project = general.ProjectName;
        bridge = general.BridgeName;
        drawing = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    }
    if (iconType == "图标1") DrawTitleBlock1(LR, unit, project, bridge, drawing, s, dp);
    else if (iconType == "图标2") DrawTitleBlock2(LR, unit, project, bridge, drawing, s, dp);
    else if (iconType == "图标3") DrawTitleBlock3(LR, unit, project, bridge, drawing, s, dp);
    return 1;
}

int DrawSheetFrame(CDaoDatabase* db, AcGePoint3d lowerLeft, const char* drawingName, const DrawingParameters& dp) {
    return DrawSheetFrames(db, {lowerLeft}, drawingName, dp.TotalScale, dp);
}

int DrawSheetFrames(CDaoDatabase* db, const std::vector<AcGePoint3d>& lowerLefts, const char* drawingName,
                    double scale, const DrawingParameters& dp, const std::function<void()>& placed) {
    if (lowerLefts.empty()) return 0;
    const AcGePoint3d lowerLeft = lowerLefts.front();
    ScopedCurrentLayer layer(kLayer);
    LayoutRow row;
    bool found = false;
    if (db) {
        if (!FindLayoutRow(db, drawingName, row, found)) {
            AfxMessageBox(RefusedWriteMessage(db, kNoDrawingLayoutTable), MB_OK);
            return 0;
        }
    } else if (ReadRegistryString(kCurrentDrawing, kDrawingTypeValue) == kInteractiveRebarDrawingType) {
        row.sheet = g_TitleBlock.SheetSize;
    }
    const PaperSizeRow* paper = PaperOf(row.sheet);
    {
        ScopedCmdEcho quiet;
        EraseNamedGroup(kGroup);
        double length = row.breadthLength >= paper->longSide ? row.breadthLength : paper->longSide;
        for (const AcGePoint3d& corner : lowerLefts)
            DrawFrameAndTitle(paper->name, corner, length, paper->shortSide, paper->bindingMargin, paper->margin,
                              row.iconType, row.cornerIcon, scale, dp);
    }
    if (placed) placed();
    const auto zoomAll = [] {
        ScopedCmdEcho quiet;
        ZoomAll();
    };
    if (!db) {
        zoomAll();
        return 1;
    }
    // Where the frame stands, kept in the drawing's row and as the base point of its group.
    const RowRead recorded = !found ? RowRead{}
                                    : EditLayoutRow(
                                          db, drawingName,
                                          [&](CDaoRecordset& rs) {
                                              rs.SetFieldValue("LBPX", COleVariant(lowerLeft.x));
                                              rs.SetFieldValue("LBPY", COleVariant(lowerLeft.y));
                                          },
                                          [&](DrawingLayoutRow& kept) {
                                              kept.LBPX = lowerLeft.x;
                                              kept.LBPY = lowerLeft.y;
                                          });
    if (!recorded) {
        AfxMessageBox(RefusedWriteMessage(db, kNoDrawingLayoutTable), MB_OK);
        return 0;
    }
    if (SaveGroupBasePoint(db, kGroup, lowerLeft, kLayoutStateTable) != 1) return 0;
    zoomAll();
    return 1;
}

ChosenFrame ChosenSheetFrame(CDaoDatabase* db, const char* drawingName) {
    LayoutRow row;
    if (db) {
        bool found = false;
        if (!FindLayoutRow(db, drawingName, row, found)) row = LayoutRow();
    } else if (ReadRegistryString(kCurrentDrawing, kDrawingTypeValue) == kInteractiveRebarDrawingType) {
        row.sheet = g_TitleBlock.SheetSize;
    }
    ChosenFrame frame;
    frame.paper = FindPaperSize(row.sheet);
    if (!frame.paper) frame.paper = FindPaperSize("A3");
    frame.length = std::max(row.breadthLength, frame.paper->longSide);
    frame.iconType = row.iconType;
    frame.cornerIcon = row.cornerIcon;
    return frame;
}

FrameDrawingArea DrawingAreaOf(const ChosenFrame& frame) {
    const PaperSizeRow& paper = *frame.paper;
    const double k = TitleBlockFactor(paper.name);
    const double titleHeight = frame.iconType == "图标1"   ? 1
                               : frame.iconType == "图标2" ? 4
                               : frame.iconType == "图标3" ? 3
                                                           : 0;
    const double countBox = frame.cornerIcon != "不绘制" ? 1 : 0;
    FrameDrawingArea area;
    area.left = paper.bindingMargin;
    area.right = frame.length - paper.margin;
    area.bottom = paper.margin + titleHeight * k;
    area.top = paper.shortSide - paper.margin - countBox * k;
    return area;
}

int ResetSheetFrame(const char* drawingName, const DrawingParameters& dp) {
    if (ReadRegistryString(kCurrentDrawing, kDrawingTypeValue) == kInteractiveRebarDrawingType) return 0;
    ScopedCurrentLayer layer(kLayer);
    LayoutRow row;
    bool found = false;
    if (!FindLayoutRow(g_ProjectDatabase, drawingName, row, found)) return NoLayoutTable();
    if (!found || row.totalScale <= 0) {
        // Without the drawing's row there is no scale to measure the new length with.
        AfxMessageBox("图形布置信息表中没有当前图形的绘图信息！", MB_OK);
        return 0;
    }
    {
        // Command echo stays off from the pick to the zoom, on every way out.
        const PaperSizeRow* paper = PaperOf(row.sheet);
        ScopedCmdEcho quiet;
        AcGePoint3d picked;
        if (!GetPointOrOrigin(&picked, "\n请点取图幅右边点:", false)) return 0;
        double newLength = (picked.x - row.lowerLeft.x) / row.totalScale;
        EraseNamedGroup(kGroup);
        double length = newLength > paper->longSide ? newLength : paper->longSide;
        DrawFrameAndTitle(paper->name, row.lowerLeft, length, paper->shortSide, paper->bindingMargin, paper->margin,
                          row.iconType, row.cornerIcon, row.totalScale, dp);
        if (!EditLayoutRow(
                g_ProjectDatabase, drawingName,
                [&](CDaoRecordset& rs) { rs.SetFieldValue("BreadthLength", COleVariant(newLength)); },
                [&](DrawingLayoutRow& kept) { kept.BreadthLength = newLength; }))
            return NoLayoutTable();
        SaveGroupBasePoint(g_ProjectDatabase, kGroup, row.lowerLeft, kLayoutStateTable);
        if (g_HalfBridgeDatabase) SaveGroupBasePoint(g_HalfBridgeDatabase, kGroup, row.lowerLeft, kLayoutStateTable);
        ZoomAll();
    }
    ConvertGroupToBlock(kGroup, row.lowerLeft);
    AddToNamedGroup(InsertSheetBlock(kGroup, row.lowerLeft), kGroup);
    return 1;
}
