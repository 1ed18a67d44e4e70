// A drawing made by another program (Debian's python3-ezdxf stands for it), opened in the program as
// a user opens it and saved: what it held is written back as it was read (hatches bounded by edge
// paths, a picture with its definition, a second layout, the other program's header variables, a
// dimension's block and text, the texts of an R2007+ file in UTF-8), as the other program reads it
// back; MOVE, ROTATE and AREACOPY take the entities kept as read with the rest and say which kinds
// they cannot; a sheet of the program edited in another program loses nothing when saved again.
// Each saved file passes the independent checks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "platform/text/encoding.h"
#include "tests/common/test_folder.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

class OtherProgramsDrawing : public ::testing::Test {
protected:
    // Runs the program in the test's folder with the arguments given, each quoted for the shell.
    Outcome travenna(const std::vector<std::string>& args) const {
        std::string cmd = "cd '" + folder_.path() + "' && " TRAVENNA_EXE;
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " > '" + folder_.path("out") + "' 2> '" + folder_.path("err") + "'";
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, FileBytes(folder_.path("out")), FileBytes(folder_.path("err"))};
    }
    // Runs the drawings' helper (make CASE OUT, check CASE MADE SAVED ...): its exit status, its
    // output in the failure message.
    int helper(const std::string& args) const {
        const std::string cmd = "/usr/bin/python3 " TRAVENNA_SOURCE_DIR "/tests/host/other_programs_drawing.py " + args +
                                " > '" + folder_.path("helper") + "' 2>&1";
        const int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string helperSaid() const { return FileBytes(folder_.path("helper")); }
    // The drawing the case's maker makes, and a copy of it to open (the made one stays as made).
    std::string made(const std::string& maker) const {
        const std::string p = path(maker + ".dxf");
        EXPECT_EQ(helper("make " + maker + " " + p), 0) << helperSaid();
        return p;
    }
    std::string copyOf(const std::string& file, const std::string& name) const {
        std::ofstream(path(name), std::ios::binary) << FileBytes(file);
        return path(name);
    }
    std::string script(const std::string& lines, const std::string& name) const {
        std::ofstream(path(name), std::ios::binary) << lines;
        return path(name);
    }
    // The independent reader's checks of a file the program wrote.
    static void expectPassesChecks(const std::string& dxf) {
        const std::string check = "/usr/bin/python3 " TRAVENNA_SOURCE_DIR "/tools/dxfcheck --quiet --expect-codepage ANSI_936 '" + dxf + "'";
        EXPECT_EQ(std::system(check.c_str()), 0) << check;
    }
    std::string path(const std::string& name) const { return folder_.path(name); }
    std::string home() const { return folder_.path("home"); }
    // Opens a copy of the made drawing, runs the script lines on it and saves it as CHECK-saved.dxf;
    // the run must end well and quietly, and the helper's check CHECK (with its further arguments)
    // and the independent reader must pass the file saved. The run's outcome, for what it said.
    Outcome editAndCheck(const std::string& made, const std::string& lines, const std::string& check,
                         const std::string& further = "") const {
        const std::string saved = path(check + "-saved.dxf");
        const Outcome r = travenna({"--home", home(), "--drawing", copyOf(made, "open.dxf"), "--script",
                                    script(lines, "edit.scr"), "--save", saved});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(helper("check " + check + " '" + made + "' '" + saved + "'" + further), 0) << helperSaid();
        expectPassesChecks(saved);
        return r;
    }

    TestFolder folder_;
};

// Opened and saved with nothing done: what the other program wrote is what it reads back. What
// cannot be kept (the fit points of a hatch's spline edge: a DXF R2000 file has none; a group of a
// kind the program models that it does not hold, a dimension's version) is named when the file is
// read and again by the save; a text of an R2007+ file code page 936 cannot hold is kept in the form
// drawing files write it in, and said once, with its line.
TEST_F(OtherProgramsDrawing, OpenedAndSavedKeepsWhatItHolds) {
    const struct Case {
        const char* maker;
        std::vector<std::string> said;  // on stderr, each; none: stderr empty
        int timesSaid;                  // how often the first is said (at the read, and by the save)
    } cases[] = {
        {"kept",
         {"(HATCH on layer 0): the fit points and tangents of its spline edges (",
          "group 420 (a true colour) of a LINE is not kept"},
         2},
        {"utf8", {"U+D55C, U+AE00 cannot be held in code page 936: kept as \\U+ codes"}, 1},
        {"cp1252", {"U+00F6 cannot be held in code page 936: kept as \\U+ codes"}, 1},
        {"names",
         {"\"B[FF]\" is not UTF-8: the byte FF is kept as [FF]", "\"B[FE]\" is not UTF-8: the byte FE is kept as [FE]",
          "\"L[FF]\" is not UTF-8", "\"L[FE]\" is not UTF-8"},
         1},
        {"dims", {"group 280 of a DIMENSION (2 in the file) is not kept"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker);
        const std::string made = this->made(c.maker), saved = path(std::string(c.maker) + "-saved.dxf");
        const Outcome r = travenna({"--home", home(), "--drawing", copyOf(made, "open.dxf"), "--script",
                                    script("", "empty.scr"), "--save", saved});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        if (c.said.empty()) {
            EXPECT_EQ(r.err, "");
        }
        for (const std::string& s : c.said) EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
        if (!c.said.empty()) {
            int times = 0;
            for (std::size_t at = r.err.find(c.said.front()); at != std::string::npos; at = r.err.find(c.said.front(), at + 1))
                ++times;
            EXPECT_EQ(times, c.timesSaid) << r.err;
        }
        EXPECT_EQ(helper("check " + std::string(c.maker) + " '" + made + "' '" + saved + "'"), 0) << helperSaid();
        expectPassesChecks(saved);
    }
}

// A drawing of another code page shows its texts as their characters: those of its code page, and
// those it keeps as \U+ codes.
TEST_F(OtherProgramsDrawing, TextsOfAnotherCodePageAreDrawnAsTheirCharacters) {
    const Outcome r = travenna({"--home", home(), "--drawing", copyOf(made("cp1252"), "open.dxf"), "--script",
                                script("", "empty.scr"), "--svg", path("cp1252.svg")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    std::string shown;  // the SVG's texts, run after run
    const std::string svg = FileBytes(path("cp1252.svg"));
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t from = svg.find('>', at) + 1;
        shown += svg.substr(from, svg.find('<', from) - from);
    }
    // Narrow literals are code page 936, which has no ö: that one is given in UTF-8.
    for (const std::string& drawn : {text::toUtf8("桥梁 1号墩 ±5°"), std::string("H\xc3\xb6he \xc2\xb1" "2 cm")})
        EXPECT_NE(shown.find(drawn), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\\U+"), std::string::npos) << shown;
}

// A file one of whose parts (a section, a table, a block) is not closed by its end is refused,
// naming the line where the end was expected: nothing is run on it and the file stays as it was.
TEST_F(OtherProgramsDrawing, AFileWhosePartIsNotClosedIsRefusedAndKeptAsItWas) {
    const std::string line = "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n10.0\n 21\n10.0\n 31\n0.0\n";
    const std::string header = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\n";
    const std::string entities = "  0\nSECTION\n  2\nENTITIES\n" + line + line + "  0\nCIRCLE\n  8\n0\n 10\n0.0\n 20\n0.0\n"
                                 " 40\n5.0\n  0\nENDSEC\n  0\nEOF\n";
    const struct Case {
        const char* name;
        std::string file;
        const char* said;
    } cases[] = {
        {"header", header + "endsec\n" + entities, "line 9: expected ENDSEC to close the HEADER section of line 1, found \"endsec\""},
        {"table", header + "ENDSEC\n  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n 70\n0\n"
                  "  0\nENDSEC\n" + entities, "line 25: expected ENDTAB to close the LAYER table of line 15, found \"ENDSEC\""},
        {"block", header + "ENDSEC\n  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nA\n" + line + "  0\nENDSEC\n" + entities,
         "line 35: expected ENDBLK to close block \"A\" of line 15, found \"ENDSEC\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string drawing = script(c.file, std::string(c.name) + ".dxf");
        const Outcome r = travenna({"--home", home(), "--drawing", drawing, "--script",
                                    script("LINE\n0,0\n100,100\n\nSAVE\n", "line.scr")});
        EXPECT_NE(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(FileBytes(drawing), c.file) << "the file stays as it was";
    }
}

// A text of an R2007+ file holding a NUL is read with a blank in its place, and that is said.
TEST_F(OtherProgramsDrawing, ANulInATextIsReadAsABlankAndSaid) {
    const std::string file = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n"
                             "  0\nTEXT\n  5\n2A\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n5.0\n  1\nab" + std::string(1, '\0') + "cd\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    const Outcome r = travenna({"--home", home(), "--drawing", script(file, "open.dxf"), "--script",
                                script("", "empty.scr"), "--save", path("saved.dxf"), "--svg", path("saved.svg")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("line 30: a NUL character is read as a blank"), std::string::npos) << r.err;
    EXPECT_NE(FileBytes(path("saved.dxf")).find("  1\nab cd\n"), std::string::npos);
    EXPECT_NE(FileBytes(path("saved.svg")).find(">ab cd<"), std::string::npos);
    expectPassesChecks(path("saved.dxf"));
}

// A text longer than a file holds is cut at the save, and said; the file's extents are those of
// what it holds: saved again, the header is the same.
TEST_F(OtherProgramsDrawing, ACutTextsExtentsAreThoseOfTheFile) {
    std::string longText;
    for (int k = 0; k < 3000; ++k) longText += "\xe6\xa1\xa5";  // 桥 in UTF-8
    const std::string file = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n"
                             "  0\nTEXT\n  5\n2B\n  8\n0\n 10\n0.0\n 20\n20.0\n 30\n0.0\n 40\n5.0\n  1\n" + longText + "\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    const Outcome once = travenna({"--home", home(), "--drawing", script(file, "open.dxf"), "--script",
                                   script("", "empty.scr"), "--save", path("once.dxf")});
    EXPECT_EQ(once.status, 0) << once.out << once.err;
    EXPECT_NE(once.err.find(text::toUtf8("文字过长，只写入前1024个字符")), std::string::npos) << once.err;
    const Outcome twice = travenna({"--home", home(), "--drawing", copyOf(path("once.dxf"), "again.dxf"), "--script",
                                    script("", "empty.scr"), "--save", path("twice.dxf")});
    EXPECT_EQ(twice.status, 0) << twice.out << twice.err;
    auto extents = [](const std::string& dxf) {
        const std::size_t from = dxf.find("$EXTMIN");
        return from == std::string::npos ? std::string() : dxf.substr(from, dxf.find("$ORTHOMODE") - from);
    };
    const std::string saved = FileBytes(path("once.dxf"));
    EXPECT_NE(extents(saved), "");
    EXPECT_EQ(extents(saved), extents(FileBytes(path("twice.dxf"))));
    expectPassesChecks(path("once.dxf"));
}

// MOVE and ROTATE with a crossing window round everything, and AREACOPY of an area round
// everything: each entity kept as read goes with the rest by its points (an INSERT's attribute with
// its INSERT), a spline given by its fit points among them, the xline and the ray as far as the
// area holds them; the multileader, whose points this program does not know, stays and the command
// says so.
TEST_F(OtherProgramsDrawing, MoveRotateAndAreaCopyTakeWhatIsKeptAsRead) {
    const std::string made = this->made("edits");
    const std::string everything = "@crossing -100000,-100000 100000,100000\n\n";
    const struct Case {
        const char* name;
        std::string lines;
        std::string check;
        std::vector<std::string> said;  // in the transcript
    } cases[] = {
        {"MOVE", "MOVE\n" + everything + "0,0\n1000,0\n", "moved",
         {"15 found", "1 of the selected entities could not be moved and stays as it was: 1 MULTILEADER"}},
        {"ROTATE", "ROTATE\n" + everything + "0,0\n90\n", "turned",
         {"15 found", "1 of the selected entities could not be turned and stays as it was: 1 MULTILEADER"}},
        {"AREACOPY", "PLINE\n-200,-200\n700,-200\n700,200\n-200,200\nC\nAREACOPY\n@pick 700,0\n0,1000\n", "copied",
         {text::toUtf8("区域内有1个其他程序的图元按原样保留，不能复制，块中没有它们：1个MULTILEADER。")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = editAndCheck(made, c.lines, c.check, " 1000");
        for (const std::string& s : c.said) EXPECT_NE(r.out.find(s), std::string::npos) << r.out;
    }
}

// MOVE and ROTATE of an R2018 drawing's attributes: a multiline one (an MTEXT embedded in the
// INSERT's ATTRIB, or in an ATTDEF of model space) goes as a plain one does, its text moved and
// turned with it; an INSERT whose attribute cannot go with it (upside down: its normal along -z)
// stays whole, and the command says so.
TEST_F(OtherProgramsDrawing, MultilineAttributesGoWithTheirInsert) {
    const std::string made = this->made("attribs");
    const std::string everything = "@crossing -100000,-100000 100000,100000\n\n";
    const struct Case {
        const char* name;
        std::string lines;
        std::string check;
        const char* said;
    } cases[] = {
        {"MOVE", "MOVE\n" + everything + "0,0\n1000,0\n", "attribs-moved",
         "1 of the selected entities could not be moved and stays as it was: 1 INSERT whose attributes cannot go with it"},
        {"ROTATE", "ROTATE\n" + everything + "0,0\n90\n", "attribs-turned",
         "1 of the selected entities could not be turned and stays as it was: 1 INSERT whose attributes cannot go with it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = editAndCheck(made, c.lines, c.check, " 1000");
        EXPECT_NE(r.out.find("3 found"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
    }
}

// AREACOPY and CLIP over entities of another program crossing the boundary: ellipses and an
// elliptic arc are cut into arcs, an xline and a ray into lines, a face and a trace into the
// triangles of them inside, and nothing reaches past the boundary; a wipeout, a picture and a mesh
// crossing it, and a multileader, cannot be cut: the copy leaves them out and CLIP leaves them as
// they were, and each command says which.
TEST_F(OtherProgramsDrawing, AreaCopyAndClipCutWhatCrossesTheBoundary) {
    const std::string made = this->made("crossing");
    const std::string area = "PLINE\n-10,-100\n200,-100\n200,200\n-10,200\nC\n";
    const struct Case {
        const char* name;
        std::string lines;
        std::string check;
        std::string said;
    } cases[] = {
        {"AREACOPY", area + "AREACOPY\n@pick -10,50\n0,1000\n", "areacopy",
         text::toUtf8("区域内有4个其他程序的图元按原样保留，不能复制，块中没有它们：1个IMAGE、1个MESH、1个MULTILEADER、1个WIPEOUT。")},
        {"CLIP", area + "CLIP\n\n\n@pick -10,50\n", "clipped",
         text::toUtf8("边界上有4个其他程序的图元不能裁剪，按原样保留：1个IMAGE、1个MESH、1个MULTILEADER、1个WIPEOUT。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = editAndCheck(made, c.lines, c.check);
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
    }
}

// Dimensions of another program moved with a window round them keep the blocks they were drawn
// with (a diameter's "%%c6000", where its text stands), carried along.
TEST_F(OtherProgramsDrawing, ADimensionMovedKeepsItsBlock) {
    const std::string made = this->made("dims");
    const Outcome r = travenna({"--home", home(), "--drawing", copyOf(made, "open.dxf"), "--script",
                                script("MOVE\n@crossing -100,-100 400,100\n\n0,0\n0,100\n", "move.scr"), "--save",
                                path("dims-saved.dxf")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("3 found"), std::string::npos) << r.out;
    EXPECT_EQ(helper("check dims-moved '" + made + "' '" + path("dims-saved.dxf") + "' 100"), 0) << helperSaid();
    expectPassesChecks(path("dims-saved.dxf"));
}

// A spline given by its fit points alone is drawn through them in the picture as the same curve by
// its control points is, and a window round both takes both.
TEST_F(OtherProgramsDrawing, ASplineByFitPointsIsDrawnAndSelected) {
    const std::string made = this->made("splines");
    const Outcome drawn = travenna({"--home", home(), "--drawing", copyOf(made, "open.dxf"), "--script",
                                    script("", "empty.scr"), "--svg", path("splines.svg")});
    EXPECT_EQ(drawn.status, 0) << drawn.out << drawn.err;
    const std::string svg = FileBytes(path("splines.svg"));
    int curves = 0;
    for (std::size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++curves;
    EXPECT_EQ(curves, 2) << svg;
    const Outcome moved = travenna({"--home", home(), "--drawing", copyOf(made, "open.dxf"), "--script",
                                    script("MOVE\n@crossing -1000,-1000 1000,1000\n\n0,0\n500,0\n", "move.scr"), "--save",
                                    path("splines-saved.dxf")});
    EXPECT_NE(moved.out.find("2 found"), std::string::npos) << moved.out;
    EXPECT_EQ(helper("check moved '" + made + "' '" + path("splines-saved.dxf") + "' 500"), 0) << helperSaid();
}

// A column sheet of the program, edited in another program (a hatch bounded by lines and an arc, a
// picture), opened in the home it was made in and saved: the hatch keeps its boundary, the picture
// its definition, every entity its handle and kind.
TEST_F(OtherProgramsDrawing, ASheetEditedInAnotherProgramKeepsTheEditsWhenSaved) {
    const Outcome project = travenna({"--make-project", TRAVENNA_SOURCE_DIR "/examples/demo-project.sql", path("p.kvt")});
    ASSERT_EQ(project.status, 0) << project.out << project.err;
    const Outcome sheet = travenna({"--home", home(), "--project", path("p.kvt"), "--script",
                                    TRAVENNA_SOURCE_DIR "/examples/column_rebar.scr", "--save", path("col.dxf")});
    ASSERT_EQ(sheet.status, 0) << sheet.out << sheet.err;
    ASSERT_EQ(helper("edit '" + path("col.dxf") + "' '" + path("edited.dxf") + "'"), 0) << helperSaid();
    const Outcome r = travenna({"--home", home(), "--project", path("p.kvt"), "--drawing", copyOf(path("edited.dxf"), "open.dxf"),
                                "--script", script("", "empty.scr"), "--save", path("saved.dxf")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(helper("check sheet '" + path("edited.dxf") + "' '" + path("saved.dxf") + "'"), 0) << helperSaid();
    expectPassesChecks(path("saved.dxf"));
}

}  // namespace
