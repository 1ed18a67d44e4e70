// The box-girder and diaphragm sheet commands. What the five box commands do differently is one
// row each of kSheets; the kind rules and alignments of their sheets are BoxSheetSteps.
#include "boxrebar/box_sheet_commands.h"

#include <optional>
#include <string>
#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/boxrebar_state.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/girder_choosers.h"
#include "draw/graph_tags.h"
#include "draw/view_magnification.h"
#include "platform/ed/print.h"
#include "route/alignment.h"

namespace {

enum class GirderRowRead { None, Rebar, Tendons };

struct BoxSheetRow {
    const char* command;
    int mode;
    bool emptiesModelSpace;
    void (*choose)(CDaoDatabase*, int*, int*);
    bool meter;
    GirderRowRead read;
    bool elevationFirst;  // elevation, plan, sections instead of sections, elevation, plan
    int loaded, readDone;  // meter positions after the load and the read
    int views[3];          // and after each view, in the order drawn
};

const BoxSheetRow kSheets[] = {
    {"DRAWBOXLINES", 0, true, ChooseBoxGirder, false, GirderRowRead::None, false, 0, 0, {0, 0, 0}},
    {"DRAWBOXSTEELTOP", 1, true, ChooseBoxRebarGirder, true, GirderRowRead::Rebar, false, 1, 2, {3, 4, 8}},
    {"DRAWBOXSTEELBOTTOM", 2, true, ChooseBoxRebarGirder, true, GirderRowRead::Rebar, false, 1, 2, {3, 4, 8}},
    {"DRAWBOXSTEELBELLY", 3, true, ChooseBoxRebarGirder, true, GirderRowRead::Rebar, false, 1, 2, {3, 4, 8}},
    {"DRAWBOXSTEELYYL", 4, false, ChooseBoxTendonGirder, true, GirderRowRead::Tendons, true, 1, 2, {3, 4, 7}},
};

const BoxSheetRow& SheetRowOf(BoxSheet sheet) { return kSheets[static_cast<int>(sheet)]; }

// The status-bar meter "绘图中…" from 1 to 10, taken down on every way out.
class ProgressMeter {
public:
    explicit ProgressMeter(bool shown) : shown_(shown) {
        if (!shown_) return;
        acedSetStatusBarProgressMeter("绘图中…", 1, 10);
        acedSetStatusBarProgressMeterPos(0);
    }
    ~ProgressMeter() {
        if (shown_) acedRestoreStatusBar();
    }
    void At(int position) const {
        if (shown_ && position > 0) acedSetStatusBarProgressMeterPos(position);
    }
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;

private:
    bool shown_;
};

GroupNameRule Contains(std::initializer_list<const char*> words, std::initializer_list<const char*> without = {}) {
    GroupNameRule r;
    for (const char* w : words) r.contains.push_back(w);
    for (const char* w : without) r.without.push_back(w);
    return r;
}

GroupNameRule EndsWith(const char* tail) {
    GroupNameRule r;
    r.endsWith = tail;
    return r;
}

// The seven rules of the rebar sheets: the girder's elevation, its plans and sections, the notes,
// the bar details, the tables.
std::vector<SheetKindRule> RebarKinds() {
    return {{Contains({"_V", "Box"}), KindElevation}, {Contains({"_H_"}), KindPlan},
            {Contains({"_S_"}), KindSection},         {Contains({"Note"}), KindNotes},
            {Contains({"STEEL"}), KindRebarDetail},   {Contains({"Table"}), KindTable},
            {Contains({"TABLE"}), KindTable}};
}

}  // namespace

RebarSheetSteps BoxSheetSteps(BoxSheet sheet, int first, int last) {
    RebarSheetSteps steps;
    steps.referenceView = Contains({"_V"});
    if (sheet == BoxSheet::Lines) {
        // The outline sheet: any "_V" is the elevation, one plan under it, every section beside it.
        steps.kinds = {{Contains({"_V"}), KindElevation}, {Contains({"_H_"}), KindPlan}, {Contains({"_S_"}), KindSection}};
        steps.alignments = {{EndsWith("TOP"), AlignPointX, true}, {Contains({"_S_"}), AlignPointY}};
        steps.generalArrangement = true;
        steps.frameJoinsBreadth = false;
        return steps;
    }
    steps.kinds = RebarKinds();
    // The top-slab plans ("..._TOP"), then the bottom-slab plans ("..._BOTTOM") under the elevation.
    steps.alignments = {{EndsWith("TOP"), AlignPointX}, {EndsWith("TOM"), AlignPointX}};
    if (sheet == BoxSheet::Belly || sheet == BoxSheet::Tendons)
        steps.alignments.push_back({Contains({"GuJia"}), AlignPointX});
    GroupNameRule sections;
    for (int s = first; s <= last; ++s)
        for (int position : {-1, 0, 1})
            sections.exact.push_back(static_cast<LPCTSTR>(BoxSectionGroupName(first, last, s, position)));
    steps.alignments.push_back({sections, AlignPointY});
    switch (sheet) {
        case BoxSheet::Top: steps.afterZoom = {9, 10}; break;
        case BoxSheet::Bottom:
        case BoxSheet::Belly: steps.afterBlocks = {9}; steps.afterZoom = {10}; break;
        default: steps.afterBlocks = {8}; steps.afterTags = {9}; steps.afterZoom = {10}; break;
    }
    return steps;
}

namespace {

enum class GirderView { Sections, Elevation, Plan };

// The girder loaded in the sheet's mode and its rebar row or its tendons read: everything the views
// draw from, each refusal said; the meter moved on after the load and the read. A sheet does this
// before it empties the drawing.
bool LoadGirder(CBoxGirderRebarDrawer& drawer, const BoxSheetRow& row, std::optional<BoxTendons>& tendons,
                const ProgressMeter& meter) {
    if (!drawer.LoadBoxStructure(1.0)) return false;
    meter.At(row.loaded);
    if (row.read == GirderRowRead::Rebar && !drawer.ReadBoxRebarTable()) return false;
    if (row.read == GirderRowRead::Tendons && !drawer.ReadBoxTendonTables(tendons.emplace())) return false;
    meter.At(row.readDone);
    return true;
}

// The loaded girder's three views drawn (each handed the tendons, if read, and the one record of
// the views' hand-overs, from which the elevation reads the faces of the last section drawn, the plans
// those, the slab widths and bars the sections leave and the stakes the elevation leaves, empty where
// the plans come before them; each view the base points of the views it stands by; each view leaves
// the bar marks it draws there), then the bars' details and schedule, whose numbering rewrites the
// marks of every view; the meter moved on after each view.
bool DrawGirderViews(CBoxGirderRebarDrawer& drawer, const DrawingParameters& style, const BoxSheetRow& row,
                     BoxTendons* read, const ProgressMeter& meter) {
    const bool flag = row.elevationFirst;
    GirderSheetViews views;
    // The sections with bars at the drawing's cross-section scale: a girder's section is a few
    // centimetres wide at the elevation's scale, too small for its bars, chains and marks. They are
    // drawn as at that scale and then grown to it. The outlines' and the tendons' sections, which
    // write little, stay at the sheet's scale (the tendon sheet's section of every span would grow
    // the sheet).
    const double magnification = style.LocalScale > 0 && drawer.Mode != 0 && drawer.Mode != 4
                                     ? style.TotalScale / style.LocalScale
                                     : 1.0;
    auto drawSections = [&] {
        if (!(magnification > 1.0)) return drawer.DrawBoxSectionViews(flag, views, read);
        ScopedDrawingScale asAtTheSectionScale(drawer.Style, 1.0 / magnification);
        return drawer.DrawBoxSectionViews(flag, views, read);
    };
    auto draw = [&](GirderView view) {
        switch (view) {
            case GirderView::Sections: return drawSections();
            case GirderView::Elevation: return drawer.DrawBoxElevationView(flag, views, read);
            case GirderView::Plan: return drawer.DrawBoxPlanView(flag, views, read);
        }
        return 0;
    };
    const GirderView sectionsFirst[3] = {GirderView::Sections, GirderView::Elevation, GirderView::Plan};
    const GirderView elevationFirst[3] = {GirderView::Elevation, GirderView::Plan, GirderView::Sections};
    for (int i = 0; i < 3; ++i) {
        if (!draw((flag ? elevationFirst : sectionsFirst)[i])) return false;
        meter.At(row.views[i]);
    }
    // Every view has left its marks: the bars become details and numbers.
    drawer.DrawBoxRebarDetails(views);
    for (int s = drawer.FirstSpan; s <= drawer.LastSpan; ++s)
        for (int position : {-1, 0, 1})
            MagnifyView(BoxSectionGroupName(drawer.FirstSpan, drawer.LastSpan, s, position), views.bases.section,
                        magnification);
    return true;
}

}  // namespace

bool DrawBoxGirderViews(CDaoDatabase* project, const DrawingParameters& style, BoxSheet sheet, int first, int last) {
    const BoxSheetRow& row = SheetRowOf(sheet);
    const ProgressMeter meter(false);
    CBoxGirderRebarDrawer drawer(project, first, last, row.mode, style);
    std::optional<BoxTendons> tendons;
    return LoadGirder(drawer, row, tendons, meter) &&
           DrawGirderViews(drawer, style, row, tendons ? &*tendons : nullptr, meter);
}

void DrawBoxGirderSheet(const DrawingContext& context, BoxSheet sheet) {
    const BoxSheetRow& row = SheetRowOf(sheet);
    int first = -1, last = -1;
    row.choose(context.project, &first, &last);
    if (first == -1 || last == -1) return;
    ProgressMeter meter(row.meter);
    // Every view places its stakes on the route: its rows are read once for the sheet.
    AlignmentCacheScope alignment;
    // The girder's rows are read and checked while the drawing is still whole: a girder refused
    // leaves it as it was.
    CBoxGirderRebarDrawer drawer(context.project, first, last, row.mode, context.parameters);
    std::optional<BoxTendons> tendons;
    if (!LoadGirder(drawer, row, tendons, meter)) return;
    if (!(row.emptiesModelSpace ? EmptyModelSpaceForSheet() : SheetDrawingSetUp())) return;
    if (!DrawGirderViews(drawer, context.parameters, row, tendons ? &*tendons : nullptr, meter)) return;
    MakeRebarSheet(context, BoxSheetSteps(sheet, first, last), g_BoxRebarState.sheetOrdinals[row.command]);
}

void DRAWBOXLINES() { DrawBoxGirderSheet(CommandContext(), BoxSheet::Lines); }
void DRAWBOXSTEELTOP() { DrawBoxGirderSheet(CommandContext(), BoxSheet::Top); }
void DRAWBOXSTEELBOTTOM() { DrawBoxGirderSheet(CommandContext(), BoxSheet::Bottom); }
void DRAWBOXSTEELBELLY() { DrawBoxGirderSheet(CommandContext(), BoxSheet::Belly); }
void DRAWBOXSTEELYYL() { DrawBoxGirderSheet(CommandContext(), BoxSheet::Tendons); }

RebarSheetSteps DiaphragmSheetSteps() {
    RebarSheetSteps steps;
    steps.kinds = {{Contains({"_V", "HGL"}, {"GJ"}), KindElevation}, {Contains({"_S", "HGL"}), KindSection},
                   {Contains({"Note"}), KindNotes},                  {Contains({"STEEL"}), KindRebarDetail},
                   {Contains({"GJ"}), KindRebarDetail},              {Contains({"Table"}), KindTable},
                   {Contains({"TABLE"}), KindTable}};
    steps.referenceView = Contains({"_V"}, {"GJ"});
    steps.alignments = {{Contains({"GJ"}), AlignPointX}, {Contains({"_S", "HGL"}), AlignPointY}};
    steps.afterBlocks = {8};
    steps.afterReference = {9};
    steps.afterZoom = {10};
    return steps;
}

void DrawDiaphragmSheet(const DrawingContext& context, DiaphragmDrawingMaker make) {
    CString chosen;
    int a = -1, b = -1;
    ChooseDiaphragm(context.project, &chosen, &a, &b);
    if (chosen.IsEmpty() || a == -1 || b == -1) return;
    ProgressMeter meter(true);
    // Its girder and its rebar row are read and checked while the drawing is still whole.
    std::unique_ptr<DiaphragmSheetDrawing> drawing = make(context.project, chosen, a, b, context.parameters);
    if (!drawing || !drawing->ReadDiaphragmBoxData(1.0)) return;
    meter.At(1);
    if (!drawing->ReadDiaphragmRebarTable()) return;
    meter.At(2);
    if (!EmptyModelSpaceForSheet()) return;
    DiaphragmSheetViews views;
    if (!drawing->DrawDiaphragmElevation(views)) return;
    meter.At(3);
    if (!drawing->DrawDiaphragmSide(views)) return;
    meter.At(7);
    MakeRebarSheet(context, DiaphragmSheetSteps(), g_BoxRebarState.sheetOrdinals["DRAWHGLSTEEL"]);
}

namespace {

std::unique_ptr<DiaphragmSheetDrawing> MakeDiaphragmDrawing(CDaoDatabase* db, const CString& chosen, int a, int b,
                                                            const DrawingParameters& style) {
    return std::make_unique<CDiaphragmRebarDrawer>(db, chosen, a, b, style);
}

}  // namespace

void DRAWHGLSTEEL() { DrawDiaphragmSheet(CommandContext(), MakeDiaphragmDrawing); }
