#include "rebar/bar_number.h"

#include <cstring>

bool IsUsableBarNumber(const std::string& number) {
    for (size_t i = 0; i < number.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(number[i]);
        // The second byte of a Chinese character can look like "\" or "|": it is part of the character.
        if (c >= 0x81 && i + 1 < number.size()) {
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7f || std::strchr(kCharactersRefusedInBarNumbers, c)) return false;
    }
    return true;
}

std::optional<Refusal> BarNumberRefusal(const std::string& number) {
    if (IsUsableBarNumber(number)) return std::nullopt;
    return Refusal(("钢筋编号\"" + number + "\"含有不能用于图块名的字符(" + kCharactersRefusedInBarNumbers + "或控制字符)!").c_str());
}
