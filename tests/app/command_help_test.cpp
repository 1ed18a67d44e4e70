// What HELP tells of the commands: every registered command has its help, and a command a menu
// item sends is listed under that menu with the item's own path, so HELP stays right when a command
// or a menu item is added.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include "app/command_help.h"
#include "app/command_table.h"
#include "frame/command_lines.h"
#include "platform/rx/command_stack.h"
#include "platform/rx/names.h"
#include "platform/win/resources.h"

namespace {

const CommandHelp* HelpOf(const std::string& name) {
    for (const CommandHelp& h : CommandHelpTable())
        if (rx::sameName(h.name, name)) return &h;
    return nullptr;
}

TEST(CommandHelpTest, EveryRegisteredCommandIsDescribedOnceAndNothingElseIs) {
    std::map<std::string, int> described;
    for (const CommandHelp& h : CommandHelpTable()) {
        SCOPED_TRACE(h.name);
        ++described[h.name];
        EXPECT_NE(std::string(h.heading), "");
        EXPECT_NE(std::string(h.summary), "");
        EXPECT_NE(std::string(h.details), "");
    }
    for (const CommandEntry& e : CommandTable()) EXPECT_EQ(described[e.globalName], 1) << e.globalName;
    EXPECT_EQ(described.size(), CommandTable().size()) << "a description names no registered command";
}

TEST(CommandHelpTest, RegistrationHandsTheHostEveryDescription) {
    RegisterCommands();
    for (const CommandEntry& e : CommandTable()) {
        const rx::Command* c = rx::findCommand(std::string("_") + e.globalName);
        ASSERT_NE(c, nullptr) << e.globalName;
        EXPECT_GE(c->described, 0) << e.globalName;
        EXPECT_EQ(c->summary, HelpOf(e.globalName)->summary) << e.globalName;
    }
    RemoveCommandGroups();
}

// The menu's title or item text as HELP writes it: without the access key "(&X)" or "&", nor "...".
std::string Plain(std::string text) {
    if (size_t at = text.find("(&"); at != std::string::npos) text.erase(at, 4);
    std::erase(text, '&');
    if (text.size() > 3 && text.ends_with("...")) text.resize(text.size() - 3);
    return text;
}

// Checks each item that sends a command the program has; returns how many it checked.
int ExpectItemsDescribed(const std::vector<win::MenuTemplate::Item>& items, const std::string& heading,
                         const std::string& path) {
    int checked = 0;
    for (const win::MenuTemplate::Item& item : items) {
        if (item.flags & MF_SEPARATOR) continue;
        const std::string here = path.empty() ? Plain(item.text) : path + " > " + Plain(item.text);
        if (item.flags & MF_POPUP) {
            checked += ExpectItemsDescribed(item.items, heading.empty() ? Plain(item.text) : heading,
                                            heading.empty() ? "" : here);
            continue;
        }
        const CommandLineEntry* line = FindCommandLine(item.id);
        if (!line) continue;
        std::string name(static_cast<const char*>(line->line));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        const CommandHelp* help = HelpOf(name);
        if (!rx::findCommand(name) && !help) continue;  // an item whose command the program has not got
        SCOPED_TRACE(std::to_string(item.id) + " " + name);
        ++checked;
        EXPECT_NE(help, nullptr);
        if (!help) continue;
        EXPECT_EQ(std::string(help->heading), heading);
        EXPECT_EQ(std::string(help->summary).rfind(here, 0), 0u) << help->summary << " | " << here;
    }
    return checked;
}

TEST(CommandHelpTest, ACommandAMenuItemSendsIsListedUnderThatMenuWithTheItemsPath) {
    RegisterCommands();
    for (int menu : {1037, 1039}) {
        const win::MenuTemplate* t = win::resources().menu(menu);
        ASSERT_NE(t, nullptr) << menu;
        EXPECT_GT(ExpectItemsDescribed(t->items, "", ""), 20) << "menu " << menu << " sends commands";
    }
    RemoveCommandGroups();
}

}  // namespace
