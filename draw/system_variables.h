// The system variables the commands switch: highlighting, object snap, ortho mode and the linetype
// scale (command echo: project/command_echo.h).
#pragma once

void SetHighlight(int value);
// 1 when the host accepted the value.
int SetOsmodeVar(int bits);
// The status of the read (RTNORM on success) and the bits.
int GetOsmodeVar(int* bits);
void SetOrthoMode(bool on);
bool GetOrthoMode();
void SetLtScale(double scale);
