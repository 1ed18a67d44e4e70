// The command stack (AcEdCommandStack): commands registered by applications in named groups, each
// with a global name, a local name, modal or transparent flags and a handler. The host's command line
// finds a command by its global name, its local name or "_" + its global name, without regard to case.
#pragma once
#include <string>
#include <vector>
#include "platform/rx/object.h"
#include "platform/db/acad_types.h"

#define ACRX_CMD_MODAL 0
#define ACRX_CMD_TRANSPARENT 1

typedef void (*AcRxFunctionPtr)();
class AcEdUIContext;
struct HINSTANCE__;
class AcEdCommand;

namespace rx {

struct Command {
    std::string group, globalName, localName;
    int flags = ACRX_CMD_MODAL;
    AcRxFunctionPtr handler = nullptr;
    // What HELP says of the command, as the application describes it (describeCommand): the heading
    // it is listed under, its one line, and the lines HELP NAME adds; `described` orders the list
    // (-1: not described).
    std::string heading, summary, details;
    int described = -1;
    bool transparent() const { return (flags & ACRX_CMD_TRANSPARENT) != 0; }
};

// The command a typed name reaches: the global name, the local name, or "_" + the global name
// (a leading "." that asks for the host's own command is ignored as the host ignores it), with
// ASCII letters compared without regard to case and surrounding blanks dropped. Null when none.
const Command* findCommand(std::string_view typed);

}  // namespace rx

class AcEdCommandStack : public AcRxObject {
public:
    // A name already taken in any group (global or local) fails with eDuplicateKey and changes nothing.
    Acad::ErrorStatus addCommand(const char* cmdGroupName, const char* cmdGlobalName, const char* cmdLocalName,
                                 int commandFlags, AcRxFunctionPtr functionAddr, AcEdUIContext* uiContext = nullptr,
                                 int fcode = -1, HINSTANCE__* resourceHandle = nullptr,
                                 AcEdCommand** cmdPtrRet = nullptr);
    Acad::ErrorStatus removeCmd(const char* cmdGroupName, const char* cmdGlobalName);
    Acad::ErrorStatus removeGroup(const char* groupName);
    // Gives a registered command what HELP shows of it (code page 936): the heading it is listed
    // under, one line, and the lines HELP NAME adds ("\n" between them). HELP lists the described
    // commands in the order they were described, each heading where its first command comes.
    // eKeyNotFound when no command has the global name.
    Acad::ErrorStatus describeCommand(const char* cmdGlobalName, const char* heading, const char* summary,
                                      const char* details);
    // The registered commands in registration order.
    const std::vector<rx::Command>& commands() const { return commands_; }

private:
    std::vector<rx::Command> commands_;
    int descriptions_ = 0;
};

extern AcEdCommandStack* const acedRegCmds;
