// Dimension styles: one per text style, named like it, with the arrow block "CAD_ARROW" and the
// leader block "CAD_LDR", and the linear factor DIMLFAC that follows the dimension unit.
#pragma once

// Under a lock: creates or updates the style with the settings of the drawings for the text
// style's fixed height h (arrows h, spacing 2h, extension h, offset and gap h/2, text h). 1, or 0
// when the lock or the table fails.
int CreateDimStyle(const char* name, const char* textStyle);
// Whether the working database holds the style with other settings than CreateDimStyle would give it
// (for the text style as the drawing holds it); false when it holds no style of that name.
bool DimStyleHeldOtherwise(const char* name, const char* textStyle);
// 1 when the style exists and became the current style and current settings.
int SetCurrentDimStyle(const char* name);
// Whether the drawing's current dimension style or settings are not those SetCurrentDimStyle would
// make them (the style, then its settings, current).
bool CurrentDimSettingsHeldOtherwise(const char* name);
// Whether the drawing as read gave its current dimension style or any current dimension setting
// ($DIMSTYLE, $DIMSCALE, ...): another program's file that has them.
bool DrawingGaveDimensionSettings();
// 1 after setting DIMLFAC of the style (and of the database when the style is current); 0 when missing.
int SetDimStyleLinearFactor(const char* name, double factor);
void SetDatabaseDimLinearFactor(double factor);
double GetDimLinearFactor();
// A copy (freed with free()) of the current dimension style's name, or null.
char* GetCurrentDimStyleName();
