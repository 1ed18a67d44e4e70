// The MFC-shaped layer in one include, as application code includes <afxwin.h>: strings,
// collections, run-time classes, windows, dialogs and data exchange, controls, frames and bars,
// menus, GDI, message and file dialogs, the application object; and the Win32 calls beneath.
#pragma once
#include "platform/mfc/app.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/ddx.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/file_dialog.h"
#include "platform/mfc/frame.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/geometry.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/object.h"
#include "platform/mfc/wnd.h"
#include "platform/win/clipboard.h"
#include "platform/win/main_window.h"
#include "platform/win/message_box.h"
#include "platform/win/private_profile.h"
#include "platform/win/registry.h"
#include "platform/win/shell.h"
#include "platform/win/system.h"
