// The closing steps of a whole-sheet rebar drawing, once its views are drawn at the origin into
// their named groups: every group becomes a block with one reference, each reference is tagged with
// its view kind (by the drawing's own name rules), a graph id and the command's ordinal of that kind,
// the views are aligned to the reference view, arranged at a common scale in the drawing area of the
// frame the drawing's layout row and scale choose (on further sheets when one is not enough), every
// sheet framed, and the drawing zoomed to them. A command differs from the next only in the tables it hands in.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "project/drawing_context.h"

// A test on a group name: it holds every word of `contains`, none of `without`, ends with `endsWith`
// (when not empty) and, when `exact` is not empty, is one of those names.
struct GroupNameRule {
    std::vector<std::string> contains;
    std::vector<std::string> without;
    std::string endsWith;
    std::vector<std::string> exact;
};
bool MatchesGroupName(const GroupNameRule& rule, const std::string& name);

struct SheetKindRule {
    GroupNameRule rule;
    int kind;  // GraphKind
    // The ordinal counter its views advance: 0 the kind's own. A sheet that counts two families of
    // one kind apart (tables and details) names a counter for every rule, the last matching every
    // name, so that no counter is shared with a kind's.
    int counter = 0;
};

// Alignment data (reference view, code) on the references of the groups the rule matches, in
// dictionary order; only the first of them with firstOnly.
struct SheetAlignRule {
    GroupNameRule rule;
    int code;  // AlignmentCode
    bool firstOnly = false;
};

struct RebarSheetSteps {
    std::vector<SheetKindRule> kinds;  // the first rule that matches; else KindOther
    GroupNameRule referenceView;       // the first group in dictionary order that matches
    // A sheet whose views align to none (a set of sections side by side) is arranged without a
    // reference view: no reference is looked for and no alignment set.
    bool needsReference = true;
    std::vector<SheetAlignRule> alignments;
    bool generalArrangement = false;   // ArrangeGeneralSheet instead of ArrangeGraphGroups
    bool frameJoinsBreadth = true;     // the frame's reference joins the group "Breadth"
    // Progress-meter positions set after the blocks, after the tags, once the reference view is
    // found, and after the zoom (none when empty).
    std::vector<int> afterBlocks, afterTags, afterReference, afterZoom;
};

// A whole-sheet drawing starts from an empty model space; false when the drawing was not set up by
// Init as a drawing of sheets (said, and a refusal: DrawingSetUpWith) or could not be emptied (told
// with "删除模型空间的实体不成功"). Groups left empty go too, with their blocks: the closing steps put
// every group's block on the sheet, and a view of an earlier sheet would come back. The rebar store
// is emptied with it: the details of its bars went with model space, and the new sheet's marks,
// schedule and rebar tools start from its own bars. A sheet command calls it only once its chooser
// gave the member to draw and the command has read, completed and checked every row the sheet will
// draw from (its own and those of other tables it reads): a choice cancelled, or a member refused,
// leaves the drawing and its rebar store as they were (the host has no undo).
bool EmptyModelSpaceForSheet();
// Whether Init set the drawing up as a drawing of sheets: when not, says so and notes the refusal,
// and the sheet command draws nothing and writes no row. Every whole-sheet command asks it before
// it draws, through EmptyModelSpaceForSheet or, for a sheet drawn over what the drawing holds (the
// rib plates, the box girder's tendons), by itself; so do, before they ask for anything, the commands
// that draw a sheet's views into the drawing as it stands (the general drawings' views and tables,
// the cap beams' solids) and the interactive rebar tools.
bool SheetDrawingSetUp();

// The kind of a view by the first rule that matches its name; KindOther when none does.
int SheetGraphKind(const std::vector<SheetKindRule>& kinds, const std::string& name);
// The ordinal counter of that view: its rule's counter, else its kind.
int SheetOrdinalCounter(const std::vector<SheetKindRule>& kinds, const std::string& name);

enum class RebarSheetEnd {
    Arranged,     // the sheet is arranged, framed and zoomed
    NoReference,  // no reference view or no reference for it: ended silently
    Untagged,     // the reference view carries no graph data: told, ended
};

// The closing steps over the current drawing. ordinals are the command's counters (by kind, or as its
// rules name them): each is
// advanced before use and never reset, so a second run goes on counting.
RebarSheetEnd MakeRebarSheet(const DrawingContext& context, const RebarSheetSteps& steps,
                             std::map<int, int>& ordinals);
