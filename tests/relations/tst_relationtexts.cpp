/*
 * Checks, for each English message of the relation windows and the trainer, that it translates to
 * the expected German text under the German interface and comes back unchanged under the English
 * one. The data function builds one row per context and English text. The test sets the language
 * with SetUILanguage right before each lookup through QCoreApplication::translate, so each result
 * depends on the language set just before it. One English text can map to different German texts
 * in different contexts, and the rows cover such pairs.
 */
#include "RelationsTestSupport.h"
#include "TestMain.h"

#include "core/Global.h"

#include <QCoreApplication>

// The German texts of the relation windows and the trainer's relations panel, as the German
// interface shows them.
class TestRelationTexts : public QObject {
    Q_OBJECT

private slots:
    // Shared window-test setup runs once before all rows, and the reset runs after each row.
    void initTestCase() { listtest::initWindowTests(); }
    void cleanup() { listtest::resetWindows(); }

    void germanTexts_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // Plain C strings: the context is read as Latin-1, while the English and German texts are
        // read as UTF-8 because the German ones hold umlauts.
        struct Row {
            const char *ctx = nullptr, *en = nullptr, *de = nullptr;
        };
        const Row rows[] = {
            {"Relationen", "This entry has not yet been saved to the database",
             "Dieser Eintrag ist noch nicht in die Datenbank zurückgeschrieben"},
            {"Relationen", "An internal error occured!", "Es ist ein interner Fehler aufgetreten!"},
            {"Relationen", "The Reference could not be found!", "Referenz wurde nicht gefunden!"},
            {"Relationen", "Click to sort by this column", "Klicken, um nach dieser Spalte zu Sortieren"},
            {"NeueRelation", "The Reference has been created", "Die Referenz wurde erzeugt"},
            {"NeueRelation", "The Reference has been modified", "Die Referenz wurde verändert"},
            {"NeueRelation", "This Reference already exists.", "Diese Referenz existiert bereits."},
            {"NeueRelation", "The Reference could not be found!", "Referenz wurde nicht gefunden!"},
            {"NeueRelation", "An internal error occured!", "Es ist ein interner Fehler aufgetreten!"},
            {"NeueRelation", "Click to sort by this column", "Klicken, um nach dieser Spalte zu Sortieren"},
            {"NeueRelation", "Click to select vocab for Reference",
             "Klicken, um Vokabel für Referenz auszuwählen"},
            // One English text, two German forms in the trainer: the tab's and the relations panel's.
            {"Trainer", "An internal error occured!", "Es trat ein interner Fehler auf!"},
            {"TrainerRelations", "An internal error occured!", "Es ist ein interner Fehler aufgetreten!"},
        };
        // Each row is named "context: English text", for example "Trainer: An internal error
        // occured!", so rows that share a text stay distinct by context.
        for (const Row& r : rows)
            QTest::newRow(QByteArray(r.ctx).append(": ").append(r.en).constData())
                << QString::fromLatin1(r.ctx) << QString::fromUtf8(r.en) << QString::fromUtf8(r.de);
    }
    void germanTexts() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // The context and text go back to bytes in the same encodings the rows were built from, so
        // translate receives the exact source keys.
        const QByteArray ctx = context.toLatin1(), en = english.toUtf8();
        SetUILanguage(QStringLiteral("De"));
        QCOMPARE(QCoreApplication::translate(ctx.constData(), en.constData()), german);
        // Switching back to English checks that the untranslated text is returned, and it leaves
        // the English interface in place for the rows that follow.
        SetUILanguage(QStringLiteral("En"));
        QCOMPARE(QCoreApplication::translate(ctx.constData(), en.constData()), english);
    }
};
LXB_REGISTER_TEST(TestRelationTexts);
#include "tst_relationtexts.moc"
