// Resource scripts: a small reader for the resource-compiler syntax the program's resources use.
#include "platform/win/resources.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include "platform/text/encoding.h"
#include "platform/win/controls.h"

namespace win {

std::optional<long> constantValue(std::string_view name) {
    static const std::map<std::string, long, std::less<>> table = {
#define C(x) {#x, static_cast<long>(x)}
        C(WS_OVERLAPPED), C(WS_POPUP), C(WS_CHILD), C(WS_MINIMIZE), C(WS_VISIBLE), C(WS_DISABLED),
        C(WS_CLIPSIBLINGS), C(WS_CLIPCHILDREN), C(WS_MAXIMIZE), C(WS_CAPTION), C(WS_BORDER), C(WS_DLGFRAME),
        C(WS_VSCROLL), C(WS_HSCROLL), C(WS_SYSMENU), C(WS_THICKFRAME), C(WS_GROUP), C(WS_TABSTOP),
        C(WS_MINIMIZEBOX), C(WS_MAXIMIZEBOX), C(WS_OVERLAPPEDWINDOW), C(WS_POPUPWINDOW),
        C(WS_EX_DLGMODALFRAME), C(WS_EX_TOPMOST), C(WS_EX_ACCEPTFILES), C(WS_EX_TRANSPARENT), C(WS_EX_TOOLWINDOW),
        C(WS_EX_WINDOWEDGE), C(WS_EX_CLIENTEDGE), C(WS_EX_CONTEXTHELP), C(WS_EX_STATICEDGE),
        C(DS_ABSALIGN), C(DS_SYSMODAL), C(DS_3DLOOK), C(DS_FIXEDSYS), C(DS_NOFAILCREATE), C(DS_LOCALEDIT),
        C(DS_SETFONT), C(DS_MODALFRAME), C(DS_NOIDLEMSG), C(DS_SETFOREGROUND), C(DS_CONTROL), C(DS_CENTER),
        C(DS_CENTERMOUSE), C(DS_CONTEXTHELP), C(DS_SHELLFONT),
        C(BS_PUSHBUTTON), C(BS_DEFPUSHBUTTON), C(BS_CHECKBOX), C(BS_AUTOCHECKBOX), C(BS_RADIOBUTTON), C(BS_3STATE),
        C(BS_AUTO3STATE), C(BS_GROUPBOX), C(BS_AUTORADIOBUTTON), C(BS_OWNERDRAW), C(BS_LEFTTEXT), C(BS_ICON),
        C(BS_BITMAP), C(BS_LEFT), C(BS_RIGHT), C(BS_CENTER), C(BS_TOP), C(BS_BOTTOM), C(BS_VCENTER),
        C(BS_PUSHLIKE), C(BS_MULTILINE), C(BS_NOTIFY), C(BS_FLAT),
        C(ES_LEFT), C(ES_CENTER), C(ES_RIGHT), C(ES_MULTILINE), C(ES_UPPERCASE), C(ES_LOWERCASE), C(ES_PASSWORD),
        C(ES_AUTOVSCROLL), C(ES_AUTOHSCROLL), C(ES_NOHIDESEL), C(ES_OEMCONVERT), C(ES_READONLY), C(ES_WANTRETURN),
        C(ES_NUMBER), C(ES_SAVESEL), C(ES_SUNKEN), C(ES_DISABLENOSCROLL),
        C(SS_LEFT), C(SS_CENTER), C(SS_RIGHT), C(SS_ICON), C(SS_BLACKRECT), C(SS_GRAYRECT), C(SS_WHITERECT),
        C(SS_BLACKFRAME), C(SS_SIMPLE), C(SS_LEFTNOWORDWRAP), C(SS_OWNERDRAW), C(SS_BITMAP), C(SS_ETCHEDFRAME),
        C(SS_NOPREFIX), C(SS_NOTIFY), C(SS_CENTERIMAGE), C(SS_RIGHTJUST), C(SS_SUNKEN),
        C(LBS_NOTIFY), C(LBS_SORT), C(LBS_NOREDRAW), C(LBS_MULTIPLESEL), C(LBS_OWNERDRAWFIXED), C(LBS_HASSTRINGS),
        C(LBS_USETABSTOPS), C(LBS_NOINTEGRALHEIGHT), C(LBS_EXTENDEDSEL), C(LBS_DISABLENOSCROLL), C(LBS_STANDARD),
        C(CBS_SIMPLE), C(CBS_DROPDOWN), C(CBS_DROPDOWNLIST), C(CBS_OWNERDRAWFIXED), C(CBS_AUTOHSCROLL),
        C(CBS_OEMCONVERT), C(CBS_SORT), C(CBS_HASSTRINGS), C(CBS_NOINTEGRALHEIGHT), C(CBS_DISABLENOSCROLL),
        C(CBS_UPPERCASE), C(CBS_LOWERCASE),
        C(LVS_ICON), C(LVS_REPORT), C(LVS_SMALLICON), C(LVS_LIST), C(LVS_SINGLESEL), C(LVS_SHOWSELALWAYS),
        C(LVS_SORTASCENDING), C(LVS_SHAREIMAGELISTS), C(LVS_NOLABELWRAP), C(LVS_EDITLABELS), C(LVS_OWNERDRAWFIXED),
        C(LVS_NOCOLUMNHEADER), C(LVS_NOSORTHEADER),
        C(UDS_WRAP), C(UDS_SETBUDDYINT), C(UDS_ALIGNRIGHT), C(UDS_ALIGNLEFT), C(UDS_AUTOBUDDY), C(UDS_ARROWKEYS),
        C(UDS_HORZ), C(UDS_NOTHOUSANDS), C(TBSTYLE_TOOLTIPS), C(TBSTYLE_FLAT), C(TBSTYLE_WRAPABLE), C(CCS_TOP),
        C(CCS_NODIVIDER), C(CCS_NORESIZE), C(TTS_ALWAYSTIP),
        C(IDOK), C(IDCANCEL), C(IDABORT), C(IDRETRY), C(IDIGNORE), C(IDYES), C(IDNO), C(IDCLOSE), C(IDHELP),
        C(IDC_STATIC),
#undef C
    };
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

namespace {

struct Token {
    enum Kind { Word, Number, String, Punct, End } kind = End;
    std::string text;  // words and punctuation as written; strings in code page 936
    long value = 0;
    int line = 0;
};

struct ParseError {
    std::string message;
    int line;
};

std::vector<Token> tokenize(const std::string& src, std::string& error) {
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    while (i < src.size()) {
        char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (c == '#' && (out.empty() || out.back().line != line)) {
            while (i < src.size() && src[i] != '\n') ++i;  // preprocessor lines are not used
        } else if (c == '"') {
            std::string s;
            ++i;
            bool closed = false;
            while (i < src.size()) {
                char d = src[i];
                if (d == '"' && i + 1 < src.size() && src[i + 1] == '"') {
                    s += '"';
                    i += 2;
                } else if (d == '"') {
                    ++i;
                    closed = true;
                    break;
                } else if (d == '\\' && i + 1 < src.size()) {
                    char e = src[i + 1];
                    s += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                    i += 2;
                } else if (d == '\n') {
                    break;
                } else {
                    s += d;
                    ++i;
                }
            }
            if (!closed) {
                error = "line " + std::to_string(line) + ": unterminated string";
                return {};
            }
            out.push_back({Token::String, text::fromUtf8(s), 0, line});
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '-' && i + 1 < src.size() && std::isdigit(static_cast<unsigned char>(src[i + 1])))) {
            char* end = nullptr;
            long v = std::strtol(src.c_str() + i, &end, 0);
            size_t len = static_cast<size_t>(end - (src.c_str() + i));
            i += len;
            while (i < src.size() && (src[i] == 'L' || src[i] == 'l' || src[i] == 'U' || src[i] == 'u')) ++i;
            out.push_back({Token::Number, "", v, line});
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t b = i;
            while (i < src.size() && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_')) ++i;
            out.push_back({Token::Word, src.substr(b, i - b), 0, line});
        } else if (c == ',' || c == '|' || c == '(' || c == ')' || c == '{' || c == '}') {
            out.push_back({Token::Punct, std::string(1, c), 0, line});
            ++i;
        } else {
            error = "line " + std::to_string(line) + ": unexpected character '" + std::string(1, c) + "'";
            return {};
        }
    }
    out.push_back({Token::End, "", 0, line});
    return out;
}

bool isControlKeyword(const std::string& w) {
    static const char* kw[] = {"LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON", "DEFPUSHBUTTON", "CHECKBOX", "AUTOCHECKBOX",
                               "RADIOBUTTON", "AUTORADIOBUTTON", "STATE3", "AUTO3STATE", "GROUPBOX", "EDITTEXT",
                               "COMBOBOX", "LISTBOX", "ICON", "CONTROL", "SCROLLBAR", "DLGINIT", "END"};
    for (auto* k : kw)
        if (w == k) return true;
    return false;
}

}  // namespace

class ScriptParser {
public:
    ScriptParser(std::vector<Token> t, Resources& r, std::string file) : toks_(std::move(t)), res_(r), file_(std::move(file)) {}

    bool run() {
        bool ok = true;
        while (peek().kind != Token::End) {
            size_t start = pos_;
            try {
                statement();
            } catch (const ParseError& e) {
                std::cerr << file_ << ":" << e.line << ": " << e.message << "\n";
                ok = false;
                // Skip to the END that closes the broken resource, or to the next line's resource.
                pos_ = std::max(pos_, start + 1);
                int depth = 0;
                while (peek().kind != Token::End) {
                    if (isWord("BEGIN") || isPunct("{")) ++depth;
                    if (isWord("END") || isPunct("}")) {
                        ++pos_;
                        if (--depth <= 0) break;
                        continue;
                    }
                    ++pos_;
                }
            }
        }
        return ok;
    }

private:
    const Token& peek(size_t k = 0) const { return toks_[std::min(pos_ + k, toks_.size() - 1)]; }
    const Token& take() { return toks_[std::min(pos_++, toks_.size() - 1)]; }
    bool isWord(const char* w, size_t k = 0) const { return peek(k).kind == Token::Word && peek(k).text == w; }
    bool isPunct(const char* p) const { return peek().kind == Token::Punct && peek().text == p; }
    [[noreturn]] void fail(const std::string& m) const { throw ParseError{m, peek().line}; }
    void expectPunct(const char* p) {
        if (!isPunct(p)) fail(std::string("expected '") + p + "'");
        ++pos_;
    }
    bool comma() {
        if (isPunct(",")) {
            ++pos_;
            return true;
        }
        return false;
    }
    void begin() {
        if (isWord("BEGIN") || isPunct("{")) {
            ++pos_;
            return;
        }
        fail("expected BEGIN");
    }
    bool atEnd() const { return isWord("END") || isPunct("}"); }

    long term() {
        bool neg = false;
        if (isWord("NOT")) {
            ++pos_;
            neg = true;
        }
        long v = 0;
        if (isPunct("(")) {
            ++pos_;
            v = expr();
            expectPunct(")");
        } else if (peek().kind == Token::Number) {
            v = take().value;
        } else if (peek().kind == Token::Word) {
            auto c = constantValue(peek().text);
            if (!c) fail("unknown name " + peek().text);
            ++pos_;
            v = *c;
        } else {
            fail("expected a number or a name");
        }
        return neg ? ~v : v;
    }

    // Terms joined by '|'; a NOT term takes its bits away instead.
    long expr() {
        long v = 0;
        bool first = true;
        do {
            bool neg = isWord("NOT");
            long t = term();
            if (neg) v &= t;
            else v = first ? t : (v | t);
            first = false;
        } while (isPunct("|") && (++pos_, true));
        return v;
    }

    std::string str() {
        if (peek().kind != Token::String) fail("expected a quoted text");
        return take().text;
    }

    int number() { return static_cast<int>(expr()); }

    void statement() {
        if (isWord("STRINGTABLE")) {
            ++pos_;
            while (peek().kind == Token::Word && !isWord("BEGIN")) ++pos_;
            begin();
            while (!atEnd()) {
                UINT id = static_cast<UINT>(number());
                comma();
                res_.strings_[id] = str();
            }
            ++pos_;
            return;
        }
        // A bitmap named by a word rather than a number ("IDB_NOTEU BITMAP 63, 39").
        if (peek().kind == Token::Word && isWord("BITMAP", 1) && !constantValue(peek().text)) {
            std::string name = take().text;
            ++pos_;
            int cx = number();
            comma();
            int cy = number();
            res_.namedBitmaps_[name] = SIZE{cx, cy};
            return;
        }
        int id = number();
        if (peek().kind != Token::Word) fail("expected a resource kind");
        std::string kind = take().text;
        if (kind == "DIALOG" || kind == "DIALOGEX") return dialog(id, kind == "DIALOGEX");
        if (kind == "MENU" || kind == "MENUEX") return menu(id);
        if (kind == "TOOLBAR") return toolbar(id);
        if (kind == "BITMAP" || kind == "ICON" || kind == "CURSOR") {
            int cx = number();
            comma();
            int cy = number();
            if (kind == "BITMAP") res_.bitmaps_[id] = SIZE{cx, cy};
            else res_.icons_[id] = SIZE{cx, cy};
            return;
        }
        fail("unknown resource kind " + kind);
    }

    void dialog(int id, bool ex) {
        DialogTemplate d;
        d.id = id;
        d.extended = ex;
        d.source = file_ + ":" + std::to_string(peek().line);
        d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        d.x = number();
        comma();
        d.y = number();
        comma();
        d.cx = number();
        comma();
        d.cy = number();
        if (ex && comma()) number();  // help id
        bool captionGiven = false;
        while (!isWord("BEGIN") && !isPunct("{")) {
            if (peek().kind != Token::Word) fail("expected a dialog option");
            std::string opt = take().text;
            if (opt == "STYLE") d.style = static_cast<DWORD>(expr());
            else if (opt == "EXSTYLE") d.exStyle = static_cast<DWORD>(expr());
            else if (opt == "CAPTION") {
                d.caption = str();
                captionGiven = true;
            } else if (opt == "FONT") {
                d.fontSize = number();
                comma();
                d.fontFace = str();
                while (comma()) number();
            } else if (opt == "MENU") d.menu = number();
            else if (opt == "CLASS") str();
            else if (opt == "LANGUAGE") {
                term();
                comma();
                term();
            } else fail("unknown dialog option " + opt);
        }
        if (captionGiven) d.style |= WS_CAPTION;
        begin();
        while (!atEnd()) control(d);
        ++pos_;
        res_.dialogs_[id] = std::move(d);
    }

    void control(DialogTemplate& d) {
        if (peek().kind != Token::Word || !isControlKeyword(peek().text)) fail("expected a control statement");
        std::string kw = take().text;
        if (kw == "DLGINIT") {
            int ctl = number();
            auto& items = d.initItems[ctl];
            while (comma()) items.push_back(str());
            return;
        }
        ControlTemplate c;
        DWORD base = WS_CHILD | WS_VISIBLE;
        DWORD deflt = 0;
        bool hasText = true;
        if (kw == "LTEXT" || kw == "RTEXT" || kw == "CTEXT") {
            c.className = "STATIC";
            deflt = (kw == "LTEXT" ? SS_LEFT : kw == "RTEXT" ? SS_RIGHT : SS_CENTER) | WS_GROUP;
        } else if (kw == "PUSHBUTTON" || kw == "DEFPUSHBUTTON" || kw == "CHECKBOX" || kw == "AUTOCHECKBOX" ||
                   kw == "RADIOBUTTON" || kw == "AUTORADIOBUTTON" || kw == "STATE3" || kw == "AUTO3STATE" ||
                   kw == "GROUPBOX") {
            c.className = "BUTTON";
            deflt = kw == "PUSHBUTTON" ? BS_PUSHBUTTON | WS_TABSTOP
                    : kw == "DEFPUSHBUTTON" ? BS_DEFPUSHBUTTON | WS_TABSTOP
                    : kw == "CHECKBOX" ? BS_CHECKBOX | WS_TABSTOP
                    : kw == "AUTOCHECKBOX" ? BS_AUTOCHECKBOX | WS_TABSTOP
                    : kw == "RADIOBUTTON" ? BS_RADIOBUTTON
                    : kw == "AUTORADIOBUTTON" ? BS_AUTORADIOBUTTON
                    : kw == "STATE3" ? BS_3STATE | WS_TABSTOP
                    : kw == "AUTO3STATE" ? BS_AUTO3STATE | WS_TABSTOP
                                         : BS_GROUPBOX;
        } else if (kw == "EDITTEXT") {
            c.className = "EDIT";
            deflt = ES_LEFT | WS_BORDER | WS_TABSTOP;
            hasText = false;
        } else if (kw == "COMBOBOX") {
            c.className = "COMBOBOX";
            deflt = WS_TABSTOP;
            hasText = false;
        } else if (kw == "LISTBOX") {
            c.className = "LISTBOX";
            deflt = LBS_NOTIFY | WS_BORDER;
            hasText = false;
        } else if (kw == "SCROLLBAR") {
            c.className = "SCROLLBAR";
            hasText = false;
        } else if (kw == "ICON") {
            c.className = "STATIC";
            deflt = SS_ICON;
            if (peek().kind == Token::String) c.text = str();
            else c.text = std::to_string(number());
            comma();
            c.id = number();
            comma();
            c.x = number();
            comma();
            c.y = number();
            c.cx = c.cy = 21;
            if (comma()) {
                c.cx = number();
                comma();
                c.cy = number();
                if (comma()) deflt |= static_cast<DWORD>(expr());
            }
            c.style = base | deflt;
            d.controls.push_back(c);
            return;
        } else if (kw == "CONTROL") {
            c.text = str();
            comma();
            c.id = number();
            comma();
            c.className = peek().kind == Token::String ? str() : take().text;
            comma();
            c.style = base | static_cast<DWORD>(expr());
            comma();
            c.x = number();
            comma();
            c.y = number();
            comma();
            c.cx = number();
            comma();
            c.cy = number();
            if (comma()) c.exStyle = static_cast<DWORD>(expr());
            // CONTROL gives its style in full; WS_VISIBLE only when not taken away.
            d.controls.push_back(c);
            return;
        }
        if (hasText) {
            c.text = str();
            comma();
        }
        c.id = number();
        comma();
        c.x = number();
        comma();
        c.y = number();
        comma();
        c.cx = number();
        comma();
        c.cy = number();
        DWORD given = 0;
        bool styleGiven = false;
        DWORD removed = 0;
        if (comma()) {
            // NOT flags take bits away from the statement's own defaults.
            size_t save = pos_;
            long g = 0;
            bool first = true;
            do {
                if (isWord("NOT")) {
                    ++pos_;
                    removed |= static_cast<DWORD>(term());
                } else {
                    g = first ? term() : (g | term());
                    first = false;
                }
            } while (isPunct("|") && (++pos_, true));
            (void)save;
            given = static_cast<DWORD>(g);
            styleGiven = true;
            if (comma()) c.exStyle = static_cast<DWORD>(expr());
        }
        if (c.className == "COMBOBOX" && (given & 3)) deflt &= ~3UL;
        if (c.className == "COMBOBOX" && !(given & 3)) deflt |= CBS_SIMPLE;
        (void)styleGiven;
        c.style = (base | deflt | given) & ~removed;
        d.controls.push_back(c);
    }

    void menuItems(std::vector<MenuTemplate::Item>& items) {
        begin();
        while (!atEnd()) {
            if (peek().kind != Token::Word) fail("expected MENUITEM or POPUP");
            std::string kw = take().text;
            MenuTemplate::Item it;
            if (kw == "MENUITEM") {
                if (isWord("SEPARATOR")) {
                    ++pos_;
                    it.flags = MF_SEPARATOR;
                } else {
                    it.text = str();
                    comma();
                    it.id = static_cast<UINT>(number());
                    while (comma()) it.flags |= menuFlag();
                }
            } else if (kw == "POPUP") {
                it.text = str();
                it.flags = MF_POPUP;
                while (comma()) it.flags |= menuFlag();
                menuItems(it.items);
            } else {
                fail("expected MENUITEM or POPUP");
            }
            items.push_back(std::move(it));
        }
        ++pos_;
    }

    UINT menuFlag() {
        if (peek().kind != Token::Word) fail("expected a menu flag");
        std::string f = take().text;
        if (f == "GRAYED") return MF_GRAYED;
        if (f == "INACTIVE") return MF_DISABLED;
        if (f == "CHECKED") return MF_CHECKED;
        if (f == "MENUBARBREAK") return MF_MENUBARBREAK;
        if (f == "MENUBREAK") return MF_MENUBREAK;
        if (f == "HELP") return 0;
        fail("unknown menu flag " + f);
    }

    void menu(int id) {
        MenuTemplate m;
        m.id = id;
        menuItems(m.items);
        res_.menus_[id] = std::move(m);
    }

    void toolbar(int id) {
        ToolbarTemplate t;
        t.id = id;
        t.cx = number();
        comma();
        t.cy = number();
        begin();
        while (!atEnd()) {
            if (isWord("BUTTON")) {
                ++pos_;
                t.ids.push_back(number());
            } else if (isWord("SEPARATOR")) {
                ++pos_;
                t.ids.push_back(0);
            } else {
                fail("expected BUTTON or SEPARATOR");
            }
        }
        ++pos_;
        res_.toolbars_[id] = std::move(t);
    }

    std::vector<Token> toks_;
    size_t pos_ = 0;
    Resources& res_;
    std::string file_;
};

Resources& resources() {
    static Resources r;
    return r;
}

bool Resources::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return loadScript(ss.str(), path);
}

bool Resources::loadScript(std::string src, const std::string& source) {
    if (src.rfind("\xEF\xBB\xBF", 0) == 0) src = src.substr(3);
    std::string error;
    auto toks = tokenize(src, error);
    if (!error.empty()) {
        std::cerr << source << ": " << error << "\n";
        return false;
    }
    return ScriptParser(std::move(toks), *this, source).run();
}

void Resources::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    namespace fs = std::filesystem;
    for (const char* folder : {"dialogs", "menus"}) {
        fs::path dir = fs::path(resourceRoot()) / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.path().extension() == ".rc") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) loadFile(f.string());
    }
}

const DialogTemplate* Resources::dialog(int id) {
    ensureLoaded();
    auto it = dialogs_.find(id);
    return it == dialogs_.end() ? nullptr : &it->second;
}

const MenuTemplate* Resources::menu(int id) {
    ensureLoaded();
    auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : &it->second;
}

const ToolbarTemplate* Resources::toolbar(int id) {
    ensureLoaded();
    auto it = toolbars_.find(id);
    return it == toolbars_.end() ? nullptr : &it->second;
}

std::optional<std::string> Resources::string(UINT id) {
    ensureLoaded();
    auto it = strings_.find(id);
    if (it == strings_.end()) return std::nullopt;
    return it->second;
}

std::optional<SIZE> Resources::bitmapSize(UINT id) {
    ensureLoaded();
    auto it = bitmaps_.find(id);
    if (it == bitmaps_.end()) return std::nullopt;
    return it->second;
}

std::optional<SIZE> Resources::bitmapSize(const std::string& name) {
    ensureLoaded();
    auto it = namedBitmaps_.find(name);
    if (it == namedBitmaps_.end()) return std::nullopt;
    return it->second;
}

std::optional<SIZE> Resources::iconSize(UINT id) {
    ensureLoaded();
    auto it = icons_.find(id);
    if (it == icons_.end()) return std::nullopt;
    return it->second;
}

}  // namespace win
