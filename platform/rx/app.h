// The application's life cycle as the host drives it: the message codes of `acrxEntryPoint`, and the
// hook through which an application linked into the host hands over its entry point.
// The host sends kInitAppMsg once, kLoadDwgMsg per drawing opened, then at the end kUnloadDwgMsg,
// kPreQuitMsg and kUnloadAppMsg, in that order.
#pragma once

namespace AcRx {

enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
};

enum AppRetCode { kRetOK = 0, kRetError = 3 };

}  // namespace AcRx

namespace rx {

using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, void* pkt);

// What the host knows of a loaded application; the packet handed to every message points here.
struct AppPacket {
    const char* name = "";   // the module name the loaded-application list reports
    bool unlocked = false;   // unlockApplication: the application may be unloaded
    bool mdiAware = false;   // registerAppMDIAware
};

// Set at start-up by the host's main: the application linked into this program.
void setApplication(const char* name, EntryPoint entry);
bool hasApplication();
const char* applicationName();
AppPacket* applicationPacket();
// Sends one message to the application (kRetOK when there is none). kInitAppMsg enters the
// application into the loaded-application list and kUnloadAppMsg takes it out, as loading does.
AcRx::AppRetCode sendAppMessage(AcRx::AppMsgCode msg);

}  // namespace rx
