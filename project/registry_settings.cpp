// The registry reader and writer of the suite's shared settings and the SteelBar readers.
#include "project/registry_settings.h"

#include <cstdlib>
#include <vector>

namespace {

const char* const kSuiteKey = "SOFTWARE\\Corvane\\";
const char* const kSteelBarKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SteelBar\\";

}  // namespace

void WriteRegistryString(CString subkey, CString valueName, CString value) {
    CString path = kSuiteKey + subkey;
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                       &disposition) != ERROR_SUCCESS)
        return;
    RegSetValueEx(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(value)),
                  static_cast<DWORD>(value.GetLength() + 1));
    RegCloseKey(key);
}

CString ReadRegString(HKEY root, CString keyPath, CString valueName) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return CString();
    DWORD type = REG_SZ;
    DWORD size = 0;
    CString result;
    if (RegQueryValueEx(key, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && size > 0) {
        std::vector<char> buffer(size + 1, '\0');
        if (RegQueryValueEx(key, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) ==
            ERROR_SUCCESS)
            result = buffer.data();  // up to the first zero
    }
    RegCloseKey(key);
    return result;
}

CString ReadRegistryString(CString subkey, CString valueName) {
    return ReadRegString(HKEY_LOCAL_MACHINE, kSuiteKey + subkey, valueName);
}

namespace {

CString ReadSteelBar(const char* subkey, const char* valueName) {
    return ReadRegString(HKEY_LOCAL_MACHINE, CString(kSteelBarKey) + subkey, valueName);
}

// Reads the reals in order into the outputs, stopping at the first missing value.
int ReadSteelBarReals(const char* subkey, const char* const* names, double* const* outputs, int count) {
    for (int i = 0; i < count; ++i) {
        CString text = ReadSteelBar(subkey, names[i]);
        if (text.IsEmpty()) return 0;
        *outputs[i] = std::atof(text);
    }
    return 1;
}

}  // namespace

void ReadSteelBarFonts(CString* chinese, CString* english) {
    *chinese = ReadSteelBar("FontName", "Chinese");
    *english = ReadSteelBar("FontName", "English");
}

int ReadSteelBarTextSizes(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                          double* scale) {
    static const char* const names[] = {"H0", "H1", "H2", "H3", "H4", "H5", "H6", "Scale"};
    double* const outputs[] = {h0, h1, h2, h3, h4, h5, h6, scale};
    return ReadSteelBarReals("TextSize", names, outputs, 8);
}

int ReadSteelBarLineWidths(double* w1, double* w2, double* w3, double* w4) {
    static const char* const names[] = {"LineWidth1", "LineWidth2", "LineWidth3", "LineWidth4"};
    double* const outputs[] = {w1, w2, w3, w4};
    return ReadSteelBarReals("LineWidth", names, outputs, 4);
}

int ReadSteelBarLayerColors(short colors[8]) {
    for (int i = 0; i < 8; ++i) {
        CString name;
        name.Format("Color%d", i + 1);
        CString text = ReadSteelBar("LayerColor", name);
        if (text.IsEmpty()) return 0;
        colors[i] = static_cast<short>(std::atoi(text));
    }
    return 1;
}
