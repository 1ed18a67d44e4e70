// The input requests: one answer each, judged against what the request asks for.
#include "platform/ed/editor_input.h"
#include <cmath>
#include <cstring>
#include "platform/ed/answer.h"
#include "platform/text/encoding.h"

namespace ed {
namespace {

InitGet pendingInit;
std::string lastInputText;
double lastPt[3] = {0, 0, 0};
// A jig is dragging: "@drag POINT" answers a point request as a move of the cursor.
bool dragging = false;
bool moved = false;

// The point words of a "@drag" answer while a jig drags; nothing for any other answer.
std::optional<std::string_view> dragWords(std::string_view t) {
    if (!dragging || t.substr(0, 5) != "@drag" || (t.size() > 5 && t[5] != ' ' && t[5] != '\t')) return std::nullopt;
    t.remove_prefix(5);
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    return t;
}

struct Request {
    InitGet init = takeInitGet();
    Keywords keywords = parseKeywords(init.keywords);
    bool has(int flag) const { return (init.flags & flag) != 0; }
};

// The status of an answer typed at the terminal that does not fit: the request asks again.
constexpr int kAskAgain = 1;

// An answer that does not fit the request: the person at the terminal is told and asked again,
// anything else is reported and the request cancelled.
int refuse(const Answer& a, std::string_view expected) { return askAgain(a, expected) ? kAskAgain : RTCAN; }

// What every request does with Enter, Ctrl+C, the end of the input and keywords. Returns the status
// when the answer is settled by it; nothing when the request must look at the answer itself.
std::optional<int> settleCommon(const Answer& a, const Request& r, std::string_view expected, int enterStatus) {
    switch (a.kind) {
    case Answer::End:
    case Answer::Cancel:
        return RTCAN;
    case Answer::Enter:
        if (r.has(RSG_NONULL)) return refuse(a, std::string(expected) + " (Enter is not accepted here)");
        lastInputText.clear();
        return enterStatus;
    default:
        return std::nullopt;
    }
}

// Keywords (and, with RSG_OTHER, any text) after the answer was not of the asked kind.
int keywordOrReject(const Answer& a, const Request& r, std::string_view expected) {
    if (a.kind == Answer::Line) {
        if (auto k = matchKeyword(r.keywords, a.text)) {
            lastInputText = *k;
            return RTKWORD;
        }
        if (r.has(RSG_OTHER)) {
            lastInputText = a.text;
            return RTKWORD;
        }
    }
    std::string what(expected);
    if (a.kind == Answer::Line && holdsNumberBeyondDrawing(a.text)) what += " (numbers at most 1e10 in size)";
    if (!r.keywords.empty()) {
        what += " or one of the keywords";
        for (const auto& k : r.keywords.local) what += " " + k;
    }
    return refuse(a, what);
}

// RTNORM when the number fits the request's flags; else the refusal's status.
int numberFits(double v, const Request& r, const Answer& a) {
    if (r.has(RSG_NOZERO) && v == 0) return refuse(a, "a value other than zero");
    if (r.has(RSG_NONEG) && v < 0) return refuse(a, "a value not below zero");
    return RTNORM;
}

std::optional<double> numberOf(const Answer& a) {
    if (a.kind == Answer::Line) return parseReal(a.text);
    if (a.kind == Answer::Value && a.arg.kind == Arg::Real) return a.arg.real;
    if (a.kind == Answer::Value && a.arg.kind == Arg::Int) return a.arg.integer;
    return std::nullopt;
}

std::optional<AcGePoint3d> pointOf(const Answer& a, const double* base) {
    AcGePoint3d from = base ? AcGePoint3d(base[0], base[1], base[2]) : AcGePoint3d(lastPt[0], lastPt[1], lastPt[2]);
    if (a.kind == Answer::Line) {
        std::string_view t = a.text;
        auto drag = dragWords(t);
        if (drag) t = *drag;
        // "@" answers are relative to the base point, or to the last point when there is none.
        bool relative = !t.empty() && t[0] == '@';
        auto p = parsePoint(t, relative || base ? &from : nullptr);
        if (p && drag) moved = true;
        return p;
    }
    if (a.kind == Answer::Value && a.arg.kind == Arg::Point) return a.arg.point;
    return std::nullopt;
}

void store(const AcGePoint3d& p, double* out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
    setLastPoint(out);
}

// Runs one reading of a request until it is settled: an answer typed at the terminal that does not
// fit is asked for again, with the same flags and keywords.
template <typename Read>
int untilSettled(Read&& read) {
    int status = kAskAgain;
    while (status == kAskAgain) status = read();
    return status;
}

int getPoint(const double* base, const char* prompt, double* result, const char* expected) {
    Request r;
    return untilSettled([&] {
        moved = false;
        Answer a = nextAnswer(prompt ? prompt : "");
        if (auto s = settleCommon(a, r, expected, RTNONE)) return *s;
        if (auto p = pointOf(a, base)) {
            if (r.has(RSG_2D)) p->z = base ? base[2] : 0;
            store(*p, result);
            return RTNORM;
        }
        return keywordOrReject(a, r, expected);
    });
}

// The second point of a distance or angle given without a base; nothing when it was cancelled.
std::optional<AcGePoint3d> secondPoint(const double* from) {
    std::optional<AcGePoint3d> q;
    const int status = untilSettled([&] {
        Answer b = nextAnswer("\nSpecify second point: ");
        if (b.kind == Answer::End || b.kind == Answer::Cancel) return RTCAN;
        q = pointOf(b, from);
        return q ? RTNORM : refuse(b, "the second point");
    });
    return status == RTNORM ? q : std::nullopt;
}

// Copies text into a caller's buffer of n bytes, never splitting a two-byte character.
void copyText(const std::string& s, char* out, int n) {
    if (!out || n <= 0) return;
    size_t len = 0;
    while (len < s.size()) {
        size_t step = (text::isLeadByte(static_cast<unsigned char>(s[len])) && len + 1 < s.size()) ? 2 : 1;
        if (len + step > static_cast<size_t>(n - 1)) break;
        len += step;
    }
    std::memcpy(out, s.data(), len);
    out[len] = '\0';
}

// The two ends of a distance or angle answered by a point: from the base to that point or, without a
// base, from that point to a second one asked for; nothing when the second was cancelled.
struct Span {
    AcGePoint3d from, to;
};
std::optional<Span> spanOf(const ads_point base, const AcGePoint3d& p) {
    double from[3] = {base ? base[0] : p.x, base ? base[1] : p.y, base ? base[2] : p.z};
    AcGePoint3d to = p;
    if (!base) {
        auto q = secondPoint(from);
        if (!q) return std::nullopt;
        to = *q;
    }
    return Span{AcGePoint3d(from[0], from[1], from[2]), to};
}

double angleFromEast(const AcGePoint3d& from, const AcGePoint3d& to) {
    double a = std::atan2(to.y - from.y, to.x - from.x);
    return a < 0 ? a + 2 * M_PI : a;
}

}  // namespace

InitGet takeInitGet() {
    InitGet g = pendingInit;
    pendingInit = InitGet{};
    return g;
}

void setLastInput(std::string s) { lastInputText = std::move(s); }

DragScope::DragScope() : was_(dragging) { dragging = true; }
DragScope::~DragScope() { dragging = was_; }
bool lastAnswerMoved() { return moved; }

const double* lastPoint() { return lastPt; }
void setLastPoint(const double p[3]) {
    lastPt[0] = p[0];
    lastPt[1] = p[1];
    lastPt[2] = p[2];
}

}  // namespace ed

using namespace ed;

int acedInitGet(int flags, const char* keywords) {
    pendingInit = InitGet{flags, keywords ? keywords : ""};
    return RTNORM;
}

int acedGetPoint(const ads_point base, const char* prompt, ads_point result) {
    if (!result) return RTERROR;
    return getPoint(base, prompt, result, "a point");
}

int acedGetCorner(const ads_point base, const char* prompt, ads_point result) {
    if (!base || !result) return RTERROR;
    return getPoint(base, prompt, result, "the other corner");
}

int acedGetReal(const char* prompt, ads_real* result) {
    if (!result) return RTERROR;
    Request r;
    return untilSettled([&] {
        Answer a = nextAnswer(prompt ? prompt : "");
        if (auto s = settleCommon(a, r, "a real number", RTNONE)) return *s;
        if (auto v = numberOf(a)) {
            if (int fits = numberFits(*v, r, a); fits != RTNORM) return fits;
            *result = *v;
            return RTNORM;
        }
        return keywordOrReject(a, r, "a real number");
    });
}

int acedGetInt(const char* prompt, int* result) {
    if (!result) return RTERROR;
    Request r;
    return untilSettled([&] {
        Answer a = nextAnswer(prompt ? prompt : "");
        if (auto s = settleCommon(a, r, "an integer", RTNONE)) return *s;
        std::optional<int> v;
        if (a.kind == Answer::Line) v = parseInt(a.text);
        else if (a.kind == Answer::Value && a.arg.kind == Arg::Int) v = a.arg.integer;
        if (v) {
            if (int fits = numberFits(*v, r, a); fits != RTNORM) return fits;
            *result = *v;
            return RTNORM;
        }
        return keywordOrReject(a, r, "an integer between -32768 and 32767");
    });
}

int acedGetDist(const ads_point base, const char* prompt, ads_real* result) {
    if (!result) return RTERROR;
    Request r;
    return untilSettled([&] {
        moved = false;
        Answer a = nextAnswer(prompt ? prompt : "");
        if (auto s = settleCommon(a, r, "a distance", RTNONE)) return *s;
        std::optional<double> d = numberOf(a);
        if (!d) {
            if (auto p = pointOf(a, base)) {
                auto span = spanOf(base, *p);
                if (!span) return RTCAN;
                const AcGePoint3d& from = span->from;
                const AcGePoint3d& to = span->to;
                double dz = r.has(RSG_2D) ? 0 : to.z - from.z;
                d = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y) + dz * dz);
                double last[3] = {to.x, to.y, to.z};
                setLastPoint(last);
            }
        }
        if (d) {
            if (int fits = numberFits(*d, r, a); fits != RTNORM) return fits;
            *result = *d;
            return RTNORM;
        }
        return keywordOrReject(a, r, "a distance");
    });
}

int acedGetAngle(const ads_point base, const char* prompt, ads_real* result) {
    if (!result) return RTERROR;
    Request r;
    return untilSettled([&] {
        moved = false;
        Answer a = nextAnswer(prompt ? prompt : "");
        if (auto s = settleCommon(a, r, "an angle", RTNONE)) return *s;
        if (auto deg = numberOf(a)) {
            double rad = std::fmod(*deg * M_PI / 180.0, 2 * M_PI);
            *result = rad < 0 ? rad + 2 * M_PI : rad;
            return RTNORM;
        }
        if (auto p = pointOf(a, base)) {
            auto span = spanOf(base, *p);
            if (!span) return RTCAN;
            *result = angleFromEast(span->from, span->to);
            return RTNORM;
        }
        return keywordOrReject(a, r, "an angle");
    });
}

int acedGetOrient(const ads_point base, const char* prompt, ads_real* result) {
    // Angles are measured from east, counter-clockwise (ANGBASE 0, ANGDIR 0): the same as acedGetAngle.
    return acedGetAngle(base, prompt, result);
}

int acedGetString(int cronly, const char* prompt, char* result) {
    return acedGetString(cronly, prompt, result, kMaxInputText);
}

int acedGetString(int cronly, const char* prompt, char* result, int bufLen) {
    if (!result) return RTERROR;
    Request r;  // keywords do not apply: the answer is the text
    Answer a = nextAnswer(prompt ? prompt : "");
    if (a.kind == Answer::End || a.kind == Answer::Cancel) return RTCAN;
    std::string t;
    if (a.kind == Answer::Line) t = a.text;
    else if (a.kind == Answer::Value) {
        reject(a, "a text");
        return RTCAN;
    }
    if (!cronly) {
        size_t blank = t.find(' ');
        if (blank != std::string::npos) {
            std::string rest = t.substr(blank + 1);
            t.resize(blank);
            if (!rest.empty()) putBack(a, rest);
        }
    }
    copyText(t, result, bufLen);
    return RTNORM;
}

int acedGetKword(const char* prompt, char* result) {
    if (!result) return RTERROR;
    Request r;
    return untilSettled([&] {
        result[0] = '\0';
        Answer a = nextAnswer(prompt ? prompt : "");
        if (auto s = settleCommon(a, r, "a keyword", RTNONE)) return *s;
        if (a.kind == Answer::Line) {
            if (auto k = matchKeyword(r.keywords, a.text)) {
                copyText(*k, result, kMaxInputText);
                lastInputText = *k;
                return RTNORM;
            }
            if (r.has(RSG_OTHER)) {
                copyText(a.text, result, kMaxInputText);
                lastInputText = a.text;
                return RTNORM;
            }
        }
        std::string what = "one of the keywords";
        for (const auto& k : r.keywords.local) what += " " + k;
        return refuse(a, what);
    });
}

int acedGetInput(char* str) {
    if (!str) return RTERROR;
    copyText(lastInputText, str, kMaxInputText);
    return RTNORM;
}
