#include "FileCommands.h"

#include "ConversionDialogs.h"
#include "ErrorHandling.h"
#include "Form1.h"
#include "Messages.h"
#include "Progress.h"
#include "SampleDatabase.h"
#include "SprachenEingabe.h"
#include "core/Global.h"
#include "database/Schema.h"
#include "database/VocabularyFile.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "selection/Form2.h"
#include "trainer/Trainer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>

namespace FileCommands {

QString databaseFilter() {
    return QCoreApplication::translate("Form1", "LXB-files (*.lxb);;all files (*)");
}

int pendingChanges() {
    const Liste* l = Forms::loaded<Liste>();
    return l ? l->lfd + l->DelLfd + l->AddLfd : 0;
}

void dropPendingChanges() {
    if (Liste* l = Forms::loaded<Liste>()) {
        l->lfd = 0;
        l->DelLfd = 0;
        l->AddLfd = 0;
    }
}

} // namespace FileCommands

namespace {
void saveRecentDB(const QString& path) {
    SaveSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), path);
}
} // namespace

// ---- Shared steps

void Form1::openDatabaseFile(const QString& path) {
    // Checked before anything writes to it: the clean-up must never see a damaged file.
    clsdb.dbKopieren = VocabularyFile::open(path);
}

void Form1::closeDatabase() {
    clsdb.CloseAllDBObjects();
    clsdb.dbKopieren.reset();
}

void Form1::dropDatabase(bool getProperties) {
    closeDatabase();
    DBName.clear();
    // The names belong to the file that is gone; no window may show them for another.
    lang1.clear();
    lang2.clear();
    guarded(HandlerMode::Continue, [&] { ConditionToUI(getProperties); });
}

bool Form1::askPendingChanges(const QString& question) {
    if (FileCommands::pendingChanges() <= 0)
        return true;
    if (ZeigeMeldung(question, MsgStyle::YesNo | MsgStyle::Question | MsgStyle::DefaultButton2) !=
        MsgAnswer::Yes) {
        Liste* l = Forms::liste();
        l->setVisible(true);
        l->raise();
        l->activateWindow();
        return false;
    }
    FileCommands::dropPendingChanges();
    return true;
}

bool Form1::askBeforeReplacingDatabase() {
    return askPendingChanges(tr("Not all changes have been saved! Do you really want to proceed?"));
}

void Form1::notALanguageDatabase() {
    MeldeFehler(tr("The file is not a valid language database."));
    guarded(HandlerMode::Continue, [&] {
        Progress* p = Forms::progress();
        p->hide();
        p->ProgressBar1->setValue(0);
    });
    dropDatabase(true);
}

bool Form1::openRecordsetsAndCheck() {
    if (!clsdb.OpenAllRecordsets()) {
        dropDatabase(true);
        return false;
    }
    Forms::liste()->SetHeaders();
    Forms::liste()->AdjustControls();
    DBEmpty = false;
    DBChanged = true;
    if (clsdb.rsKopieren->IsEOF()) {
        ZeigeMeldung(tr("The database is empty!"), MsgStyle::OkOnly);
        DBEmpty = true;
        ConditionToUI(true);
    }
    return true;
}

// The last steps that Open and Sample share: read the languages, open the recordsets, then
// refresh; a file that fails here is closed and forgotten.
void Form1::takeOpenedDatabase() {
    const bool ok = guarded(HandlerMode::Leave, [&] {
        if (!SetLanguageSettings()) {
            notALanguageDatabase();
            return;
        }
        openRecordsetsAndCheck();
    });
    if (!ok)
        dropDatabase(true);
    if (DBName.isEmpty())
        return;
    finishOpen();
}

void Form1::finishOpen() {
    // Reported unless already reported; each step goes on with the next.
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    step([&] { saveRecentDB(DBName); });
    step([&] {
        const qint64 n = clsdb.rsKopieren->RecordCount();
        if (n >= 1)
            Forms::progress()->ProgressBar1->setMaximum(int(qMin<qint64>(n, INT_MAX)));
    });
    step([&] { ConditionToUI(true); });
    step([&] { Forms::form2()->initialisiere(); });
}

// ---- Version, conversion, languages

bool Form1::IsOldVersion() {
    const QString before = LetzterFehler;
    LetzterFehler.clear();
    const int version = clsdb.GetDBVersion();
    if (version >= 0) {
        LetzterFehler = before;
        return version < Schema::CurrentDBVersion;
    }
    // Reading the version failed (reported by the handler), or the file has no version at all.
    if (!LetzterFehler.isEmpty())
        throw LxbError(kSilentError, LetzterFehler);
    throw LxbError(3270,
                   tr("The file has no format version; it is not a vocabulary database of this program."));
}

bool Form1::ConvertDueToOldVersion() {
    const int answer =
        host().messageBox(tr("The file '%1' is in the old mdb-format. In order to work with the database is "
                             "has to be converted "
                             "into the new lxb-format. Shall the conversion be started?")
                              .arg(DBName),
                          MsgStyle::YesNo | MsgStyle::Exclamation, QStringLiteral("Konvertieren"));
    if (answer != MsgAnswer::Yes)
        return false;
    if (!SetLanguageSettings()) {
        // The names of the database opened before must not go into the converted file.
        lang1.clear();
        lang2.clear();
        ZeigeMeldung(
            tr("The database has no information about the contained languages. For this reason no language "
               "information can be stored in the converted database!"),
            MsgStyle::Critical);
    }
    QString newFile;
    if (!runConverter(newFile))
        return false;
    m_convertedFile = newFile;
    return true;
}

bool Form1::runConverter(QString& newFile) {
    if (!clsConverter)
        clsConverter = std::make_unique<CConverter>();
    ConversionDialogs ui;
    const bool ok = clsConverter->Convert(clsdb, DBName, lang1, lang2, ui);
    // The conversion's name dialog counts among the file dialogs whose last name the next proposes.
    if (!ui.chosen.isEmpty())
        m_lastDialogFile = ui.chosen;
    newFile = clsConverter->strNewDB;
    return ok;
}

bool Form1::SetLanguageSettings() {
    if (!clsdb.GetLanguages())
        return false;
    lang1 = clsdb.lang1;
    lang2 = clsdb.lang2;
    lang1_prefix = clsdb.lang1_prefix;
    lang1_main = clsdb.lang1_main;
    lang1_suffix = clsdb.lang1_suffix;
    lang1_comment = clsdb.lang1_comment;
    lang2_prefix = clsdb.lang2_prefix;
    lang2_main = clsdb.lang2_main;
    lang2_suffix = clsdb.lang2_suffix;
    lang2_comment = clsdb.lang2_comment;
    return true;
}

QString Form1::chooseDatabaseFile(const QString& title, bool forSave) {
    if (!askBeforeReplacingDatabase())
        return {};
    Forms::form2()->Changes = true;
    FileDialogRequest r;
    r.title = title;
    r.filter = FileCommands::databaseFilter();
    r.filterIndex = 0;
    r.fileName = m_lastDialogFile;
    r.forSave = forSave;
    return host().fileDialog(r);
}

// ---- Open

void Form1::Datei_Open_Click() {
    // O1: the question and the dialog; a cancelled dialog ends the command quietly.
    QString file;
    const bool chosen =
        guarded(HandlerMode::Leave, [&] { file = chooseDatabaseFile(tr("Open Database"), false); });
    if (!chosen || file.isEmpty()) {
        guarded(HandlerMode::Leave, [&] { SetzeAnzeigen(); });
        return;
    }
    m_lastDialogFile = file;

    // O2: the old database is closed.
    if (!guarded(HandlerMode::Leave, [&] { closeDatabase(); })) {
        dropDatabase(true);
        return;
    }
    // O3: open, version, conversion. Every failure leaves no database open.
    bool ok = guarded(HandlerMode::Leave, [&] {
        DBName = QFileInfo(file).absoluteFilePath();
        activateWindow();
        openDatabaseFile(DBName);
        if (IsOldVersion()) {
            if (!ConvertDueToOldVersion())
                throw LxbError(kSilentError, QString()); // declined or failed: no database
            const QString newFile = m_convertedFile;
            closeDatabase();
            DBName = newFile;
            openDatabaseFile(DBName);
        }
    });
    if (!ok) {
        dropDatabase(true);
        return;
    }
    // O4 and O5.
    takeOpenedDatabase();
}

// ---- New

void Form1::Menu_Datei_Neu_Click() {
    // N1: the question and the dialogs.
    QString file;
    bool named = false;
    if (!guarded(HandlerMode::Leave,
                 [&] {
                     file = chooseDatabaseFile(tr("New Database"), true);
                     named = !file.isEmpty();
                 }) ||
        !named) {
        guarded(HandlerMode::Leave, [&] { SetzeAnzeigen(); });
        return;
    }
    // A name typed without an extension gets the database extension, as a desktop save dialog
    // with a "*.lxb" filter would do; the Open dialog and later look-ups expect it.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".lxb");
    m_lastDialogFile = file;

    bool valid = false;
    QString newLang1;
    QString newLang2;
    if (!guarded(HandlerMode::Leave, [&] {
            QPointer<SprachenEingabe> dlg = Forms::sprachenEingabe();
            // Names of an earlier use must never pass for this one.
            dlg->valid = false;
            host().runDialog(*dlg);
            if (dlg && dlg->valid) {
                valid = true;
                newLang1 = dlg->lang1;
                newLang2 = dlg->lang2;
            }
        }))
        return;
    if (!valid) {
        ZeigeMeldung(tr("The database can not be created, if there are no languages specified!"),
                     MsgStyle::Exclamation);
        return;
    }
    lang1 = newLang1;
    lang2 = newLang2;

    // N2: the old database is closed.
    try {
        closeDatabase();
    } catch (...) {
        ZeigeMeldung(currentError().description, MsgStyle::OkOnly);
        return;
    }

    // N3: the new file. A file of that name is only replaced when the user agrees.
    DBName = QFileInfo(file).absoluteFilePath();
    const bool existed = QFileInfo::exists(DBName) || QFileInfo(DBName).isSymLink();
    auto create = [&] {
        clsdb.dbKopieren = clsCreator.CreateNewDatabase(DBName, false, lang1, lang2);
        const QStringList names = Schema::currentPartFieldNames();
        lang1_prefix = names.value(0);
        lang1_main = names.value(1);
        lang1_suffix = names.value(2);
        lang1_comment = names.value(3);
        lang2_prefix = names.value(4);
        lang2_main = names.value(5);
        lang2_suffix = names.value(6);
        lang2_comment = names.value(7);
    };
    auto fail = [&] { dropDatabase(false); };
    try {
        create();
    } catch (...) {
        ZeigeMeldung(currentError().description, MsgStyle::OkOnly);
        fail();
        return;
    }
    if (!clsdb.dbKopieren) {
        if (!existed) { // the creator has reported why
            fail();
            return;
        }
        const int answer = ZeigeMeldung(tr("File %1 already exists. Overwrite file?").arg(DBName),
                                        MsgStyle::YesNoCancel | MsgStyle::Question);
        if (answer != MsgAnswer::Yes) {
            fail();
            return;
        }
        if (!Database::removeFileWithCompanions(DBName)) {
            ZeigeMeldung(tr("The file '%1' could not be deleted.").arg(DBName), MsgStyle::OkOnly);
            fail();
            return;
        }
        try {
            create();
        } catch (...) {
            ZeigeMeldung(currentError().description, MsgStyle::OkOnly);
            fail();
            return;
        }
        if (!clsdb.dbKopieren) { // reported by the creator
            fail();
            return;
        }
    }

    // N4: the recordsets of the new file.
    bool recordsets = false;
    try {
        recordsets = clsdb.OpenAllRecordsets();
    } catch (...) {
        ZeigeMeldung(currentError().description, MsgStyle::OkOnly);
    }
    if (!recordsets) {
        fail();
        return;
    }
    guarded(HandlerMode::Continue, [&] { saveRecentDB(DBName); });
    DBEmpty = true;
    DBChanged = true;
    guarded(HandlerMode::Continue, [&] { ConditionToUI(true); });
    guarded(HandlerMode::Continue, [&] {
        Form2* f2 = Forms::form2();
        f2->initialisiereListe();
        f2->initialisiere();
    });
}

// ---- Sample

void Form1::Datei_Beispiel_Click() {
    guarded(HandlerMode::Leave, [&] {
        // Unapplied edits of the list are the user's work: the sample replaces the database only
        // after the same question as Open and New.
        if (!askBeforeReplacingDatabase())
            return;
        ZeigeMeldung(tr("The sample database will be opened now.") + QChar(13) +
                         tr("This language database consists of German and English vocabulary."),
                     MsgStyle::OkOnly);
        OeffneBeispielDB();
    });
}

void Form1::OeffneBeispielDB() {
    Forms::form2()->Changes = true;
    // The pending changes belong to the database being replaced.
    if (Liste* l = Forms::loaded<Liste>()) {
        l->lfd = 0;
        l->AddLfd = 0;
        l->DelLfd = 0;
    }
    // S1.
    if (!guarded(HandlerMode::Leave, [&] {
            closeDatabase();
            Forms::progress()->setWindowTitle(tr("Opening sample database"));
        })) {
        dropDatabase(true);
        return;
    }
    // S2.
    if (!guarded(HandlerMode::Leave, [&] {
            DBName = SampleDatabase::pathToOpen(IsEnglishUI());
            openDatabaseFile(DBName);
        })) {
        dropDatabase(true);
        return;
    }
    // S3 and S4.
    takeOpenedDatabase();
}

// ---- Quit

bool Form1::Command4_Click() {
    if (!askPendingChanges(tr("Not all changes have been saved! Do you really want to quit?")))
        return false;
    if (!DBName.isEmpty() && clsdb.dbKopieren) {
        clsdb.BereinigeDB();
        closeDatabase();
    }
    if (Liste* l = Forms::loaded<Liste>())
        l->hide();
    m_ending = true;
    hide();
    if (Form2* f2 = Forms::loaded<Form2>())
        f2->hide();
    if (Trainer* t = Forms::loaded<Trainer>())
        t->hide();
    if (EndProgram())
        EndProgram()();
    return true;
}
