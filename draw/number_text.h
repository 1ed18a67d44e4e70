// A number written by its printf format into a CString: the text of a dimension, a label or a table
// cell.
#pragma once
#include "platform/mfc/cstring.h"

CString FormatNumber(const char* format, double value);
CString FormatNumber(const char* format, int value);
// A length or height as a message gives it from a table: to 0.001 without trailing zeros ("1380",
// "1374.378").
CString TrimmedNumber(double value);
