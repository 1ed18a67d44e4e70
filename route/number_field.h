// A numeric field of the current row of a project recordset, taken as the field value's double.
#pragma once
#include "platform/dao/dao.h"

// 1 with *value written when the field holds a number; 0 when it is NULL or holds text. A field the
// table lacks throws CDaoException, as every field read does.
int NumberField(const CDaoRecordset& recordset, LPCTSTR name, double* value);
// The same for the field at a position (tables read by position).
int NumberFieldAt(const CDaoRecordset& recordset, int index, double* value);
