// The working drawing of a test.
#include "tests/common/drawing_test.h"

#include "platform/ed/doc_manager.h"

void DrawingTest::SetUp() {
    HomeTest::SetUp();
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    ed::setDocument(db_.get(), "test.dxf");
}

void DrawingTest::TearDown() {
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    HomeTest::TearDown();
}

std::vector<AcDbObjectId> DrawingTest::ModelSpace() const {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForRead);
    std::vector<AcDbObjectId> ids = ms ? ms->entityIds() : std::vector<AcDbObjectId>{};
    if (ms) ms->close();
    return ids;
}

std::string DrawingTest::SaveAndReopen(const std::string& path) {
    EXPECT_EQ(db_->saveAs(path), Acad::eOk) << db_->lastError();
    auto reopened = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(reopened->readDxfFile(path), Acad::eOk) << reopened->lastError();
    ed::setDocument(nullptr, "");
    db_ = std::move(reopened);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    ed::setDocument(db_.get(), path);
    return path;
}

void DrawingTest::CloseDocument() { ed::setDocument(nullptr, ""); }

std::string OutPath(const std::string& file) { return std::string(TRAVENNA_TEST_OUT) + "/" + file; }
