// The save gate: a project file is never written over under any spelling of its path, a read-only
// file stays as it is, a replaced file keeps its mode, and another existing file is replaced only as
// the writer says (asked, or holding what is written).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "platform/win/save_gate.h"
#include "tests/common/file_size_limit.h"
#include "tests/common/home_test.h"

namespace {

namespace fs = std::filesystem;
using win::Replacing;
using win::SavedKind;

const std::string kNew = "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";

class SaveGate : public HomeTest {
protected:
    std::string file(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
        const std::string p = TempPath(name);
        fs::create_directories(fs::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        ::chmod(p.c_str(), mode);
        return p;
    }
    static bool save(const win::SaveTarget& target, std::string& error) {
        return win::saveThroughGate(target,
                                    [](int fd, std::string&) {
                                        return ::write(fd, kNew.data(), kNew.size()) == static_cast<ssize_t>(kNew.size());
                                    },
                                    error);
    }
    static mode_t modeOf(const std::string& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Nothing but the files named is left in the folder (no temporary file beside them, no copy of
    // an old file).
    void expectNothingBeside(const std::string& folder) const {
        for (const auto& e : fs::directory_iterator(folder)) {
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " left";
            EXPECT_EQ(e.path().filename().string().find(".old-"), std::string::npos) << e.path() << " left";
        }
    }
};

// However the path names it, the kept file (the open project) is refused with its bytes unchanged,
// whatever the writer would do with another file.
TEST_F(SaveGate, AKeptFileIsRefusedUnderEverySpellingOfItsPath) {
    const std::string project = file("p/p.kvt", std::string("SQLite format 3\0 the bridge's tables", 36));
    fs::create_directories(TempPath("p/sub"));
    fs::create_symlink(project, TempPath("p/link.kvt"));
    fs::create_hard_link(project, TempPath("p/hard.kvt"));
    win::keepFromSaves(project);
    const std::string spellings[] = {project, TempPath("p/./p.kvt"), TempPath("p/sub/../p.kvt"), TempPath("p//p.kvt"),
                                     TempPath("p/link.kvt"), TempPath("p/hard.kvt")};
    for (const std::string& path : spellings) {
        for (const Replacing replacing : {Replacing::Yes, Replacing::Ask, Replacing::SameKindOnly}) {
            for (const SavedKind kind : {SavedKind::Drawing, SavedKind::Picture}) {
                SCOPED_TRACE(path + " as " + std::to_string(static_cast<int>(replacing)) + "/" +
                             std::to_string(static_cast<int>(kind)));
                Answers("@msgbox YES\n");
                std::string error;
                EXPECT_FALSE(save({path, kind, path, replacing}, error));
                EXPECT_NE(error.find("is a project database opened in this run"), std::string::npos) << error;
                EXPECT_TRUE(win::keptFromSaves(path));
            }
        }
    }
    EXPECT_EQ(FileBytes(project), std::string("SQLite format 3\0 the bridge's tables", 36));
    EXPECT_TRUE(MessageBoxes().empty()) << "nothing is asked about a file that is never replaced";
    expectNothingBeside(TempPath("p"));
    // Gone, its name is free again.
    fs::remove(project);
    fs::remove(TempPath("p/hard.kvt"));
    std::string error;
    EXPECT_TRUE(save({project, SavedKind::Drawing, "", Replacing::Ask}, error)) << error;
}

// A file no one may write to stays as it is, mode and bytes, also as the drawing's own file and
// also for the superuser; a file that can be written keeps its mode when it is replaced.
TEST_F(SaveGate, AReadOnlyFileIsKeptAndAReplacedFileKeepsItsMode) {
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        const std::string p = file("ro.dxf", "old", mode);
        for (const std::string& own : {std::string(), p}) {
            std::string error;
            EXPECT_FALSE(save({p, SavedKind::Drawing, own, Replacing::Yes}, error));
            EXPECT_NE(error.find("is read-only: it is kept as it is"), std::string::npos) << error;
        }
        EXPECT_EQ(FileBytes(p), "old");
        EXPECT_EQ(modeOf(p), mode);
        ::chmod(p.c_str(), 0644);
        fs::remove(p);
    }
    for (const mode_t mode : {0600, 0640, 0664, 0604}) {
        SCOPED_TRACE(mode);
        const std::string p = file("rw.dxf", "old", mode);
        std::string error;
        EXPECT_TRUE(save({p, SavedKind::Drawing, p, Replacing::Yes}, error)) << error;
        EXPECT_EQ(FileBytes(p), kNew);
        EXPECT_EQ(modeOf(p), mode);
    }
    expectNothingBeside(TempPath(""));
}

// An existing file other than the drawing's own: replaced as the writer says. Asked, only a Yes
// replaces it (no answer, a line that is no answer, and the end of the input are No); named on the
// command line, only a file holding what is written, or nothing, is replaced.
TEST_F(SaveGate, AnotherExistingFileIsReplacedOnlyAsTheWriterSays) {
    const std::string dxf = "999\ndxfrw\n  0\nSECTION\n  2\nHEADER\n", svg = "<?xml version=\"1.0\"?>\n<svg width=\"1\">";
    const struct Case {
        const char* name;
        Replacing replacing;
        SavedKind kind;
        std::string old, answers;
        bool own, replaced, asked;
    } cases[] = {
        {"chosen in a dialog", Replacing::Yes, SavedKind::Drawing, "my notes", "", false, true, false},
        {"asked: Yes", Replacing::Ask, SavedKind::Drawing, "my notes", "@msgbox YES\n", false, true, true},
        {"asked: No", Replacing::Ask, SavedKind::Drawing, dxf, "@msgbox NO\n", false, false, true},
        {"asked: the input ended", Replacing::Ask, SavedKind::Drawing, dxf, "", false, false, true},
        {"asked: the next line is a command", Replacing::Ask, SavedKind::Drawing, dxf, "LINE\n", false, false, true},
        {"the drawing's own file is not asked about", Replacing::Ask, SavedKind::Drawing, dxf, "", true, true, false},
        {"named: a drawing", Replacing::SameKindOnly, SavedKind::Drawing, dxf, "", false, true, false},
        {"named: a drawing of another program", Replacing::SameKindOnly, SavedKind::Drawing, "  0\r\nSECTION\r\n", "", false, true, false},
        {"named: an empty file", Replacing::SameKindOnly, SavedKind::Drawing, "", "", false, true, false},
        {"named: a text", Replacing::SameKindOnly, SavedKind::Drawing, "my notes", "", false, false, false},
        {"named: a project", Replacing::SameKindOnly, SavedKind::Drawing, std::string("SQLite format 3\0", 16), "", false, false, false},
        {"named: a picture over a picture", Replacing::SameKindOnly, SavedKind::Picture, svg, "", false, true, false},
        {"named: a picture over a drawing", Replacing::SameKindOnly, SavedKind::Picture, dxf, "", false, false, false},
        {"named: a drawing over a picture", Replacing::SameKindOnly, SavedKind::Drawing, svg, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = file("other.dxf", c.old);
        const std::size_t boxes = MessageBoxes().size();
        Answers(c.answers);
        std::string error;
        EXPECT_EQ(save({p, c.kind, c.own ? p : TempPath("mine.dxf"), c.replacing}, error), c.replaced) << error;
        EXPECT_EQ(FileBytes(p), c.replaced ? kNew : c.old);
        ASSERT_EQ(MessageBoxes().size(), boxes + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_EQ(MessageBoxes().back(), "文件 " + p + " 已存在，是否替换？");
        }
        if (!c.replaced) {
            EXPECT_FALSE(error.empty());
        }
    }
    expectNothingBeside(TempPath(""));
}

// A name that names no file (a folder, an extension alone) is refused and nothing is made.
TEST_F(SaveGate, ANameWithoutAFileNameIsRefused) {
    fs::create_directories(TempPath("sub"));
    const struct {
        std::string path;
        const char* said;
    } cases[] = {
        {TempPath("sub/"), "no file name before the extension"},
        {TempPath("sub/.dxf"), "no file name before the extension"},
        {TempPath(".dxf"), "no file name before the extension"},
        {TempPath("sub"), "is not a file a drawing can be saved to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(save({c.path, SavedKind::Drawing, "", Replacing::Yes}, error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_empty(TempPath("sub")));
    EXPECT_FALSE(fs::exists(TempPath(".dxf")));
    std::string error;
    EXPECT_TRUE(save({TempPath("sub/.hidden.dxf"), SavedKind::Drawing, "", Replacing::Yes}, error)) << "a hidden name is a name: " << error;
}

// A file with another name (a hard link) is written into, so both names show what was written, its
// mode kept; where its old content cannot be kept beside it meanwhile (a full disk), nothing is
// written and both names keep the old file whole.
TEST_F(SaveGate, AFileWithAnotherNameIsWrittenIntoAndStaysWholeWhenItCannotBe) {
    const std::string old(1000, 'o');
    const std::string p = file("hard/a.dxf", old, 0640), other = TempPath("hard/b.dxf");
    fs::create_hard_link(p, other);
    {
        const FileSizeLimit limit(500);  // the new file fits, a copy of the old one does not
        std::string error;
        EXPECT_FALSE(save({p, SavedKind::Drawing, p, Replacing::Yes}, error));
        EXPECT_NE(error.find("a.dxf: not saved: its old content could not be kept beside it"), std::string::npos) << error;
    }
    EXPECT_EQ(FileBytes(p), old);
    EXPECT_EQ(FileBytes(other), old);
    expectNothingBeside(TempPath("hard"));
    std::string error;
    EXPECT_TRUE(save({other, SavedKind::Drawing, other, Replacing::Yes}, error)) << error;
    EXPECT_EQ(FileBytes(p), kNew);
    EXPECT_EQ(FileBytes(other), kNew);
    EXPECT_EQ(fs::hard_link_count(p), 2u);
    EXPECT_EQ(modeOf(p), 0640u);
    expectNothingBeside(TempPath("hard"));
}

}  // namespace
