// The set-up of the current drawing for the drawing commands: its parameters, the fourteen text
// styles in the drawing's fonts, the arrow and leader blocks, the dimension styles, the layers of
// its drawing family and the current dimension style. The set-up writes no file: a drawing it
// changes is saved by the user (SAVE, SAVEAS, --save, the question at the end).
#pragma once
#include <span>
#include "platform/mfc/cstring.h"

// Where the set-up takes the drawing's parameters from.
enum class SetUpParameters {
    FromLayoutRow,  // the row of the registry's current drawing in [图形布置信息表], else the defaults
    AsSet,          // g_DrawingParameters as they stand: as Init's dialog chose them, or as the
                    // drawing recorded them
};

// What the set-up does with a layer, text style or dimension style of its names, and with the
// current dimension style and settings, that the drawing holds already.
enum class HeldSettings {
    Replaced,  // given the system's settings: Init, and the load of a drawing Init set up
    Kept,      // kept as they are, and those held otherwise than the system sets them said on the
               // command line: the load of any other drawing (another program's file, a new one)
};

// The set-up of the registry's current drawing (its name and type); nothing when it names none.
void LoadDrawingState(SetUpParameters parameters = SetUpParameters::FromLayoutRow,
                      HeldSettings held = HeldSettings::Replaced);

// The set-up at load. A drawing that records which drawing it is keeps the parameters it recorded
// and is set up again as its own (HeldSettings::Replaced); any other (one of an earlier version that
// records only its parameters, a new drawing, another program's file) is set up as the settings'
// current drawing, from its row (the defaults when there is no project or no row), gaining only what
// it lacks (HeldSettings::Kept); nothing is set up when the settings name no drawing. It reads the
// project and writes no row, and the drawing is changed in memory only: its file changes when the
// user saves it.
void SetUpLoadedDrawing();

// The layers only the set-up of the bridge layout drawing (桥型布置图) makes: a drawing that holds
// them was set up as one.
inline constexpr const char* kLayoutDrawingLayers[] = {"地形地物", "地质", "水文", "路线"};
// The layers only the set-up of the general and rebar drawings makes: a drawing that holds them was
// set up as one of them, and a whole sheet of a member can be drawn in it.
inline constexpr const char* kSheetDrawingLayers[] = {"结构", "钢筋"};

// Whether the drawing was set up with the layers a command draws on: the drawing holds them, and
// something set it up (Init, which records it, or the set-up at the load of a new drawing as the
// drawing the settings home names); a drawing read from a file that records no Init
// (g_LoadedWithoutInit), whatever drawing the settings home names, holds layers of these names of
// its own (another program's on the same layer standard), and is set up only once Init has
// recorded it; so is a new drawing that the home set nothing up for. When not, what the command would
// draw and write could not be right (a drawing never set up has the default scales): the command
// line says once that the drawing is to be set up by Init first (`as`, when given, the drawing to
// choose there), naming the layer or the record it lacks, and the command goes no further (a
// refusal, project/refusals.h).
bool DrawingSetUpWith(std::span<const char* const> layers, const char* as = nullptr);
// Whether Init set the drawing up at all, as the bridge layout or as a drawing of sheets: what the
// commands of any drawing (its frame, its parameters) ask before they change it. When not, said and
// refused as DrawingSetUpWith says it, naming a layer of the sheets' set-up or the record.
bool DrawingSetUpByInit();

// The scales of the current drawing, applied everywhere they are kept: the one writer of the
// drawing's scales into the global drawing parameters (SymbolScale derived once, by the drawing
// unit, and LTSCALE with it), the drawing's row of [图形布置信息表], the current-drawing settings
// and the drawing's "DRAWING_PARAMETER" record, in that order.
namespace DrawingSetup {

// The drawing the scales belong to. Named with its type (the drawing-control dialog), its row is
// the first one of that name whose type holds the type, added when missing, and it becomes the
// current drawing of the settings (name, type, the half drawn and the project paths) and the one
// the drawing records it is. Named alone (the settings dialogs), its row is the first of that name
// (or the one kept for the run) and must be there.
struct Drawing {
    CString name;
    CString type;
};

enum class Result {
    Applied,
    TableFailed,   // the project's drawing list could not be read or written (or no project is open
                   // for a drawing named alone): the record is not written
    NoRow,         // a drawing named alone has no row: the record is not written
    NotInProject,  // a drawing named with its type whose row the project file refused (read-only,
                   // in a folder that cannot be written, gone): the drawing is set up all the same,
                   // its row kept for the run (drawing_row_for_run.h), and the project keeps nothing
};

// sheet: the sheet size written with the row ("A3"), when the drawing is named with its type; with a
// project the parameters are then those the row gives (FillDrawingSetup).
Result Apply(const Drawing& drawing, double total, double local, const CString& sheet);

}  // namespace DrawingSetup
