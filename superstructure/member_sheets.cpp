// The member general-drawing sheets. The girder sheets draw a span's views through its drawer, one
// after the other on one drawer, so the plan and the sections take the base point the elevation
// handed back; the pier sheets draw the pier's three views and, for a drawing of several piers, its
// two tables. Every view lands at the origin in its own group; the sheet step turns the groups into
// tagged references and arranges them inside the drawing's frame.
#include "superstructure/member_sheets.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "draw/system_variables.h"
#include "frame/range_dialogs.h"
#include "platform/db/object.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "project/vocabulary.h"
#include "shell/framed_sheets.h"
#include "shell/rebar_sheet.h"
#include "shell/sheet_frame.h"
#include "substructure/bodies/body_height_write_back.h"
#include "substructure/pier_views.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/main_girder_commands.h"
#include "superstructure/pier_commands.h"
#include "superstructure/superstructure_state.h"
#include "superstructure/span_stakes.h"
#include "project/read_report.h"
#include "project/refusals.h"

namespace {

// The texts of one girder sheet command.
struct GirderTexts {
    const char* typeWord;     // the word the span's structure type must hold, and the dialog's filter
    const char* wrongType;    // shown when it does not
    bool sheet;               // BoxDraw draws no sheet
    MemberSheet member;       // the sheet's rules, when there is a sheet
};

constexpr GirderTexts kBox = {"箱梁", "没有正确选择箱梁！", false, MemberSheet::TBeam};
constexpr GirderTexts kTBeam = {"T梁", "没有正确选择T梁！", true, MemberSheet::TBeam};
constexpr GirderTexts kSlab = {"空心板", "没有正确选择空心板！", true, MemberSheet::Slab};

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// The first group whose name holds every word; "" when none does.
std::string FirstGroupWith(const std::vector<std::string>& names, std::initializer_list<const char*> words,
                           const char* without = nullptr) {
    for (const std::string& name : names) {
        bool all = true;
        for (const char* w : words) all = all && Has(name, w);
        if (all && !(without && Has(name, without))) return name;
    }
    return "";
}

void DrawGirderSheet(const DrawingContext& context, const GirderTexts& texts) {
    // The views alone (BoxDraw) go into the drawing as it stands, which Init must have set up; a
    // sheet asks it once its span's rows are read, as it empties the drawing.
    if (!texts.sheet && !SheetDrawingSetUp()) return;
    CString name;
    {
        ModuleResourceScope resources;
        CUpperRangeDialog range(context.project, nullptr);
        range.m_nameFilter = texts.typeWord;
        if (range.DoModal() == IDOK) {
            name = range.m_chosenName;
        } else if (texts.sheet) {
            return;
        }
    }
    int span = SpanFromDrawingName(name);
    if (span == 0 && acedGetInt("\n请指定主梁所在跨号:", &span) != RTNORM) return;
    CString type;
    if (ReadSpanStructureKind(context.project, span, &type) != 1) return;
    // The span is placed by its supports' stakes and its girders stand between them: a span that
    // disagrees with them, or girders that do not fit it, are refused.
    if (!SpanGirdersStand(context.project, span)) return;
    SetOrthoMode(true);
    // The sheet replaces the drawing only once a girder of the kind is chosen.
    if (type.Find(texts.typeWord) < 0) {
        RefuseInMessageBox(texts.wrongType);
        return;
    }
    std::unique_ptr<CSuperstructureDrawer> drawer = CreateGeneralSuperstructureDrawer(type);
    if (!drawer) return;
    CDaoDatabase* db = context.project;
    drawer->SetDrawingKind(kGeneralDrawing);
    drawer->SetProject(context.project);
    drawer->SetDrawingParameters(context.parameters);
    drawer->SetSpanNumber(span);
    // The span's rows are read while the drawing is still whole: a span refused leaves it as it was,
    // and the views alone draw none of their views from rows refused.
    if (!drawer->ReadGeneralDrawingRows(db) || (texts.sheet && !EmptyModelSpaceForSheet())) return;
    AcGePoint3d p(0, 0, 0);
    drawer->DrawElevation(db, 0, &p);
    drawer->DrawPlan(db, p);
    double m = context.parameters.TotalScale / context.parameters.LocalScale;
    // Scales that give no magnification draw the sections at the elevation's size.
    if (!std::isfinite(m) || m <= 0) m = 1;
    drawer->DrawCrossSection(db, 0, m, 0, 0, 0, p);
    // A slab's sections drawn again at the support would stand twice on the sheet under one title.
    if (drawer->HasSupportSection()) drawer->DrawCrossSection(db, 1, m, 0, 0, 0, p);
    if (texts.sheet) MakeMemberSheet(context, texts.member);
}

void DrawPierSheet(const DrawingContext& context, MemberSheet member, const char* filter) {
    // Each pier is read for the checks, for its views and for the tables: each slip said once a run.
    ToldOnceScope toldOnce;
    CString name;
    {
        ModuleResourceScope resources;
        CLowerRangeDialog range(context.project, nullptr);
        range.m_nameFilter = filter;
        if (range.DoModal() != IDOK) return;
        name = range.m_chosenName;
    }
    int single = 0;
    const int pier = FirstPierOfDrawingName(name, &single);
    // Every pier the sheet draws is read and loaded while the drawing is still whole, the heights
    // their loads work out held: a sheet refused leaves the drawing and the project as they were.
    {
        HeldBodyHeights heights;
        if (!LookUpPierRecord(context.project, pier) ||
            !PiersOfDrawingNameDrawable(context.project, name, member == MemberSheet::Abutment) || !SheetDrawingSetUp())
            return;
        heights.Write();
    }
    if (!EmptyModelSpaceForSheet()) return;
    SetOrthoMode(true);
    AcGePoint3d p(0, 0, 0);
    DrawPierElevationView(context.project, pier, context.parameters, single, &p);
    DrawPierPlanView(context.project, pier, context.parameters, p);
    DrawPierSideView(context.project, pier, context.parameters, p);
    if (!single) {
        // The tables of the piers the chosen drawing lists.
        DrawPierSizeTableOf(context, name);
        DrawPierElevationTableOf(context, name);
    }
    MakeMemberSheet(context, member);
}

// The ordinal of the next view of the kind on the member's sheets; counted while the system is
// loaded, never reset between runs.
int NextOrdinal(MemberSheet member, int kind) { return ++g_MemberSheetOrdinals[{static_cast<int>(member), kind}]; }

// The reference of a view group and its graph id. False with *found false when the view has no
// reference; false with *found true when it carries no graph data.
bool ReferenceGraphId(const std::string& group, AcDbObjectId* id, int* graphId, bool* found) {
    *found = FindSheetReference(group.c_str(), id) == 1;
    if (!*found) return false;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, *id, AcDb::kForRead) != Acad::eOk) return false;
    int kind = 0, ordinal = 0;
    const bool tagged = GetGraphData(object, &kind, graphId, &ordinal);
    object->close();
    return tagged;
}

// The reference view's graph id; 0 when the sheet must end: the view is missing (silently) or
// untagged (told).
int ReferenceView(const std::string& group) {
    AcDbObjectId id;
    int graphId = 0;
    bool found = false;
    if (group.empty()) return 0;
    if (ReferenceGraphId(group, &id, &graphId, &found)) return graphId;
    if (found) AfxMessageBox("请首先为选中的实体附加图形属性信息", MB_OK);
    return 0;
}

void AlignView(const std::string& group, int referenceGraphId, int code) {
    AcDbObjectId id;
    if (group.empty() || !FindSheetReference(group.c_str(), &id)) return;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
    SetAlignData(object, referenceGraphId, code);
    object->close();
}

// The plans under their elevations and the sections beside them; false when a reference view
// ends the sheet.
bool AlignGirderViews(const std::vector<std::string>& names, const char* word) {
    const int middle = ReferenceView(FirstGroupWith(names, {word, "_V_", "Inside"}));
    if (!middle) return false;
    AlignView(FirstGroupWith(names, {word, "_H_", "Inside"}), middle, AlignPointX);
    const std::string edgeElevation = FirstGroupWith(names, {word, "_V_", "Outside"});
    AlignView(edgeElevation, middle, AlignPointX);
    // The middle member's sections: the slabs' are "..._Intside", the T-beams' "..._S_Inside_n".
    for (const std::string& name : names)
        if (Has(name, "_S_") && (Has(name, "Intside") || Has(name, "Inside"))) AlignView(name, middle, AlignPointY);
    const int edge = ReferenceView(edgeElevation);
    if (!edge) return false;
    AlignView(FirstGroupWith(names, {word, "_H_", "Outside"}), edge, AlignPointX);
    for (const std::string& name : names)
        if (Has(name, "_S_") && Has(name, "Outside")) AlignView(name, edge, AlignPointY);
    return true;
}

bool AlignPierViews(const std::vector<std::string>& names) {
    const int elevation = ReferenceView(FirstGroupWith(names, {"_V", "PA"}));
    if (!elevation) return false;
    AlignView(FirstGroupWith(names, {"_H", "PA"}), elevation, AlignPointX);
    AlignView(FirstGroupWith(names, {"_S", "PA"}, "Table"), elevation, AlignPointY);
    return true;
}

}  // namespace

int MemberSheetGraphKind(MemberSheet sheet, const char* groupName) {
    if (sheet == MemberSheet::TBeam || sheet == MemberSheet::Slab) return GeneralGraphKind(groupName);
    const std::string name = groupName ? groupName : "";
    if (Has(name, "PA")) {
        if (Has(name, "_V")) return KindElevation;
        if (Has(name, "_H")) return KindPlan;
        if (Has(name, "_S") && !Has(name, "Table")) return KindSection;
    }
    if (Has(name, "Table")) return KindTable;
    return KindOther;
}

void MakeMemberSheet(const DrawingContext& context, MemberSheet sheet) {
    EraseNamedGroup("Breadth");
    ConvertGroupsToBlocks();
    InsertGroupBlocks();
    CStringArray groups;
    ListGroupNames(&groups);
    std::vector<std::string> names;
    for (int i = 0; i < groups.GetSize(); ++i) {
        const std::string name = static_cast<LPCTSTR>(groups[i]);
        names.push_back(name);
        AcDbObjectId id;
        if (!FindSheetReference(name.c_str(), &id)) continue;
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
        const int kind = MemberSheetGraphKind(sheet, name.c_str());
        TagWithNextGraphId(object, kind, NextOrdinal(sheet, kind));
        object->close();
    }
    const bool aligned = sheet == MemberSheet::TBeam ? AlignGirderViews(names, "TBeam")
                         : sheet == MemberSheet::Slab ? AlignGirderViews(names, "Slab")
                                                      : AlignPierViews(names);
    if (!aligned) return;
    AcDbObjectIdArray references;
    CollectSheetReferenceIds(&references);
    ArrangeOnFramedSheets(context, references, true, true);
    acedCommand(RTSTR, "_zoom", RTSTR, "e", RTNONE);
    acedCommand(RTSTR, "_zoom", RTSTR, "0.9x", RTNONE);
}

void BoxDraw() { DrawGirderSheet(CommandContext(), kBox); }
void TBeamDraw() { DrawGirderSheet(CommandContext(), kTBeam); }
void SlabDraw() { DrawGirderSheet(CommandContext(), kSlab); }
void QDDRAW() { DrawPierSheet(CommandContext(), MemberSheet::Pier, "桥墩"); }
void QTDRAW() { DrawPierSheet(CommandContext(), MemberSheet::Abutment, "桥台"); }
