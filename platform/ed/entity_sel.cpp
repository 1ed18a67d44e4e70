// acedEntSel: one entity picked from the input stream.
#include "platform/db/ename.h"
#include "platform/ed/answer.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/pick.h"
#include "platform/ed/sysvar.h"

using namespace ed;

namespace {

int missed(int& errnoValue) {
    errnoValue = kErrnoPickMissed;
    return RTERROR;
}

// The answer to one entity selection; errnoValue says why a selection found nothing.
int select(const char* prompt, ads_name ent, ads_point pickPoint, int& errnoValue) {
    // Leaves before takeInitGet, so the flags and keywords stay pending for the next request, and
    // ERRNO ends up 0 despite the RTERROR.
    if (!ent || !pickPoint) return RTERROR;
    // Taken before the answer is read, so a cancelled or missed selection uses them up as well.
    InitGet init = takeInitGet();
    Keywords keywords = parseKeywords(init.keywords);
    Answer a = nextAnswer(prompt ? prompt : "\nSelect object: ");
    Pick pick;
    bool hit = false;
    switch (a.kind) {
    case Answer::End:
    case Answer::Cancel:
        return RTCAN;
    case Answer::Enter:
        errnoValue = kErrnoPickNull;
        return RTERROR;
    case Answer::Value:
        if (a.arg.kind == Arg::EntName) {
            AcDbObjectId id = db::nameToId(a.arg.name);
            if (id.isNull() || id.isErased()) return missed(errnoValue);
            // pickHandle wants the handle as text, so the name goes through its id to hex digits.
            // A 64-bit handle needs at most 16 of them and a terminator.
            char hex[20];
            id.handle().getIntoAsciiBuffer(hex);
            auto p = pickHandle(hex, nullptr);
            if (!p) return missed(errnoValue);
            pick = *p;
            hit = true;
        } else if (a.arg.kind == Arg::Point) {
            auto p = pickAt(a.arg.point);
            if (!p) return missed(errnoValue);
            pick = *p;
            hit = true;
        } else {
            reject(a, "an object to select");
            return RTCAN;
        }
        break;
    case Answer::Line:
        // The line is tried as a pick first and compared with the keywords only when it is
        // malformed, so a keyword that reads as a pick would never be matched.
        switch (readPickLine(a.text, pick)) {
        case PickLine::Hit: hit = true; break;
        case PickLine::Miss: return missed(errnoValue);
        case PickLine::Malformed:
            if (auto k = matchKeyword(keywords, a.text)) {
                setLastInput(*k);
                return RTKWORD;
            }
            reject(a, "an object to select (@pick x,y or @pick #handle)");
            return RTCAN;
        }
        break;
    }
    if (!hit) return missed(errnoValue);
    db::idToName(pick.id, ent);
    pickPoint[0] = pick.point.x;
    pickPoint[1] = pick.point.y;
    pickPoint[2] = pick.point.z;
    // Reached only on a hit; a miss, a keyword or a cancel leaves the last point and the caller's
    // results untouched.
    setLastPoint(pickPoint);
    return RTNORM;
}

}  // namespace

int acedEntSel(const char* prompt, ads_name ent, ads_point pickPoint) {
    // Starts at 0 and is written after every selection, so an ERRNO left by an earlier miss does
    // not survive a later hit, keyword or cancel.
    int errnoValue = 0;
    int status = select(prompt, ent, pickPoint, errnoValue);
    setSysvar("ERRNO", intValue(errnoValue, RTSHORT));
    return status;
}
