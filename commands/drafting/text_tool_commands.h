// Tools on texts already drawn: Align lines texts up on a base point, SetTextOrth turns them to an
// axis direction, Replace finds and replaces text in them, Plus and Multi add or multiply the
// numbers they hold and write the result as a new text.
#pragma once
#include <string>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

class AcDbMText;
class AcDbText;

// A text lined up: kind "水平对齐" puts its top, middle or bottom on the base point's y and keeps its
// start; "竖直对齐" puts its left, centre or right end on the base point's x and keeps its base line.
void AlignText(AcDbText* text, const char* kind, const char* method, AcGePoint3d base);
// A multiline text lined up the same way: its attachment moves to the method's row (or column) and
// its location takes the base point's y (or x).
void AlignMText(AcDbMText* text, const char* kind, const char* method, AcGePoint3d base);
// The text after Replace: the replacement for every text, or only for a text equal to the target
// (byte for byte), or the text with the first occurrence of the target replaced.
CString ReplacedText(const CString& text, const CString& find, const CString& replacement, bool wholeText,
                     bool exactMatchOnly);
// The number a whole text holds (nothing after it, not even a blank); false for a text that is no
// number, for 0 and for a number out of range.
bool TextNumber(const char* text, double* value);
// A sum as written: three decimals, trailing zeros cut ("4", "2.25", "0.5").
std::string SumText(double sum);
// A product as written: two decimals ("6.00").
std::string ProductText(double product);

void Align();
void SetTextOrth();
void Replace();
void Plus();
void Multi();
