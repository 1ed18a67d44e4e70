// The save gate: a project file is never written over under any spelling of its path, a read-only
// file stays as it is, a replaced file keeps its mode, and another existing file is replaced only as
// the writer says (asked, or holding what is written); what a stopped save left beside a file is
// known by the program's mark: removed when it is a new file left unfinished, said when it is what a
// write into the file kept beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "platform/win/file_beside.h"
#include "platform/win/file_holds.h"
#include "platform/win/file_opening.h"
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

// A file made beside another the way a save makes one, left as a run killed then leaves it: with
// the bytes written, no lock held. Its path.
std::string leftByAStoppedSave(const std::string& file, const char* tag, const std::string& bytes) {
    win::FileBeside made;
    if (!win::makeFileBeside(file, tag, made)) return "";
    EXPECT_EQ(::write(made.fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    made.release();
    return made.path;
}

// Before a save writes the file, the new files that stopped saves of it left unfinished are removed;
// nothing else of a like name is: a person's file, a program's file under another name, one a run
// still holds, one with another name, one made read-only, one kept from saves.
TEST_F(SaveGate, OnlyWhatAStoppedSaveLeftUnfinishedIsRemoved) {
    const std::string p = file("a/plan.dxf", kNew);
    const std::string gone = leftByAStoppedSave(p, win::kSaveTag, "half a dr");
    ASSERT_FALSE(gone.empty());
    win::FileBeside held;  // a run's that writes it
    ASSERT_TRUE(win::makeFileBeside(p, win::kSaveTag, held));
    const struct Kept {
        const char* name;
        std::string path;
    } kept[] = {
        {"a person's file", file("a/plan.dxf.tmp-backup", "mine")},
        {"a person's file of six letters", file("a/plan.dxf.tmp-Ab12Cd", "mine")},
        {"another file's under this one's name", [&] {
             const std::string left = leftByAStoppedSave(TempPath("a/other.dxf"), win::kSaveTag, "other");
             const std::string renamed = TempPath("a/plan.dxf.tmp-") + left.substr(left.size() - 6);
             fs::rename(left, renamed);
             return renamed;
         }()},
        {"renamed", [&] {
             const std::string left = leftByAStoppedSave(p, win::kSaveTag, "renamed");
             fs::rename(left, TempPath("a/plan.dxf.tmp-Zz99zz"));
             return TempPath("a/plan.dxf.tmp-Zz99zz");
         }()},
        {"held by a run", held.path},
        {"with another name", [&] {
             const std::string left = leftByAStoppedSave(p, win::kSaveTag, "linked");
             fs::create_hard_link(left, TempPath("a/second"));
             return left;
         }()},
        {"read-only", [&] {
             const std::string left = leftByAStoppedSave(p, win::kSaveTag, "read-only");
             ::chmod(left.c_str(), 0444);
             return left;
         }()},
        {"kept from saves", [&] {
             const std::string left = leftByAStoppedSave(p, win::kSaveTag, std::string("SQLite format 3\0", 16));
             win::keepFromSaves(left);
             return left;
         }()},
        {"kept beside a write into the file", leftByAStoppedSave(p, win::kOldTag, "old")},
    };
    std::string error;
    EXPECT_TRUE(save({p, SavedKind::Drawing, p, Replacing::Yes}, error)) << error;
    EXPECT_FALSE(fs::exists(gone));
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        EXPECT_TRUE(fs::exists(k.path)) << k.path;
    }
    held.release();
}

// What a write into a file with other names left beside it when its run was killed is said as the
// file is opened: which file holds the old file whole, which the new one, whether the file may be
// part of each (then it is not used, and how to put one back is said), and what to do. A file written
// whole since is neither, nor part of each: it is used.
TEST_F(SaveGate, WhatAStoppedWriteIntoAFileLeftIsSaid) {
    const std::string old = "OLD drawing 1", made = "NEW drawing 2";
    const std::string table = "id\tname\n1\tpier\n", rows = table + "2\tcap\n3\tbody\n";
    const struct Case {
        const char* name;
        std::string now, kept, written;  // the file, its old content kept beside, the new file beside
        bool mixed;                      // the file may be part of each: not used
        std::vector<std::string> said;   // "@" stands for the file kept, "#" for the new one, "$" for the file
    } cases[] = {
        {"nothing beside", old, "", "", false, {}},
        {"killed in the write into the file", "NEW drawing 1", old, made, true,
         {"@ holds $ whole as it was before a save that was stopped while it wrote into $: $ may begin as the new one and end as the old",
          "# holds $ whole as a save that was stopped was writing it",
          "copy the one to keep over $ (cp writes into the file, so each of its names shows it), then remove what is named here: "
          "no save removes it"}},
        {"killed in the write of a longer file, past the old one's end", "NEW drawing 22", "OLD", "NEW drawing 222", true,
         {"@ holds $ whole as it was before a save that was stopped while it wrote into $: $ may begin as the new one and end as the old",
          "# holds $ whole as a save that was stopped was writing it",
          "copy the one to keep over $ (cp writes into the file, so each of its names shows it), then remove what is named here: "
          "no save removes it"}},
        {"killed before it cut the file to the new length", "NEW drawing 1 and more", "OLD drawing 1 and more", "NEW drawing 1", true,
         {"@ holds $ whole as it was before a save that was stopped while it wrote into $: $ may begin as the new one and end as the old",
          "# holds $ whole as a save that was stopped was writing it",
          "copy the one to keep over $ (cp writes into the file, so each of its names shows it), then remove what is named here: "
          "no save removes it"}},
        // A new file that begins as the old one (a table with rows added), written in place: cut
        // inside a row past the old one's end, the file begins with the whole old copy and is
        // neither file; whole, it is the new one.
        {"killed in the write of rows added, inside a row past the old end", rows.substr(0, rows.size() - 5), table, rows, true,
         {"@ holds $ whole as it was before a save that was stopped while it wrote into $: $ may begin as the new one and end as the old",
          "# holds $ whole as a save that was stopped was writing it",
          "copy the one to keep over $ (cp writes into the file, so each of its names shows it), then remove what is named here: "
          "no save removes it"}},
        {"killed once the rows added were written whole", rows, table, rows, false,
         {"@ holds $ as it was before a save that was stopped once it had written $ whole",
          "# is a copy of $ as it is, left by a save that was stopped", "remove what is named here once it is not needed: no save removes it"}},
        // The reverse, rows taken away: the new file is the old one's start, so a write into the
        // file leaves it the old one until it is cut to the new length.
        {"killed in the write of rows taken away, before the cut", table + "3\tc\n", table + "3\tc\n", table, false,
         {"@ is a copy of $, left by a save that was stopped before it wrote into $: $ is whole as it was",
          "# holds $ whole as a save that was stopped was writing it", "remove what is named here once it is not needed: no save removes it"}},
        // A kept copy is named so once it is whole; one cut short beside a file (left by an earlier
        // version of the program) is the file's start: the file is whole as it was, unless a new
        // file begins with it too, which the copies cannot tell from that new file cut short.
        {"a copy of the old content cut short", old, old.substr(0, 5), made, false,
         {"@ is part of a copy of $, left by a save that was stopped before it wrote into $: $ is whole as it was",
          "# holds $ whole as a save that was stopped was writing it", "remove what is named here once it is not needed: no save removes it"}},
        {"a copy of the old content cut short, the new one beginning as the old", table, table.substr(0, 5), rows, true,
         {"@ holds $ whole as it was before a save that was stopped while it wrote into $: $ may begin as the new one and end as the old",
          "# holds $ whole as a save that was stopped was writing it",
          "copy the one to keep over $ (cp writes into the file, so each of its names shows it), then remove what is named here: "
          "no save removes it"}},
        {"killed once the file was whole", made, old, made, false,
         {"@ holds $ as it was before a save that was stopped once it had written $ whole",
          "# is a copy of $ as it is, left by a save that was stopped", "remove what is named here once it is not needed: no save removes it"}},
        {"written whole again since (the project made anew)", "ANOTHER file", old, made, false,
         {"@ holds $ as it was before a save that was stopped; $ has been written since, and is neither of them nor part of each",
          "# holds $ whole as a save that was stopped was writing it", "remove what is named here once it is not needed: no save removes it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(TempPath("w"));
        const std::string p = file("w/p.dxf", c.now);
        const std::string kept = c.kept.empty() ? "" : leftByAStoppedSave(p, win::kOldTag, c.kept);
        const std::string written = c.written.empty() ? "" : leftByAStoppedSave(p, win::kNewTag, c.written);
        std::vector<std::string> expected;
        for (const std::string& line : c.said) {
            std::string e;
            for (const char ch : line) e += ch == '@' ? kept : ch == '#' ? written : ch == '$' ? p : std::string(1, ch);
            expected.push_back(e);
        }
        const win::StoppedSaves stopped = win::stoppedSavesBeside(p);
        EXPECT_EQ(stopped.lines, expected);
        EXPECT_EQ(stopped.mayBeMixed, c.mixed);
        // Not used when it may be a mix, whichever use opens it (a drawing, a project, a table's
        // file): the refusal says how to put either one back.
        for (const win::Opening how : {win::Opening::Alone, win::Opening::Together, win::Opening::Reading}) {
            std::string holder, refused;
            EXPECT_EQ(win::openToRead(p, how, holder, refused), !c.mixed) << refused;
            win::releaseHold(win::identityOf(p));
            if (c.mixed) {
                EXPECT_NE(refused.find("cp " + kept + " " + p + " puts it back as it was"), std::string::npos) << refused;
                EXPECT_NE(refused.find("cp " + written + " " + p + " as the stopped save wrote it"), std::string::npos) << refused;
            }
        }
        // Through a link, what lies beside the file it names.
        fs::create_symlink(p, TempPath("link.dxf"));
        EXPECT_EQ(win::stoppedSavesBeside(TempPath("link.dxf")).lines, expected);
        fs::remove(TempPath("link.dxf"));
    }
}

// Many copies beside a file are compared with it one at a time, a piece at a time: the one that is
// the file is found among thirty, whatever their size.
TEST_F(SaveGate, ManyCopiesBesideAFileAreComparedOneAtATime) {
    std::string big(3 << 20, 'x');
    const std::string p = file("many/d.dxf", big + "the drawing");
    std::vector<std::string> copies;
    for (int k = 0; k < 30; ++k) copies.push_back(leftByAStoppedSave(p, win::kNewTag, big + "copy " + std::to_string(k)));
    const std::string same = leftByAStoppedSave(p, win::kNewTag, big + "the drawing");
    const win::StoppedSaves stopped = win::stoppedSavesBeside(p);
    ASSERT_EQ(stopped.lines.size(), 32u);
    EXPECT_FALSE(stopped.mayBeMixed);
    EXPECT_EQ(std::count_if(stopped.lines.begin(), stopped.lines.end(),
                            [&](const std::string& line) { return line == same + " is a copy of " + p + " as it is, left by a save that was stopped"; }),
              1);
}

}  // namespace
