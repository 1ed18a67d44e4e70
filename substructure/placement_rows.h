// The pier's row of [下构布置信息表]: where each pier or abutment stands and which members it is
// built of. Every number is taken as its field's text reads (three decimals at most), as the
// substructure readers take their values.
#pragma once
#include "shell/project/project_rows.h"

struct PierLayoutRow {
    static constexpr const char* kTable = "下构布置信息表";
    static std::span<const rows::Column<PierLayoutRow>> Columns();
    int PierAbutNum = 0;
    double PierAbutStake = 0;  // m
    CString BentCapType;
    CString BodyType;
    CString ConnectType;
    CString FoundationType;
    double BelowGroundDepth = 0;  // cm
    double DeckToCapTop = 0;      // cm
    double PierAbutAngle = 0;     // degrees
    double PierAbutGradient = 0;  // %
    double BriCntrToCapX = 0;     // cm
    double StakeOffset = 0;       // cm
    double CapOffsetX = 0;
    double CapOffsetY = 0;
    double BodyOffsetX = 0;
    double BodyOffsetY = 0;
    double ConnectOffsetX = 0;
    double ConnectOffsetY = 0;
};

// WHERE (((下构布置信息表.PierAbutNum)=pier)).
RowQuery PierLayoutRowOf(int pier);
// The pier's row; 0 after the data error "没有下构布置信息表！" (the table cannot be read) or
// "没有输入下构布置数据！" (the pier has no row).
int ReadPierLayoutRow(CDaoDatabase* db, int pier, PierLayoutRow* row);
