// The command line: names reaching commands, acedCommand's answers, typed-ahead lines with Ctrl+C,
// expressions, and the editor events around commands.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/ed/answer.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/queued_expr.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"
#include "platform/input/type_ahead.h"
#include "platform/rx/command_stack.h"
#include "platform/rx/editor_reactor.h"

namespace {

// Commands are registered as plain functions with no argument, so they report through this shared
// list. SetUp empties it, and the tests compare its whole contents, order included.
std::vector<std::string> log;

// Logs only the whole part of x, so the answer "3,0" becomes "point 3". When the request fails, p
// is not read and the status is logged instead, such as "status -5002" for a cancel.
void askPoint() {
    ads_point p;
    int st = acedGetPoint(nullptr, "\nBase: ", p);
    log.push_back(st == RTNORM ? "point " + std::to_string(static_cast<int>(p[0])) : "status " + std::to_string(st));
}

// A failed first request skips the second and passes its status on, so the answer "x" logs "ints
// -5002 -5002 0". Both numbers start at 0 to keep the sum defined: "1" followed by the end of the
// input logs "ints 5100 -5002 1".
void askTwoInts() {
    int a = 0, b = 0;
    int s1 = acedGetInt("\nA: ", &a);
    int s2 = s1 == RTNORM ? acedGetInt("\nB: ", &b) : s1;
    log.push_back("ints " + std::to_string(s1) + " " + std::to_string(s2) + " " + std::to_string(a + b));
}

// The trailing space enters the name as Enter would. PT starts only after this command has
// returned, so "sent" is logged before PT's point.
void sendsLine() {
    host::typeAhead("PT ");
    log.push_back("sent");
}

// PT runs inside this call and takes p as the answer to its request, so "point 7" is logged before
// "nested 5100", where 5100 is RTNORM.
void nested() {
    ads_point p = {7, 0, 0};
    int st = acedCommand(RTSTR, "PT", RTPOINT, p, RTNONE);
    log.push_back("nested " + std::to_string(st));
}

// The expression is only queued here. It is evaluated once the command has ended, so the reactor
// sees "end QUEUE" before "lisp".
void queues() { ads_queueexpr("(command \"_*update*\")"); }

// All four callbacks write to one list, so a test can check the order between command events and
// expression events.
struct Events : AcEditorReactor {
    std::vector<std::string> seen;
    void commandEnded(const char* s) override { seen.push_back(std::string("end ") + s); }
    void commandCancelled(const char* s) override { seen.push_back(std::string("cancel ") + s); }
    void lispWillStart(const char* s) override { seen.push_back(std::string("lisp ") + s); }
    void lispEnded() override { seen.push_back("lisp end"); }
};

class CommandLine : public ::testing::Test {
protected:
    // The order of registration matters: the HELP test expects the names of group T in exactly
    // this order. TWO alone has a local name that differs from its global one, which the "zwei"
    // scripts rely on.
    void SetUp() override {
        log.clear();
        acedRegCmds->addCommand("T", "PT", "PT", ACRX_CMD_MODAL, askPoint);
        acedRegCmds->addCommand("T", "TWO", "ZWEI", ACRX_CMD_MODAL, askTwoInts);
        acedRegCmds->addCommand("T", "SEND", "SEND", ACRX_CMD_MODAL, sendsLine);
        acedRegCmds->addCommand("T", "NEST", "NEST", ACRX_CMD_MODAL, nested);
        acedRegCmds->addCommand("T", "QUEUE", "QUEUE", ACRX_CMD_MODAL, queues);
        input::setTranscriptSink([this](std::string_view s) { transcript += s; });
        acedEditor->addReactor(&events);
        // Clears a quit left by an earlier test, so the outcome does not depend on the order in
        // which tests run.
        ed::clearQuit();
    }
    // The reactor and the sink both point into this fixture, so they must be detached before it is
    // destroyed. Removing the group drops every command a test added to "T" as well.
    void TearDown() override {
        acedEditor->removeReactor(&events);
        acedRegCmds->removeGroup("T");
        input::Stream::instance().close();
        input::setTranscriptSink(nullptr);
    }
    // Returns the result of the run, which is 1 when the script ends while a command still waits
    // for an answer.
    int run(const char* script) {
        input::Stream::instance().setText(script, "t.scr");
        return ed::runCommandLine();
    }
    std::string transcript;
    Events events;
};

struct Case {
    const char* name;
    const char* script;
    const char* typed;  // typed ahead before the run
    std::vector<std::string> log;
    // Counts script lines that did not fit where they were read. A cancel is not one of them:
    // "@cancel" at PT's request gives status -5002 and a count of 0.
    int mismatches;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. It
// makes a failure show the row's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Scripts : public CommandLine, public ::testing::WithParamInterface<Case> {};

TEST_P(Scripts, RunAsExpected) {
    const Case& c = GetParam();
    input::Stream::instance().setText(c.script, "t.scr");
    if (c.typed) host::typeAhead(c.typed);
    // The result is not checked here, since one row ends its input inside a command on purpose.
    ed::runCommandLine();
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(input::Stream::instance().mismatches(), c.mismatches);
}

// Typed-ahead text is read before the script, and a request falls back to the script once that
// text is used up. With "PT 9,0 " typed, each space enters one item, giving "point 9" before the
// script's "point 5". In the SEND row the typed Ctrl+C is used up at the prompt, SEND then types
// "PT ", and the script's "4,0" answers it.
const Case kScripts[] = {
    {"global name", "PT\n3,0\n", nullptr, {"point 3"}, 0},
    {"local name any case", "zwei\n1\n2\n", nullptr, {"ints 5100 5100 3"}, 0},
    {"underscore global", "_two\n1\n2\n", nullptr, {"ints 5100 5100 3"}, 0},
    {"enter at the prompt does nothing", "\n\nPT\n1,1\n", nullptr, {"point 1"}, 0},
    {"unknown command is a script fault", "NOPE\nPT\n1,1\n", nullptr, {"point 1"}, 1},
    {"answer at the prompt is a script fault", "1,2\n", nullptr, {}, 1},
    {"pick at the prompt is a script fault", "@pick 1,2\n", nullptr, {}, 1},
    {"wrong answer cancels the request", "TWO\nx\nPT\n2,0\n", nullptr, {"ints -5002 -5002 0", "point 2"}, 1},
    {"typed ahead runs before the script", "PT\n5,0\n", "PT 9,0 ", {"point 9", "point 5"}, 0},
    {"ctrl c typed before a command is spent at the prompt", "SEND\n4,0\n", "\x03", {"sent", "point 4"}, 0},
    {"cancel line cancels the request", "PT\n@cancel\nPT\n2,0\n", nullptr, {"status -5002", "point 2"}, 0},
    {"ctrl c at the prompt cancels nothing", "PT\n6,0\n", "\x03\x03", {"point 6"}, 0},
    {"line sent by a command runs after it", "SEND\n8,0\n", nullptr, {"sent", "point 8"}, 0},
    {"acedCommand answers come first", "NEST\n", nullptr, {"point 7", "nested 5100"}, 0},
    {"input ends inside a command", "TWO\n1\n", nullptr, {"ints 5100 -5002 1"}, 0},
};

// The tests are numbered by row, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(CommandLine, Scripts, ::testing::ValuesIn(kScripts));

// Here the Ctrl+C follows a command name, so it reaches PT's request and is not spent at the
// prompt as in the table's rows.
TEST_F(CommandLine, CtrlCTypedAheadCancelsTheRunningCommandThenTheRestRuns) {
    // The command types "PT " and a Ctrl+C: PT runs after it and its point request reads the Ctrl+C.
    acedRegCmds->addCommand("T", "CANCELNEXT", "CANCELNEXT", ACRX_CMD_MODAL, [] { host::typeAhead("PT \x03"); });
    input::Stream::instance().setText("CANCELNEXT\n", "t.scr");
    ed::runCommandLine();
    EXPECT_EQ(log, (std::vector<std::string>{"status -5002"}));
}

// The second run returns 0, so the result belongs to one run and does not add up across runs.
TEST_F(CommandLine, EndOfInputInsideACommandIsCountedAndStops) {
    EXPECT_EQ(run("TWO\n1\n"), 1);
    EXPECT_EQ(run("PT\n1,1\n"), 0);
}

TEST_F(CommandLine, UnknownCommandGetsTheHostsLine) {
    run("frobnicate\n");
    EXPECT_NE(transcript.find("Unknown command \"FROBNICATE\".  Type HELP (or ?) for the commands."), std::string::npos);
}

TEST_F(CommandLine, HelpListsTheCommandsByGroupAndPointsToTheInputPages) {
    acedRegCmds->addCommand("U", "OTHER", "OTHER", ACRX_CMD_MODAL, queues);
    // Registered after a command of group U, yet LATE must still be listed with the rest of T.
    acedRegCmds->addCommand("T", "LATE", "LATE", ACRX_CMD_MODAL, queues);
    for (const char* typed : {"HELP\n", "?\n", "help\n"}) {
        transcript.clear();
        run(typed);
        EXPECT_NE(transcript.find("Commands of T:\n    PT TWO SEND NEST QUEUE LATE\n"), std::string::npos)
            << "a group's commands together, in registration order: " << typed << transcript;
        EXPECT_NE(transcript.find(" LINE "), std::string::npos) << "the host's own commands: " << transcript;
        EXPECT_NE(transcript.find(" HELP"), std::string::npos);
        size_t host = transcript.find("Host commands:\n");
        ASSERT_NE(host, std::string::npos);
        // The search is confined to the host's own list, because "?" also occurs elsewhere in the
        // help text, as in "@menu ?". The second argument of substr is a length, hence the
        // subtraction.
        std::string hostNames = transcript.substr(host, transcript.find("\nA name", host) - host);
        EXPECT_EQ(hostNames.find('?'), std::string::npos) << "? is HELP's other name, not listed apart: " << hostNames;
        EXPECT_NE(transcript.find("host/INPUT.md"), std::string::npos);
        EXPECT_NE(transcript.find("@menu ?"), std::string::npos);
        EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    }
    // TearDown removes only group T.
    acedRegCmds->removeGroup("U");
}

// Described commands are listed with their lines under their headings, in the order described (not
// registered), the headings where their first command comes; HELP NAME gives the heading, the line
// and each line of the details; a name it does not know is said, and none of it is a script fault.
TEST_F(CommandLine, HelpListsDescribedCommandsUnderTheirHeadingsAndHelpNameTellsOfOne) {
    // Described in a different order from registration: TWO comes first, so "Second" leads the
    // list, and QUEUE joins it there although PT was described in between.
    ASSERT_EQ(acedRegCmds->describeCommand("TWO", "Second", "asks two numbers", "adds them\nneeds nothing"), Acad::eOk);
    ASSERT_EQ(acedRegCmds->describeCommand("PT", "First", "asks a point", "logs it"), Acad::eOk);
    ASSERT_EQ(acedRegCmds->describeCommand("QUEUE", "Second", "queues an update", ""), Acad::eOk);
    EXPECT_EQ(acedRegCmds->describeCommand("NOSUCH", "First", "x", "y"), Acad::eKeyNotFound);
    // Covers a local name, the "?" form with an underscore and lower case, stray spaces, and an
    // unknown name.
    run("HELP\nHELP zwei\n? _pt\nhelp  line \nHELP NOSUCH\n");
    // SEND and NEST have no description, so they stay under the group's plain list.
    const std::string list = "Second:\n  TWO                      asks two numbers\n"
                             "  QUEUE                    queues an update\n"
                             "First:\n  PT                       asks a point\n"
                             "Commands of T:\n    SEND NEST\n";
    EXPECT_NE(transcript.find(list), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("TWO  Second > asks two numbers\n  adds them\n  needs nothing\n"), std::string::npos)
        << "reached by its local name: " << transcript;
    EXPECT_NE(transcript.find("PT  First > asks a point\n  logs it\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("LINE (host command): draws lines"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("Unknown command \"NOSUCH\"."), std::string::npos) << transcript;
    EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    EXPECT_TRUE(log.empty()) << "HELP runs none of the commands it names";
}

TEST_F(CommandLine, EventsAroundCommandsAndExpressions) {
    run("PT\n1,1\nZOOM\n@cancel\nQUEUE\n");
    EXPECT_EQ(events.seen, (std::vector<std::string>{"end PT", "cancel ZOOM", "end QUEUE",
                                                     "lisp (command \"_*update*\")", "lisp end"}));
    EXPECT_EQ(ed::expressionLog().back(), "(command \"_*update*\")");
}

TEST_F(CommandLine, ZoomAnswersFromArguments) {
    // The zoom log outlives a single test, so only entries added after this point are compared.
    size_t before = ed::zoomLog().size();
    // One call runs two commands in turn. The option "e" is logged as "EXTENTS", and "0.9x" in
    // upper case.
    EXPECT_EQ(acedCommand(RTSTR, "_zoom", RTSTR, "e", RTSTR, "_zoom", RTSTR, "0.9x", RTNONE), RTNORM);
    EXPECT_EQ(acedCommand(RTSTR, "ZOOM", RTSTR, "ALL", RTNONE), RTNORM);
    ads_point a = {0, 0, 0}, b = {10, 5, 0};
    EXPECT_EQ(acedCommand(RTSTR, "ZOOM", RTSTR, "W", RTPOINT, a, RTPOINT, b, RTNONE), RTNORM);
    std::vector<std::string> got(ed::zoomLog().begin() + before, ed::zoomLog().end());
    EXPECT_EQ(got, (std::vector<std::string>{"EXTENTS", "0.9X", "ALL", "W 0,0 10,5"}));
}

// The argument list is variadic, so RTNONE must close it and the value after RTREAL must be a
// double.
TEST_F(CommandLine, AcedCommandStatuses) {
    EXPECT_EQ(acedCommand(RTSTR, "NOSUCH", RTNONE), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, "_BLOCKICON", RTSTR, "CAD_ARROW", RTNONE), RTNORM);
    EXPECT_EQ(acedCommand(RTSTR, "REGEN", RTNONE), RTNORM);
    EXPECT_EQ(acedCommand(RTREAL, 1.0, RTNONE), RTERROR);  // a command needs a name first
}

TEST_F(CommandLine, CommandEchoOffHidesPromptsOfProgramCommands) {
    resbuf off;
    off.restype = RTSHORT;
    off.resval.rint = 0;
    ASSERT_EQ(acedSetVar("CMDECHO", &off), RTNORM);
    acedCommand(RTSTR, "REGEN", RTNONE);
    // Checked before echo is turned on again, because the transcript keeps growing through the
    // test.
    EXPECT_EQ(transcript.find("Command:"), std::string::npos);
    off.resval.rint = 1;
    acedSetVar("CMDECHO", &off);
    acedCommand(RTSTR, "ZOOM", RTSTR, "E", RTNONE);
    EXPECT_NE(transcript.find("Command: ZOOM"), std::string::npos);
}

// PT and its answer follow QUIT in the script, so an empty log shows that the rest was not run.
TEST_F(CommandLine, QuitEndsTheCommandLine) {
    run("QUIT\nPT\n1,1\n");
    EXPECT_TRUE(log.empty());
}

}  // namespace
