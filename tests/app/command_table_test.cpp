// The registration table against the rows the folders export: every bound name is registered under
// the folder that binds it, and no name is bound twice.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include "app/command_table.h"

namespace {

TEST(CommandTableTest, EveryBoundNameIsRegisteredUnderItsOwnFolder) {
    std::map<std::string, CommandEntry> registered;
    for (const CommandEntry& e : CommandTable()) registered.emplace(e.globalName, e);
    ASSERT_EQ(197u, registered.size()) << "the registration table names each command once";
    for (const CommandFolder& folder : CommandFolders()) {
        EXPECT_FALSE(folder.rows.empty()) << folder.folder;
        for (const CommandRow& row : folder.rows) {
            SCOPED_TRACE(std::string(folder.folder) + ": " + row.name);
            auto found = registered.find(row.name);
            ASSERT_NE(registered.end(), found) << "bound but not registered";
            EXPECT_EQ(std::string(folder.folder), found->second.folder) << "registered under another folder";
            EXPECT_EQ(row.handler, found->second.handler);
            EXPECT_NE(nullptr, row.handler);
        }
    }
}

TEST(CommandTableTest, NoNameIsBoundTwice) {
    std::map<std::string, std::string> boundBy;
    std::set<std::string> folders;
    for (const CommandFolder& folder : CommandFolders()) {
        EXPECT_TRUE(folders.insert(folder.folder).second) << "folder listed twice: " << folder.folder;
        for (const CommandRow& row : folder.rows) {
            auto [at, fresh] = boundBy.emplace(row.name, folder.folder);
            EXPECT_TRUE(fresh) << row.name << " is bound by " << at->second << " and by " << folder.folder;
        }
    }
}

TEST(CommandTableTest, AnUnboundCommandSaysItIsNotAvailable) {
    std::set<std::string> bound;
    for (const CommandFolder& folder : CommandFolders())
        for (const CommandRow& row : folder.rows) bound.insert(row.name);
    for (const CommandEntry& e : CommandTable()) {
        SCOPED_TRACE(e.globalName);
        EXPECT_EQ(bound.count(e.globalName) == 0, e.handler == CommandNotAvailable);
    }
}

}  // namespace
