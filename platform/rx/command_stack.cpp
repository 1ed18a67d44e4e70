// The command stack and the command line's name lookup.
#include "platform/rx/command_stack.h"
#include <algorithm>
#include "platform/rx/names.h"

namespace {

// Keeps the registered commands in one vector inside a single stack object, which other code
// reaches through acedRegCmds. Registration refuses names already in use, removal and description
// look entries up again by name, and findCommand turns typed text into a pointer to an entry. That
// pointer refers into the vector, so adding or removing a command can leave it dangling.
AcEdCommandStack theStack;

// The result is a view into the caller's text, so that text must outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

AcEdCommandStack* const acedRegCmds = &theStack;

Acad::ErrorStatus AcEdCommandStack::addCommand(const char* group, const char* globalName, const char* localName,
                                               int flags, AcRxFunctionPtr fn, AcEdUIContext*, int, HINSTANCE__*,
                                               AcEdCommand** cmdPtrRet) {
    if (cmdPtrRet) *cmdPtrRet = nullptr;
    // An empty group name is accepted; only a null one is refused, while the global name must also
    // be non-empty.
    if (!group || !globalName || !*globalName || !fn) return Acad::eInvalidInput;
    std::string local = localName && *localName ? localName : globalName;
    for (const rx::Command& c : commands_) {
        // Both names of each existing command are compared with both new ones, across all groups,
        // so a new local name cannot hide an older global name.
        for (const std::string* taken : {&c.globalName, &c.localName}) {
            if (rx::sameName(*taken, globalName) || rx::sameName(*taken, local)) return Acad::eDuplicateKey;
        }
    }
    rx::Command command;
    command.group = group;
    command.globalName = globalName;
    command.localName = local;
    command.flags = flags;
    command.handler = fn;
    commands_.push_back(std::move(command));
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const char* group, const char* globalName) {
    if (!group || !globalName) return Acad::eInvalidInput;
    // The local name is not considered here: group and global name must both match.
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](const rx::Command& c) {
        return rx::sameName(c.group, group) && rx::sameName(c.globalName, globalName);
    });
    if (it == commands_.end()) return Acad::eKeyNotFound;
    commands_.erase(it);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const char* group) {
    if (!group) return Acad::eInvalidInput;
    auto n = std::erase_if(commands_, [&](const rx::Command& c) { return rx::sameName(c.group, group); });
    return n ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::describeCommand(const char* globalName, const char* heading, const char* summary,
                                                    const char* details) {
    if (!globalName) return Acad::eInvalidInput;
    auto it = std::find_if(commands_.begin(), commands_.end(),
                           [&](const rx::Command& c) { return rx::sameName(c.globalName, globalName); });
    if (it == commands_.end()) return Acad::eKeyNotFound;
    it->heading = heading ? heading : "";
    it->summary = summary ? summary : "";
    it->details = details ? details : "";
    // Describing a command again gives it a new, higher number: after A gets 0 and B gets 1,
    // describing A again gives it 2 and moves it behind B.
    it->described = descriptions_++;
    return Acad::eOk;
}

namespace rx {

const Command* findCommand(std::string_view typed) {
    std::string_view name = trimmed(typed);
    // For " ._LINE " the trim leaves "._LINE", this step "_LINE", and bare becomes "LINE". A lone
    // "." or "_" ends up empty and finds nothing.
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    bool underscore = !name.empty() && name.front() == '_';
    std::string_view bare = underscore ? name.substr(1) : name;
    if (bare.empty()) return nullptr;
    for (const Command& c : acedRegCmds->commands()) {
        // A global name typed as it is (one may begin with "_" itself).
        if (underscore && sameName(c.globalName, name)) return &c;
        // "_NAME" reaches only the global name: the underscore is the host's mark of a global name.
        if (sameName(c.globalName, bare)) return &c;
        if (!underscore && sameName(c.localName, bare)) return &c;
    }
    return nullptr;
}

}  // namespace rx
