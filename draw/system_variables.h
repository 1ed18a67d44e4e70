// The system variables the commands switch: command echo, highlighting, object snap, ortho mode and
// the linetype scale.
#pragma once

void CmdEchoOff();
void CmdEchoOn();
// Command echo off for the scope, and on again on every way out of it.
class CommandEchoOff {
public:
    CommandEchoOff() { CmdEchoOff(); }
    ~CommandEchoOff() { CmdEchoOn(); }
    CommandEchoOff(const CommandEchoOff&) = delete;
    CommandEchoOff& operator=(const CommandEchoOff&) = delete;
};
void SetHighlight(int value);
// 1 when the host accepted the value.
int SetOsmodeVar(int bits);
// The status of the read (RTNORM on success) and the bits.
int GetOsmodeVar(int* bits);
void SetOrthoMode(bool on);
bool GetOrthoMode();
void SetLtScale(double scale);
