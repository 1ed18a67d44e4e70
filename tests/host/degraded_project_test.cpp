// Every command the program has built, tried on projects that cannot give what it needs: an empty
// SQLite file, a project with the schema and no rows, the demo project with NULL in every numeric
// column, with 1e308 in every numeric column and with ±Inf in every REAL column (numbers no drawing
// can hold), and a project path that does not exist. Each command runs through the travenna program,
// answered with Enter throughout and with cancels throughout (a dialog's Cancel, Escape at the command
// line). No run may crash or outlast its time bound; and where a command does less on the broken
// project than on the demo project with the same answers, it must have said something it does not
// say on the demo project: a command that could not do its work tells why, it does not just stop.
//
// The commands come from the registration table: a command joins this test by being built; the
// host's own drawing and editing commands are named beside them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"
#include "app/command_table.h"

namespace {

namespace fs = std::filesystem;

// Far beyond any command's run (a tenth of a second); only a hang reaches it.
constexpr int kSecondsPerRun = 60;

// The host's own drawing and editing commands an engineer uses beside the program's.
const char* const kHostCommands[] = {"LINE", "PLINE", "CIRCLE", "TRIM", "EXTEND", "SAVE", "SAVEAS"};

std::vector<std::string> BuiltCommands() {
    std::vector<std::string> names;
    for (const CommandEntry& entry : CommandTable())
        if (entry.handler != CommandNotAvailable) names.push_back(entry.globalName);
    names.insert(names.end(), std::begin(kHostCommands), std::end(kHostCommands));
    return names;
}

fs::path SuiteDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("travenna-degraded-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// Sets every numeric column of every table to the SQL value `value` ("NULL", "1e308"); with
// realsOnly, only the REAL columns (DOUBLE, SINGLE), and the values alternate between `value` and
// its negative from column to column.
void SetEveryNumber(const std::string& path, const char* value, bool realsOnly = false) {
    CDaoDatabase db;
    db.Open(path.c_str());
    // One transaction: a commit (and its sync to the disk) a column made the suite wait on the disk.
    db.execTransactionUtf8("BEGIN");
    std::vector<CString> tables;
    for (int i = 0; i < db.GetTableDefCount(); ++i) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(i, info);
        tables.push_back(info.m_strName);
    }
    for (const CString& table : tables) {
        CDaoTableDef def(&db);
        def.Open(table);
        for (int f = 0; f < def.GetFieldCount(); ++f) {
            CDaoFieldInfo field;
            def.GetFieldInfo(f, field);
            if (field.m_nType == dbText || field.m_nType == dbMemo || field.m_nType == dbDate ||
                field.m_nType == dbLongBinary)
                continue;
            if (realsOnly && field.m_nType != dbDouble && field.m_nType != dbSingle) continue;
            const std::string sign = realsOnly && f % 2 == 1 ? "-" : "";
            db.execUtf8("UPDATE " + dao::identifier(table) + " SET " + dao::identifier(field.m_strName) + " = " + sign +
                        value);
        }
        def.Close();
    }
    db.execTransactionUtf8("COMMIT");
    db.Close();
}

struct Project {
    const char* name;
    std::string path;
    bool enterOnly = false;  // tried with Enter only: its cancels take the paths the NULL project's do
};

std::string Slurp(const fs::path& p);

// The demo project and the broken ones as they are made, in a folder of the build's test home named
// by what they are made from (the demo's SQL, the schema and this program, whose code makes them):
// made by the first test that needs them
// (in a folder of its own, then given the name, so that tests side by side never see half of them)
// and kept for the others.
fs::path MadeProjects() {
    const std::string demoSql = std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql";
    const std::string schemaSql = Slurp(dao::schemaPath());
    const char* home = std::getenv("TRAVENNA_HOME");
    const fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
    char key[32];
    std::error_code ec;
    const auto built = fs::last_write_time("/proc/self/exe", ec).time_since_epoch().count();
    std::snprintf(key, sizeof key, "%016zx",
                  std::hash<std::string>()(Slurp(demoSql) + schemaSql + std::to_string(built)));
    const fs::path made = base / ("degraded-projects-" + std::string(key));
    if (fs::exists(made / "done")) return made;
    const fs::path making = base / ("degraded-projects-" + std::string(key) + "-" + std::to_string(::getpid()));
    fs::remove_all(making);
    fs::create_directories(making);
    std::string error;
    const std::string demo = (making / "demo.kvt").string(), schema = (making / "schema.kvt").string(),
                      empty = (making / "empty.kvt").string(), nulls = (making / "nulls.kvt").string(),
                      huge = (making / "huge.kvt").string(), infinite = (making / "infinite.kvt").string();
    EXPECT_TRUE(dao::makeProject(demoSql, demo, error)) << error;
    EXPECT_TRUE(dao::makeProject(demoSql, nulls, error)) << error;
    SetEveryNumber(nulls, "NULL");
    EXPECT_TRUE(dao::makeProject(demoSql, huge, error)) << error;
    SetEveryNumber(huge, "1e308");
    EXPECT_TRUE(dao::makeProject(demoSql, infinite, error)) << error;
    SetEveryNumber(infinite, "1e999", true);  // SQLite keeps 1e999 as infinity
    EXPECT_TRUE(dao::makeProjectFromText("", "", empty, error)) << error;
    EXPECT_TRUE(dao::makeProjectFromText(schemaSql, "", schema, error)) << error;
    std::ofstream(making / "done") << "made\n";
    fs::rename(making, made, ec);  // another test may have given the name first: theirs are the same
    fs::remove_all(making, ec);
    return made;
}

// The demo project first, then the broken ones, copied for this test, whose runs write into them.
const std::vector<Project>& Projects() {
    static const std::vector<Project> projects = [] {
        const fs::path dir = SuiteDir(), made = MadeProjects();
        for (const char* name : {"demo.kvt", "schema.kvt", "empty.kvt", "nulls.kvt", "huge.kvt", "infinite.kvt"})
            fs::copy_file(made / name, dir / name, fs::copy_options::overwrite_existing);
        const std::string demo = (dir / "demo.kvt").string(), schema = (dir / "schema.kvt").string(),
                          empty = (dir / "empty.kvt").string(), nulls = (dir / "nulls.kvt").string(),
                          huge = (dir / "huge.kvt").string(), infinite = (dir / "infinite.kvt").string();
        return std::vector<Project>{{"the demo project", demo},
                                    {"an empty SQLite file", empty},
                                    {"the schema and no rows", schema},
                                    {"NULL in every numeric column", nulls},
                                    {"1e308 in every numeric column", huge, true},
                                    {"+Inf and -Inf in the REAL columns", infinite, true},
                                    {"a missing project path", (dir / "missing" / "none.kvt").string()}};
    }();
    return projects;
}

struct Answers {
    const char* name;
    const char* line;  // given again and again after the command's name
};
const Answers kAnswers[] = {{"Enter", ""}, {"cancels", "@dialog CANCEL"}};

struct Outcome {
    bool crashed = false;
    bool hung = false;
    int signal = 0;
    std::string out;
};

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs travenna on the script (code page 936) in a folder of its own (under the suite's, by `name`)
// with a fresh settings home.
Outcome RunScript(const fs::path& name, const std::string& projectPath, const std::string& scriptText) {
    const fs::path dir = SuiteDir() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "run.scr") << text::toUtf8(scriptText);
    const std::string home = (dir / "home").string(), scr = (dir / "run.scr").string();
    const std::string out = (dir / "out").string(), err = (dir / "err").string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        execl(TRAVENNA_EXE, TRAVENNA_EXE, "--home", home.c_str(), "--project", projectPath.c_str(), "--script",
              scr.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Outcome run;
    // <chrono> does not compile with the code page 936 execution character set; time() does.
    const std::time_t deadline = std::time(nullptr) + kSecondsPerRun;
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        if (std::time(nullptr) > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.hung = true;
            break;
        }
        usleep(5000);
    }
    if (!run.hung && WIFSIGNALED(status)) {
        run.crashed = true;
        run.signal = WTERMSIG(status);
    }
    run.out = Slurp(out);
    return run;
}

// The layout drawing set up by Init.
const char kLayoutSetUp[] = "SetDlgBar\nDrawObj\n@dialog 1094:select=\"桥型布置图\" OK\nInit\n@dialog 1188=桥型布置图 OK\n";

// The layout drawing's commands draw only on a drawing set up as that drawing: they run on one.
std::string SetUpFor(const std::string& command) {
    for (const CommandEntry& entry : CommandTable())
        if (entry.globalName == command && std::string(entry.folder) == "layout") return kLayoutSetUp;
    return "";
}

// The command given (after the drawing's set-up it needs), then the answers' line again and again.
Outcome Travenna(const std::string& command, const Project& project, const Answers& answers) {
    std::string script = SetUpFor(command) + command + "\n";
    for (int i = 0; i < 40; ++i) script += std::string(answers.line) + "\n";
    return RunScript(fs::path(command) / (std::string(answers.name) + "-" + fs::path(project.path).stem().string() +
                                          (fs::exists(project.path) ? "" : "-missing")),
                     project.path, script);
}

// The lines the command showed: from its name at the command prompt to the next prompt, or, when
// the answers ran out inside it, to the blank line the host writes when its command line ends (what
// follows is the program's own ending).
std::vector<std::string> CommandLines(const std::string& out, const std::string& command) {
    std::vector<std::string> all;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        all.push_back(line);
    }
    std::size_t begin = 0;
    while (begin < all.size() && all[begin] != "Command: " + command) ++begin;
    std::size_t end = all.size();
    for (std::size_t i = begin + 1; i < all.size(); ++i) {
        if (all[i].rfind("Command:", 0) == 0) {
            end = i;
            break;
        }
        if (all[i].empty()) end = i;
    }
    std::vector<std::string> lines;
    for (std::size_t i = begin + 1; i < end && i < all.size(); ++i)
        if (!all[i].empty()) lines.push_back(all[i]);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

class DegradedProject : public ::testing::TestWithParam<std::string> {};

TEST_P(DegradedProject, NoCrashNoHangAndAWordWhereTheCommandCannotWork) {
    const std::string& command = GetParam();
    const std::vector<Project>& projects = Projects();
    for (const Answers& answers : kAnswers) {
        const Outcome demo = Travenna(command, projects[0], answers);
        ASSERT_FALSE(demo.crashed || demo.hung) << command << " on the demo project, " << answers.name;
        const std::vector<std::string> demoLines = CommandLines(demo.out, command);
        const std::set<std::string> said(demoLines.begin(), demoLines.end());
        for (std::size_t p = 1; p < projects.size(); ++p) {
            if (projects[p].enterOnly && &answers != &kAnswers[0]) continue;
            SCOPED_TRACE(std::string(projects[p].name) + ", answered with " + answers.name);
            const Outcome run = Travenna(command, projects[p], answers);
            EXPECT_FALSE(run.crashed) << "signal " << run.signal;
            EXPECT_FALSE(run.hung) << "no end within " << kSecondsPerRun << " s";
            const std::vector<std::string> lines = CommandLines(run.out, command);
            if (lines == demoLines) continue;
            bool told = false;
            for (const std::string& line : lines) told = told || !said.count(line);
            EXPECT_TRUE(told) << "the command did less than on the demo project and said nothing new:\n"
                              << Joined(lines) << "on the demo project:\n"
                              << Joined(demoLines);
        }
    }
}

// One number no drawing can hold, or a count no bridge has, in one column of the demo project: the
// command that reads it refuses, naming the table and the column, and ends (once such a number went
// into the drawing and made the whole drawing unsaveable).
struct BadNumberCase {
    const char* table;
    const char* column;
    const char* value;  // SQL
    const char* command;
    const char* setUp = "";    // the script before the command: a drawing set up for it
    const char* answers = "";  // the command's own answers (picks, numbers), then Enter throughout
};
// Span 1's T-beam drawing set up by Init.
const char kTBeamSetUp[] =
    "SetDlgBar\nDrawObj\n@dialog 1094:select=\"上构一般构造图\" OK\n@dialog 1098:select=\"T梁一般构造图(1)\" OK\n"
    "Init\n@dialog 1188=T梁一般构造图(1) 1103=50 1106=25 OK\n";
// A rebar drawing of its own for the box girder's sheets (their girder and diaphragm choosers take
// the first entry on Enter).
const char kBoxSetUp[] = "Init\n@dialog 1188=箱梁钢筋构造图 105:select=A3 1103=400 OK\n0,0\n";
// The layout drawing with its ground and design lines, and the river's banks picked on the ground
// line as examples/layout_plan.scr picks them, flowing at 95°.
const char kRiverSetUp[] =
    "SetDlgBar\nDrawObj\n@dialog 1094:select=\"桥型布置图\" OK\nInit\n@dialog 1188=桥型布置图 OK\n"
    "GroundLine\n0,0\nCentLine\n0,-6000\n0\n";
const char kRiverBanks[] = "8000,-690\n9000,-740\n13000,-460\n12000,-630\n95\n";
// A rebar drawing of its own for the pile sheet, as examples/pile_rebar.scr sets it up.
const char kPileSetUp[] = "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\n";
const BadNumberCase kBadNumbers[] = {
    {"水文资料表", "SW", "1e999", "WaterLine", kLayoutSetUp},
    {"水文资料表", "LW", "-1e999", "WaterLine", kLayoutSetUp},
    {"地形资料表", "Elevation", "1e308", "GroundLine", kLayoutSetUp},
    {"一般信息表", "LeftBridgeWidth", "1e308", "OutLine", kLayoutSetUp},
    // A deck 1e9 m wide: a number a row holds, but bank lines past any coordinate of a drawing.
    {"一般信息表", "RightBridgeWidth", "1e9", "River", kRiverSetUp, kRiverBanks},
    {"下构布置信息表", "PierAbutStake", "1e999", "XGLM", kLayoutSetUp},
    // Counts no bridge has (32767: what 10^7 once became), which drew for minutes.
    {"单排桩基础信息表", "PileCount", "32767", "PM", kLayoutSetUp},
    {"T梁布置信息表", "TBeamsEverySpan", "32767", "ZLLM", kTBeamSetUp},
    {"钢筋混凝土箱梁普通钢筋布置信息表", "顶板跨中纵向主筋间距", "1e308", "DRAWBOXSTEELTOP", kBoxSetUp},
    {"钢筋混凝土箱梁普通钢筋布置信息表", "腹板侧面保护层厚度", "-1e999", "DRAWBOXSTEELBELLY", kBoxSetUp},
    // A duct of a negative size, which once became circles of no radius.
    {"钢束物理参数表", "孔道面积", "-1", "DRAWBOXSTEELYYL", kBoxSetUp},
    {"钢筋混凝土横隔梁普通钢筋布置信息表", "抗裂钢筋间距", "1e308", "DRAWHGLSTEEL", kBoxSetUp},
    // A diameter written in a form no rebar text has, which once became bars of diameter 0.
    {"桩基础钢筋布置信息表", "主筋直径", "'HRB400 28'", "PileHT", kPileSetUp},
    // A diameter no bar has and piles 100 km long, numbers all: the schedule printed "12&100", the
    // sheet scheduled 199,988 bars and the layout's frame went to 1:410000.
    {"桩基础钢筋布置信息表", "主筋直径", "100", "PileHT", kPileSetUp},
    {"桩基础钢筋布置信息表", "桩长", "1e7", "PileHT", kPileSetUp},
    {"单排桩基础信息表", "PileLength", "1e7", "XGLM", kLayoutSetUp},
};

TEST(DegradedProjectNumbers, ANumberNoDrawingCanHoldIsRefusedNamingItsColumn) {
    const fs::path dir = SuiteDir() / "numbers";
    fs::create_directories(dir);
    const std::string demoSql = std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql";
    int n = 0;
    for (const BadNumberCase& c : kBadNumbers) {
        const std::string what = text::toUtf8(c.table) + "." + text::toUtf8(c.column) + " = " + c.value + ", " + c.command;
        SCOPED_TRACE(what);
        // Named by the command and the case's place: a column's name may be no file name's.
        const std::string run = std::string(c.command) + "-" + std::to_string(++n);
        const std::string path = (dir / (run + ".kvt")).string();
        std::string error;
        ASSERT_TRUE(dao::makeProject(demoSql, path, error)) << error;
        {
            CDaoDatabase db;
            db.Open(path.c_str());
            db.execUtf8("UPDATE " + dao::identifier(c.table) + " SET " + dao::identifier(c.column) + " = " + c.value);
            db.Close();
        }
        std::string script = std::string(c.setUp) + c.command + "\n" + c.answers;
        for (int i = 0; i < 40; ++i) script += "\n";
        const Outcome outcome = RunScript(fs::path("numbers") / run, path, script);
        ASSERT_FALSE(outcome.crashed || outcome.hung) << what;
        const std::string said = Joined(CommandLines(outcome.out, c.command));
        EXPECT_NE(said.find(text::toUtf8(c.column)), std::string::npos) << said;
        EXPECT_NE(said.find(text::toUtf8(c.table)), std::string::npos) << said;
    }
}

// Work that once had no end: a spacing, a scale or a length that made a command draw (and keep)
// lines without bound; and a bad value in one member's row, which once kept the other members from
// being drawn. Each run must end within the time bound, and where the input is refused, say so.
struct BoundCase {
    const char* what;
    const char* sql;     // applied to the demo project first ("" for none)
    const char* script;  // the script: one that begins with Init sets up its own drawing, any other
                         // runs after the layout drawing is set up
    const char* said;    // a line the run must show ("" when it only has to end)
    const char* notSaid = "";  // a line it must not show (a wrong cause)
    bool saidOnce = false;     // the line shows once, however many views read the row
};
const BoundCase kBounds[] = {
    {"slope lines 1e-300 apart", "",
     "PPM\n1200,400\n2200,400\n1200,700\nPPM\n1200,0\n2200,0\n1200,-300\n"
     "Slope\n@pick 1700,400\n@pick 1700,0\n\n1200,200\n2200,200\n1e-300\n",
     "示坡线间距"},
    {"a drawing scale of 0 typed in Init", "", "Init\n@dialog 1188=桥型布置图 1103=0 OK\n@dialog CANCEL\n",
     "绘图比例须在0.001与1000000之间。"},
    {"a stored TotalScale of 0, then PM", "UPDATE [图形布置信息表] SET TotalScale = 0", "PM\n\n\n\n", "绘图比例"},
    {"a circle 1e9 m long, then PM", "UPDATE [平曲线资料表] SET CurveLength = 1e9 WHERE CurveType = '圆曲线'",
     "GroundLine\n0,0\nPM\n\n\n\n", ""},
    {"a vertical curve of radius 1e-300", "", "GroundLine\n0,0\nEditVert\n12450,106.5,1e-300\n\n", ""},
    // A second row for support 2: said once per element and left out; the layout is drawn and
    // arranged with the first (it once said no substructure was entered and left the sheet loose).
    {"two rows for support 2, then the automatic layout",
     "INSERT INTO [下构布置信息表] SELECT * FROM [下构布置信息表] WHERE [PierAbutNum] = 2", "_autoDrawBridgeLayout\n",
     "下构布置信息表中2号墩台有2行数据，只用第一行。", "没有输入下构布置数据"},
    // A support's bad row is named by its table, its number and its column, once a run (the
    // elevation, the plan and the sections each read it), and only that member is left out: piles of
    // a negative length once stood up through the deck, a cap without its depth below the deck stood
    // inside the girder, and a missing body row said "没有墩台身数据！" twice, naming nothing.
    {"piles of a negative length at pier 2, then the automatic layout",
     "UPDATE [单排桩基础信息表] SET [PileLength] = -2800 WHERE [PierAbutmentNum] = 2", "_autoDrawBridgeLayout\n",
     "单排桩基础信息表中2号墩台的PileLength超出范围（-2800）。", "", true},
    {"no cap depth below the deck at pier 3, then the automatic layout",
     "UPDATE [下构布置信息表] SET [DeckToCapTop] = NULL WHERE [PierAbutNum] = 3", "_autoDrawBridgeLayout\n",
     "下构布置信息表中3号墩台的DeckToCapTop不是数值。", "", true},
    {"no body row for pier 4, then the automatic layout",
     "DELETE FROM [圆形截面柱式墩身信息表] WHERE [PierAbutmentNum] = 4", "_autoDrawBridgeLayout\n",
     "圆形截面柱式墩身信息表中没有4号墩台的墩台身数据！", "", true},
    // Ground data ending at the last abutment: the stakes they must reach are said, and the run,
    // which asks nothing, draws the line they give and the cone slope it reaches (an edit once
    // started, took the run's base point as its answer and failed, and no ground line was drawn).
    {"ground data ending at the last abutment, then the automatic layout",
     "DELETE FROM [地形资料表] WHERE [Stake] > 12530", "_autoDrawBridgeLayout\n",
     "地面线须自K12+380.000至K12+550.000（0号墩台前20m至5号墩台后20m），地形资料表中为K12+380.000至K12+530.000。",
     "图中没有地面线"},
    // Counts no box girder holds, which once filled the memory or drew for minutes.
    {"2^31 combination groups in the top slab",
     "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板上层纵向钢筋组合数] = 2147483648",
     "Init\n@dialog 1188=箱梁顶板钢筋构造图 105:select=A1 1103=400 OK\n0,0\nDRAWBOXSTEELTOP\n\n\n", "超过26组"},
    {"32767 skeletons in each web", "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板纵向骨架钢筋片数] = 32767",
     "Init\n@dialog 1188=箱梁腹板钢筋构造图 105:select=A1 1103=400 OK\n0,0\nDRAWBOXSTEELBELLY\n\n\n",
     "腹板纵向骨架钢筋片数为32767"},
    {"2^31 stirrups at the web's end", "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板边跨外端箍筋根数] = 2147483648",
     "Init\n@dialog 1188=箱梁腹板钢筋构造图 105:select=A1 1103=400 OK\n0,0\nDRAWBOXSTEELBELLY\n\n\n",
     "腹板边跨外端箍筋根数为2147483647"},
    {"1000 box tendons",
     "UPDATE [钢筋混凝土箱梁预应力钢束布置信息表] SET [钢束根数] = 1000, [钢束编号] = substr(replace(hex(zeroblob(1000)), "
     "'00', ',1'), 2)",
     "Init\n@dialog 1188=箱梁预应力钢束布置图 105:select=A3 1103=400 OK\n0,0\nDRAWBOXSTEELYYL\n\n\n", "钢束根数为1000"},
    {"32767 skeletons in a diaphragm", "UPDATE [钢筋混凝土横隔梁普通钢筋布置信息表] SET [骨架钢筋片数] = 32767",
     "Init\n@dialog 1188=横隔梁钢筋构造图 105:select=A3 1103=100 OK\n0,0\nDRAWHGLSTEEL\n\n\n", "骨架钢筋片数为32767"},
    // A bad value in one member's row leaves the others drawable, on every rebar and tendon sheet
    // whose members are not the substructure's (those are held in the member chooser's own test):
    // the sound member chosen draws its sheet, and nothing is refused.
    {"a bad value in the other diaphragm's row",
     "UPDATE [钢筋混凝土横隔梁普通钢筋布置信息表] SET [抗裂钢筋间距] = 1e308 WHERE [横隔梁名称] = '(3,5)箱梁第1号支点'",
     "Init\n@dialog 1188=横隔梁钢筋构造图 105:select=A3 1103=100 OK\n0,0\nDRAWHGLSTEEL\n"
     "@dialog 1098:select=\"(3,5)箱梁第0号支点\" OK\n\n\n",
     "当前图形中共包含"},
    {"a bad value in another cap beam's row, then MLGJ1",
     "INSERT INTO [墩台帽梁钢筋布置信息表] SELECT * FROM [墩台帽梁钢筋布置信息表]; UPDATE [墩台帽梁钢筋布置信息表] SET "
     "[帽梁名称] = '2号墩帽梁', [帽梁高度] = 1e999 WHERE rowid = 2",
     "Init\n@dialog 1188=帽梁钢筋构造图 105:select=A2 1103=100 OK\n0,0\nMLGJ1\n"
     "@dialog 1098:select=\"1号墩帽梁\" OK\n\n\n",
     "请定位第1号钢筋大样基点", "数据错误"},
    {"a bad value in another T cap beam's row, then MLGJ32",
     "INSERT INTO [双柱墩帽梁钢筋布置信息表] SELECT * FROM [双柱墩帽梁钢筋布置信息表]; UPDATE [双柱墩帽梁钢筋布置信息表] SET "
     "[帽梁名称] = '2号墩帽梁(T形)', [帽梁高度] = NULL WHERE rowid = 2",
     "Init\n@dialog 1188=帽梁钢筋构造图(T形) 105:select=A2 1103=100 OK\n0,0\nMLGJ32\n"
     "@dialog 1098:select=\"1号墩帽梁(T形)\" OK\n\n\n",
     "请定位第1号钢筋大样基点", "数据错误"},
    {"a bad value in another inverted-T cap beam's row, then MLGJ22",
     "INSERT INTO [倒T形截面双柱墩帽梁钢筋布置信息表] SELECT * FROM [倒T形截面双柱墩帽梁钢筋布置信息表]; UPDATE "
     "[倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁名称] = '2号墩帽梁(倒T)', [帽梁长度B1] = -1e999 WHERE rowid = 2",
     "Init\n@dialog 1188=帽梁钢筋构造图(倒T形) 105:select=A1 1103=100 OK\n0,0\nMLGJ22\n"
     "@dialog 1098:select=\"1号墩帽梁(倒T)\" OK\n\n\n",
     "请定位第1号钢筋大样基点", "数据错误"},
    {"a bad value in another single-column cap beam's row, then DZMLGJ",
     "INSERT INTO [独柱墩帽梁钢筋布置信息表] SELECT * FROM [独柱墩帽梁钢筋布置信息表]; UPDATE [独柱墩帽梁钢筋布置信息表] SET "
     "[帽梁名称] = '单柱墩帽梁2', [帽梁长度B1] = 1e999 WHERE rowid = 2",
     "Init\n@dialog 1188=帽梁钢筋构造图(独柱) 105:select=A2 1103=100 OK\n0,0\nDZMLGJ\n"
     "@dialog 1098:select=\"单柱墩帽梁\" OK\n\n\n",
     "请定位第1号钢筋大样基点", "数据错误"},
    {"a bad value in another inverted-T cap beam's row, then MLGJ21",
     "INSERT INTO [倒T形截面双柱墩帽梁钢筋布置信息表] SELECT * FROM [倒T形截面双柱墩帽梁钢筋布置信息表]; UPDATE "
     "[倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁名称] = '2号墩帽梁(倒T)', [帽梁长度B1] = 1e999 WHERE rowid = 2",
     "Init\n@dialog 1188=帽梁预应力钢束布置图(倒T形) 105:select=A3 1103=100 OK\n0,0\nMLGJ21\n"
     "@dialog 1098:select=\"1号墩帽梁(倒T)\" OK\n\n\n",
     "请定位第1号钢束大样基点", "数据错误"},
    {"a bad value in another T cap beam's row, then MLGJ31",
     "INSERT INTO [双柱墩帽梁钢筋布置信息表] SELECT * FROM [双柱墩帽梁钢筋布置信息表]; UPDATE [双柱墩帽梁钢筋布置信息表] SET "
     "[帽梁名称] = '2号墩帽梁(T形)', [帽梁高度] = 1e999 WHERE rowid = 2",
     "Init\n@dialog 1188=帽梁预应力钢束布置图(T形) 105:select=A3 1103=100 OK\n0,0\nMLGJ31\n"
     "@dialog 1098:select=\"1号墩帽梁(T形)\" OK\n\n\n",
     "请定位第1号钢束大样基点", "数据错误"},
    {"a bad value in another single-column cap beam's row, then DZMLYYL",
     "INSERT INTO [独柱墩帽梁钢筋布置信息表] SELECT * FROM [独柱墩帽梁钢筋布置信息表]; UPDATE [独柱墩帽梁钢筋布置信息表] SET "
     "[帽梁名称] = '单柱墩帽梁2', [帽梁长度B1] = NULL WHERE rowid = 2",
     "Init\n@dialog 1188=帽梁预应力钢束布置图(单柱) 105:select=A3 1103=100 OK\n0,0\nDZMLYYL\n"
     "@dialog 1098:select=\"单柱墩帽梁\" OK\n\n\n",
     "请定位第1号钢束大样基点", "数据错误"},
    // The T-beam types are listed from the spans' rows, whose spacing the tendon drawings never use.
    {"a bad value in the edge beam's row and in a span's spacing, then YYLHT",
     "UPDATE [边梁尺寸信息表] SET [TBeamLength] = NULL; UPDATE [T梁布置信息表] SET [TransverseDist] = 1e999 WHERE "
     "[TBeamInWhichSpan] = 1",
     "Init\n@dialog 1188=T梁预应力钢束布置图 105:select=A3 1103=50 1106=50 OK\n0,0\nYYLHT\n"
     "@dialog 1098:select=\"T20中梁\" OK\n\n\n",
     "[dialog 1054] -> OK", "T20中梁"},
    {"a bad value in the edge beam's row and in a span's spacing, then YYLDWJ",
     "UPDATE [边梁尺寸信息表] SET [TBeamLength] = NULL; UPDATE [T梁布置信息表] SET [TransverseDist] = 1e999 WHERE "
     "[TBeamInWhichSpan] = 1",
     "Init\n@dialog 1188=T梁钢束定位钢筋图 105:select=A3 1103=30 1106=30 OK\n0,0\nYYLDWJ\n"
     "@dialog 1098:select=\"T20中梁\" OK\n\n\n",
     "[dialog 1054] -> OK", "T20中梁"},
    {"a bad value in another box girder's rebar row, then DRAWBOXSTEELTOP",
     "INSERT INTO [钢筋混凝土箱梁普通钢筋布置信息表] SELECT * FROM [钢筋混凝土箱梁普通钢筋布置信息表]; UPDATE "
     "[钢筋混凝土箱梁普通钢筋布置信息表] SET [箱梁编号] = '(1,2)箱梁', [顶板跨中纵向主筋间距] = 1e999 WHERE rowid = 2",
     "Init\n@dialog 1188=箱梁顶板钢筋构造图 105:select=A0 1103=400 OK\n0,0\nDRAWBOXSTEELTOP\n"
     "@dialog 1098:select=\"(3,5)箱梁\" OK\n\n\n",
     "当前图形中共包含16个钢筋大样", "数据错误"},
    {"a bad value in another box girder's rebar row, then DRAWBOXSTEELBOTTOM",
     "INSERT INTO [钢筋混凝土箱梁普通钢筋布置信息表] SELECT * FROM [钢筋混凝土箱梁普通钢筋布置信息表]; UPDATE "
     "[钢筋混凝土箱梁普通钢筋布置信息表] SET [箱梁编号] = '(1,2)箱梁', [底板纵向主筋间距] = NULL WHERE rowid = 2",
     "Init\n@dialog 1188=箱梁底板钢筋构造图 105:select=A1 1103=400 OK\n0,0\nDRAWBOXSTEELBOTTOM\n"
     "@dialog 1098:select=\"(3,5)箱梁\" OK\n\n\n",
     "当前图形中共包含7个钢筋大样", "数据错误"},
    {"a bad value in another box girder's rebar row, then DRAWBOXSTEELBELLY",
     "INSERT INTO [钢筋混凝土箱梁普通钢筋布置信息表] SELECT * FROM [钢筋混凝土箱梁普通钢筋布置信息表]; UPDATE "
     "[钢筋混凝土箱梁普通钢筋布置信息表] SET [箱梁编号] = '(1,2)箱梁', [腹板纵向骨架钢筋片数] = 32767 WHERE rowid = 2",
     "Init\n@dialog 1188=箱梁腹板钢筋构造图 105:select=A0 1103=400 OK\n0,0\nDRAWBOXSTEELBELLY\n"
     "@dialog 1098:select=\"(3,5)箱梁\" OK\n\n\n",
     "当前图形中共包含21个钢筋大样", "数据错误"},
    {"a bad value in another box girder's tendon row, then DRAWBOXSTEELYYL",
     "INSERT INTO [钢筋混凝土箱梁预应力钢束布置信息表] SELECT * FROM [钢筋混凝土箱梁预应力钢束布置信息表]; UPDATE "
     "[钢筋混凝土箱梁预应力钢束布置信息表] SET [箱梁编号] = '(1,2)箱梁', [钢束根数] = NULL WHERE rowid = 2",
     "Init\n@dialog 1188=箱梁预应力钢束布置图 105:select=A0 1103=400 1106=400 OK\n0,0\nDRAWBOXSTEELYYL\n"
     "@dialog 1098:select=\"(3,5)箱梁\" OK\n0,-1000\n0,-1800\n0,-2600\n0,-3400\n0,-4200\n0,-5000\n\n\n",
     "请定位第3号钢束平面大样基点", "数据错误"},
};

TEST(DegradedProjectBounds, WorkWithoutEndIsRefusedOrEnds) {
    const std::string demoSql = std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql";
    int n = 0;
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(text::toUtf8(c.what));
        const fs::path name = fs::path("bounds") / std::to_string(++n);
        const std::string path = (SuiteDir() / ("bounds-" + std::to_string(n) + ".kvt")).string();
        std::string error;
        ASSERT_TRUE(dao::makeProject(demoSql, path, error)) << error;
        if (*c.sql) {
            CDaoDatabase db;
            db.Open(path.c_str());
            db.execUtf8(text::toUtf8(c.sql));
            db.Close();
        }
        const bool ownSetUp = std::string_view(c.script).starts_with("Init\n");
        const Outcome run = RunScript(name, path, (ownSetUp ? std::string() : std::string(kLayoutSetUp)) + c.script);
        EXPECT_FALSE(run.crashed) << "signal " << run.signal;
        EXPECT_FALSE(run.hung) << "no end within " << kSecondsPerRun << " s";
        if (*c.said) {
            const std::string said = text::toUtf8(c.said);
            const std::size_t first = run.out.find(said);
            EXPECT_NE(first, std::string::npos) << run.out;
            if (c.saidOnce && first != std::string::npos) {
                EXPECT_EQ(run.out.find(said, first + 1), std::string::npos) << run.out;
            }
        }
        if (*c.notSaid) {
            EXPECT_EQ(run.out.find(text::toUtf8(c.notSaid)), std::string::npos) << run.out;
        }
    }
}

// The projects and runs of this process go with it.
class RemoveSuiteDir : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(SuiteDir(), ignored);
    }
};
const auto* const kRemoveSuiteDir = ::testing::AddGlobalTestEnvironment(new RemoveSuiteDir);

INSTANTIATE_TEST_SUITE_P(Built, DegradedProject, ::testing::ValuesIn(BuiltCommands()),
                         [](const auto& info) { return info.param; });

}  // namespace
