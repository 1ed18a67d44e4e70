// What a run that ran to its end did not do as it was asked, kept for the host: the commands that
// refused to draw (the application's own refusals: data it cannot draw from, a member or table it
// needs missing) and the saves that wrote nothing. The host names each on stderr at the end and ends
// with the status that says so (README, "The program"). Texts are UTF-8, one line each.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rx {

struct RunSetbacks {
    std::vector<std::string> refused;   // "PileHT: 数据错误：…", the first refusal of each command run
    std::vector<std::string> notSaved;  // "SAVE: x.dxf is read-only: it is kept as it is"
};

// The command running (its global name; `run` its number since the host began, 0 outside any command)
// refused to draw, saying `said`. A command that refuses again in the same run is kept once, with
// what it said first.
void noteRefusal(std::uint64_t run, const std::string& command, const std::string& said);
// A save asked for by `who` (SAVE, SAVEAS, the question at the end) wrote nothing, for the reason said.
void noteFailedSave(const std::string& who, const std::string& said);
const RunSetbacks& runSetbacks();
// Forgets them (tests start afresh).
void clearRunSetbacks();

}  // namespace rx
