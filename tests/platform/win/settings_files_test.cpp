// The settings files shared by runs: read once and again only when another run changed them, written
// only when a change changes them, kept in memory when the home cannot be written, cleared of lines
// that are no lines of the registry, and of the copies left by runs killed while writing.
#include "settings_fixture.h"
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include "platform/win/private_profile.h"
#include "platform/win/registry.h"
#include "platform/win/settings_files.h"
#include "platform/win/settings_home.h"

// Named, so that its helpers do not meet the registry test's in a unity batch.
namespace shared_settings_files {

using SettingsFilesTest = SettingsTest;

const char* kDrawing = "SOFTWARE\\Corvane\\Current Drawing";

LONG writeText(const char* name, const std::string& value) {
    HKEY key = nullptr;
    LONG r = RegCreateKeyEx(HKEY_LOCAL_MACHINE, kDrawing, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (r != ERROR_SUCCESS) return r;
    r = RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return r;
}

std::string readText(const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kDrawing, 0, KEY_READ, &key) != ERROR_SUCCESS) return "(no key)";
    char buf[256] = {};
    DWORD size = sizeof buf;
    LONG r = RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS ? std::string(buf) : "(none)";
}

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(SettingsFilesTest, AFileIsReadOnceAndWrittenOnlyWhenAChangeChangesIt) {
    std::ofstream(home_ + "/registry.ini") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n\"DrawingType\"=\"A\"\n";
    const std::uint64_t before = win::settingsFileReads();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(readText("DrawingType"), "A");
    ASSERT_EQ(writeText("DrawingType", "A"), ERROR_SUCCESS);
    char buf[16];
    for (int i = 0; i < 20; ++i) GetPrivateProfileString("Recent File List", "File1", "None", buf, sizeof buf, "Corvane.ini");
    EXPECT_EQ(win::settingsFileReads() - before, 2u) << "the registry and the profile, once each";
    const ino_t first = inodeOf(home_ + "/registry.ini");
    EXPECT_NE(first, 0u);

    ASSERT_EQ(writeText("DrawingName", "B"), ERROR_SUCCESS);
    const ino_t second = inodeOf(home_ + "/registry.ini");
    EXPECT_NE(second, first) << "a change is written";
    ASSERT_EQ(writeText("DrawingName", "B"), ERROR_SUCCESS);
    EXPECT_EQ(inodeOf(home_ + "/registry.ini"), second) << "the same value again is not";
    EXPECT_EQ(readText("DrawingName"), "B");
    EXPECT_EQ(win::settingsFileReads() - before, 2u) << "what this run wrote is not read again";

    // Another run's change (a new file renamed over it) is read, once.
    std::ofstream(home_ + "/other", std::ios::binary) << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n\"FileName\"=\"C\"\n";
    std::filesystem::rename(home_ + "/other", home_ + "/registry.ini");
    EXPECT_EQ(readText("FileName"), "C");
    EXPECT_EQ(readText("DrawingName"), "B") << "this run's own value";
    EXPECT_EQ(win::settingsFileReads() - before, 3u);
}

// Two homes no run can write: one that cannot be made (under a file, as for any user), and one whose
// file is there but whose copy cannot be written beside it.
TEST_F(SettingsFilesTest, AHomeThatCannotBeWrittenKeepsTheRunsSettingsAndSaysSoOnce) {
    const struct {
        const char* what;
        std::string home;
        bool fileThere;
    } cases[] = {
        {"a home that cannot be made", TempPath("a-file/home"), false},
        {"a file whose copy cannot be written", TempPath("kept"), true},
    };
    std::ofstream(TempPath("a-file")) << "not a folder";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTranscript();
        win::setSettingsHome(c.home);
        std::string before;
        if (c.fileThere) {
            std::filesystem::create_directories(c.home);
            before = utf8("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n\"DrawingType\"=\"桥型布置图\"\n");
            std::ofstream(c.home + "/registry.ini", std::ios::binary) << before;
            std::filesystem::create_directories(c.home + "/registry.ini.tmp" + std::to_string(::getpid()));
            std::filesystem::create_directories(c.home + "/windows/Corvane.ini.tmp" + std::to_string(::getpid()));
        }
        EXPECT_EQ(writeText("DrawingName", "墩柱钢筋构造图"), ERROR_SUCCESS);
        EXPECT_EQ(writeText("FileName", "/p/a.kvt"), ERROR_SUCCESS);
        EXPECT_TRUE(WritePrivateProfileString("Recent File List", "File1", "/p/a.kvt", "Corvane.ini"));
        EXPECT_EQ(readText("DrawingName"), "墩柱钢筋构造图");
        EXPECT_EQ(readText("FileName"), "/p/a.kvt");
        EXPECT_EQ(readText("DrawingType"), c.fileThere ? "桥型布置图" : "(none)") << "the file's own values are read";
        char buf[32];
        GetPrivateProfileString("Recent File List", "File1", "None", buf, sizeof buf, "Corvane.ini");
        EXPECT_STREQ(buf, "/p/a.kvt");
        EXPECT_EQ(count(Transcript(), "不能写入"), 1) << Transcript();
        EXPECT_TRUE(Printed("设置目录" + c.home + "不能写入，本次运行中改变的设置只在运行期间有效，不会保存。")) << Transcript();
        if (c.fileThere) {
            EXPECT_EQ(read("../kept/registry.ini"), before) << "the file is left as it was";
        }
    }
}

// A home whose registry file is a folder: that file is named as what cannot be written, not the
// home, which can be; the run's settings are kept for it.
TEST_F(SettingsFilesTest, ARegistryFileThatIsAFolderIsNamed) {
    ClearTranscript();
    std::filesystem::create_directories(home_ + "/registry.ini");
    EXPECT_EQ(writeText("DrawingName", "墩柱钢筋构造图"), ERROR_SUCCESS);
    EXPECT_EQ(writeText("FileName", "/p/a.kvt"), ERROR_SUCCESS);
    EXPECT_EQ(readText("DrawingName"), "墩柱钢筋构造图");
    EXPECT_EQ(count(Transcript(), "不能写入"), 1) << Transcript();
    EXPECT_TRUE(Printed("设置文件" + home_ + "/registry.ini是文件夹，不能写入，本次运行中改变的设置只在运行期间有效，不会保存。")) << Transcript();
    EXPECT_TRUE(std::filesystem::is_directory(home_ + "/registry.ini"));
}

// Lines the registry file never holds: each is left out, the file as it was is kept aside once,
// said once, and the file is written again without them.
TEST_F(SettingsFilesTest, LinesThatAreNoRegistryLinesAreLeftOutAndSaidOnce) {
    const std::string good = utf8("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n"
                                  "\"DrawingType\"=\"桥型布置图\"\n"
                                  "@=\"default\"\n"
                                  "\"Count\"=dword:00000002\n");
    const char* bad[] = {
        "no equals sign",
        "unquoted=\"value\"",
        "\"Key\"=value without quotes",
        "\"Open\"=\"a\" x",
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Junk] and more",
        "\"Bytes\"=\"\xFF\xFE\"",
        "\"Tab\x01\"=\"control\"",
        "[]",
        "[junk]",             // no key under a root key
        "\"k0\"=\"value 0\"",  // so its values are no registry values either
    };
    std::string file = good;
    for (const char* b : bad) file += std::string(b) + "\n";
    std::ofstream(home_ + "/registry.ini", std::ios::binary) << file;
    EXPECT_EQ(readText("DrawingType"), "桥型布置图");
    EXPECT_EQ(readText("Open"), "(none)");
    ASSERT_EQ(writeText("DrawingName", "x"), ERROR_SUCCESS);
    ASSERT_EQ(writeText("DrawingName", "y"), ERROR_SUCCESS);
    EXPECT_EQ(read("registry.ini.damaged"), file);
    EXPECT_EQ(count(Transcript(), "行不能读取"), 1) << Transcript();
    EXPECT_TRUE(Printed("中有" + std::to_string(std::size(bad)) + "行不能读取")) << Transcript();
    EXPECT_EQ(read("registry.ini"), utf8("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n"
                                         "\"DrawingType\"=\"桥型布置图\"\n"
                                         "\"@\"=\"default\"\n"
                                         "\"Count\"=dword:00000002\n"
                                         "\"DrawingName\"=\"y\"\n"));
}

// Copies left by runs killed before their rename are removed when the home is opened; the copy a
// run is writing now, under the file's lock, stays, and so do files that are no settings copies.
TEST_F(SettingsFilesTest, OpeningTheHomeRemovesTheCopiesOfKilledRuns) {
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string d = std::to_string(dead);
    std::filesystem::create_directories(home_ + "/windows");
    for (const char* lock : {"registry.ini.lock", "profile.ini.lock", "windows/Corvane.ini.lock"})
        std::ofstream(home_ + "/" + lock);
    // A writer holds profile.ini's lock meanwhile (another run: flock locks are per open file).
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t writer = ::fork();
    if (writer == 0) {
        int fd = ::open((home_ + "/profile.ini.lock").c_str(), O_RDWR);
        char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
        if (::write(ready[1], &c, 1) != 1 || ::read(done[0], &c, 1) != 1) ::_exit(1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 1) << "the writer holds the lock";
    const std::string w = std::to_string(writer);
    const struct {
        std::string file;
        bool stays;
    } cases[] = {
        {"registry.ini.tmp" + d, false},          // a dead run's, no writer now
        {"registry.ini.tmp" + w, false},          // a live run's, but it holds no lock: not writing
        {"windows/Corvane.ini.tmp" + d, false},   // in the Windows folder
        {"profile.ini.tmp" + w, true},            // the lock holder's own copy
        {"profile.ini.tmp" + d, false},           // a dead run's beside it
        {"out.dxf.tmp" + d, true},                // a drawing's copy, not a settings file
        {"notes.ini.tmp" + d, true},              // no lock file: never written here as settings
        {"registry.ini.tmpx", true},
    };
    for (const auto& k : cases) std::ofstream(home_ + "/" + k.file) << "copy";
    win::openSettingsHome(home_);
    for (const auto& k : cases) EXPECT_EQ(std::filesystem::exists(home_ + "/" + k.file), k.stays) << k.file;
    EXPECT_EQ(::write(done[1], &c, 1), 1);
    ::waitpid(writer, nullptr, 0);
}

}  // namespace shared_settings_files
