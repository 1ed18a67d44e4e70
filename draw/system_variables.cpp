// System variables through the editor (HIGHLIGHT, OSMODE) and the working database's
// header (ORTHOMODE, LTSCALE).
#include "draw/system_variables.h"
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "platform/ed/sysvar.h"

namespace {

// The value travels as a short, so only -32768 to 32767 arrive unchanged; the editor's status is
// returned for the caller to judge.
int SetShortVar(const char* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    return acedSetVar(name, &rb);
}

}  // namespace

void SetHighlight(int value) { SetShortVar("HIGHLIGHT", value); }
int SetOsmodeVar(int bits) { return SetShortVar("OSMODE", bits) == RTNORM ? 1 : 0; }

// The bits are written only when the read succeeds, so a caller must test the status before using
// them.
int GetOsmodeVar(int* bits) {
    resbuf rb{};
    int r = acedGetVar("OSMODE", &rb);
    if (r == RTNORM) *bits = rb.restype == RTLONG ? static_cast<int>(rb.resval.rlong) : rb.resval.rint;
    return r;
}

void SetOrthoMode(bool on) {
    if (AcDbDatabase* db = WorkingDatabase()) db->setOrthomode(on);
}

// Without a working database the answer is false, the same as for ortho mode switched off.
bool GetOrthoMode() {
    AcDbDatabase* db = WorkingDatabase();
    return db && db->orthomode();
}

void SetLtScale(double scale) {
    if (AcDbDatabase* db = WorkingDatabase()) db->setLtscale(scale);
}
