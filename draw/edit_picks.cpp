// The edit pick and the corner request.
#include "draw/edit_picks.h"

#include "draw/named_groups.h"
#include "platform/ed/editor_input.h"
#include "platform/win/message_box.h"

// Wraps two editor requests: an entity pick that repeats until something is picked or the user
// cancels, and a corner request made once from a base point.
int PickEntityToEdit(char** groupName) {
    for (;;) {
        ads_name entity = {0, 0};
        ads_point point = {0, 0, 0};
        const int status = acedEntSel("\n请选择待编辑的实体：\n", entity, point);
        if (status == RTNORM) {
            *groupName = nullptr;
            GetEntityGroupName(groupName, entity);
            return 1;
        }
        // A miss shows the message and asks again; a status other than these three asks again
        // without one.
        if (status == RTERROR) MessageBox(nullptr, "没有选中实体。再试试！", nullptr, MB_OK | MB_ICONEXCLAMATION);
        if (status == RTCAN) {
            *groupName = nullptr;
            return 0;
        }
    }
}

int GetCornerInput(AcGePoint3d base, ads_point corner, const char* prompt) {
    const ads_point from = {base.x, base.y, base.z};
    return acedGetCorner(from, prompt, corner) == RTNORM ? 1 : 0;
}
