// Project files from SQL text, through the DAO layer's own maker.
#include "tests/common/test_project.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <stdexcept>
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"

bool MakeProjectFile(const std::string& path, const std::string& rowsCp936, const std::string& schemaCp936) {
    std::string schema = schemaCp936.empty() ? FileBytes(dao::schemaPath()) : text::toUtf8(schemaCp936);
    std::string error;
    // Made anew where a case before made one of another schema, which a make would keep as another
    // program's database.
    std::error_code gone;
    std::filesystem::remove(path, gone);
    // Rows as given, text in a number column too: a test's project may be one another program wrote.
    bool made = dao::makeProjectFromText(schema, text::toUtf8(rowsCp936), path, error, dao::ExistingProject::Replace, nullptr,
                                         dao::TextInNumbers::Keep);
    EXPECT_TRUE(made) << error;
    return made;
}

TestProject::TestProject(const std::string& rowsCp936, const std::string& schemaCp936)
    : path_(folder_.path("project.kvt")) {
    if (!MakeProjectFile(path_, rowsCp936, schemaCp936)) throw std::runtime_error("the test project was refused");
    db_ = std::make_unique<CDaoDatabase>();
    db_->Open(path_.c_str());
}
