// The settings the suite shares through the registry: text values under
// HKEY_LOCAL_MACHINE "SOFTWARE\Corvane\<subkey>", and the read-only settings of the older rebar
// module under "SOFTWARE\Microsoft\Windows\CurrentVersion\SteelBar". Values are read afresh at every
// use, because the other programs of the suite change them at any time; a value that is missing or
// cannot be read reads as "". Failures are never reported: reads give "", writes are skipped.
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/win/registry.h"

void WriteRegistryString(CString subkey, CString valueName, CString value);
CString ReadRegistryString(CString subkey, CString valueName);
// The same reader with a caller-given root and full key path (the SteelBar readers use it).
CString ReadRegString(HKEY root, CString keyPath, CString valueName);

// The SteelBar readers store each value as soon as it is read and stop at the first one that is
// missing: 0 then (the outputs read so far keep their new values), 1 when all were read.
void ReadSteelBarFonts(CString* chinese, CString* english);
int ReadSteelBarTextSizes(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                          double* scale);
int ReadSteelBarLineWidths(double* w1, double* w2, double* w3, double* w4);
int ReadSteelBarLayerColors(short colors[8]);
