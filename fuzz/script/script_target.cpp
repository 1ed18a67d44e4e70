// The input stream under fuzzing: the input is a script, and every kind of request reads from it in
// turn (points, numbers, keywords, texts, entity picks, selections, a dialog of every control, a
// message box, a file dialog, a popup menu) until the script ends. Whatever the lines hold, each
// request ends with a status it documents, a value it can use, and no crash.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include "fuzz/fuzz_target.h"
#include "fuzz/own_folder.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/ed/answer.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/selection.h"
#include "platform/input/stream.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/file_dialog.h"
#include "platform/win/settings_home.h"

namespace {

// A modal dialog on template 9501. Its fields hold the starting values and, after OK, the answers,
// because DoDataExchange carries them both ways between the members and the controls.
class EveryControlDialog : public CDialog {
public:
    EveryControlDialog() : CDialog(9501) {}
    double width = 1.5;
    int count = 3;
    // A listIndex of -1 means no row is selected, side 0 is the first radio button of its group,
    // and spin starts at the lower end of the range OnInitDialog sets.
    int check = 0, side = 0, listIndex = -1, spin = 2;
    CString style, typed, notes;
    CListCtrl list;
    CSpinButtonCtrl spinner;

protected:
    // Runs once to fill the controls, when CDialog::OnInitDialog updates the data, and again on OK
    // to read them back. The two DDX_Control lines attach list and spinner to their windows on the
    // first run.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 1001, width);
        DDX_Text(dx, 1002, count);
        DDX_Check(dx, 1004, check);
        DDX_Radio(dx, 1005, side);
        DDX_CBString(dx, 1007, style);
        DDX_CBString(dx, 1008, typed);
        DDX_LBIndex(dx, 1009, listIndex);
        DDX_Control(dx, 1010, list);
        DDX_Control(dx, 1011, spinner);
        DDX_Text(dx, 1012, spin);
        DDX_Text(dx, 1013, notes);
    }
    BOOL OnInitDialog() override {
        // Has to come first: it runs the exchange that attaches list and spinner, and the calls
        // below need live windows.
        CDialog::OnInitDialog();
        list.InsertColumn(0, "图名", LVCFMT_LEFT, 100);
        for (const char* row : {"桥型布置图", "上构一般构造图"}) list.InsertItem(list.GetItemCount(), row);
        // The buddy is the edit field that DoDataExchange ties to spin, so the arrows and typed
        // text change the same value.
        spinner.SetBuddy(GetDlgItem(1012));
        spinner.SetRange(2, 32767);
        return TRUE;
    }
    // The browse button opens a message box from inside the dialog, as the program's dialogs do.
    afx_msg void OnBrowse() { AfxMessageBox("浏览", MB_OKCANCEL); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EveryControlDialog, CDialog)
    ON_BN_CLICKED(1016, OnBrowse)
END_MESSAGE_MAP()

// The drawing the picks and selections look at: a line and a circle.
struct World {
    std::unique_ptr<AcDbDatabase> db;
    World() {
        // Settings go to the process's own folder, so a run neither reads nor alters the user's.
        win::setSettingsHome(fuzz::ownFolder());
        input::setTranscriptSink([](std::string_view) {});
        // Loaded before any request can ask for dialog 9501 or menu 9502.
        mfc::loadResourceScript(TRAVENNA_SOURCE_DIR "/fuzz/script/every_control.rc");
        db = std::make_unique<AcDbDatabase>(true);
        // The database is made the working one and the document's before any request runs, since
        // picks and selections need a current drawing.
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        ed::setDocument(db.get(), "");
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
        for (AcDbEntity* e : {static_cast<AcDbEntity*>(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))),
                              static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 2))}) {
            AcDbObjectId id;
            // A successful append hands the entity to the database but leaves it open, hence
            // close() and no delete.
            ms->appendAcDbEntity(id, e);
            e->close();
        }
        ms->close();
    }
};

bool finite(const ads_point p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

// The statuses a request may end with: a value, an empty answer, a cancel, an error or a keyword.
// Anything else is reported as a fault by request().
bool known(int status) {
    return status == RTNORM || status == RTNONE || status == RTCAN || status == RTERROR || status == RTKWORD;
}

// One request of the kind-th sort; the fault it shows, or "".
std::string request(int kind) {
    // The outputs start as finite zeros and an empty text, so a request that sets none of them
    // passes the checks below.
    ads_point base = {1, 2, 0}, p = {0, 0, 0};
    ads_real r = 0;
    int n = 0, status = RTNORM;
    char text[512] = "";
    switch (kind) {
    case 0: status = acedGetPoint(nullptr, "\n点: ", p); break;
    case 1: status = acedGetPoint(base, "\n第二点: ", p); break;
    case 2: status = acedGetCorner(base, "\n对角点: ", p); break;
    // acedInitGet governs just the next request, so it stands directly before the call it is meant
    // for.
    case 3: acedInitGet(RSG_NONULL | RSG_NONEG, nullptr); status = acedGetReal("\n实数: ", &r); break;
    case 4: status = acedGetInt("\n整数: ", &n); break;
    case 5: status = acedGetDist(base, "\n距离: ", &r); break;
    case 6: status = acedGetAngle(base, "\n角度: ", &r); break;
    case 7: status = acedGetOrient(nullptr, "\n方向: ", &r); break;
    case 8:
        // Words after the underscore are the global names, matched by position: answering Yes puts
        // Y in text.
        acedInitGet(0, "Yes No _ Y N");
        status = acedGetKword("\n[是(Y)/否(N)]: ", text);
        break;
    case 9:
        acedInitGet(RSG_OTHER, "Undo Exit");
        status = acedGetPoint(nullptr, "\n点或 [Undo/Exit]: ", p);
        // A keyword is fetched separately, and the status of that fetch replaces RTKWORD. After
        // Undo, status is RTNORM with p still 0,0,0, which the point check accepts.
        if (status == RTKWORD) status = acedGetInput(text);
        break;
    case 10: status = acedGetString(0, "\n文字: ", text, sizeof text); break;
    case 11: status = acedGetString(1, "\n带空格的文字: ", text, sizeof text); break;
    case 12: {
        ads_name ent;
        status = acedEntSel("\n选择对象: ", ent, p);
        break;
    }
    case 13: {
        ads_name ss;
        status = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
        // A selection set exists only on RTNORM, and each one has to be freed or the sets pile up
        // over many inputs.
        if (status == RTNORM) acedSSFree(ss);
        break;
    }
    case 14: {
        EveryControlDialog d;
        INT_PTR answer = d.DoModal();
        if (answer != IDOK && answer != IDCANCEL) return "the dialog ended with " + std::to_string(answer);
        // Width is examined only after OK, because Cancel does not copy the controls back.
        if (answer == IDOK && !std::isfinite(d.width)) return "the dialog took a width that is no number";
        return "";
    }
    case 15: {
        int answer = ::MessageBox(nullptr, "是否保存?", "退出", MB_YESNOCANCEL);
        if (answer != IDYES && answer != IDNO && answer != IDCANCEL) return "the message box answered " + std::to_string(answer);
        return "";
    }
    case 16: {
        CFileDialog fd(TRUE, "kvt", nullptr, OFN_HIDEREADONLY, "项目文件 (*.kvt)|*.kvt||");
        // Just the returned path is looked at; no file is opened.
        if (fd.DoModal() == IDOK && fd.GetPathName().IsEmpty()) return "a file dialog said OK with no file";
        return "";
    }
    case 17: {
        CMenu menu;
        // TPM_RETURNCMD makes the choice the return value instead of a command message, and that
        // value is dropped here.
        if (menu.LoadMenu(9502)) menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr);
        return "";
    }
    }
    if (!known(status)) return "request " + std::to_string(kind) + " ended with status " + std::to_string(status);
    // Kinds 0, 1, 2, 9 and 12 fill p; other statuses promise no point, so p is not examined for
    // them.
    if (status == RTNORM && (kind <= 2 || kind == 9 || kind == 12) && !finite(p))
        return "request " + std::to_string(kind) + " gave a point that is no number";
    // Kind 4 falls in this range but fills n, so r is still 0 and passes.
    if (status == RTNORM && kind >= 3 && kind <= 7 && !std::isfinite(r))
        return "request " + std::to_string(kind) + " gave a number that is no number";
    if (std::char_traits<char>::length(text) >= sizeof text) return "a text overran its buffer";
    return "";
}

}  // namespace

std::string fuzz::checkInput(std::string_view data) {
    // Built on the first input and kept for the rest of the process, so all inputs share one
    // drawing.
    static World world;
    // Input state outlives a call, so the ended mark and any acedInitGet setting left unused by
    // the previous input are cleared before the new script is set.
    ed::resetInputEnded();
    ed::takeInitGet();
    input::Stream& in = input::Stream::instance();
    in.setText(data, "fuzz.scr");
    // At most 4 rounds of 18 kinds, 72 requests, are made. The end of the script is tested between
    // rounds only, so a script that runs out at kind 5 still has kinds 6 to 17 asked with no input
    // left.
    std::string fault;
    // Each round asks every kind once; a script that answers nothing still ends (Escape at its end).
    for (int round = 0; round < 4 && fault.empty() && !in.atEnd(); ++round)
        for (int kind = 0; kind < 18 && fault.empty(); ++kind) fault = request(kind);
    // Reached after a fault too, since the loops stop on a non-empty fault instead of returning.
    in.close();
    return fault;
}
