// The object-snap switch.
#include "drafting/osnap_mode.h"

#include "platform/db/resbuf.h"
#include "platform/ed/sysvar.h"

// Writes the bits to OSMODE as a 16-bit integer, after reading the old value callers use for
// restoring it.
int SetOsnapMode(int bits) {
    int old = ed::sysvarInt("OSMODE", 0);
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(bits);
    rb.rbnext = nullptr;
    acedSetVar("OSMODE", &rb);
    return old;
}
