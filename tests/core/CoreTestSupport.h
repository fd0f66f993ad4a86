#pragma once

#include "database/DBHandler.h"
#include "fixtures/Fixtures.h"
#include "platform/db/Database.h"

#include <memory>

// Small helpers of the tests without windows.
namespace coretest {

inline FixtureEntry entry(const QString& main1, const QString& main2) {
    FixtureEntry e;
    e.lang1Main = main1;
    e.lang2Main = main2;
    return e;
}

// A handler on the file with its language and expression field names, as the main window opens
// it; nullptr when the file gives no languages.
inline std::unique_ptr<CDBHandler> openHandler(const QString& path) {
    auto h = std::make_unique<CDBHandler>();
    h->dbKopieren = Database::open(path);
    if (!h->GetLanguages())
        return nullptr;
    return h;
}

inline QString identity(const QString& s) {
    return s;
}

} // namespace coretest
