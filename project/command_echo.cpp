// CMDECHO through the editor.
#include "project/command_echo.h"

#include "platform/db/resbuf.h"
#include "platform/ed/sysvar.h"

namespace {

// Writes CMDECHO as an RTSHORT resbuf holding 0 or 1; the value it had before is not read or kept.
void SetCmdEcho(int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    acedSetVar("CMDECHO", &rb);
}

}  // namespace

void CmdEchoOff() { SetCmdEcho(0); }
void CmdEchoOn() { SetCmdEcho(1); }
