// The main-girder commands. The four ZL commands share one body: find the span from the drawing's
// name, the span's structure type, the drawer by a word of the type, and call one view on the open
// project. EditGD works from a picked girder group of the layout drawing: its name says the span,
// the girder kind, the half bridge and the view to redraw.
#include "superstructure/main_girder_commands.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "draw/named_groups.h"
#include "frame/range_dialogs.h"
#include "platform/companion/girder_library.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "draw/edit_picks.h"
#include "project/drawing_context.h"
#include "project/read_report.h"
#include "project/vocabulary.h"
#include "draw/group_base_points.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/project_connection.h"
#include "shell/rebar_sheet.h"
#include "superstructure/box_girder_drawer.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/slab_drawer.h"
#include "superstructure/section_magnification.h"
#include "superstructure/span_rows.h"
#include "superstructure/span_stakes.h"
#include "superstructure/tbeam_drawer.h"
#include "project/refusals.h"

namespace {

constexpr const char* kSplitDifferent = "分离式(左右半桥不同)";

enum class GirderView { Elevation, Plan, MidSpanSection, SupportSection };

// A section's magnification, asked when the scales give none, becomes the context's section scale.
void DrawGirderView(DrawingContext& context, GirderView view) {
    CString name = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    if (name.IsEmpty()) {
        ModuleResourceScope resources;
        CUpperRangeDialog range(context.project, nullptr);
        if (range.DoModal() == IDOK) name = range.m_chosenName;
    }
    if (name.IsEmpty()) return;
    int span = SpanFromDrawingName(name);
    if (span == 0 && acedGetInt("\n请指定主梁所在跨号:", &span) != RTNORM) return;
    CString type;
    if (ReadSpanStructureKind(context.project, span, &type) != 1) return;
    // The span is placed by its supports' stakes and its girders stand between them: a span that
    // disagrees with them, or girders that do not fit it, are refused.
    if (!SpanGirdersStand(context.project, span)) return;
    double m = 0;
    const bool section = view == GirderView::MidSpanSection || view == GirderView::SupportSection;
    if (section && SectionMagnification(&context.parameters, &m, false) == MagnificationAnswer::Cancelled) return;
    std::unique_ptr<CSuperstructureDrawer> drawer = CreateGeneralSuperstructureDrawer(type);
    if (!drawer) return;
    drawer->SetDrawingKind(kGeneralDrawing);
    drawer->SetProject(context.project);
    drawer->SetDrawingParameters(context.parameters);
    drawer->SetSpanNumber(span);
    CDaoDatabase* db = context.project;
    // The span's rows are held to their rules first: no view is drawn from rows refused.
    if (!drawer->ReadGeneralDrawingRows(db)) return;
    const AcGePoint3d origin(0, 0, 0);
    switch (view) {
    case GirderView::Elevation: {
        AcGePoint3d placed(0, 0, 0);
        drawer->DrawElevation(db, 0, &placed);
        break;
    }
    case GirderView::Plan: drawer->DrawPlan(db, origin); break;
    case GirderView::MidSpanSection: drawer->DrawCrossSection(db, 0, m, 0, 0, 0, origin); break;
    case GirderView::SupportSection: drawer->DrawCrossSection(db, 1, m, 0, 0, 0, origin); break;
    }
}

std::unique_ptr<CSuperstructureDrawer> DrawerOfKind(GirderKind kind) {
    switch (kind) {
    case GirderKind::Slab: return std::make_unique<CHollowSlabDrawer>();
    case GirderKind::TBeam: return std::make_unique<CTBeamDrawer>();
    case GirderKind::Box: return std::make_unique<CBoxGirderDrawer>();
    default: return nullptr;
    }
}

// Draws again the layout view the picked group held, from the edited project.
void RedrawGirderGroup(CDaoDatabase* project, CDaoDatabase* db, const CString& group, const GirderGroup& girder,
                       const DrawingParameters& dp) {
    double m = dp.TotalScale / dp.LocalScale;
    // Scales that give no magnification draw the section at the elevation's size.
    if (!std::isfinite(m) || m <= 0) m = 1;
    std::unique_ptr<CSuperstructureDrawer> drawer = DrawerOfKind(girder.kind);
    if (!drawer) return;
    EraseNamedGroup(group);
    AcGePoint3d base(0, 0, 0);
    ReadGroupBasePoint(db, group, kLayoutStateTable, &base);
    drawer->SetGirderSectionBasePoint(base);
    drawer->SetDrawingKind(kLayoutDrawing);
    drawer->SetProject(project);
    drawer->SetDrawingParameters(dp);
    drawer->SetSpanNumber(girder.span);
    const AcGePoint3d origin(0, 0, 0);
    switch (girder.view) {
    case 'V': {
        AcGePoint3d placed(0, 0, 0);
        drawer->DrawElevation(db, girder.side, &placed);
        break;
    }
    case 'H': drawer->DrawPlan(db, origin); break;
    case 'S':
    case '0': drawer->DrawCrossSection(db, 0, m, girder.side, 0, 0, origin); break;
    case '1': drawer->DrawCrossSection(db, 1, m, girder.side, 0, 0, origin); break;
    default: break;
    }
}

int EditGirder(GirderKind kind, CDaoDatabase* db, int span) {
    companion::GirderLibraryApi& library = companion::GirderLibrary();
    switch (kind) {
    case GirderKind::Slab: return library.EditSlab(db, span);
    case GirderKind::TBeam: return library.EditTBeam(db, span);
    case GirderKind::Box: return library.EditBox(db, span);
    default: return 0;
    }
}

bool EndsWith(const CString& text, const char* end) { return text.Right(2) == end; }

}  // namespace

int ReadSpanStructureKind(CDaoDatabase* project, int span, CString* structureType) {
    SpanRow row;
    if (const RowRead read = ReadFirstRow(project, row, SpanRowOf(span)); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("\n无指定跨主梁记录。");
        return 0;
    }
    *structureType = row.StructureType;
    return 1;
}

int SpanFromDrawingName(const CString& drawingName) {
    const int open = drawingName.Find('(');
    CString rest = open >= 0 ? drawingName.Mid(open + 1) : drawingName;
    int end = rest.Find(',');
    if (end < 0) end = rest.Find(')');
    if (end >= 0) rest = rest.Left(end);
    return std::atoi(rest);
}

GirderGroup ReadGirderGroup(const CString& groupName, const CString& transectType, const CString& leftOrRight) {
    GirderGroup g;
    CString name = groupName;
    name.MakeUpper();
    const int first = name.Find('_');
    if (first >= 0) {
        CString rest = name.Mid(first + 1);
        const int second = rest.Find('_');
        g.span = std::atoi(second >= 0 ? rest.Left(second) : rest);
    }
    if (name.Find("SLAB") >= 0) {
        g.kind = GirderKind::Slab;
    } else if (name.Find("TBEAM") >= 0) {
        g.kind = GirderKind::TBeam;
    } else if (name.Find("BOX") >= 0) {
        g.kind = GirderKind::Box;
    }
    const bool differentHalves = transectType == kSplitDifferent;
    if (differentHalves)
        g.otherHalf = (EndsWith(name, "_L") && leftOrRight == "右半桥") || (EndsWith(name, "_R") && leftOrRight == "左半桥");
    if (transectType != "整体式") g.side = EndsWith(name, "_L") ? -1 : EndsWith(name, "_R") ? 1 : 0;
    const int fromEnd = differentHalves ? 2 : 0;
    if (name.GetLength() > fromEnd) g.view = name[name.GetLength() - 1 - fromEnd];
    return g;
}

namespace {

// The view on the command's context; the drawing keeps the section scale a section settled on.
void RunGirderView(GirderView view) {
    if (!SheetDrawingSetUp()) return;
    DrawingContext context = CommandContext();
    DrawGirderView(context, view);
    g_DrawingParameters.LocalScale = context.parameters.LocalScale;
}

}  // namespace

void ZLLM() { RunGirderView(GirderView::Elevation); }
void ZLPM() { RunGirderView(GirderView::Plan); }
void ZLHDM1() { RunGirderView(GirderView::MidSpanSection); }
void ZLHDM2() { RunGirderView(GirderView::SupportSection); }

void EditGD() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    GeneralInfoRow general;
    // Without the bridge's general row no half can be chosen: say so rather than end unseen.
    if (const RowRead read = ReadFirstRow(project, general, RowQuery::All()); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("数据库中没有一般信息表");
        return;
    }
    for (;;) {
        char* picked = nullptr;
        if (!PickEntityToEdit(&picked)) return;
        const CString group = picked ? picked : "";
        std::free(picked);
        const GirderGroup girder = ReadGirderGroup(group, general.TransectType, general.LeftOrRight);
        if (girder.kind == GirderKind::None) {
            AfxMessageBox("所选实体不是主梁模型。", MB_OK);
            continue;
        }
        CDaoDatabase* db = project;
        if (girder.otherHalf) {
            // Without the other half's project there is nothing to edit.
            db = OtherHalfProject();
            if (!db) return;
        }
        if (EditGirder(girder.kind, db, girder.span) == 0) return;
        // The edited girders are drawn again only where they still stand between their supports.
        if (!SpanGirdersStand(db, girder.span)) return;
        RedrawGirderGroup(project, db, group, girder, context.parameters);
        return;
    }
}
