// The program's resources as data, read from resource scripts (*.rc, UTF-8) in resources/dialogs and
// resources/menus: dialog templates (with DLGINIT lines giving combo and list items), menus, tool
// bars, string tables and the sizes of bitmaps and icons. The folder is resourceRoot()
// (resource_folder.h). Everything is read once, at first use; a script that cannot be
// read is reported with its line and leaves out only the resource it was defining.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "platform/win/resource_folder.h"
#include "platform/win/win32.h"

namespace win {

struct ControlTemplate {
    std::string className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SysListView32", ...
    std::string text;       // code page 936
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

struct DialogTemplate {
    int id = 0;
    bool extended = false;
    std::string caption;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    int fontSize = 9;
    std::string fontFace;
    int menu = 0;
    std::vector<ControlTemplate> controls;
    std::map<int, std::vector<std::string>> initItems;  // control id → items, in order
    std::string source;  // file:line, for messages
};

struct MenuTemplate {
    struct Item {
        std::string text;
        UINT id = 0;
        UINT flags = 0;  // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, ...
        std::vector<Item> items;
    };
    int id = 0;
    std::vector<Item> items;
};

struct ToolbarTemplate {
    int id = 0;
    int cx = 16, cy = 15;
    std::vector<int> ids;  // 0 marks a separator
};

class Resources {
public:
    const DialogTemplate* dialog(int id);
    const MenuTemplate* menu(int id);
    const ToolbarTemplate* toolbar(int id);
    std::optional<std::string> string(UINT id);
    std::optional<SIZE> bitmapSize(UINT id);
    // A bitmap named by a word in its script.
    std::optional<SIZE> bitmapSize(const std::string& name);
    std::optional<SIZE> iconSize(UINT id);

    // Reads one resource script (tests add their own); false when it had errors (on stderr).
    bool loadFile(const std::string& utf8Path);
    // Reads a resource script given as its UTF-8 text (a control's own dialog); source names it in
    // messages.
    bool loadScript(std::string src, const std::string& source);
    // Reads the resource scripts of the program's folders, once.
    void ensureLoaded();

private:
    bool loaded_ = false;
    std::map<int, DialogTemplate> dialogs_;
    std::map<int, MenuTemplate> menus_;
    std::map<int, ToolbarTemplate> toolbars_;
    std::map<UINT, std::string> strings_;
    std::map<UINT, SIZE> bitmaps_;
    std::map<std::string, SIZE> namedBitmaps_;
    std::map<UINT, SIZE> icons_;
    friend class ScriptParser;
};

Resources& resources();
// The value of a style or id name used in resource scripts ("WS_CHILD", "IDOK"), if known.
std::optional<long> constantValue(std::string_view name);

}  // namespace win
