#include "Operations.h"

std::vector<BenchOperation> allOperations(BenchContext& ctx) {
    return {
        createOperation(ctx),
        openOperation(ctx),
        cleanOrphansOperation(ctx),
    };
}
