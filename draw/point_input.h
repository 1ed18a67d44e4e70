// Point input and picks. Drawing generators pass useOrigin = true and build each view at the origin
// (the sheet arrangement places it later); interactive tools ask.
#pragma once
#include "platform/db/acad_types.h"
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

class AcDbObject;

// useOrigin: (0, 0, 0) and 1 without a prompt. Otherwise 1 on a picked point; on any other answer
// the point keeps the value it had and the result is 0.
int GetPointOrOrigin(AcGePoint3d* point, const char* prompt, bool useOrigin);
// The same with a rubber band from base.
int GetPointFromBaseOrOrigin(AcGePoint3d base, AcGePoint3d* point, const char* prompt, bool useOrigin);
// 1 when a number was given.
int GetRealInput(const char* prompt, double* value);
// 1 unless cancelled (an empty answer also gives 1). result holds at least 133 bytes.
int PromptString(int allowSpaces, const char* prompt, char* result);
// The picked object opened in the mode (the caller closes it), or null.
AcDbObject* PickObject(const char* prompt, AcDb::OpenMode mode);
// As PickObject; on cancel the pick point's x and y become -999999; other failed picks are reported.
AcDbObject* PickEntityOrCancel(const char* prompt, ads_name entity, AcGePoint3d* pickPoint, AcDb::OpenMode mode);
