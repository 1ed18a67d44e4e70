// The built-in acad.lin and the .lin parser, and AcDbDatabase::loadLineTypeFile.
#include "platform/db/linetypes.h"
#include <fstream>
#include <sstream>
#include "platform/db/database.h"
#include "platform/db/names.h"

namespace db {

const std::string& builtinAcadLin() {
    static const std::string text = R"(;; The linetypes the drawings load, in the .lin format.
*BORDER,Border __ __ . __ __ . __ __ . __ __ . __ __ .
A,.5,-.25,.5,-.25,0,-.25
*CENTER,Center ____ _ ____ _ ____ _ ____ _ ____ _ ____
A,1.25,-.25,.25,-.25
*CENTER2,Center (.5x) ___ _ ___ _ ___ _ ___ _ ___ _ ___
A,.75,-.125,.125,-.125
*DASHDOT,Dash dot __ . __ . __ . __ . __ . __ . __ . __
A,.5,-.25,0,-.25
*DASHED,Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _
A,.5,-.25
*DASHED2,Dashed (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _
A,.25,-.125
*DIVIDE,Divide ____ . . ____ . . ____ . . ____ . . ____
A,.5,-.25,0,-.25,0,-.25
*DOT,Dot . . . . . . . . . . . . . . . . . . . . . . . .
A,0,-.25
*HIDDEN,Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __
A,.25,-.125
*HIDDEN2,Hidden (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _
A,.125,-.0625
*PHANTOM,Phantom ______  __  __  ______  __  __  ______
A,1.25,-.25,.25,-.25,.25,-.25
*ACAD_ISO02W100,ISO dash __ __ __ __ __ __ __ __ __ __ __ __ __
A,12,-3
*ACAD_ISO03W100,ISO dash space __    __    __    __    __    __
A,12,-18
*ACAD_ISO04W100,ISO long-dash dot ____ . ____ . ____ . ____ . _
A,24,-3,0,-3
*ACAD_ISO05W100,ISO long-dash double-dot ____ .. ____ .. ____ .
A,24,-3,0,-3,0,-3
*ACAD_ISO07W100,ISO dot . . . . . . . . . . . . . . . . . . . .
A,0,-3
*ACAD_ISO08W100,ISO long-dash short-dash ____ __ ____ __ ____ _
A,24,-3,6,-3
*ACAD_ISO09W100,ISO long-dash double-short-dash ____ __ __ ____
A,24,-3,6,-3,6,-3
*ACAD_ISO10W100,ISO dash dot __ . __ . __ . __ . __ . __ . __ .
A,12,-3,0,-3
*ACAD_ISO11W100,ISO double-dash dot __ __ . __ __ . __ __ . __ _
A,12,-3,12,-3,0,-3
)";
    return text;
}

std::vector<LinetypeDef> parseLinFile(const std::string& text) {
    std::vector<LinetypeDef> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '*') {
            std::size_t comma = line.find(',');
            LinetypeDef d;
            d.name = line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
            if (comma != std::string::npos) d.description = line.substr(comma + 1);
            out.push_back(d);
        } else if ((line[0] == 'A' || line[0] == 'a') && !out.empty()) {
            std::istringstream parts(line.substr(line.find(',') == std::string::npos ? line.size() : line.find(',') + 1));
            std::string item;
            while (std::getline(parts, item, ',')) {
                try {
                    out.back().dashes.push_back(std::stod(item));
                } catch (...) {
                    // Complex elements ([shape], [text]) are not drawn by this layer: skipped.
                }
            }
        }
    }
    return out;
}

}  // namespace db

Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const char* name, const char* fileName) {
    if (!name || !fileName) return Acad::eInvalidInput;
    std::string text;
    if (db::sameName(fileName, "acad.lin") || db::sameName(fileName, "acadiso.lin")) {
        text = db::builtinAcadLin();
    } else {
        std::ifstream f(fileName, std::ios::binary);
        if (!f) return Acad::eFileNotFound;
        std::stringstream ss;
        ss << f.rdbuf();
        text = ss.str();
    }
    bool all = std::string(name) == "*";
    for (const db::LinetypeDef& d : db::parseLinFile(text)) {
        if (!all && !db::wildcardMatch(d.name, name)) continue;
        if (!recordId(linetypeTable_, d.name.c_str()).isNull()) continue;  // already loaded: no change
        AcDbLinetypeTable* t = nullptr;
        Acad::ErrorStatus es = getLinetypeTable(t, AcDb::kForWrite);
        if (es != Acad::eOk) return es;
        auto* rec = new AcDbLinetypeTableRecord;
        rec->setName(d.name.c_str());
        rec->setComments(d.description.c_str());
        rec->setNumDashes(static_cast<int>(d.dashes.size()));
        for (std::size_t i = 0; i < d.dashes.size(); ++i) rec->setDashLengthAt(static_cast<int>(i), d.dashes[i]);
        es = t->add(rec);
        if (es == Acad::eOk) rec->close();
        else delete rec;
        t->close();
    }
    return Acad::eOk;
}
