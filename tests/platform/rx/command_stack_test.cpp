// The command stack: registration, duplicates, group removal and the command line's lookup rules.
#include <gtest/gtest.h>
#include <string>
#include "platform/rx/command_stack.h"
#include "platform/rx/sys_registry.h"

namespace {

void first() {}
void second() {}

class CommandStack : public ::testing::Test {
protected:
    void SetUp() override {
        stack = static_cast<AcEdCommandStack*>(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"));
        ASSERT_NE(stack, nullptr);
        stack->removeGroup("G1");
        stack->removeGroup("G2");
        stack->addCommand("G1", "YYLDWJ", "yyldwj", ACRX_CMD_MODAL, first);
        stack->addCommand("G1", "autoDrawBridgeLayout", "ADBL", ACRX_CMD_TRANSPARENT, second);
        stack->addCommand("G2", "桥梁", "桥梁", ACRX_CMD_MODAL, second);
    }
    void TearDown() override {
        stack->removeGroup("G1");
        stack->removeGroup("G2");
    }
    AcEdCommandStack* stack = nullptr;
};

struct Lookup {
    const char* typed;
    const char* global;  // null: no command
};

TEST_F(CommandStack, TypedNamesReachTheirCommand) {
    const Lookup cases[] = {
        {"YYLDWJ", "YYLDWJ"},
        {"Yyldwj ", "YYLDWJ"},
        {"_yyldwj", "YYLDWJ"},
        {"autoDrawBridgeLayout", "autoDrawBridgeLayout"},
        {"_autoDrawBridgeLayout", "autoDrawBridgeLayout"},
        {"AUTODRAWBRIDGELAYOUT", "autoDrawBridgeLayout"},
        {"adbl", "autoDrawBridgeLayout"},
        {"_ADBL", nullptr},      // the underscore asks for a global name; ADBL is only local
        {".YYLDWJ", "YYLDWJ"},
        {"桥梁", "桥梁"},
        {"YYLDW", nullptr},
        {"", nullptr},
        {"_", nullptr},
    };
    for (const Lookup& c : cases) {
        const rx::Command* cmd = rx::findCommand(c.typed);
        if (!c.global) {
            EXPECT_EQ(cmd, nullptr) << c.typed;
        } else {
            ASSERT_NE(cmd, nullptr) << c.typed;
            EXPECT_EQ(cmd->globalName, c.global) << c.typed;
        }
    }
}

TEST_F(CommandStack, DuplicateNamesFailWithoutChange) {
    size_t before = stack->commands().size();
    EXPECT_EQ(stack->addCommand("G2", "yyldwj", "other", ACRX_CMD_MODAL, second), Acad::eDuplicateKey);
    EXPECT_EQ(stack->addCommand("G2", "NEW", "adbl", ACRX_CMD_MODAL, second), Acad::eDuplicateKey);
    EXPECT_EQ(stack->commands().size(), before);
    EXPECT_EQ(rx::findCommand("YYLDWJ")->handler, &first);
}

TEST_F(CommandStack, RemovingAGroupRemovesOnlyItsCommands) {
    EXPECT_EQ(stack->removeGroup("g1"), Acad::eOk);
    EXPECT_EQ(rx::findCommand("YYLDWJ"), nullptr);
    EXPECT_NE(rx::findCommand("桥梁"), nullptr);
    EXPECT_EQ(stack->removeGroup("G1"), Acad::eKeyNotFound);
    // The names are free again.
    EXPECT_EQ(stack->addCommand("G1", "YYLDWJ", "YYLDWJ", ACRX_CMD_MODAL, second), Acad::eOk);
}

TEST_F(CommandStack, FlagsAreKept) {
    EXPECT_TRUE(rx::findCommand("ADBL")->transparent());
    EXPECT_FALSE(rx::findCommand("YYLDWJ")->transparent());
}

TEST_F(CommandStack, CaseFoldingLeavesTwoByteCharactersAlone) {
    // "縜" has the trail byte 0x61 ('a') in code page 936; folding it would make it another character.
    ASSERT_EQ(stack->addCommand("G2", "X縜", "X縜", ACRX_CMD_MODAL, first), Acad::eOk);
    std::string folded = "X縜";
    EXPECT_NE(rx::findCommand(folded), nullptr);
    folded.back() = 'A';
    EXPECT_EQ(rx::findCommand(folded), nullptr);
}

}  // namespace
