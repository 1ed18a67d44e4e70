// The registry on a settings file.
#include "platform/win/registry.h"
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/win/settings_files.h"
#include "platform/win/settings_home.h"
#include "platform/text/encoding.h"
#include <cstdint>
#include <cstdio>

struct HKEY__ {
    std::string path;  // "HKEY_LOCAL_MACHINE\SOFTWARE\..." in code page 936
    REGSAM access;
};

namespace {

std::map<HKEY, std::unique_ptr<HKEY__>>& openKeys() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<HKEY, std::unique_ptr<HKEY__>>& keys = *new std::map<HKEY, std::unique_ptr<HKEY__>>;
    return keys;
}

std::string registryFile() { return win::settingsPath("registry.ini"); }

// One change this run made to the registry: a value set or deleted, a key made or deleted.
struct Change {
    enum Kind { SetValue, DeleteValue, MakeKey, DeleteKey } kind;
    std::string path;
    std::string name;   // the value's name (SetValue, DeleteValue)
    std::string value;  // the stored form (SetValue)
};

// Makes the change; says whether it changed anything.
bool apply(win::IniFile& f, const Change& c) {
    switch (c.kind) {
        case Change::SetValue: return f.set(c.path, c.name, c.value);
        case Change::DeleteValue: return f.remove(c.path, c.name);
        case Change::MakeKey:
            if (f.section(c.path)) return false;
            f.addSection(c.path);
            return true;
        case Change::DeleteKey: return f.removeSection(c.path);
    }
    return false;
}

// What this run has written, in order, and the registry file it went to. Another run sharing the
// settings home may write the same values meanwhile (each names its own current drawing and
// project there); this run reads back its own, so its title blocks and drawing set-up never take
// the other's. A new settings home starts afresh.
struct OwnChanges {
    std::string file;
    std::vector<Change> changes;
    std::uint64_t version = 0;  // counts the changes made
};

OwnChanges& ownChanges() {
    static OwnChanges& own = *new OwnChanges;
    if (own.file != registryFile()) own = OwnChanges{registryFile(), {}, own.version + 1};
    return own;
}

// The registry file as this run holds it (read again only when another run has changed it).
const win::IniFile& registryFileNow() { return win::readIniFile(ownChanges().file, true).file; }

// Whether a key is there as this run sees it: this run's last making or deleting of it, else the file.
bool keyExists(const std::string& path) {
    const auto& own = ownChanges().changes;
    for (auto c = own.rbegin(); c != own.rend(); ++c) {
        if (!win::equalNoCase(c->path, path)) continue;
        if (c->kind == Change::SetValue || c->kind == Change::MakeKey) return true;
        if (c->kind == Change::DeleteKey) return false;
    }
    return registryFileNow().section(path) != nullptr;
}

// A value as this run sees it: as this run last set or deleted it (or its key), else the file's.
std::optional<std::string> valueOf(const std::string& path, const std::string& name) {
    const auto& own = ownChanges().changes;
    for (auto c = own.rbegin(); c != own.rend(); ++c) {
        if (!win::equalNoCase(c->path, path)) continue;
        if (c->kind == Change::DeleteKey) return std::nullopt;
        if ((c->kind == Change::SetValue || c->kind == Change::DeleteValue) && win::equalNoCase(c->name, name))
            return c->kind == Change::SetValue ? std::optional<std::string>(c->value) : std::nullopt;
    }
    return registryFileNow().get(path, name);
}

// The whole registry as this run sees it, for listing keys and values: the file with this run's
// own changes over it, made again only when either has changed.
const win::IniFile& wholeRegistry() {
    struct Seen {
        std::string file;
        std::uint64_t generation = 0, version = 0;
        win::IniFile registry{true};
    };
    static Seen& seen = *new Seen;
    const OwnChanges& own = ownChanges();
    const win::IniView file = win::readIniFile(own.file, true);
    if (seen.file != own.file || seen.generation != file.generation || seen.version != own.version) {
        seen.registry = file.file;
        for (const Change& c : own.changes) apply(seen.registry, c);
        seen.file = own.file;
        seen.generation = file.generation;
        seen.version = own.version;
    }
    return seen.registry;
}

// Writes changes to the file under its lock and keeps them as this run's own. A settings home that
// cannot be written keeps them for the run (said once).
LONG commit(const std::vector<Change>& changes) {
    win::updateIniFile(registryFile(), true, [changes](win::IniFile& f) {
        bool changed = false;
        for (const Change& c : changes) changed = apply(f, c) || changed;
        return changed;
    });
    OwnChanges& own = ownChanges();
    for (const Change& c : changes) {
        // A later change of the same value or key stands for the earlier one.
        std::erase_if(own.changes, [&](const Change& o) {
            if (c.kind == Change::DeleteKey)
                return win::equalNoCase(o.path, c.path) ||
                       (o.path.size() > c.path.size() && win::equalNoCase(o.path.substr(0, c.path.size() + 1), c.path + "\\"));
            bool valueChange = c.kind == Change::SetValue || c.kind == Change::DeleteValue;
            bool otherValue = o.kind == Change::SetValue || o.kind == Change::DeleteValue;
            return valueChange && otherValue && win::equalNoCase(o.path, c.path) && win::equalNoCase(o.name, c.name);
        });
        own.changes.push_back(c);
    }
    ++own.version;
    return ERROR_SUCCESS;
}

// The full path of a key handle, or nothing for a handle that is not open.
std::optional<std::string> pathOf(HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return std::string("HKEY_CLASSES_ROOT");
    if (key == HKEY_CURRENT_USER) return std::string("HKEY_CURRENT_USER");
    if (key == HKEY_LOCAL_MACHINE) return std::string("HKEY_LOCAL_MACHINE");
    if (key == HKEY_USERS) return std::string("HKEY_USERS");
    auto it = openKeys().find(key);
    if (it == openKeys().end()) return std::nullopt;
    return it->second->path;
}

REGSAM accessOf(HKEY key) {
    auto it = openKeys().find(key);
    return it == openKeys().end() ? KEY_ALL_ACCESS : it->second->access;
}

// "a\\b\" → "a\b": doubled and trailing separators are dropped, as the registry does.
std::string joinPath(const std::string& base, LPCTSTR sub) {
    std::string out = base;
    if (!sub) return out;
    std::string part;
    auto flush = [&] {
        if (!part.empty()) out += "\\" + part;
        part.clear();
    };
    for (const char* p = sub; *p; ++p) {
        if (text::isLeadByte(static_cast<unsigned char>(*p)) && p[1]) {
            part += *p;
            part += *++p;
        } else if (*p == '\\') {
            flush();
        } else {
            part += *p;
        }
    }
    flush();
    return out;
}

HKEY newHandle(std::string path, REGSAM access) {
    auto k = std::make_unique<HKEY__>(HKEY__{std::move(path), access});
    HKEY h = k.get();
    openKeys()[h] = std::move(k);
    return h;
}

std::string escapeText(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

struct Value {
    DWORD type;
    std::string bytes;  // REG_SZ: the text with its terminating zero
};

// A stored value line back into a typed value; nothing for a line that cannot be read.
std::optional<Value> decode(const std::string& stored) {
    if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"') {
        std::string t;
        for (size_t i = 1; i + 1 < stored.size(); ++i) {
            char c = stored[i];
            if (c == '\\' && i + 2 < stored.size()) {
                char n = stored[++i];
                t += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
            } else {
                t += c;
            }
        }
        t += '\0';
        return Value{REG_SZ, t};
    }
    if (stored.rfind("dword:", 0) == 0) {
        std::string hex = stored.substr(6);
        if (hex.empty() || hex.size() > 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        DWORD v = std::stoul(hex, nullptr, 16);
        return Value{REG_DWORD, std::string(reinterpret_cast<const char*>(&v), sizeof v)};
    }
    return std::nullopt;
}

std::string valueKey(LPCTSTR name) { return (!name || !*name) ? "@" : std::string(name); }

}  // namespace

LONG RegCreateKeyEx(HKEY key, LPCTSTR subKey, DWORD, LPTSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES,
                    PHKEY result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    auto base = pathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    std::string path = joinPath(*base, subKey);
    bool existed = keyExists(path);
    if (!existed) {
        // Every ancestor gets its own section, so each level can be opened on its own.
        std::vector<Change> made;
        size_t pos = 0;
        while (true) {
            size_t next = path.find('\\', pos);
            std::string prefix = path.substr(0, next);
            if (prefix.find('\\') != std::string::npos) made.push_back({Change::MakeKey, prefix, {}, {}});
            if (next == std::string::npos) break;
            pos = next + 1;
        }
        if (LONG r = commit(made); r != ERROR_SUCCESS) return r;
    }
    if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = newHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegCreateKey(HKEY key, LPCTSTR subKey, PHKEY result) {
    return RegCreateKeyEx(key, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, result, nullptr);
}

LONG RegOpenKeyEx(HKEY key, LPCTSTR subKey, DWORD, REGSAM access, PHKEY result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    auto base = pathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    std::string path = joinPath(*base, subKey);
    if (path.find('\\') != std::string::npos && !keyExists(path)) return ERROR_FILE_NOT_FOUND;
    *result = newHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegOpenKey(HKEY key, LPCTSTR subKey, PHKEY result) {
    return RegOpenKeyEx(key, subKey, 0, KEY_ALL_ACCESS, result);
}

LONG RegQueryValueEx(HKEY key, LPCTSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    auto path = pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (!(accessOf(key) & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (data && !dataSize) return ERROR_INVALID_PARAMETER;
    auto stored = valueOf(*path, valueKey(valueName));
    if (!stored) return ERROR_FILE_NOT_FOUND;
    auto v = decode(*stored);
    if (!v) return ERROR_BADDB;
    if (type) *type = v->type;
    DWORD need = static_cast<DWORD>(v->bytes.size());
    if (data) {
        // A DWORD asked for in four bytes gets four bytes.
        if (v->type == REG_DWORD && *dataSize == 4 && need > 4) {
            DWORD full;
            std::memcpy(&full, v->bytes.data(), sizeof full);
            std::uint32_t small = static_cast<std::uint32_t>(full);
            std::memcpy(data, &small, 4);
            *dataSize = 4;
            return ERROR_SUCCESS;
        }
        if (*dataSize < need) {
            *dataSize = need;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, v->bytes.data(), need);
    }
    if (dataSize) *dataSize = need;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, LPCTSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
    auto path = pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (!(accessOf(key) & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    std::string stored;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        // The text ends at its first zero or at the size given, whichever comes first.
        std::string t;
        if (data)
            for (DWORD i = 0; i < dataSize && data[i]; ++i) t += static_cast<char>(data[i]);
        stored = escapeText(t);
    } else if (type == REG_DWORD) {
        if (!data || dataSize < 4) return ERROR_INVALID_PARAMETER;
        DWORD v = 0;
        if (dataSize >= sizeof(DWORD)) {
            std::memcpy(&v, data, sizeof v);
        } else {
            std::uint32_t small;
            std::memcpy(&small, data, 4);
            v = small;
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08lx", static_cast<unsigned long>(v & 0xffffffffUL));
        stored = buf;
    } else {
        return ERROR_INVALID_PARAMETER;
    }
    return commit({{Change::SetValue, *path, valueKey(valueName), stored}});
}

LONG RegDeleteValue(HKEY key, LPCTSTR valueName) {
    auto path = pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (!valueOf(*path, valueKey(valueName))) return ERROR_FILE_NOT_FOUND;
    return commit({{Change::DeleteValue, *path, valueKey(valueName), {}}});
}

LONG RegDeleteKey(HKEY key, LPCTSTR subKey) {
    auto base = pathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    std::string path = joinPath(*base, subKey);
    const win::IniFile& f = wholeRegistry();
    // A key with subkeys is refused, as the Windows call does.
    for (const auto& s : f.sections())
        if (s.name.size() > path.size() && win::equalNoCase(s.name.substr(0, path.size() + 1), path + "\\"))
            return ERROR_ACCESS_DENIED;
    if (!f.section(path)) return ERROR_FILE_NOT_FOUND;
    return commit({{Change::DeleteKey, path, {}, {}}});
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPTSTR name, LPDWORD nameSize, LPDWORD, LPTSTR, LPDWORD, PFILETIME) {
    auto path = pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (!name || !nameSize) return ERROR_INVALID_PARAMETER;
    std::string prefix = *path + "\\";
    DWORD n = 0;
    const win::IniFile& f = wholeRegistry();
    for (const auto& s : f.sections()) {
        if (s.name.size() <= prefix.size() || !win::equalNoCase(s.name.substr(0, prefix.size()), prefix)) continue;
        std::string rest = s.name.substr(prefix.size());
        if (rest.find('\\') != std::string::npos) continue;
        if (n++ != index) continue;
        if (rest.size() + 1 > *nameSize) return ERROR_MORE_DATA;
        std::memcpy(name, rest.c_str(), rest.size() + 1);
        *nameSize = static_cast<DWORD>(rest.size());
        return ERROR_SUCCESS;
    }
    return ERROR_NO_MORE_ITEMS;
}

LONG RegEnumValue(HKEY key, DWORD index, LPTSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                  LPDWORD dataSize) {
    auto path = pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (!name || !nameSize) return ERROR_INVALID_PARAMETER;
    const win::IniFile& f = wholeRegistry();
    const win::IniSection* s = f.section(*path);
    if (!s || index >= s->entries.size()) return ERROR_NO_MORE_ITEMS;
    const auto& e = s->entries[index];
    std::string n = e.key == "@" ? "" : e.key;
    if (n.size() + 1 > *nameSize) return ERROR_MORE_DATA;
    std::memcpy(name, n.c_str(), n.size() + 1);
    *nameSize = static_cast<DWORD>(n.size());
    auto v = decode(e.value);
    if (!v) return ERROR_BADDB;
    if (type) *type = v->type;
    if (dataSize) {
        if (data && *dataSize < v->bytes.size()) {
            *dataSize = static_cast<DWORD>(v->bytes.size());
            return ERROR_MORE_DATA;
        }
        if (data) std::memcpy(data, v->bytes.data(), v->bytes.size());
        *dataSize = static_cast<DWORD>(v->bytes.size());
    }
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_USERS)
        return ERROR_SUCCESS;
    return openKeys().erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
