// The drawing-wide values of the sheet arrangement, kept as xrecords of the dictionary
// "DrawingArrange" in the named-object dictionary: the last graph id handed out ("graphId"), the
// drawing area of one sheet ("DrawingArea") and the largest width-to-height ratio the layout
// arrangement accepts ("MaxRatio"); and the path store they are kept with.
#pragma once
#include "platform/mfc/cstring.h"

class AcDbXrecord;

inline constexpr double kDefaultSheetWidth = 375;
inline constexpr double kDefaultSheetHeight = 252;
inline constexpr double kDefaultMaxRatio = 2.0;

// A path is keys each followed by "/" ("DrawingArrange/MaxRatio/"): the last key names the xrecord,
// the keys before it dictionaries from the named-object dictionary down. The setter makes missing
// dictionaries and replaces an entry under the last key; it takes the record (in no database yet)
// and leaves it open for write in the database on success, so the caller fills and closes it.
// On false the record is still the caller's. The opener gives the record open for read.
bool SetXrecordAtPath(CString path, AcDbXrecord* record);
bool OpenXrecordAtPath(CString path, AcDbXrecord** record);

bool WriteGraphIdCounter(int n);
// False with n = 0 when the drawing has no counter.
bool ReadGraphIdCounter(int* n);
bool WriteDrawingArea(double width, double height);
bool ReadDrawingArea(double* width, double* height);
bool WriteMaxRatio(double ratio);
bool ReadMaxRatio(double* ratio);
