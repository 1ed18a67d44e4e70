// Notes (附注) by hand: Notes writes a new notes text into a rectangle picked in the drawing, as a
// block "Annotation_%d" tagged as notes for the sheet; EditNotes reopens a notes text already in
// the drawing (a multiline text, or a notes block such as a drawing's "Corvane_Note") and draws the
// edited text in its place.
#pragma once
#include "platform/ge/point.h"

// Where a notes text picked from two corners goes: the left of the two x at the first point's y.
struct NotesPlace {
    AcGePoint3d corner;
    double width = 0;
};
NotesPlace NotesPlaceOf(AcGePoint3d first, AcGePoint3d second);

void Notes();
void EditNotes();
