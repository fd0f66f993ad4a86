#pragma once

#include "BenchRunner.h"

#include <vector>

class BenchContext;

// One function per operation; each returns the operation with its set-up, its run, its baseline
// and its checks. A new operation is one more function here and one more line in allOperations().
BenchOperation createOperation(BenchContext& ctx); // CreateOperation.cpp
// OpenOperation.cpp: open (a file new to the program) and open_known (one it closed cleanly).
BenchOperation openOperation(BenchContext& ctx, bool known);
BenchOperation cleanOrphansOperation(BenchContext& ctx); // CleanOrphansOperation.cpp
BenchOperation sortOperation(BenchContext& ctx);         // SortOperation.cpp
BenchOperation rssOperation(BenchContext& ctx);          // RssOperation.cpp

BenchOperation searchAllOperation(BenchContext& ctx);     // SearchAllOperation.cpp
BenchOperation searchPatternOperation(BenchContext& ctx); // SearchPatternOperation.cpp
BenchOperation convertOperation(BenchContext& ctx);       // ConvertOperation.cpp
BenchOperation applyOperation(BenchContext& ctx);         // ApplyOperation.cpp
// LessonsOperation.cpp: save, list, load and delete of a stored selection (group lessons).
std::vector<BenchOperation> lessonsOperations(BenchContext& ctx);

BenchOperation restartShuffleOperation(BenchContext& ctx); // TrainerOperation.cpp
BenchOperation stepLastOperation(BenchContext& ctx);       // TrainerOperation.cpp
BenchOperation stepRow10Operation(BenchContext& ctx);      // TrainerOperation.cpp
BenchOperation answerCheckOperation(BenchContext& ctx);    // AnswerOperation.cpp
BenchOperation wordSearchOperation(BenchContext& ctx);     // AnswerOperation.cpp
BenchOperation wordSearchManyOperation(BenchContext& ctx); // AnswerOperation.cpp

BenchOperation relationDialogOperation(BenchContext& ctx);  // RelationsOperation.cpp
BenchOperation relationSearchOperation(BenchContext& ctx);  // RelationsOperation.cpp
BenchOperation relationsWindowOperation(BenchContext& ctx); // RelationsOperation.cpp

BenchOperation startupOperation(BenchContext& ctx); // StartupOperation.cpp

// Every operation in the order they run.
std::vector<BenchOperation> allOperations(BenchContext& ctx);
