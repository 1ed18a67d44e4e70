// The drawing fixture shared by the tests of the drawing services.
#include "draw_fixture.h"
#include "platform/db/dictionary.h"
#include "platform/ed/doc_manager.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"

namespace drawtest {

void Drawing::SetUp() {
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    ed::setDocument(db_.get(), "test.dxf");
    transcriptUtf8_.clear();
    input::setTranscriptSink([this](std::string_view utf8) { transcriptUtf8_ += utf8; });
    input::Stream::instance().setText("");
    win::messageBoxLog().clear();
}

void Drawing::TearDown() {
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    input::setTranscriptSink(nullptr);
    input::Stream::instance().close();
}

std::string Drawing::Transcript() const { return text::fromUtf8(transcriptUtf8_); }

std::vector<std::string> Drawing::MessageBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : win::messageBoxLog()) texts.push_back(box.text);
    return texts;
}

std::vector<AcDbObjectId> Drawing::ModelSpace() const {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForRead);
    std::vector<AcDbObjectId> ids = ms ? ms->entityIds() : std::vector<AcDbObjectId>{};
    if (ms) ms->close();
    return ids;
}

std::string Drawing::SaveAndReopen(const std::string& path) {
    EXPECT_EQ(db_->saveAs(path), Acad::eOk) << db_->lastError();
    auto reopened = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(reopened->readDxfFile(path), Acad::eOk) << reopened->lastError();
    ed::setDocument(nullptr, "");
    db_ = std::move(reopened);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    ed::setDocument(db_.get(), path);
    return path;
}

void Drawing::CloseDocument() { ed::setDocument(nullptr, ""); }

std::string OutPath(const std::string& file) { return std::string(TRAVENNA_TEST_OUT) + "/" + file; }

}  // namespace drawtest
