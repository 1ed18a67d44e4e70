// The resizable dialog base: controls anchored to the dialog's edges follow it when the user
// resizes it; the dialog opens larger than its template, never shrinks below it, shows a size grip
// and keeps its last placement in the application profile section "DynaSizingComponent", shared by
// every dialog of this kind.
#pragma once
#include "platform/mfc/afxwin.h"

class CDynaSizingLayout;

// One moving control: how much of a size change each edge follows (0 to 100), from where.
struct AnchoredItem {
    AnchoredItem* next = nullptr;
    AnchoredItem* previous = nullptr;
    CDynaSizingLayout* layout = nullptr;
    CWnd* control = nullptr;
    unsigned char left = 0, right = 0, top = 0, bottom = 0;
    CRect initial;
    ~AnchoredItem();
};

class CDynaSizingLayout {
public:
    explicit CDynaSizingLayout(CWnd* owner) : m_owner(owner) {}
    ~CDynaSizingLayout() { DeleteItems(); }
    CDynaSizingLayout(const CDynaSizingLayout&) = delete;
    CDynaSizingLayout& operator=(const CDynaSizingLayout&) = delete;

    bool Initialised() const { return m_initialClientWidth != -1; }
    void InitDynaSizingLayout(int growth);
    void AddAnchorItem(CWnd* control, int left, int right, int top, int bottom);
    void MoveAnchoredControl(AnchoredItem* item, int dx, int dy);
    void ResizeLayout(int clientWidth, int clientHeight);
    void GetMinMaxInfo(MINMAXINFO* info) const;
    void DeleteItems();
    bool SaveWindowPlacement(const char* section);
    bool RestoreWindowPlacement(const char* section, bool restoreShowState);
    void GrowWindow(int growth);

    AnchoredItem* m_items = nullptr;
    CWnd* m_owner;
    int m_initialClientWidth = -1;
    int m_initialClientHeight = 0;
    int m_initialWindowWidth = 0;
    int m_initialWindowHeight = 0;
    int m_directions = 3;
    CStatic m_grip;
    CBitmap m_gripBitmap;
    bool m_gripWanted = true;
};

class CDynaSizingDialog : public CDialog {
public:
    explicit CDynaSizingDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent), m_layout(this) {}
    ~CDynaSizingDialog() override = default;
    BOOL DestroyWindow() override;
    BOOL OnInitDialog() override { return InitDynaSizing(10); }
    void OnOK() override { SavePlacementAndClose(); }
    void OnCancel() override;
    virtual BOOL InitDynaSizing(int growth);

    void AnchorControl(CWnd* control, int horizontalMode, int verticalMode);
    bool SaveWindowPlacement(const char* section) { return m_layout.SaveWindowPlacement(section); }
    bool RestoreWindowPlacement(const char* section, bool restoreShowState) {
        return m_layout.RestoreWindowPlacement(section, restoreShowState);
    }
    void SavePlacementAndClose();
    CDynaSizingLayout& Layout() { return m_layout; }

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    CDynaSizingLayout m_layout;
};

inline constexpr const char* kDynaSizingSection = "DynaSizingComponent";
