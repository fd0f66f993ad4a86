#include "BenchContext.h"
#include "CApi.h"
#include "Operations.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "database/KnownFiles.h"
#include "database/Schema.h"
#include "database/VocabularyFile.h"
#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/Form1.h"

#include <QComboBox>
#include <QFileInfo>
#include <memory>

namespace {

void require(bool ok, const char* what) {
    if (!ok)
        throw BenchFailure(
            QStringLiteral("%1 failed: %2").arg(QLatin1String(what), DbErrors::LetzterFehler()));
}

// Closes whatever the main window has open and forgets the file, as closing the database does.
void closeInForm1() {
    Form1* f = Forms::form1();
    f->clsdb.CloseAllDBObjects();
    f->clsdb.dbKopieren.reset();
    f->DBName.clear();
}

} // namespace

// open: what the main window does with a file at start-up, as far as the program has it, in the
// main window's own handler: open and check the file, check its version, read the languages, open the shared
// recordsets, see whether there are entries, delete orphans (none in this file), fill the value
// lists as the open command does (the list window's GetProperties), and close everything again.
// The file is new to the program (no record of a clean close), so it gets the full check.
// open_known: the same with the file as the program closed it cleanly (its record matches), as
// at a start after Quit: the page check only, and no orphans to look for.
BenchOperation openOperation(BenchContext& ctx, bool known) {
    struct State {
        QString path;
        QString lang1, lang2;
        int areas = 0, grammatical = 0, functional = 0, sources = 0, wordClasses = 0;
    };
    auto s = std::make_shared<State>();
    BenchOperation op;
    op.name = known ? QStringLiteral("open_known") : QStringLiteral("open");
    op.group = QStringLiteral("open"); // --only open runs both, side by side
    op.run = [s] {
        Form1* f = Forms::form1();
        CDBHandler& h = f->clsdb;
        h.dbKopieren = VocabularyFile::open(s->path);
        const int version = h.GetDBVersion();
        if (version != Schema::CurrentDBVersion)
            throw BenchFailure(QStringLiteral("GetDBVersion gave %1").arg(version));
        require(h.GetLanguages(), "GetLanguages");
        require(h.OpenAllRecordsets(), "OpenAllRecordsets");
        if (h.rsKopieren->IsEOF())
            throw BenchFailure(QStringLiteral("the vocabulary has no entries"));
        require(h.BereinigeDB(), "BereinigeDB");
        f->DBName = s->path;
        Liste* l = Forms::liste();
        l->GetProperties();
        s->lang1 = h.lang1;
        s->lang2 = h.lang2;
        s->areas = l->BereichBox->count();
        s->grammatical = l->GrammatikalischBox->count();
        s->functional = l->FunktionalesBox->count();
        s->sources = l->QuelleBox->count();
        s->wordClasses = l->WortartBox->count();
        closeInForm1();
    };
    op.setUp = [&ctx, s, known, run = op.run] {
        s->path = QFileInfo(ctx.cleanFile()).absoluteFilePath();
        closeInForm1();
        Forms::liste(); // the window is loaded at start-up, before any file is opened
        if (!known) {
            KnownFiles::forget(s->path);
            return;
        }
        if (!KnownFiles::lookUp(s->path))
            run(); // the first open of the file; its clean close records it
        const std::optional<KnownFiles::Record> r = KnownFiles::lookUp(s->path);
        if (!r || !r->orphanFree)
            throw BenchFailure(QStringLiteral("the clean close did not record the file"));
    };
    op.tearDown = [&ctx, s] {
        if (s->lang1 != VocabularyGenerator::lang1() || s->lang2 != VocabularyGenerator::lang2())
            throw BenchFailure(QStringLiteral("GetLanguages read \"%1\" and \"%2\"").arg(s->lang1, s->lang2));
        BenchContext::expectCounts(BenchContext::tableCounts(s->path), ctx.cleanCounts(),
                                   QStringLiteral("clean-up of a clean file"));
        if (s->areas < 1 || s->grammatical < 1 || s->functional < 1 || s->sources < 1 || s->wordClasses < 1)
            throw BenchFailure(
                QStringLiteral("GetProperties filled %1 areas, %2 grammatical and %3 functional "
                               "attributes, %4 sources and %5 word classes")
                    .arg(s->areas)
                    .arg(s->grammatical)
                    .arg(s->functional)
                    .arg(s->sources)
                    .arg(s->wordClasses));
    };
    // The same rows with the C API: the properties, the first row of every table (what opening the
    // recordsets reads) and the orphan look-ups of the clean-up, every value decoded into a string.
    op.baseline = [s] {
        RawDb raw(s->path, false);
        if (raw.stepAll(QStringLiteral("SELECT PropName, PropValue FROM TableProperties WHERE TableName = "
                                       "'Vokabular' AND PropName IN ('DBVersion', 'Languages')")) != 2)
            throw BenchFailure(QStringLiteral("baseline: the properties are missing"));
        for (const QString& t : Schema::tableNames())
            raw.stepAll(
                QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(Database::quoteName(t)));
        qint64 found = 0;
        for (const QString& sql : orphanSelects())
            found += raw.stepAll(sql);
        if (found != 0)
            throw BenchFailure(QStringLiteral("baseline: %1 orphans in the clean file").arg(found));
    };
    op.baselineTearDown = [] {};
    return op;
}
