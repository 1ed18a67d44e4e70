// The rebar sheet's closing steps. A group whose reference is missing or is no block reference gets
// no tag and no alignment, but its kind's ordinal and the drawing's graph id still advance, so the
// views that follow keep the numbers they would have had.
#include "shell/rebar_sheet.h"

#include <algorithm>
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "draw/drawing_arrange.h"
#include "platform/db/block_reference.h"
#include "platform/db/object.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "shell/drawing_setup.h"
#include "platform/mfc/app.h"
#include "rebar/rebar_store_clearing.h"
#include "shell/framed_sheets.h"

namespace {

bool Has(const std::string& name, const std::string& part) { return name.find(part) != std::string::npos; }

void Positions(const std::vector<int>& positions) {
    for (int p : positions) acedSetStatusBarProgressMeterPos(p);
}

// The graph id the drawing hands out next, and its counter advanced: the id a group takes whether
// or not its reference can carry it.
int TakeGraphId() {
    int stored = 0;
    if (!ReadGraphIdCounter(&stored)) stored = 0;
    WriteGraphIdCounter(stored + 1);
    return stored + 1;
}

void TagView(const std::string& name, int kind, int ordinal) {
    const int graphId = TakeGraphId();
    AcDbObjectId id;
    if (FindSheetReference(name.c_str(), &id) != 1) return;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
    if (dynamic_cast<AcDbBlockReference*>(object)) SetGraphData(object, kind, graphId, ordinal);
    object->close();
}

void AlignView(const std::string& name, int target, int code) {
    AcDbObjectId id;
    if (FindSheetReference(name.c_str(), &id) != 1) return;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
    if (dynamic_cast<AcDbBlockReference*>(object)) SetAlignData(object, target, code);
    object->close();
}

}  // namespace

bool SheetDrawingSetUp() {
    // A drawing Init never set up (no drawing named in the settings, another program's file, a
    // drawing of the layout) has neither the sheet's layers nor its scales: the sheet would come out
    // on layer 0 with texts of the default size, and its frame's place be written into the project.
    return DrawingSetUpWith(kSheetDrawingLayers);
}

bool EmptyModelSpaceForSheet() {
    if (!SheetDrawingSetUp()) return false;
    if (!EraseModelSpace()) {
        AfxMessageBox("删除模型空间的实体不成功", MB_OK);
        return false;
    }
    for (const std::string& group : GroupNames())
        if (IsNamedGroupEmpty(group.c_str())) EraseNamedGroup(group.c_str());
    ClearRebarStore();
    return true;
}

bool MatchesGroupName(const GroupNameRule& rule, const std::string& name) {
    for (const std::string& w : rule.contains)
        if (!Has(name, w)) return false;
    for (const std::string& w : rule.without)
        if (Has(name, w)) return false;
    if (!rule.endsWith.empty() &&
        (name.size() < rule.endsWith.size() || name.compare(name.size() - rule.endsWith.size(), std::string::npos, rule.endsWith) != 0))
        return false;
    if (!rule.exact.empty() && std::find(rule.exact.begin(), rule.exact.end(), name) == rule.exact.end()) return false;
    return true;
}

int SheetGraphKind(const std::vector<SheetKindRule>& kinds, const std::string& name) {
    for (const SheetKindRule& k : kinds)
        if (MatchesGroupName(k.rule, name)) return k.kind;
    return KindOther;
}

int SheetOrdinalCounter(const std::vector<SheetKindRule>& kinds, const std::string& name) {
    for (const SheetKindRule& k : kinds)
        if (MatchesGroupName(k.rule, name)) return k.counter != 0 ? k.counter : k.kind;
    return KindOther;
}

RebarSheetEnd MakeRebarSheet(const DrawingContext& context, const RebarSheetSteps& steps,
                             std::map<int, int>& ordinals) {
    EraseNamedGroup("Breadth");
    ConvertGroupsToBlocks();
    InsertGroupBlocks();
    Positions(steps.afterBlocks);

    const std::vector<std::string> names = GroupNames();
    for (const std::string& name : names) {
        TagView(name, SheetGraphKind(steps.kinds, name), ++ordinals[SheetOrdinalCounter(steps.kinds, name)]);
    }
    Positions(steps.afterTags);

    if (steps.needsReference) {
        auto reference = std::find_if(names.begin(), names.end(),
                                      [&](const std::string& n) { return MatchesGroupName(steps.referenceView, n); });
        if (reference == names.end()) return RebarSheetEnd::NoReference;
        AcDbObjectId referenceId;
        if (FindSheetReference(reference->c_str(), &referenceId) != 1) return RebarSheetEnd::NoReference;
        int kind = 0, target = 0, ordinal = 0;
        bool tagged = false;
        {
            AcDbObject* object = nullptr;
            if (acdbOpenAcDbObject(object, referenceId, AcDb::kForRead) == Acad::eOk) {
                tagged = GetGraphData(object, &kind, &target, &ordinal);
                object->close();
            }
        }
        if (!tagged) {
            AfxMessageBox("请首先为选中的实体附加图形属性信息", MB_OK);
            return RebarSheetEnd::Untagged;
        }
        Positions(steps.afterReference);

        for (const SheetAlignRule& a : steps.alignments) {
            for (const std::string& name : names) {
                if (!MatchesGroupName(a.rule, name)) continue;
                AlignView(name, target, a.code);
                if (a.firstOnly) break;
            }
        }
    }

    AcDbObjectIdArray references;
    CollectSheetReferenceIds(&references);
    ArrangeOnFramedSheets(context, references, steps.generalArrangement, steps.frameJoinsBreadth);
    acedCommand(RTSTR, "_zoom", RTSTR, "e", RTSTR, "_zoom", RTSTR, "0.9x", RTNONE);
    Positions(steps.afterZoom);
    return RebarSheetEnd::Arranged;
}
