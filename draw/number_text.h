// A number written by its printf format into a CString: the text of a dimension, a label or a table
// cell; and a size or figure as every message and note gives it.
#pragma once
#include "platform/mfc/cstring.h"

CString FormatNumber(const char* format, double value);
CString FormatNumber(const char* format, int value);
// A size as the tables hold it, as every message and note gives a value read from one: to 0.001
// without trailing zeros ("1380", "1374.378"), never "-0"; a size typed smaller than 0.001 to its
// first figures ("0.0001"), not as 0.
CString TableSizeText(double value);
// A figure the program works out (a gap, a room, a grade), to the `step` (0.1: the millimetre),
// written as TableSizeText writes a size: "29.4", "140".
CString FigureText(double value, double step = 0.1);
// A figure a designer's value must reach, to the millimetre (0.1 cm) the messages give, kept on the
// side of the bound it is told: the least figure not below `v` (`more`: above it), the most not above
// it (`less`: below it). Every value a refusal advises is rounded so, and the value written draws.
double FigureAtLeast(double v, bool more = false);
double FigureAtMost(double v, bool less = false);
