// The exit status of a run as a batch of sheets reads it: a run that went to its end but in which a
// sheet command refused to draw for its data (a value no drawing can take, a member or table it needs
// missing), whatever sheet it is, or in which a save wrote nothing, ends with 3 and names on stderr
// the command and what it said, or the save and why; what the user chose (a list cancelled) is no
// refusal; a --save the program refuses keeps its status 2. Such runs ended with 0.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "platform/dao/dao.h"
#include "platform/text/encoding.h"
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;  // UTF-8
};

class RunStatus : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.path(name); }

    // The program with these arguments, run in the test's folder.
    Outcome Travenna(const std::string& args) const {
        const std::string cmd = "cd '" + folder_.path() + "' && " TRAVENNA_EXE " " + args + " > '" + Path("out") + "' 2> '" +
                                Path("err") + "'";
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, FileBytes(Path("out")), FileBytes(Path("err"))};
    }
    // The demo project made afresh under the name, then changed by the SQL (code page 936), as a user
    // changes a row with sqlite3.
    std::string Project(const std::string& name, const std::string& sqlCp936) const {
        fs::remove(Path(name));
        const Outcome made = Travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + name);
        EXPECT_EQ(made.status, 0) << made.err;
        if (!sqlCp936.empty()) {
            CDaoDatabase db;
            db.Open(Path(name).c_str());
            db.execUtf8(text::toUtf8(sqlCp936));
            db.Close();
        }
        return Path(name);
    }
    // A script file of these lines (code page 936), written as UTF-8 as an editor writes it.
    std::string Script(const std::string& linesCp936) const {
        std::ofstream(Path("run.scr")) << text::toUtf8(linesCp936);
        return Path("run.scr");
    }

private:
    TestFolder folder_;
};

std::string Example(const char* name) { return std::string(TRAVENNA_SOURCE_DIR) + "/examples/" + name; }

const char kPileSheet[] = "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\nPileHT\n";

TEST_F(RunStatus, ARefusedSheetOrAFailedSaveEndsTheRunWithThreeAndSaysWhich) {
    std::ofstream(Path("notes.txt")) << "my notes";
    std::ofstream(Path("kept.dxf")) << "0\nEOF\n";
    fs::permissions(Path("kept.dxf"), fs::perms(0444));
    struct Case {
        const char* what;
        std::string sql, script, args;
        int status;
        std::string said;  // on stderr (code page 936); "" for nothing
    } cases[] = {
        {"a pile sheet of a pile length '31OO'", "UPDATE [桩基础钢筋布置信息表] SET [桩长]='31OO' WHERE [墩台号]=2",
         std::string(kPileSheet) + "@dialog 1098:select=\"2号墩台\" OK\n", "", 3,
         "travenna: refused: PILEHT: 数据错误：2号墩台：[桩基础钢筋布置信息表]的桩长为31，"},
        {"a tie-beam sheet of a table without rows", "DELETE FROM [桥墩系梁钢筋布置信息表]",
         "Init\n@dialog 1188=桥墩系梁钢筋构造图 105:select=A3 1103=100 OK\n0,0\nXLGJ\n", "", 3,
         "travenna: refused: XLGJ: 没有建立桥墩系梁钢筋布置信息。"},
        {"the piers' general drawing of a skew angle 0", "UPDATE [下构布置信息表] SET PierAbutAngle=0 WHERE PierAbutNum=1",
         "@" + Example("member_sheet_piers.scr"), "", 3, "travenna: refused: QDDRAW: 斜交角度不能为零!"},
        {"a T-beam tendon sheet of a table without tendons", "DELETE FROM [T20中梁钢束信息表]", "@" + Example("tbeam_tendons.scr"),
         "", 3, "travenna: refused: YYLHT: T20中梁钢束信息表中没有钢束数据。"},
        {"the layout of a project without its piers", "DELETE FROM [下构布置信息表]", "@" + Example("layout.scr"), "", 3,
         "travenna: refused: _AUTODRAWBRIDGELAYOUT: 数据库中没有下构布置信息"},
        {"the pile list cancelled", "", std::string(kPileSheet) + "@dialog CANCEL\n", "", 0, ""},
        {"a SAVEAS onto a read-only file", "", "CIRCLE\n0,0\n5\nSAVEAS\nkept.dxf\n", "", 3,
         "travenna: not saved: SAVEAS: kept.dxf is read-only: it is kept as it is"},
        {"a refused sheet and a --save refused", "UPDATE [桩基础钢筋布置信息表] SET [桩长]='31OO' WHERE [墩台号]=2",
         std::string(kPileSheet) + "@dialog 1098:select=\"2号墩台\" OK\n", "--save notes.txt", 2,
         "travenna: refused: PILEHT: 数据错误：2号墩台：[桩基础钢筋布置信息表]的桩长为31，"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("home"));
        const std::string project = Project("p.kvt", c.sql);
        const std::string script = c.script[0] == '@' ? c.script.substr(1) : Script(c.script);
        const Outcome r = Travenna("--home home --project " + project + " --script " + script + " " + c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        const std::string err = text::fromUtf8(r.err);
        if (c.said.empty()) {
            EXPECT_EQ(err.find("refused:"), std::string::npos) << r.err;
            EXPECT_EQ(err.find("not saved:"), std::string::npos) << r.err;
        } else {
            EXPECT_NE(err.find(c.said), std::string::npos) << r.err;
        }
        EXPECT_EQ(err.find("(status 3)") != std::string::npos, c.status == 3) << r.err;
    }
    EXPECT_EQ(FileBytes(Path("notes.txt")), "my notes");
}

}  // namespace
