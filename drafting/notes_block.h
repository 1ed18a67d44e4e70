// The notes (附注) of a generated drawing: one multiline text at the origin in the group
// "Corvane_Note", and the text rules the notes dialog shares with it, so a text drawn by a drawing and
// the same text passed through the dialog give the same paragraphs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "project/drawing_parameters.h"

// What an empty notes text stands for.
inline constexpr const char* kDefaultNotesText = "附注:\n1.图中尺寸均以cm为单位。\n";
// The one group every notes block goes into; its name holds "Note", so the sheet tags it as notes.
inline constexpr const char* kNotesGroup = "Corvane_Note";

// The text as the notes editor shows it: every backslash followed by a capital P becomes one line
// feed (left to right; "\p" stays); an empty text gives the default notes text.
std::string LoadNotesText(std::string_view text);
// The editor's lines: split at each line break (a line feed, or a carriage return and line feed), a
// break not part of its line; two breaks in a row give an empty line, a final break no empty last
// line, an empty text no line at all. Lines are kept whole, however long.
std::vector<std::string> CollectNotesLines(std::string_view text);
// The lines as multiline-text contents: joined by the paragraph code "\P", nothing before or after.
std::string JoinNotesParagraphs(const std::vector<std::string>& lines);
// The three in turn: the multiline-text contents of a notes text.
std::string NotesTextContents(std::string_view text);

// The notes block at the origin, in the notes (附注) style of the parameters given on layer 附注, 36
// notes text heights wide (the height of their annotation style, draw/annotation_text.h), replacing
// any notes block the drawing held. The group name is accepted and not used. 1 when drawn.
int DrawNotesBlock(const DrawingParameters& style, const char* text, const char* groupName);
