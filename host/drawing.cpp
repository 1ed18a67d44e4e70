// Opening, saving and closing the host's one drawing.
#include "host/drawing.h"
#include <sys/stat.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include "app/application.h"
#include "host/svg.h"
#include "platform/dao/make_project.h"
#include "platform/db/database.h"
#include "platform/ed/command_line.h"
#include "platform/ed/doc_manager.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_identity.h"
#include "platform/win/file_opening.h"
#include "platform/win/save_gate.h"
#include "platform/win/settings_home.h"

namespace host {
namespace {
std::unique_ptr<AcDbDatabase> drawing;

// A path (its bytes) as the messages on stderr show it.
std::string shown(const std::string& path) { return text::toUtf8(text::shownSystemPath(path)); }
}

bool openDrawing(const std::string& path, std::string& error) {
    // A name of a folder, a pipe or a device is said at once and not read: a pipe would keep the
    // read waiting for a writer, a device give bytes until memory runs out.
    if (const std::string what = win::notAFile(path); !what.empty()) {
        error = "the drawing " + shown(path) + " is " + what + ", not a file: it is not read";
        return false;
    }
    std::error_code ec;
    if (!path.empty() && std::filesystem::exists(path, ec)) {
        // Opened as every file others may hold: what a stopped save left beside it said first (a file
        // that may be part new and part old is not read); held alone, as a CAD host holds the
        // drawings it has open: one another run holds is opened read-only, its own file written by
        // that run alone; read only whole.
        std::string holder, refused;
        if (!win::openToRead(path, win::Opening::Alone, holder, refused)) {
            error = "the drawing " + text::toUtf8(refused);
            return false;
        }
        if (!holder.empty())
            input::reportProblem("travenna: " + shown(path) + " is open in " + holder +
                                 ": it is opened read-only, and no save of this run writes it under any of its names (SAVEAS gives it another name)");
        auto db = std::make_unique<AcDbDatabase>(false, true);
        std::string bytes;
        win::FileSeen seen;
        if (!win::readWhole(path, holder, bytes, seen, refused)) {
            error = "cannot read the drawing " + shown(path) + ": " + text::toUtf8(refused);
            return false;
        }
        if (db->readDxfBytes(bytes, path, seen) != Acad::eOk) {
            error = "cannot read the drawing " + shown(path) + ": " + text::toUtf8(db->lastError());
            return false;
        }
        // Read without what could not be kept: said on stderr, as the save says what it left out.
        if (!db->lastError().empty()) input::reportProblem("travenna: " + text::toUtf8(db->lastError()));
        drawing = std::move(db);
    } else {
        drawing = std::make_unique<AcDbDatabase>(true);
        // No file was there: one another program makes there meanwhile is not the drawing's own.
        if (!path.empty()) drawing->setFileSeen(win::kNothingSeen);
    }
    drawing->setFilename(path);
    acdbHostApplicationServices()->setWorkingDatabase(drawing.get());
    ed::setDocument(drawing.get(), text::pathFromBytes(path));
    return true;
}

bool saveDrawing(const std::string& path, win::Replacing replacing, std::string& error) {
    if (!drawing) {
        error = "no drawing to save";
        return false;
    }
    std::filesystem::path p(path);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Saved as a Yes to the application's question at the end saves it: recorded in the project too.
    std::string why;
    if (!shell::saveDrawingAtEnd(path, replacing, why)) {
        error = "cannot save the drawing to " + shown(path) + ": " + why;
        return false;
    }
    // Saved without what could not be written: said on stderr, as a host's audit would report it.
    if (!drawing->lastError().empty()) input::reportProblem("travenna: " + text::toUtf8(drawing->lastError()));
    return true;
}

bool writeSvg(const std::string& path, std::string& error) {
    if (!drawing) {
        error = "no drawing to draw";
        return false;
    }
    const SvgPicture svg = modelSpaceSvgParts(*drawing);
    std::filesystem::path p(path);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::string refused;
    const bool written = win::saveThroughGate({path, win::SavedKind::Picture, {}, win::Replacing::SameKindOnly},
                                              [&](int fd, std::string& why) {
                                                  return win::writeWhole(fd, svg.head, why) && win::writeWhole(fd, svg.body, why);
                                              },
                                              refused);
    if (!written) {
        error = text::toUtf8(refused);
        return false;
    }
    for (const std::string& why : svg.notDrawn)
        input::reportProblem("travenna: " + shown(path) + ": " + text::toUtf8(why) + ": its references are not drawn");
    return true;
}

std::string drawingPath() { return drawing ? drawing->filename() : std::string(); }

void markDrawingUnchanged() {
    if (drawing) drawing->markUnchanged();
}

bool drawingChanged() { return drawing && drawing->changedSinceSaved(); }

namespace {

enum class Reply { Yes, No, Ended, Other };

Reply replyOf(const std::optional<input::Line>& line) {
    if (!line) return Reply::Ended;
    const std::string& t = line->text;
    if (t.empty() || t == "y" || t == "Y" || t == "yes" || t == "YES" || t == "Yes") return Reply::Yes;
    if (t == "n" || t == "N" || t == "no" || t == "NO" || t == "No" || t == "\x03") return Reply::No;
    return Reply::Other;
}

}  // namespace

void offerToSaveAtTerminal() {
    if (!drawingChanged()) return;
    input::Stream& in = input::Stream::instance();
    // The input may have ended at a window already, which then took its cancel answer: this is the
    // one question asked before the drawing is dropped, and the next end of the input drops it.
    bool ended = in.endedAtTerminal();
    auto endOfInput = [&] {
        if (ended) {
            input::transcript(std::string(input::atLineStart() ? "" : "\n") + "输入再次结束：图形没有保存。\n");
            return true;
        }
        ended = true;
        return false;
    };
    for (;;) {
        in.reopenTerminal();
        const std::string offered = drawing->filename().empty() ? std::string("Drawing1.dxf") : drawing->filename();
        input::transcript(std::string(input::atLineStart() ? "" : "\n") + "图形已修改，尚未保存" +
                          (ended ? "（输入已结束，再按 Ctrl+D 则不保存而退出）" : "") + "。是否保存为DXF文件？<Y/N>:<Y> ");
        const Reply reply = replyOf(in.askTerminal("save", [](const std::string& typed) { return typed; }));
        if (reply == Reply::Ended) {
            if (endOfInput()) return;
            continue;
        }
        if (reply == Reply::No) return;
        if (reply == Reply::Other) {
            input::transcript("  ! 请键入 Y（保存）或 N（不保存）。\n");
            continue;
        }
        input::transcript("文件名 <" + text::shownSystemPath(offered) + ">: ");
        std::optional<input::Line> name = in.askTerminal("file", [](const std::string& typed) { return typed; });
        if (!name) {
            if (endOfInput()) return;
            continue;
        }
        if (name->text == "\x03") {
            input::transcript("图形没有保存。\n");
            return;
        }
        std::string error;
        const std::string path = name->text.empty() ? offered : ed::drawingFileNameOf(text::pathToBytes(name->text), error);
        if (!path.empty() && saveDrawing(path, win::Replacing::Ask, error)) {
            input::transcript("图形已以DXF格式保存为 " + text::shownSystemPath(drawing->filename()) + "。\n");
            return;
        }
        // Not written (a folder that is not there, a full disk): the drawing is offered again.
        input::transcript("  ! " + (path.empty() ? error : text::fromUtf8(error)) + "\n");
    }
}

void closeDrawing() {
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    drawing.reset();
}

void useSettingsHome(const std::string& path) { win::openSettingsHome(path); }

int makeProjectFile(const std::string& sql, const std::string& kvt, bool replace) {
    std::string error;
    dao::MadeProject made;
    const bool done = dao::makeProject(sql, kvt, error, replace ? dao::ExistingProject::Replace : dao::ExistingProject::Refuse, &made);
    for (const std::string& removed : made.readCopiesRemoved)
        std::cerr << "travenna: removed " << shown(removed)
                  << ", a copy of a project and its journal that a replace stopped outright left while it read that project\n";
    if (!done) {
        std::cerr << "travenna: " << error << (made.refusedAsThere ? " (--replace puts the new project in its place)" : "") << "\n";
        return 2;
    }
    std::cout << (made.replaced ? "replaced the project " + kvt + " with one made from " : "made the project " + kvt + " from ")
              << sql << ": " << made.rows << " rows in " << made.tablesWithRows << " of its " << made.tables << " tables\n";
    if (!made.journalRolledBack.empty())
        std::cout << "rolled back the write into the old project that was stopped (its journal " << shown(made.journalRolledBack)
                  << ") before the new one took its place\n";
    if (!made.logCheckpointed.empty())
        std::cout << "put the writes another program left in " << shown(made.logCheckpointed)
                  << " (the old project's write-ahead log) into the old project, and removed the log, before the new one took its place\n";
    for (const std::string& removed : made.journalsRemoved)
        std::cout << "removed " << shown(removed) << ", a journal the old project did not play back: it could have been played into the new one\n";
    return 0;
}

}  // namespace host
