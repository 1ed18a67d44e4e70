// Dialog objects without members of their own end through the dialog base's destructor.
#include "drafting/dialog_object.h"

#include "platform/mfc/afxwin.h"

void DestroyDialogObject(CDialog* dialog) { delete dialog; }
