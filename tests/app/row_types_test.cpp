// The registered row types against the project schema: every table and column a row type declares
// is in resources/project/schema.sql with a type its member can hold, each table has one row type,
// and every row type the program declares is registered (so none escapes this check).
#include "app/row_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/text/encoding.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The schema's tables: each column's declared type without its size ("TEXT(50)" is TEXT), by name.
using SchemaTables = std::map<std::string, std::map<std::string, std::string>>;

SchemaTables ReadSchema() {
    const std::string text = FileText(TRAVENNA_SOURCE_DIR "/resources/project/schema.sql");
    SchemaTables tables;
    const std::regex create(R"(CREATE TABLE \[([^\]]+)\] \(([^;]*)\);)");
    const std::regex column(R"(\[([^\]]+)\]\s+([A-Z]+))");
    for (auto t = std::sregex_iterator(text.begin(), text.end(), create); t != std::sregex_iterator(); ++t) {
        auto& columns = tables[(*t)[1]];
        const std::string body = (*t)[2];
        for (auto c = std::sregex_iterator(body.begin(), body.end(), column); c != std::sregex_iterator(); ++c)
            columns[(*c)[1]] = (*c)[2];
    }
    return tables;
}

// The field types a member of the kind reads without losing what the field holds.
bool Holds(rows::Kind kind, const std::string& type) {
    static const std::map<rows::Kind, std::set<std::string>> kHolds = {
        {rows::Kind::Text, {"TEXT", "MEMO"}},
        {rows::Kind::Number, {"DOUBLE", "SINGLE", "CURRENCY", "LONG", "INTEGER", "BYTE"}},
        {rows::Kind::Integer, {"LONG", "INTEGER", "BYTE"}},
        {rows::Kind::Short, {"INTEGER", "BYTE"}},
        {rows::Kind::Flag, {"BIT"}},
    };
    return kHolds.at(kind).count(type) > 0;
}

TEST(RowTypesTest, EveryColumnIsInTheSchemaWithATypeItsMemberHolds) {
    const SchemaTables schema = ReadSchema();
    ASSERT_FALSE(schema.empty());
    for (const rows::RowTypeInfo& row : RegisteredRowTypes()) {
        SCOPED_TRACE(row.name);
        const std::string table = text::toUtf8(row.table);
        const auto found = schema.find(table);
        if (found == schema.end()) {
            ADD_FAILURE() << "the schema has no table " << table;
            continue;
        }
        EXPECT_FALSE(row.columns.empty());
        for (const rows::ColumnInfo& column : row.columns) {
            const std::string name = text::toUtf8(column.name);
            const auto field = found->second.find(name);
            if (field == found->second.end()) {
                ADD_FAILURE() << table << " has no column " << name;
                continue;
            }
            EXPECT_TRUE(Holds(column.kind, field->second))
                << table << "." << name << " is " << field->second << ", which its member cannot hold";
        }
    }
}

TEST(RowTypesTest, EachTableHasOneRowType) {
    std::map<std::string, std::string> owner;
    for (const rows::RowTypeInfo& row : RegisteredRowTypes()) {
        const auto [at, added] = owner.emplace(row.table, row.name);
        EXPECT_TRUE(added) << text::toUtf8(row.table) << " is declared by " << at->second << " and " << row.name;
    }
}

// A row type declared anywhere in the program's folders is in the list.
TEST(RowTypesTest, EveryDeclaredRowTypeIsRegistered) {
    std::set<std::string> registered;
    for (const rows::RowTypeInfo& row : RegisteredRowTypes()) registered.insert(row.name);
    const std::regex declaration(R"(struct\s+(\w+)[^{;]*\{\s*static constexpr const char\*\s*kTable\b)");
    const std::filesystem::path root = TRAVENNA_SOURCE_DIR;
    int seen = 0;
    for (const char* folder : {"project", "draw", "rebar", "route", "drafting", "shell", "frame", "substructure",
                               "boxgirder", "superstructure", "layout", "boxrebar", "rebartools", "rebarsheet",
                               "subrebar", "caprebar", "tendons"}) {
        if (!std::filesystem::exists(root / folder)) continue;  // a rebar folder not built yet
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string text = FileText(entry.path());
            for (auto m = std::sregex_iterator(text.begin(), text.end(), declaration); m != std::sregex_iterator();
                 ++m) {
                ++seen;
                EXPECT_TRUE(registered.count((*m)[1])) << (*m)[1] << " in " << entry.path() << " is not registered";
            }
        }
    }
    EXPECT_GT(seen, 0) << "no row type found under " << root;
}

}  // namespace
