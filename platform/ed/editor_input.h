// The editor's input requests, answered from the input stream (see host/INPUT.md for the lines).
// Each request shows its prompt, takes one answer and returns the host's status:
//   RTNORM   an answer of the asked kind (written to the result);
//   RTNONE   Enter (null input), where the request allows it (acedGetString gives RTNORM and "");
//   RTKWORD  a keyword declared by the last acedInitGet (read it with acedGetInput);
//   RTCAN    Ctrl+C, a line that does not fit the request (reported with its line number),
//            or the end of the input. A line the person at the terminal typed that does not fit
//            is explained there and the request asks again.
// acedInitGet's flags and keywords apply to the next request only.
#pragma once
#include <string>
#include "platform/db/resbuf.h"

// acedInitGet flags.
#define RSG_NONULL 0x01
#define RSG_NOZERO 0x02
#define RSG_NONEG 0x04
#define RSG_NOLIM 0x08
#define RSG_GETZ 0x10
#define RSG_DASH 0x20
#define RSG_2D 0x40
#define RSG_OTHER 0x80

// The longest text acedGetString and acedGetKword return, terminator included, as the host keeps it;
// longer answers are cut at a character boundary.
constexpr int kMaxInputText = 133;

int acedInitGet(int flags, const char* keywords);
int acedGetPoint(const ads_point base, const char* prompt, ads_point result);
int acedGetCorner(const ads_point base, const char* prompt, ads_point result);
int acedGetReal(const char* prompt, ads_real* result);
int acedGetInt(const char* prompt, int* result);
// A number, or a point giving the distance from the base (without a base, two points).
int acedGetDist(const ads_point base, const char* prompt, ads_real* result);
// Degrees counter-clockwise from east, returned in radians; or a point giving the angle from the base.
int acedGetAngle(const ads_point base, const char* prompt, ads_real* result);
int acedGetOrient(const ads_point base, const char* prompt, ads_real* result);
// cronly 0: a blank ends the text (the rest of the line answers the next request); otherwise the
// whole line. Keywords declared before it are not looked at: the answer is the text.
int acedGetString(int cronly, const char* prompt, char* result);
int acedGetString(int cronly, const char* prompt, char* result, int bufLen);
int acedGetKword(const char* prompt, char* result);
// An entity picked with "@pick x,y", "@pick #handle [x,y]" or a bare point: RTNORM with its name
// and the pick point; RTERROR for Enter or a pick on nothing; RTKWORD for a keyword declared by
// acedInitGet; RTCAN for cancel or a line that fits none of these. The system variable ERRNO tells
// the two RTERROR answers apart (kErrnoPickMissed, kErrnoPickNull); any other answer sets it to 0.
int acedEntSel(const char* prompt, ads_name ent, ads_point pickPoint);
// ERRNO after acedEntSel returned RTERROR: the pick found nothing, or Enter was given.
constexpr int kErrnoPickMissed = 7;
constexpr int kErrnoPickNull = 52;
// The keyword (global name) or other input of the last request that returned RTKWORD.
int acedGetInput(char* str);

namespace ed {

// The last point a request returned (LASTPOINT), base of "@" answers when none is given.
const double* lastPoint();
void setLastPoint(const double p[3]);

// The flags and keywords set by acedInitGet and not yet used; taking them clears them.
struct InitGet {
    int flags = 0;
    std::string keywords;
};
InitGet takeInitGet();
// The text acedGetInput returns next.
void setLastInput(std::string s);

// While one lives (a jig's drag), a point, distance or angle request also takes "@drag POINT":
// the cursor moved to the point without a click. The request returns RTNORM with the point as for a
// click, and lastAnswerMoved() tells the two apart until the next such request.
class DragScope {
public:
    DragScope();
    ~DragScope();
    DragScope(const DragScope&) = delete;
    DragScope& operator=(const DragScope&) = delete;

private:
    bool was_;
};
bool lastAnswerMoved();

}  // namespace ed
