// The input requests against scripted answers: the value, Enter, cancel and wrong-kind answers.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "platform/ed/answer.h"
#include "platform/ed/editor_input.h"
#include "platform/input/stream.h"
#include "tests/common/fake_terminal.h"

namespace {

// Needs no drawing: the requests read the stream and write the transcript, and those two are what
// it sets up and puts back.
class EditorInput : public ::testing::Test {
protected:
    void SetUp() override {
        input::setTranscriptSink([this](std::string_view s) { transcript += s; });
        // Both are kept outside the fixture, so an earlier test's end of input or unused
        // acedInitGet would otherwise reach this test's first request.
        ed::resetInputEnded();
        ed::takeInitGet();
    }
    void TearDown() override {
        input::Stream::instance().close();
        // The sink captured this fixture and must not outlive it.
        input::setTranscriptSink(nullptr);
    }
    // Each line ends with a line end, so "" is no line at all and "\n" is one Enter.
    void answers(const std::string& utf8) { input::Stream::instance().setText(utf8, "t.scr"); }
    // Grows through the whole test; a test that looks at one row's output has to clear it first.
    std::string transcript;
};

// Names the call a row makes. The FromBase kinds and Corner pass the base point 10,20, while the
// others pass a null base or have none.
enum class Req { Point, PointFromBase, Corner, Real, Int, Dist, DistFromBase, Angle, Kword, String, StringSpaces };

// One request and its outcome. The values count only when the status is RTNORM and the text only
// for strings and keywords, so the other rows fill them with 0 and "".
struct Case {
    const char* name;
    Req req;
    // The RSG_ bits for acedInitGet, which is called only when there are flags or keywords.
    int flags;
    const char* keywords;
    const char* lines;     // the script
    int status;
    double value;          // number, x of a point, or unused
    double value2;         // y of a point
    const char* text;      // the keyword (acedGetInput / acedGetKword) or string result
};

// With the base 10,20, "@1,2" gives 11,22 and "@10<90" goes 10 straight up to 10,30, while the
// distance to "13,24" has legs 3 and 4 and so is 5. An angle comes back in radians from 0 up, so
// -90 degrees reads 3 pi / 2. Keywords match by their capitals: "x" is enough for eXit, but "AL"
// is not for ALL, which is capitals throughout. In a list with "_" the local words come first and
// the answer is the global word in the same place, so "j" gives Yes.
const Case kCases[] = {
    // points
    {"point 2d", Req::Point, 0, nullptr, "3,4", RTNORM, 3, 4, ""},
    {"point 3d", Req::Point, 0, nullptr, "3,4,5", RTNORM, 3, 4, ""},
    {"point enter", Req::Point, 0, nullptr, "", RTNONE, 0, 0, ""},
    {"point enter refused", Req::Point, RSG_NONULL, nullptr, "", RTCAN, 0, 0, ""},
    {"point cancel", Req::Point, 0, nullptr, "\x03", RTCAN, 0, 0, ""},
    {"point end of input", Req::Point, 0, nullptr, "", RTCAN, 0, 0, ""},
    {"point wrong kind", Req::Point, 0, nullptr, "abc", RTCAN, 0, 0, ""},
    {"point given a pick", Req::Point, 0, nullptr, "@pick 1,1", RTCAN, 0, 0, ""},
    {"point relative to base", Req::PointFromBase, 0, nullptr, "@1,2", RTNORM, 11, 22, ""},
    {"point polar from base", Req::PointFromBase, 0, nullptr, "@10<90", RTNORM, 10, 30, ""},
    {"point keyword", Req::Point, 0, "Undo Exit", "u", RTKWORD, 0, 0, "Undo"},
    {"point other input", Req::Point, RSG_OTHER, nullptr, "0.9x", RTKWORD, 0, 0, "0.9x"},
    {"point bad number", Req::Point, 0, nullptr, "1,nan", RTCAN, 0, 0, ""},
    // A number no drawing holds would make the whole drawing unsaveable.
    {"point beyond any drawing", Req::Point, 0, nullptr, "12450,1e308", RTCAN, 0, 0, ""},
    {"point relative beyond any drawing", Req::PointFromBase, 0, nullptr, "@1e308,0", RTCAN, 0, 0, ""},
    {"point at the largest measure", Req::Point, 0, nullptr, "-1e10,1e10", RTNORM, -1e10, 1e10, ""},
    {"corner", Req::Corner, 0, nullptr, "5,6", RTNORM, 5, 6, ""},
    {"corner enter", Req::Corner, 0, nullptr, "", RTNONE, 0, 0, ""},
    // reals
    {"real", Req::Real, 0, nullptr, "2.5", RTNORM, 2.5, 0, ""},
    {"real exponent", Req::Real, 0, nullptr, "-1e2", RTNORM, -100, 0, ""},
    {"real enter", Req::Real, 0, nullptr, "", RTNONE, 0, 0, ""},
    {"real cancel", Req::Real, 0, nullptr, "\x03", RTCAN, 0, 0, ""},
    {"real wrong kind", Req::Real, 0, nullptr, "1,2", RTCAN, 0, 0, ""},
    {"real hex refused", Req::Real, 0, nullptr, "0x10", RTCAN, 0, 0, ""},
    {"real beyond any drawing", Req::Real, 0, nullptr, "1e308", RTCAN, 0, 0, ""},
    {"real infinite", Req::Real, 0, nullptr, "1e999", RTCAN, 0, 0, ""},
    {"real zero refused", Req::Real, RSG_NOZERO, nullptr, "0", RTCAN, 0, 0, ""},
    {"real negative refused", Req::Real, RSG_NONEG, nullptr, "-1", RTCAN, 0, 0, ""},
    {"real keyword", Req::Real, 0, "Default", "d", RTKWORD, 0, 0, "Default"},
    // integers
    {"int", Req::Int, 0, nullptr, "12", RTNORM, 12, 0, ""},
    {"int enter", Req::Int, 0, nullptr, "", RTNONE, 0, 0, ""},
    {"int cancel", Req::Int, 0, nullptr, "\x03", RTCAN, 0, 0, ""},
    {"int fraction", Req::Int, 0, nullptr, "1.5", RTCAN, 0, 0, ""},
    {"int out of range", Req::Int, 0, nullptr, "40000", RTCAN, 0, 0, ""},
    {"int text", Req::Int, 0, nullptr, "two", RTCAN, 0, 0, ""},
    // distances and angles
    {"dist number", Req::Dist, 0, nullptr, "7", RTNORM, 7, 0, ""},
    {"dist two points", Req::Dist, 0, nullptr, "0,0\n3,4", RTNORM, 5, 0, ""},
    {"dist point from base", Req::DistFromBase, 0, nullptr, "13,24", RTNORM, 5, 0, ""},
    {"dist second point wrong", Req::Dist, 0, nullptr, "0,0\nfar", RTCAN, 0, 0, ""},
    {"dist enter", Req::Dist, 0, nullptr, "", RTNONE, 0, 0, ""},
    {"angle degrees", Req::Angle, 0, nullptr, "90", RTNORM, M_PI / 2, 0, ""},
    {"angle negative", Req::Angle, 0, nullptr, "-90", RTNORM, 3 * M_PI / 2, 0, ""},
    {"angle two points", Req::Angle, 0, nullptr, "0,0\n-1,0", RTNORM, M_PI, 0, ""},
    {"angle wrong kind", Req::Angle, 0, nullptr, "east", RTCAN, 0, 0, ""},
    // keywords
    {"kword exact", Req::Kword, 0, "Y N", "Y", RTNORM, 0, 0, "Y"},
    {"kword lower case", Req::Kword, 0, "Y N", "n", RTNORM, 0, 0, "N"},
    {"kword digit", Req::Kword, 0, "0 1 2", "2", RTNORM, 0, 0, "2"},
    {"kword short form", Req::Kword, 0, "Extents Window", "e", RTNORM, 0, 0, "Extents"},
    {"kword longer beginning", Req::Kword, 0, "Extents Window", "WIN", RTNORM, 0, 0, "Window"},
    {"kword inner capital", Req::Kword, 0, "eXit Edit", "x", RTNORM, 0, 0, "eXit"},
    {"kword whole word only", Req::Kword, 0, "ALL NONE", "AL", RTCAN, 0, 0, ""},
    {"kword global", Req::Kword, 0, "Ja Nein _ Yes No", "_No", RTNORM, 0, 0, "No"},
    {"kword local gives global", Req::Kword, 0, "Ja Nein _ Yes No", "j", RTNORM, 0, 0, "Yes"},
    {"kword enter", Req::Kword, 0, "Y N", "", RTNONE, 0, 0, ""},
    {"kword enter refused", Req::Kword, RSG_NONULL, "Y N", "", RTCAN, 0, 0, ""},
    {"kword cancel", Req::Kword, 0, "Y N", "\x03", RTCAN, 0, 0, ""},
    {"kword unknown", Req::Kword, 0, "Y N", "maybe", RTCAN, 0, 0, ""},
    // strings
    {"string", Req::String, 0, nullptr, "abc", RTNORM, 0, 0, "abc"},
    {"string enter is empty text", Req::String, 0, nullptr, "", RTNORM, 0, 0, ""},
    {"string cancel", Req::String, 0, nullptr, "\x03", RTCAN, 0, 0, ""},
    {"string blank ends it", Req::String, 0, nullptr, "two words", RTNORM, 0, 0, "two"},
    {"string spaces allowed", Req::StringSpaces, 0, nullptr, "two words", RTNORM, 0, 0, "two words"},
    {"string keywords ignored", Req::String, 0, "I O", "i", RTNORM, 0, 0, "i"},
    {"string keeps comment-free text", Req::StringSpaces, 0, nullptr, "\"a;b\" ; note", RTNORM, 0, 0, "\"a;b\""},
};

// gtest finds this by the argument's type and prints the row's name in failures; without it the
// struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with a row of the table, so each row runs as a test of its own with a fresh
// stream and transcript.
class Requests : public EditorInput, public ::testing::WithParamInterface<Case> {};

// Feeds the row's lines, makes its one request, then checks the status, the value and the count of
// refused lines in turn.
TEST_P(Requests, AnswerGivesStatusAndValue) {
    const Case& c = GetParam();
    // "end of input" cases have no line at all.
    answers(std::strcmp(c.name, "point end of input") == 0 ? "" : (std::string(c.lines) + "\n").c_str());
    // Has to come right before the request, as the flags and keywords serve one request only.
    if (c.flags || c.keywords) acedInitGet(c.flags, c.keywords);
    ads_point base = {10, 20, 0};
    // The results start at values the rows do not expect, so a call that reports RTNORM without
    // writing its result fails the check.
    ads_point pt = {-1, -1, -1};
    ads_real r = -1;
    int i = -1;
    // The row where Enter gives empty text relies on this: "" in the buffer proves that the call
    // wrote it.
    char buf[kMaxInputText] = "unset";
    int st = 0;
    switch (c.req) {
    case Req::Point: st = acedGetPoint(nullptr, "\nPoint: ", pt); break;
    case Req::PointFromBase: st = acedGetPoint(base, "\nPoint: ", pt); break;
    case Req::Corner: st = acedGetCorner(base, "\nCorner: ", pt); break;
    case Req::Real: st = acedGetReal("\nReal: ", &r); break;
    case Req::Int: st = acedGetInt("\nInt: ", &i); break;
    case Req::Dist: st = acedGetDist(nullptr, "\nDist: ", &r); break;
    case Req::DistFromBase: st = acedGetDist(base, "\nDist: ", &r); break;
    case Req::Angle: st = acedGetAngle(nullptr, "\nAngle: ", &r); break;
    case Req::Kword: st = acedGetKword("\nKeyword: ", buf); break;
    case Req::String: st = acedGetString(0, "\nText: ", buf); break;
    case Req::StringSpaces: st = acedGetString(1, "\nText: ", buf); break;
    }
    EXPECT_EQ(st, c.status) << c.name;
    // Results are compared only on RTNORM; after a cancel or a plain Enter nothing is asked of
    // them.
    if (st == RTNORM) {
        switch (c.req) {
        case Req::Point: case Req::PointFromBase: case Req::Corner:
            EXPECT_DOUBLE_EQ(pt[0], c.value) << c.name;
            EXPECT_NEAR(pt[1], c.value2, 1e-9) << c.name;
            break;
        case Req::Real: case Req::Dist: case Req::DistFromBase: case Req::Angle:
            EXPECT_NEAR(r, c.value, 1e-12) << c.name;
            break;
        case Req::Int: EXPECT_EQ(i, static_cast<int>(c.value)) << c.name; break;
        case Req::Kword: case Req::String: case Req::StringSpaces: EXPECT_STREQ(buf, c.text) << c.name; break;
        }
    }
    // A keyword given to a point or number request does not come back through its result: the
    // status says RTKWORD and acedGetInput fetches the word. Free text let in by RSG_OTHER, such
    // as "0.9x", takes the same way. acedGetKword itself returns RTNORM with the word in its
    // buffer, so its rows are checked above.
    if (st == RTKWORD) {
        char kw[kMaxInputText];
        acedGetInput(kw);
        EXPECT_STREQ(kw, c.text) << c.name;
    }
    // A refused line is counted as a script fault; Enter, Ctrl+C and the answers are not.
    bool refused = st == RTCAN && std::strcmp(c.lines, "\x03") != 0 && std::strcmp(c.name, "point end of input") != 0;
    // "abc" for a point gives RTCAN and a count of 1, and so does an Enter that RSG_NONULL
    // refuses. Ctrl+C gives RTCAN too, but the count stays 0.
    EXPECT_EQ(input::Stream::instance().mismatches(), refused ? 1 : 0) << c.name;
}

// Makes one test per row, named after the row.
INSTANTIATE_TEST_SUITE_P(AllRequests, Requests, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // gtest takes only letters, digits and underscores in such names, so
                             // "point 2d" becomes point_2d. Two rows whose names differ only in
                             // the replaced characters would clash. The cast matters because
                             // isalnum is undefined for a negative char.
                             for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// At a terminal a line that does not fit is explained and the request asks again, with its flags
// and keywords, until the person's line answers it: the command that asked goes on.
TEST_F(EditorInput, AtATerminalALineThatDoesNotFitIsAskedForAgain) {
    // Hides the file's Case inside this test: here a row has several typed lines, the last of
    // which must be accepted, and the status is RTNORM throughout.
    struct Case {
        const char* name;
        Req req;
        int flags;
        const char* keywords;
        std::vector<std::string> lines;
        double value;      // the number, x of the point, or unused
        const char* text;  // the keyword, or the first line's explanation
    };
    // In the second row the 0 is typed twice with "abc" between, which shows that RSG_NOZERO still
    // holds after two refusals. In the distance row only the second point is asked again: 0,0 is
    // kept and 3,4 then gives 5.
    const Case cases[] = {
        {"a point", Req::Point, 0, "Arc Close", {"0,5O", "7,5"}, 7,
         "  ! \"0,5O\" does not answer a point or one of the keywords Arc Close: type it again.\nPoint: 7,5\n"},
        {"a real that the flags refuse", Req::Real, RSG_NOZERO, nullptr, {"0", "abc", "0", "2.5"}, 2.5,
         "  ! \"0\" does not answer a value other than zero: type it again.\n"},
        {"an integer", Req::Int, 0, nullptr, {"1.5", "3"}, 3, "an integer between -32768 and 32767: type it again."},
        {"the second point of a distance", Req::Dist, 0, nullptr, {"0,0", "far", "3,4"}, 5,
         "Specify second point: far\n  ! \"far\" does not answer the second point: type it again.\nSpecify second point: 3,4\n"},
        {"an angle", Req::Angle, 0, nullptr, {"east", "90"}, M_PI / 2, "does not answer an angle: type it again."},
        {"a keyword, Enter refused", Req::Kword, RSG_NONULL, "Yes No", {"", "maybe", "n"}, 0, "No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so an explanation left by an earlier row could otherwise
        // satisfy the search below.
        transcript.clear();
        FakeTerminal& term = typeAtTerminal(c.lines);
        // Called once per row although the request may ask several times; the repeats have to keep
        // the flags and keywords by themselves.
        if (c.flags || c.keywords) acedInitGet(c.flags, c.keywords);
        ads_point pt = {-1, -1, -1};
        ads_real r = -1;
        int i = -1;
        char buf[kMaxInputText] = "unset";
        int st = 0;
        switch (c.req) {
        // The x goes into r, as the integer does below, so that one comparison serves the point
        // and number rows.
        case Req::Point: st = acedGetPoint(nullptr, "\nPoint: ", pt); r = pt[0]; break;
        case Req::Real: st = acedGetReal("\nReal: ", &r); break;
        case Req::Int: st = acedGetInt("\nInt: ", &i); r = i; break;
        case Req::Dist: st = acedGetDist(nullptr, "\nDist: ", &r); break;
        case Req::Angle: st = acedGetAngle(nullptr, "\nAngle: ", &r); break;
        default: st = acedGetKword("\nKeyword: ", buf); break;
        }
        EXPECT_EQ(st, RTNORM);
        // The request must have gone on to the last typed line; stopping at an earlier one would
        // leave some untyped.
        EXPECT_TRUE(term.allTyped());
        // For a keyword the row's text is the word expected in the buffer, so the transcript is
        // not searched.
        if (c.req == Req::Kword) EXPECT_STREQ(buf, c.text);
        else {
            EXPECT_NEAR(r, c.value, 1e-12);
            EXPECT_NE(transcript.find(c.text), std::string::npos) << transcript;
        }
        EXPECT_EQ(input::Stream::instance().mismatches(), 0) << "the person was told, nothing failed";
    }
}

// The same "y" is typed twice: first it matches Yes, then, with the keywords used up, it is merely
// text that is no number and the request is refused.
TEST_F(EditorInput, InitGetAppliesToTheNextRequestOnly) {
    answers("y\ny");
    acedInitGet(0, "Yes No");
    ads_real r;
    EXPECT_EQ(acedGetReal("\nR: ", &r), RTKWORD);
    EXPECT_EQ(acedGetReal("\nR: ", &r), RTCAN);
}

// With 0 as its first argument acedGetString stops at the blank, and the "12" behind it stays in
// the stream instead of being dropped with the line.
TEST_F(EditorInput, RestOfALineAfterABlankAnswersTheNextRequest) {
    answers("abc 12");
    char buf[kMaxInputText];
    int i = 0;
    ASSERT_EQ(acedGetString(0, "\nT: ", buf), RTNORM);
    EXPECT_STREQ(buf, "abc");
    ASSERT_EQ(acedGetInt("\nI: ", &i), RTNORM);
    EXPECT_EQ(i, 12);
}

TEST_F(EditorInput, LongTextIsCutAtACharacterBoundary) {
    // 140 bytes: one ASCII byte then two-byte characters, so a cut at 132 bytes would split one.
    std::string line = "a";
    // The script is UTF-8 but the buffer holds code page 936, so the limit counts two bytes for a
    // character that takes three in the script.
    for (int k = 0; k < 70; ++k) line += "\xe6\xa1\xa5";  // U+6865 in UTF-8, two bytes in code page 936
    answers(line.c_str());
    // Eight bytes more than the call may use, filled with Z below, so that a write past
    // kMaxInputText changes a byte the test can see.
    char buf[kMaxInputText + 8];
    std::memset(buf, 'Z', sizeof buf);
    // Text that is too long is cut and still accepted, not refused.
    ASSERT_EQ(acedGetString(1, "\nT: ", buf), RTNORM);
    size_t n = std::strlen(buf);
    EXPECT_EQ(n, 131u);  // 1 + 65 characters of two bytes: the 66th would need byte 133
    EXPECT_EQ(buf[kMaxInputText], 'Z');
}

// The prompt's leading line end does not show, because the transcript is already at the start of a
// line; the answer is written after the prompt as if typed there.
TEST_F(EditorInput, TranscriptShowsPromptAndAnswer) {
    answers("3,4");
    ads_point p;
    acedGetPoint(nullptr, "\nBase point: ", p);
    EXPECT_EQ(transcript, "Base point: 3,4\n");
}

// RTCAN alone could also be Ctrl+C; inputEnded is what tells the two apart, and it stays set after
// the request returns.
TEST_F(EditorInput, EndOfInputIsRemembered) {
    answers("");
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, "\nP: ", p), RTCAN);
    EXPECT_TRUE(ed::inputEnded());
}

TEST_F(EditorInput, TypedAheadLinesComeBeforeTheScript) {
    answers("1");
    input::Stream::instance().peek();  // the script line is already waiting
    // The blank ends the answer as Enter would. It leaves no empty answer behind, or the second
    // request would return RTNONE instead of reading the 1.
    input::Stream::instance().typeAhead("5 ");
    int i = 0;
    ASSERT_EQ(acedGetInt("\nI: ", &i), RTNORM);
    EXPECT_EQ(i, 5);
    ASSERT_EQ(acedGetInt("\nI: ", &i), RTNORM);
    EXPECT_EQ(i, 1);
}

// The Ctrl+C uses up one request and no more: the script's "1" is still there for the second, and
// the cancel does not count as a mismatch.
TEST_F(EditorInput, CtrlCTypedAheadCancelsTheNextRequest) {
    answers("1");
    input::Stream::instance().typeAhead("\x03");
    int i = 0;
    EXPECT_EQ(acedGetInt("\nI: ", &i), RTCAN);
    EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    EXPECT_EQ(acedGetInt("\nI: ", &i), RTNORM);
}

// Arguments are taken in order, one a request, and the stream is read once they run out, even
// before popArgs is called.
TEST_F(EditorInput, ArgumentsAnswerBeforeTheStream) {
    answers("9");
    ed::Arg pt;
    pt.kind = ed::Arg::Point;
    pt.point.set(1, 2, 3);
    // Only the text is set, so this argument relies on Arg's default kind being a text.
    ed::Arg txt;
    txt.text = "";
    ed::pushArgs({pt, txt});
    ads_point p;
    int i = 0;
    EXPECT_EQ(acedGetPoint(nullptr, "\nP: ", p), RTNORM);
    // The z shows that the argument's point arrives whole.
    EXPECT_EQ(p[2], 3);
    EXPECT_EQ(acedGetInt("\nI: ", &i), RTNONE);  // "" is Enter
    EXPECT_EQ(acedGetInt("\nI: ", &i), RTNORM);  // then the stream
    EXPECT_EQ(i, 9);
    // Pairs with pushArgs, so that this test's arguments do not stay in place for later ones.
    ed::popArgs();
}

}  // namespace
