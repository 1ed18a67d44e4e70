// Reading one answer for an editor request. Answers come from the arguments of a running acedCommand
// first, then from the input stream (typed-ahead lines, then the script or terminal). The prompt is
// shown on the transcript when command echo allows, and a script's answer is echoed after it, so the
// transcript reads like a session at the host's command line.
// Also here: the pure parsing of points, numbers and keywords shared by all requests.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/ge/point.h"
#include "platform/input/stream.h"

namespace ed {

// One value handed over by acedCommand (or acedCmd): a text, a number, a point, an entity name or a
// selection set.
struct Arg {
    enum Kind { Text, Real, Int, Point, EntName, Picks } kind = Text;
    std::string text;
    double real = 0;
    int integer = 0;
    AcGePoint3d point;
    long name[2] = {0, 0};
};

struct Answer {
    enum Kind {
        Enter,   // an empty line or an empty text argument: null input
        Line,    // a line of text (a script, terminal or typed-ahead line, or a text argument)
        Value,   // a typed acedCommand argument other than text
        Cancel,  // Ctrl+C
        End,     // no input left: the request is cancelled
    } kind = End;
    std::string text;  // Line: the text (code page 936)
    Arg arg;           // Value
    input::Line where; // where a line came from, for reporting
    bool fromArgs = false;
};

// Shows the prompt (when echo allows) and takes the next answer, echoing it on the transcript.
Answer nextAnswer(std::string_view prompt);
// Puts a (shortened) line back in front, for a request that takes only part of it.
void putBack(const Answer& a, std::string rest);
// Reports an answer that does not fit the request (stderr, with its line number); the caller cancels.
void reject(const Answer& a, std::string_view expected);
// An answer that does not fit the request. Typed by the person at the terminal, it is explained
// there ("type it again") and true is returned: the request asks again and the command goes on.
// Otherwise (a script line, text the program typed ahead, an acedCommand argument) it is reported
// as reject() does and false is returned: the caller cancels, as a replayed script must.
bool askAgain(const Answer& a, std::string_view expected);
// Whether an acedCommand argument was rejected since the last call (acedCommand then returns RTERROR).
bool takeArgumentRejected();
// The same without taking it: a command that is cancelled asks whether the program's argument was why.
bool argumentRejected();

// acedCommand's arguments, read before the input stream while a command runs from acedCommand.
// Frames nest: a command run by acedCommand may run another.
void pushArgs(std::deque<Arg> args);
void popArgs();
bool argsLeft();

// Whether prompts are written to the transcript (command echo, off under CMDECHO 0 inside acedCommand).
bool echoOn();
void setEchoSuppressed(bool off);

// True once some request found the input at its end (the host cancels the command and stops).
bool inputEnded();
void resetInputEnded();

// Parsing. Each returns nothing when the text is not of that kind (or not a finite number).
std::optional<double> parseReal(std::string_view s);
// Whether the text holds a number no drawing can hold (beyond ±kLargestMeasure, or one strtod reads
// as infinite): parseReal refuses it, and the refusal says why.
bool holdsNumberBeyondDrawing(std::string_view s);
std::optional<int> parseInt(std::string_view s);  // 16-bit, as the host's integer requests
// "x,y", "x,y,z", "@dx,dy[,dz]" (relative to base), "d<a" and "@d<a" (polar, a in degrees).
// A 2D answer takes z of the base (0 without one).
std::optional<AcGePoint3d> parsePoint(std::string_view s, const AcGePoint3d* base);

// A keyword list as acedInitGet takes it: "Local1 Local2 _ Global1 Global2" or just "K1 K2".
struct Keywords {
    std::vector<std::string> local, global;
    bool empty() const { return local.empty(); }
};
Keywords parseKeywords(std::string_view list);
// The keyword an answer selects (its global name), or nothing. Letters compare without regard to
// case; a keyword may be shortened to its capital letters (or any longer beginning of it when they
// lead it); a keyword without small letters must be typed whole; "_" + a global keyword selects it.
std::optional<std::string> matchKeyword(const Keywords& k, std::string_view answer);

}  // namespace ed
