// The project-file layer under fuzzing. An input that begins as an SQLite file does is the bytes of
// a project file itself; any other input is project SQL (UTF-8) built into a project file on top of
// the project schema, as --make-project does. The file is opened and every row of every table read, field by
// field, as the readers do. A file that cannot be used gives a CDaoException, which the readers
// catch; nothing else may leave the layer, and nothing crashes.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "fuzz/fuzz_target.h"
#include "fuzz/own_folder.h"
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The tables of the project schema that the SQL names (the whole schema takes most of each run, and
// a table nothing is put into reads as empty).
std::string schemaFor(std::string_view sql) {
    static const std::vector<std::pair<std::string, std::string>> tables = [] {
        std::vector<std::pair<std::string, std::string>> out;  // name, its CREATE TABLE statement
        std::string schema = readFile(dao::schemaPath());
        std::size_t at = 0;
        while ((at = schema.find("CREATE TABLE [", at)) != std::string::npos) {
            std::size_t nameEnd = schema.find(']', at + 14), end = schema.find("\n);", at);
            if (nameEnd == std::string::npos || end == std::string::npos) break;
            out.emplace_back(schema.substr(at + 14, nameEnd - at - 14), schema.substr(at, end + 3 - at) + "\n");
            at = end;
        }
        return out;
    }();
    std::string chosen;
    for (const auto& [name, create] : tables)
        if (sql.find(name) != std::string_view::npos) chosen += create;
    return chosen;
}

// Every table, every row (the first hundred), every field.
void readEverything(const std::string& path) {
    CDaoDatabase db;
    db.Open(path.c_str());
    short tables = db.GetTableDefCount();
    for (int t = 0; t < tables; ++t) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(t, info);
        // "]" doubles inside brackets; a two-byte character may hold it as its second byte.
        CString name;
        const std::string& raw = info.m_strName.str();
        for (std::size_t k = 0; k < raw.size(); ++k) {
            unsigned char c = static_cast<unsigned char>(raw[k]);
            name += raw[k];
            if (c >= 0x81 && c <= 0xFE && k + 1 < raw.size()) name += raw[++k];
            else if (c == ']') name += ']';
        }
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "Select * From [" + name + "]");
        for (int row = 0; row < 100 && !rs.IsEOF(); ++row, rs.MoveNext())
            for (short f = 0; f < rs.GetFieldCount(); ++f) rs.GetFieldValue(f);
        rs.Close();
    }
    db.Close();
}

}  // namespace

std::string fuzz::checkInput(std::string_view data) {
    const std::string path = fuzz::ownFolder() + "/project.kvt";
    std::remove(path.c_str());
    static constexpr std::string_view kSqliteHeader("SQLite format 3\0", 16);
    if (!data.starts_with(kSqliteHeader)) {
        std::string error;
        // Refused as --make-project refuses it, or for a value no number in a number column: then
        // made with it kept, as another program may have written it, for the readers to meet.
        if (!dao::makeProjectFromText(schemaFor(data), std::string(data), path, error) &&
            !dao::makeProjectFromText(schemaFor(data), std::string(data), path, error, dao::ExistingProject::Replace, nullptr,
                                      dao::TextInNumbers::Keep))
            return "";
    } else {
        std::ofstream out(path, std::ios::binary);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }
    try {
        readEverything(path);
    } catch (CDaoException* e) {
        e->Delete();
    } catch (const std::exception& e) {
        return std::string("an exception other than CDaoException left the DAO layer: ") + e.what();
    } catch (...) {
        return "an exception other than CDaoException left the DAO layer";
    }
    return "";
}
