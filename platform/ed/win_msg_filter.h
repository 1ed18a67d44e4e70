// Window-message filters the application hooks into the host's message loop. The host hands every
// message it delivers to the filters first (in registration order); a filter returning non-zero
// swallows the message.
#pragma once

struct MSG;
typedef int (*AcedFilterWinMsgFn)(MSG*);

// False when the filter is null or already registered.
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn fn);
// False when it was not registered.
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn fn);

namespace ed {
// Gives a message to the filters; true when one swallowed it.
bool deliverWinMsg(MSG* msg);
}  // namespace ed
