// What HELP says of a row whose bars leave a gap wider than their spacing holds to what the sheets
// do (rebarsheet/member_rebar_frame.h, BarGap): such a sheet is drawn and the gap said, at the command
// line and in its notes; only bars that cannot be placed are refused.
#include <gtest/gtest.h>

#include <string>

#include "app/command_help.h"
#include "platform/rx/names.h"
#include "platform/text/encoding.h"

namespace {

std::string DetailsOf(const char* name) {
    for (const CommandHelp& h : CommandHelpTable())
        if (rx::sameName(h.name, name)) return h.details;
    return "";
}

TEST(SheetGapHelpTest, TheSheetsWhoseRowsMayLeaveAGapSayTheyAreDrawnAndSaid) {
    // The sheets that say a gap their bars leave: the ear wall, the back wall, the cap beam, the rib
    // plates, the tie beam.
    for (const char* sheet : {"EQGJ", "BQGJ", "MLGJ1", "LeBan", "XLGJ"}) {
        SCOPED_TRACE(sheet);
        const std::string details = DetailsOf(sheet);
        EXPECT_NE(details.find("宽于其间距的空档"), std::string::npos) << text::toUtf8(details);
        EXPECT_NE(details.find("时照样绘图，并在命令行和附注中说明"), std::string::npos) << text::toUtf8(details);
        EXPECT_NE(details.find("钢筋放不下"), std::string::npos) << text::toUtf8(details);
    }
    // No command's help says such a gap stops the sheet.
    for (const CommandHelp& h : CommandHelpTable()) {
        const std::string details = h.details;
        EXPECT_EQ(details.find("大于各间距"), std::string::npos) << h.name << ": " << text::toUtf8(details);
    }
}

}  // namespace
