// The three floating rebar tool bars: "钢筋大样设置" (the bar shapes, SettingSteelBar), "布置钢筋"
// (the arrangements, RangeSteelBar) and "标注钢筋" (the labels, LabelSteelBar), each switched on and
// off by its command. A pressed button calls no drawing code: an invisible handler window takes the
// button's command and hands the host the command line of the matching rebar command, as if the
// engineer had typed it.
#pragma once
#include "platform/mfc/afxwin.h"

class CRebarToolWnd : public CWnd {
public:
    ~CRebarToolWnd() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnClose();
};

// The command line a button sends ("SIDE_ONE ", ...); null for an id without one (1440 and any
// other).
const char* RebarBarCommandLine(UINT id);
// Each sends the id's line when it has one and then runs one idle pass of the host.
void SendShapeBarCommand(UINT id);
void SendRangeBarCommand(UINT id);
void SendLabelBarCommand(UINT id);

void SettingSteelBar();
void RangeSteelBar();
void LabelSteelBar();
