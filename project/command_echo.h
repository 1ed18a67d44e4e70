// Command echo (CMDECHO) around the commands the program drives itself: off while they run, so that
// the host does not repeat their prompts and answers, on again afterwards.
#pragma once

void CmdEchoOff();
void CmdEchoOn();

// Command echo off for a scope and on again on every way out.
class ScopedCmdEcho {
public:
    ScopedCmdEcho() { CmdEchoOff(); }
    ~ScopedCmdEcho() { CmdEchoOn(); }
    ScopedCmdEcho(const ScopedCmdEcho&) = delete;
    ScopedCmdEcho& operator=(const ScopedCmdEcho&) = delete;
};
