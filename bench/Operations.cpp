#include "Operations.h"

std::vector<BenchOperation> allOperations(BenchContext& ctx) {
    std::vector<BenchOperation> ops{
        createOperation(ctx),
        openOperation(ctx, false),
        openOperation(ctx, true),
        cleanOrphansOperation(ctx),
        // The sort of the filled list (the fill itself is timed by search_all).
        sortOperation(ctx),
        rssOperation(ctx),
        // The selection's search: everything, then a typed pattern (group search).
        searchAllOperation(ctx),
        searchPatternOperation(ctx),
        // An older-format file of the same vocabulary converted into a new file.
        convertOperation(ctx),
        // The list's Apply of 10,000 changed rows.
        applyOperation(ctx),
        // The trainer over the filled list: a shuffled restart, one step at the last row and at row 10.
        restartShuffleOperation(ctx),
        stepLastOperation(ctx),
        stepRow10Operation(ctx),
        // The relation dialog's partner grid, its search, and the relations window (group relations).
        relationDialogOperation(ctx),
        relationSearchOperation(ctx),
        relationsWindowOperation(ctx),
        // The answer checking of one typed answer, and the word search after a wrong one.
        answerCheckOperation(ctx),
        wordSearchOperation(ctx),
        wordSearchManyOperation(ctx),
    };
    // The stored selections of 200 lessons and one of 250 areas (group lessons).
    for (BenchOperation& op : lessonsOperations(ctx))
        ops.push_back(std::move(op));
    // The program's start with the vocabulary as the file last used; last, since it loads every
    // window anew.
    ops.push_back(startupOperation(ctx));
    return ops;
}
