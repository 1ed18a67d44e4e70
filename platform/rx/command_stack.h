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
    // The registered commands in registration order.
    const std::vector<rx::Command>& commands() const { return commands_; }

private:
    std::vector<rx::Command> commands_;
};

extern AcEdCommandStack* const acedRegCmds;
