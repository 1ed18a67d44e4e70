// The shaft height a body drawer computes from the placement (pier height less the cap depth, with
// the crossfall for column bodies) is written back into the body's own table, so the member data
// and the rebar drawings read the height the drawing shows.
#pragma once
#include <string>
#include <vector>
#include "platform/dao/dao.h"

// Writes height (cm, to three decimals, as the table keeps it) into the column of the pier's row of
// table when that differs from the stored value: a stored value carries at most three decimals, so
// a height that rounds to it is the same height and is left alone. A value replaced is said on the command line, from the
// old to the new ("5号墩：圆形截面柱式墩身信息表 H 1380 → 1374.378（按布置计算）"), so that a height typed
// into the table is never replaced silently. The caller has validated the height. 1 when the table
// holds the height; 0 after a message naming the pier when the write failed.
// `remark`, where given, follows the brackets ("（按布置计算），为左柱之高；…").
int WriteBackBodyHeight(CDaoDatabase* db, const char* table, const char* column, int pier, bool abutment,
                        double stored, double height, const CString& remark = {});

// While one lives, the heights WriteBackBodyHeight is given wait in it, unsaid: Write() writes (and
// says) them, and its end without Write() drops them. A sheet that loads its piers to see whether it
// can be drawn holds them, so that a sheet refused then leaves the bodies' tables as they were.
class HeldBodyHeights {
public:
    HeldBodyHeights();
    ~HeldBodyHeights();
    HeldBodyHeights(const HeldBodyHeights&) = delete;
    HeldBodyHeights& operator=(const HeldBodyHeights&) = delete;
    // Writes what waits, in the order given (the last height given for a row and column), and ends
    // the holding: 1 when every write was taken.
    int Write();

    struct Height {
        CDaoDatabase* db;
        std::string table, column;
        int pier;
        bool abutment;
        double stored, height;
        CString remark;
    };

private:
    friend int WriteBackBodyHeight(CDaoDatabase*, const char*, const char*, int, bool, double, double, const CString&);
    friend class BodyHeightsWrittenWhenDrawn;
    std::vector<Height> waiting_;
    HeldBodyHeights* outer_;
};

// A drawing run's heights (the layout's, a pier drawing's): held while it draws and written when the
// scope ends, unless a refusal was noted since it began (project/refusals.h, g_RefusalsNoted), for
// whatever part of the run refused: a refused run leaves the bodies' tables as they were, and says
// so where a height it worked out differs from its table's.
class BodyHeightsWrittenWhenDrawn {
public:
    BodyHeightsWrittenWhenDrawn();
    ~BodyHeightsWrittenWhenDrawn();
    BodyHeightsWrittenWhenDrawn(const BodyHeightsWrittenWhenDrawn&) = delete;
    BodyHeightsWrittenWhenDrawn& operator=(const BodyHeightsWrittenWhenDrawn&) = delete;

private:
    HeldBodyHeights held_;
    long refusals_;
};

// The innermost holding, if any: a member of the substructure's state object (substructure_state.h).
extern HeldBodyHeights*& g_HeldBodyHeights;
