#include "SelectionTestSupport.h"
#include "SettingsFiles.h"
#include "TestMain.h"

#include "selection/CSelection.h"
#include "selection/frmSelectAuswahl.h"
#include "shell/ValueLists.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

using namespace seltest;
using Pairs = QList<QPair<QString, QString>>;

// Stored selections: saving, loading, listing and deleting lessons through the selection window's
// lesson box, its buttons and menu items and the lesson picker, and the settings they leave.
class TestLessons : public QObject {
    Q_OBJECT

    Env env;

    static QList<FixtureEntry> vocabulary() {
        FixtureEntry a = entry("apple", "Apfel");
        a.eingabedatum = QStringLiteral("20200105");
        a.aenderungsdatum = QStringLiteral("20210310");
        a.quelle = QStringLiteral("Book");
        a.wortart = QStringLiteral("noun");
        a.bereiche = QStringList{"food", "garden"};
        a.grammatikalisch = QStringList{"countable"};
        a.funktional = QStringList{"formal"};
        a.score = 3;
        a.beispielsatz = QStringLiteral("an apple a day");
        a.zusatzinfo = QStringLiteral("fruit");
        FixtureEntry b = entry("bread", "Brot");
        b.eingabedatum = QStringLiteral("20190601");
        b.quelle = QStringLiteral("Atlas");
        b.bereiche = QStringList{"food", "!§$%&"}; // an area of punctuation only: an item like any other
        b.score = 5;
        FixtureEntry c = entry("car", "Auto");
        c.eingabedatum = QStringLiteral("20220101");
        c.bereiche = QStringList{"travel"};
        a.relationen << FixtureRelation{2, QStringLiteral("See also")};
        return {a, b, c};
    }

    Form2* open() { return env.open(vocabulary()); }

    // Opens the vocabulary at path (any folder), as the open command leaves the windows.
    Form2* openAt(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), vocabulary());
        if (!listtest::openInForm1(path) || !Forms::form1()->SetLanguageSettings())
            return nullptr;
        Forms::liste()->GetProperties();
        Form2* f = Forms::form2();
        f->initialisiere();
        return f;
    }

    // Opens words.lxb with the settings file of a fixture in place.
    Form2* openWithSettings(const QString& fixture) {
        if (!lxbtest::installSettingsFile(AppName, QStringLiteral(":/fixtures/") + fixture))
            return nullptr;
        return openAt(env.dir.filePath(QFileInfo(fixture).baseName() + QStringLiteral("/words.lxb")));
    }

    static QString fileSection(const Form2*) {
        return QStringLiteral("Queries\\") + settingsName(QFileInfo(Forms::form1()->DBName).fileName());
    }

    // Types a name into the lesson box as the user does.
    static void typeName(Form2* f, const QString& name) {
        f->cmbName->lineEdit()->clear();
        f->cmbName->setEditText(QString());
        QTest::keyClicks(f->cmbName->lineEdit(), name);
    }

    // Saves the window's criteria under name, answering the question with Yes.
    static void save(ScriptedHost& h, Form2* f, const QString& name) {
        f->cmbName->setEditText(name);
        f->cmbName_Change();
        h.messageAnswers.push_back(MsgAnswer::Yes);
        QTest::mouseClick(f->cmdSpeichern, Qt::LeftButton);
    }

    // Chooses name from the lesson box's list.
    static void choose(Form2* f, const QString& name) {
        const int i = f->cmbName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(i >= 0, qPrintable(name));
        f->cmbName->setCurrentIndex(i);
        emit f->cmbName->activated(i);
    }

    static void setCriteria(Form2* f) {
        seltest::choose(f->lstQuelleLinks, f->lstQuelleRechts, {"Book", "Atlas"});
        seltest::choose(f->lstBereichLinks, f->lstBereichRechts, {"!§$%&", "food"}); // in the list's order
        seltest::choose(f->lstWortartLinks, f->lstWortartRechts, {"noun"});
        seltest::choose(f->lstGrammatikalischLinks, f->lstGrammatikalischRechts, {"countable"});
        seltest::choose(f->lstFunktionalLinks, f->lstFunktionalRechts, {"formal"});
        seltest::choose(f->lstReferenzenLinks, f->lstReferenzenRechts, {"See also"});
        f->MaxScore->setText(QStringLiteral("5"));
        f->MinScore->setText(QStringLiteral("2"));
        const char* parts[8] = {"", " a* ", "", "", "", "*", "", ""};
        QLineEdit* edits[8] = {f->Lang1Prefix, f->Lang1Main, f->Lang1Suffix, f->Lang1Kommentar,
                               f->Lang2Prefix, f->Lang2Main, f->Lang2Suffix, f->Lang2Kommentar};
        for (int i = 0; i < 8; ++i)
            edits[i]->setText(QString::fromLatin1(parts[i]));
        f->txtEingabeVonTag->setText(QStringLiteral("02")); // after bread's entry date
        f->txtAenderungBisMonat->setText(QStringLiteral("11"));
        f->Beispielsatz->setText(QStringLiteral("*apple*"));
        f->Zusatzinfo->setText(QStringLiteral("fr*"));
    }

private slots:
    void initTestCase() { initCase(env); }
    void cleanup() {
        cleanupCase();
        DeleteSetting(AppName, QStringLiteral("Queries"));
    }

    // Every criterion kind goes into the settings in the documented layout and comes back; OK after
    // loading searches and lists exactly the lesson's entries.
    void roundTrip() {
        ScriptedHost h;
        Form2* f = open();
        QVERIFY(f);
        setCriteria(f);
        LessonData saved = f->selection().fromForm();
        save(h, f, QStringLiteral("  Food week "));
        QCOMPARE(
            h.messageTexts(),
            QStringList{"Shall the current settings really be saved as a lesson with name '  Food week '?"});
        QCOMPARE(h.messages[0].style, MsgStyle::YesNo | MsgStyle::Question);
        QCOMPARE(f->cmbName->currentText(), QStringLiteral("Food week"));
        QCOMPARE(ValueLists::items(f->cmbName), QStringList{"Food week"});
        QVERIFY(f->cmdLoeschen->isEnabled() && f->mnAuswahlDelete->isEnabled());

        // The layout of the settings.
        const QString file = fileSection(f);
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "Food week"}}));
        const QString lesson = file + QStringLiteral("\\Food week");
        QCOMPARE(GetAllSettings(AppName, lesson + "\\Quelle"), Pairs({{"I0", "Book"}, {"I1", "Atlas"}}));
        QCOMPARE(GetAllSettings(AppName, lesson + "\\Bereich"), Pairs({{"I0", "!§$%&"}, {"I1", "food"}}));
        QCOMPARE(GetAllSettings(AppName, lesson + "\\Score"), Pairs({{"Max", "5"}, {"Min", "2"}}));
        QCOMPARE(GetSetting(AppName, lesson + "\\lang1", "Main"), QStringLiteral("a*")); // trimmed
        QCOMPARE(GetAllSettings(AppName, lesson + "\\Eingabe"), Pairs({{"DayMax", "14"},
                                                                       {"DayMin", "02"},
                                                                       {"MaxAtLimit", "1"},
                                                                       {"MonthMax", "12"},
                                                                       {"MonthMin", "06"},
                                                                       {"YearMax", "2026"},
                                                                       {"YearMin", "2019"}}));
        QCOMPARE(GetSetting(AppName, lesson + "\\Aenderung", "MonthMax"), QStringLiteral("11"));
        QCOMPARE(GetAllSettings(AppName, lesson + "\\Msc"),
                 Pairs({{"Beispielsatz", "*apple*"}, {"Zusatz", "fr*"}}));

        // Reset, then load from the box: every criterion is back (the patterns trimmed).
        f->Command2_Click();
        f->Command4_Click();
        QCOMPARE(listedIds().size(), 3);
        QVERIFY(!f->Changes);
        choose(f, QStringLiteral("Food week"));
        saved.lang1[1] = QStringLiteral("a*");
        QCOMPARE(f->selection().fromForm(), saved);
        QCOMPARE(items(f->lstQuelleRechts), (QStringList{"Book", "Atlas"})); // stored order
        QVERIFY(f->cmdSpeichern->isEnabled() && f->cmdLoeschen->isEnabled());
        QVERIFY(f->Changes);
        f->show();
        f->Command1_Click();
        QCOMPARE(listedIds().size(), 1); // apple alone meets every criterion
        QCOMPARE(Forms::liste()->MSFlexGrid1->TextMatrix(1, ListCol::Spanisch), QStringLiteral("apple"));
        LXB_VERIFY_HOST(h);
    }

    // The index keys: the lowest free number for a new lesson, the same number for a lesson saved
    // again, whose sections are replaced as a whole.
    void indexKeys() {
        ScriptedHost h;
        Form2* f = open();
        const QString file = fileSection(f);
        seltest::choose(f->lstBereichLinks, f->lstBereichRechts, {"food"});
        save(h, f, QStringLiteral("A"));
        save(h, f, QStringLiteral("B"));
        save(h, f, QStringLiteral("a")); // case counts: a lesson of its own
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "A"}, {"I2", "B"}, {"I3", "a"}}));
        choose(f, QStringLiteral("A"));
        h.messageAnswers.push_back(MsgAnswer::Yes);
        QTest::mouseClick(f->cmdLoeschen, Qt::LeftButton);
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I2", "B"}, {"I3", "a"}}));
        f->Command2_Click();
        save(h, f, QStringLiteral("C"));
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "C"}, {"I2", "B"}, {"I3", "a"}}));
        // B saved again without areas: keeps I2, and its old area key is gone.
        f->cmbName->setEditText(QStringLiteral("B"));
        f->cmbName_Change(); // a stored name loads its lesson
        QCOMPARE(items(f->lstBereichRechts), QStringList{"food"});
        f->Command2_Click();
        h.messageAnswers.push_back(MsgAnswer::Yes);
        f->cmdSpeichern_Click();
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "C"}, {"I2", "B"}, {"I3", "a"}}));
        QCOMPARE(GetAllSettings(AppName, file + "\\B\\Bereich"), Pairs());
        QCOMPARE(GetAllSettings(AppName, file + "\\a\\Bereich"), Pairs({{"I0", "food"}}));
        QCOMPARE(ValueLists::items(f->cmbName), (QStringList{"a", "B", "C"}));
        LXB_VERIFY_HOST(h);
    }

    // Lessons named like index keys ("I1", "I2") beside lessons with those index numbers: saving
    // and deleting one touches only its own sections and index key.
    void namedLikeIndexKeys() {
        ScriptedHost h;
        Form2* f = open();
        const QString file = fileSection(f);
        f->Lang1Main->setText(QStringLiteral("b1"));
        save(h, f, QStringLiteral("B1"));
        f->Lang1Main->setText(QStringLiteral("b2"));
        save(h, f, QStringLiteral("B2"));
        f->Lang1Main->setText(QStringLiteral("i1"));
        save(h, f, QStringLiteral("I1"));
        save(h, f, QStringLiteral("I1")); // saved again: its sections are replaced
        f->Lang1Main->setText(QStringLiteral("i2"));
        save(h, f, QStringLiteral("I2"));
        h.messageAnswers.push_back(MsgAnswer::Yes);
        f->cmdLoeschen_Click();
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "B1"}, {"I2", "B2"}, {"I3", "I1"}}));
        f->initialisiere();
        QCOMPARE(ValueLists::items(f->cmbName), (QStringList{"B1", "B2", "I1"}));
        for (const char* name : {"B1", "B2", "I1"}) {
            choose(f, QLatin1String(name));
            QCOMPARE(f->Lang1Main->text(), QString::fromLatin1(name).toLower());
        }
        LXB_VERIFY_HOST(h);
    }

    // Index keys in forms the program never writes ("I01", "Ix") are no index keys: their names
    // are not listed, and saving a lesson of such a name takes a number of its own instead of
    // overwriting "I1"; the keys are left as they are.
    void indexKeyForms() {
        ScriptedHost h;
        Form2* f = openWithSettings(QStringLiteral("index-key-forms.ini"));
        QVERIFY(f);
        const QString file = fileSection(f);
        QCOMPARE(ValueLists::items(f->cmbName), QStringList{"B1"});
        f->Lang1Main->setText(QStringLiteral("new b2*"));
        save(h, f, QStringLiteral("B2"));
        QCOMPARE(GetAllSettings(AppName, file),
                 Pairs({{"I1", "B1"}, {"I01", "B2"}, {"I2", "B2"}, {"Ix", "B3"}}));
        f->initialisiere();
        QCOMPARE(ValueLists::items(f->cmbName), (QStringList{"B1", "B2"}));
        choose(f, QStringLiteral("B1"));
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("b1*"));
        choose(f, QStringLiteral("B2"));
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("new b2*"));
        LXB_VERIFY_HOST(h);
    }

    // A listed name is taken as listed, a leading blank included: " B1" loads, saves and deletes
    // its own lesson, never "B1".
    void listedNameWithBlank() {
        ScriptedHost h;
        Form2* f = openWithSettings(QStringLiteral("blank-name.ini"));
        QVERIFY(f);
        const QString file = fileSection(f);
        QCOMPARE(f->cmbName->count(), 2);
        choose(f, QStringLiteral(" B1"));
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("blank*"));
        QVERIFY(f->cmdLoeschen->isEnabled());
        save(h, f, QStringLiteral(" B1"));
        QCOMPARE(f->cmbName->currentText(), QStringLiteral(" B1"));
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "B1"}, {"I2", " B1"}}));
        QCOMPARE(GetSetting(AppName, file + QStringLiteral("\\ B1\\lang1"), QStringLiteral("Main")),
                 QStringLiteral("blank*"));
        h.messageAnswers.push_back(MsgAnswer::Yes);
        f->cmdLoeschen_Click();
        QCOMPARE(h.messageTexts().last(), QStringLiteral("Shall the lesson ' B1' really be deleted?"));
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "B1"}}));
        QCOMPARE(ValueLists::items(f->cmbName), QStringList{"B1"});
        choose(f, QStringLiteral("B1"));
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("b1*"));
        // A typed name that is not listed is still taken without its blanks.
        save(h, f, QStringLiteral("B1 "));
        QCOMPARE(GetAllSettings(AppName, file), Pairs({{"I1", "B1"}}));
        LXB_VERIFY_HOST(h);
    }

    // Values with commas written by hand without quotes: names, patterns and texts load as the
    // lines hold them, and a save writes them back unchanged.
    void valuesWithCommas() {
        ScriptedHost h;
        Form2* f = openWithSettings(QStringLiteral("comma-values.ini"));
        QVERIFY(f);
        const QString lesson = fileSection(f) + QStringLiteral("\\Commas");
        QCOMPARE(ValueLists::items(f->cmbName), (QStringList{"Commas", "Smith,J"}));
        choose(f, QStringLiteral("Commas"));
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("a,b*"));
        QCOMPARE(f->Zusatzinfo->text(), QStringLiteral("x, @y"));
        QCOMPARE(f->Beispielsatz->text(), QStringLiteral("one ,two"));
        save(h, f, QStringLiteral("Commas"));
        const QString disk = lxbtest::diskCopy(AppName);
        for (const QString& app : {AppName, disk}) {
            QCOMPARE(GetSetting(app, lesson + QStringLiteral("\\lang1"), QStringLiteral("Main")),
                     QStringLiteral("a,b*"));
            QCOMPARE(GetAllSettings(app, lesson + QStringLiteral("\\Msc")),
                     Pairs({{"Beispielsatz", "one ,two"}, {"Zusatz", "x, @y"}}));
            QCOMPARE(GetAllSettings(app, fileSection(f)), Pairs({{"I1", "Commas"}, {"I2", "Smith,J"}}));
        }
        LXB_VERIFY_HOST(h);
    }

    // Names with separators and characters the settings file gives a meaning: each is one lesson,
    // listed raw, loaded and deleted alone; deleting "a" never touches the lessons whose names
    // begin with "a" and a separator.
    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("percent escapes") << QStringLiteral("a%5Cb");
        QTest::newRow("quote semicolon") << QStringLiteral("say \"hi\"; now");
        QTest::newRow("equals brackets") << QStringLiteral("[a]=b");
        QTest::newRow("group name") << QStringLiteral("General");
        QTest::newRow("like an index key") << QStringLiteral("I2");
        QTest::newRow("100 characters") << QString(100, QLatin1Char('x'));
    }
    void names() {
        QFETCH(QString, name);
        ScriptedHost h;
        Form2* f = open();
        const QString file = fileSection(f);
        f->Lang1Main->setText(QStringLiteral("apple"));
        save(h, f, name);
        f->Command2_Click();
        f->Lang1Main->setText(QStringLiteral("plain a"));
        save(h, f, QStringLiteral("a"));
        // The box after the database is opened again lists both, raw.
        f->initialisiere();
        QCOMPARE(ValueLists::items(f->cmbName).size(), 2);
        QVERIFY(ValueLists::items(f->cmbName).contains(name));
        choose(f, QStringLiteral("a"));
        h.messageAnswers.push_back(MsgAnswer::Yes);
        f->mnAuswahlDelete->trigger();
        QCOMPARE(GetAllSettings(AppName, file).size(), 1);
        QCOMPARE(GetAllSettings(AppName, file)[0].second, name);
        choose(f, name);
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("apple"));
        QVERIFY(f->cmdLoeschen->isEnabled());
        h.messageAnswers.push_back(MsgAnswer::Yes);
        f->cmdLoeschen_Click();
        QCOMPARE(GetAllSettings(AppName, file), Pairs());
        QSettings s(QSettings::IniFormat, QSettings::UserScope, AppName, AppName);
        s.beginGroup(QStringLiteral("Queries/") + settingsName(QFileInfo(Forms::form1()->DBName).fileName()));
        QCOMPARE(s.childGroups(), QStringList()); // no section left behind
        QCOMPARE(f->cmbName->count(), 0);
        QCOMPARE(f->cmbName->currentText(), QString());
        QVERIFY(!f->cmdSpeichern->isEnabled() && !f->cmdLoeschen->isEnabled());
        QVERIFY(!f->mnAuswahlSpeichern->isEnabled() && !f->mnAuswahlDelete->isEnabled());
        LXB_VERIFY_HOST(h);
    }

    // The lesson box: a blank name stores nothing and says why; a 101st character beeps and is cut;
    // a name that grows letter by letter loads each lesson it passes through; a name not stored
    // enables Save only.
    void lessonBox() {
        ScriptedHost h;
        Form2* f = open();
        f->show();
        typeName(f, QStringLiteral("   "));
        QVERIFY(f->cmdSpeichern->isEnabled() && !f->cmdLoeschen->isEnabled());
        h.messageAnswers.push_back(MsgAnswer::Ok);
        QTest::mouseClick(f->cmdSpeichern, Qt::LeftButton);
        QCOMPARE(h.messageTexts(), QStringList{"Please type in a name for the lesson."});
        QCOMPARE(GetAllSettings(AppName, fileSection(f)), Pairs());

        typeName(f, QString(100, QLatin1Char('n')));
        QCOMPARE(h.beeps, 0);
        QTest::keyClick(f->cmbName->lineEdit(), Qt::Key_N);
        QCOMPARE(h.beeps, 1);
        QCOMPARE(f->cmbName->currentText().size(), 100);
        QCOMPARE(f->cmbName->lineEdit()->cursorPosition(), 100);

        f->Lang1Main->setText(QStringLiteral("a"));
        save(h, f, QStringLiteral("ab"));
        f->Lang1Main->setText(QStringLiteral("abc"));
        save(h, f, QStringLiteral("abc"));
        f->Command2_Click();
        typeName(f, QStringLiteral("ab"));
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("a"));
        QVERIFY(f->cmdLoeschen->isEnabled());
        QTest::keyClick(f->cmbName->lineEdit(), Qt::Key_C);
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("abc"));
        QTest::keyClick(f->cmbName->lineEdit(), Qt::Key_D);
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("abc")); // not stored: nothing changes
        QVERIFY(f->cmdSpeichern->isEnabled() && !f->cmdLoeschen->isEnabled());
        f->cmbName->lineEdit()->selectAll();
        QTest::keyClick(f->cmbName->lineEdit(), Qt::Key_Delete);
        QVERIFY(!f->cmdSpeichern->isEnabled() && !f->cmdLoeschen->isEnabled());
        f->hide();
        LXB_VERIFY_HOST(h);
    }

    // The questions answered No change nothing; deleting a name the file does not hold says so.
    void declinedAndMissing() {
        ScriptedHost h;
        Form2* f = open();
        save(h, f, QStringLiteral("kept"));
        h.messageAnswers.push_back(MsgAnswer::No);
        f->cmdLoeschen_Click();
        QCOMPARE(h.messageTexts().last(), QStringLiteral("Shall the lesson 'kept' really be deleted?"));
        QCOMPARE(GetAllSettings(AppName, fileSection(f)).size(), 1);
        f->cmbName->setEditText(QStringLiteral("other"));
        h.messageAnswers.push_back(MsgAnswer::No);
        f->mnAuswahlSpeichern->trigger();
        QCOMPARE(GetAllSettings(AppName, fileSection(f)).size(), 1);
        h.messageAnswers = {MsgAnswer::Yes, MsgAnswer::Ok};
        f->cmdLoeschen_Click();
        QCOMPARE(h.messageTexts().last(), QStringLiteral("False configuration parameter!"));
        QCOMPARE(h.messages.last().style, MsgStyle::Critical);
        QCOMPARE(f->cmbName->currentText(), QStringLiteral("other"));
        DeleteSetting(AppName, fileSection(f));
        h.messageAnswers = {MsgAnswer::Yes, MsgAnswer::Ok};
        f->cmdLoeschen_Click();
        QCOMPARE(h.messageTexts().last(), QStringLiteral("Konfigurationsparameter fehlerhaft!"));
        LXB_VERIFY_HOST(h);
    }

    // Lessons belong to the file name: another file lists none, a file of the same name in another
    // folder (or without a folder part) lists the same, the first file lists its own again.
    void boxFollowsDatabase() {
        ScriptedHost h;
        Form2* f = openAt(env.dir.filePath(QStringLiteral("one/words.lxb")));
        QVERIFY(f);
        save(h, f, QStringLiteral("Mine"));
        f = openAt(env.dir.filePath(QStringLiteral("one/other.lxb")));
        QCOMPARE(f->cmbName->count(), 0);
        QCOMPARE(f->cmbName->currentText(), QString());
        QVERIFY(!f->cmdSpeichern->isEnabled() && !f->cmdLoeschen->isEnabled());
        f = openAt(env.dir.filePath(QStringLiteral("two/words.lxb")));
        QCOMPARE(ValueLists::items(f->cmbName), QStringList{"Mine"});
        QDir::setCurrent(env.dir.filePath(QStringLiteral("two")));
        Forms::form1()->DBName = QStringLiteral("words.lxb");
        f->initialisiere();
        QCOMPARE(ValueLists::items(f->cmbName), QStringList{"Mine"});
        // Without a database there is nowhere to store a lesson.
        Forms::form1()->DBName.clear();
        f->initialisiere();
        QCOMPARE(f->cmbName->count(), 0);
        f->cmbName->setEditText(QStringLiteral("x"));
        h.messageAnswers.push_back(MsgAnswer::Ok);
        f->cmdSpeichern_Click();
        QCOMPARE(h.messageTexts().last(), QStringLiteral("No database is open."));
        LXB_VERIFY_HOST(h);
    }

    // The picker: the box's names in its order and an empty text; a 101st character beeps; OK with
    // a stored name loads it, OK with a new name offers Save; closing otherwise writes nothing.
    void picker() {
        ScriptedHost h;
        Form2* f = open();
        f->Lang1Main->setText(QStringLiteral("z*"));
        save(h, f, QStringLiteral("zeta"));
        f->Lang1Main->setText(QStringLiteral("b*"));
        save(h, f, QStringLiteral("Beta"));
        f->Command2_Click();
        f->cmbName->setEditText(QString());
        f->cmbName_Change();
        h.dialogScripts.push_back([&](QDialog& d) {
            auto* p = qobject_cast<frmSelectAuswahl*>(&d);
            [&] {
                QVERIFY(p);
                QCOMPARE(p->windowTitle(), QStringLiteral("Name of Lesson"));
                QCOMPARE(ValueLists::items(p->Combo1), (QStringList{"Beta", "zeta"}));
                QCOMPARE(p->Combo1->currentText(), QString());
                QTest::keyClicks(p->Combo1->lineEdit(), QString(101, QLatin1Char('q')));
                QCOMPARE(h.beeps, 1);
                QCOMPARE(p->Combo1->currentText().size(), 100);
                p->Combo1->setCurrentIndex(1);
                QTest::mouseClick(p->cmdClose, Qt::LeftButton);
            }();
            return d.result();
        });
        f->mnAuswahlOpen->trigger();
        QCOMPARE(f->cmbName->currentText(), QStringLiteral("zeta"));
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("z*"));
        QVERIFY(f->cmdLoeschen->isEnabled());
        QVERIFY(!Forms::loaded<frmSelectAuswahl>());

        h.dialogScripts.push_back([](QDialog& d) {
            auto* p = qobject_cast<frmSelectAuswahl*>(&d);
            p->Combo1->setEditText(QStringLiteral("new one"));
            p->reject();
            return d.result();
        });
        f->mnAuswahlNeu->trigger();
        QCOMPARE(f->cmbName->currentText(), QStringLiteral("zeta"));

        h.dialogScripts.push_back([](QDialog& d) {
            auto* p = qobject_cast<frmSelectAuswahl*>(&d);
            QTest::keyClicks(p->Combo1->lineEdit(), QStringLiteral("new one"));
            p->cmdClose_Click();
            return d.result();
        });
        f->mnAuswahlNeu->trigger();
        QCOMPARE(f->cmbName->currentText(), QStringLiteral("new one"));
        QVERIFY(f->cmdSpeichern->isEnabled() && !f->cmdLoeschen->isEnabled());
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("z*"));
        QCOMPARE(h.dialogsShown, (QStringList{"frmSelectAuswahl", "frmSelectAuswahl", "frmSelectAuswahl"}));
        LXB_VERIFY_HOST(h);
    }

    // A hand-edited lesson: items after a gap and an item of punctuation only load; values
    // the database no longer offers, a score that is no score, a day 32 and a range with a missing
    // middle key are reported in one message and left at their defaults.
    void handEdited() {
        ScriptedHost h;
        Form2* f = open();
        const QString lesson = fileSection(f) + QStringLiteral("\\Edited");
        SaveSetting(AppName, fileSection(f), QStringLiteral("I7"), QStringLiteral("Edited"));
        SaveSetting(AppName, lesson + "\\Bereich", "I0", "food");
        SaveSetting(AppName, lesson + "\\Bereich", "I2", "!§$%&");
        SaveSetting(AppName, lesson + "\\Bereich", "I10", "gone area");
        SaveSetting(AppName, lesson + "\\Bereich", "I3", "travel");
        SaveSetting(AppName, lesson + "\\Quelle", "I0", "Book");
        SaveSetting(AppName, lesson + "\\Score", "Min", "x");
        SaveSetting(AppName, lesson + "\\Score", "Max", "9");
        const char* keys[6] = {"DayMin", "MonthMin", "YearMin", "DayMax", "MonthMax", "YearMax"};
        const char* eingabe[6] = {"32", "01", "2020", "01", "01", "2021"};
        for (int i = 0; i < 6; ++i)
            SaveSetting(AppName, lesson + "\\Eingabe", keys[i], eingabe[i]);
        for (int i = 0; i < 6; ++i)
            if (i != 2) // the from-year is missing
                SaveSetting(AppName, lesson + "\\Aenderung", keys[i], "5");
        SaveSetting(AppName, lesson + "\\lang1", "Main", "ap*");
        f->initialisiere();
        const LessonData before = f->selection().fromForm();
        h.messageAnswers.push_back(MsgAnswer::Ok);
        choose(f, QStringLiteral("Edited"));
        QCOMPARE(h.messages.size(), 1);
        const QString text = h.messages[0].text;
        QVERIFY2(text.startsWith("The lesson 'Edited' no longer fits this database"), qPrintable(text));
        for (const char* part :
             {"Area: gone area", "Error Score: x - 9", "Creationdate: 32", "Changedate: incomplete"})
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));
        QCOMPARE(items(f->lstBereichRechts), (QStringList{"!§$%&", "food", "travel"}));
        QCOMPARE(items(f->lstQuelleRechts), QStringList{"Book"});
        QCOMPARE(f->MinScore->text(), QStringLiteral("1"));
        QCOMPARE(f->MaxScore->text(), QStringLiteral("6"));
        const LessonData after = f->selection().fromForm();
        QCOMPARE(after.eingabe, before.eingabe); // both ranges at their limits
        QCOMPARE(after.aenderung, before.aenderung);
        QCOMPARE(f->Lang1Main->text(), QStringLiteral("ap*"));
        f->show();
        f->Command1_Click();
        QCOMPARE(listedIds().size(), 1); // apple: food, Book, ap*
        LXB_VERIFY_HOST(h);
    }

    // Dates stored as text: a complete range is taken as stored (a date before the limits too), a
    // short day or month gets its leading zero.
    void storedDates() {
        ScriptedHost h;
        Form2* f = open();
        const QString lesson = fileSection(f) + QStringLiteral("\\Dates");
        SaveSetting(AppName, fileSection(f), QStringLiteral("I1"), QStringLiteral("Dates"));
        const char* keys[6] = {"DayMin", "MonthMin", "YearMin", "DayMax", "MonthMax", "YearMax"};
        const char* eingabe[6] = {"1", "2", "1995", "31", "12", "2020"};
        for (int i = 0; i < 6; ++i) {
            SaveSetting(AppName, lesson + "\\Eingabe", keys[i], eingabe[i]);
            SaveSetting(AppName, lesson + "\\Aenderung", keys[i], eingabe[i]);
        }
        f->initialisiere();
        choose(f, QStringLiteral("Dates"));
        const LessonData d = f->selection().fromForm();
        const std::array<QString, 6> expected{"01", "02", "1995", "31", "12", "2020"};
        QCOMPARE(d.eingabe, expected);
        QCOMPARE(d.aenderung, expected);
        LXB_VERIFY_HOST(h);
    }

    // A settings file that cannot be written (its folder cannot be made, or the write fails as on a
    // full disk): one clear message, and nothing changed, in the window, in the store or on disk;
    // the next settings write that succeeds does not carry the failed change either.
    void unwritableStore_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("remove");
        QTest::newRow("no folder, save") << false << false;
        QTest::newRow("full disk, save") << true << false;
        QTest::newRow("full disk, delete") << true << true;
    }
    void unwritableStore() {
        QFETCH(bool, fullDisk);
        QFETCH(bool, remove);
        ScriptedHost h;
        Form2* f = open();
        f->Lang1Main->setText(QStringLiteral("first"));
        save(h, f, QStringLiteral("First"));
        h.messages.clear();
        const QString file = fileSection(f);
        const Pairs before = GetAllSettings(AppName, file);
        const QString main = file + QStringLiteral("\\First\\lang1");
        {
            std::unique_ptr<lxbtest::FailingSettingsWrites> failing;
            QFile blocker(env.dir.filePath(QStringLiteral("blocker")));
            if (fullDisk) {
                failing = std::make_unique<lxbtest::FailingSettingsWrites>(AppName);
                QVERIFY(failing->isActive());
            } else {
                // A folder below a plain file can never be made.
                QVERIFY(blocker.open(QIODevice::WriteOnly));
                blocker.close();
                QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                                   blocker.fileName() + QStringLiteral("/cfg"));
            }
            h.messageAnswers = {MsgAnswer::Yes, MsgAnswer::Ok};
            if (remove) {
                f->cmdLoeschen_Click();
            } else {
                f->Lang1Main->setText(QStringLiteral("second"));
                f->cmbName->setEditText(QStringLiteral("Second"));
                f->cmdSpeichern_Click();
            }
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, lxbtest::settingsFolder());
        }
        QCOMPARE(h.messages.size(), 2); // the question, then the failure
        QVERIFY2(h.messages[1].text.contains(QLatin1String("cannot be written")),
                 qPrintable(h.messages[1].text));
        QCOMPARE(h.messages[1].style & 0x70, MsgStyle::Critical);
        QCOMPARE(ValueLists::items(f->cmbName), QStringList{"First"});
        QCOMPARE(f->cmbName->currentText(), remove ? QStringLiteral("First") : QStringLiteral("Second"));
        // The store as before, also when the window reads it again for the database.
        QCOMPARE(GetAllSettings(AppName, file), before);
        QCOMPARE(GetSetting(AppName, main, QStringLiteral("Main")), QStringLiteral("first"));
        f->initialisiere();
        QCOMPARE(ValueLists::items(f->cmbName), QStringList{"First"});
        // A later write that succeeds (the last database, as opening a file writes it).
        SaveSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB"),
                    QStringLiteral("x.lxb"));
        const QString disk = lxbtest::diskCopy(AppName);
        QCOMPARE(GetAllSettings(disk, file), before);
        QCOMPARE(GetSetting(disk, main, QStringLiteral("Main")), QStringLiteral("first"));
        QCOMPARE(GetAllSettings(disk, file + QStringLiteral("\\Second\\lang1")), Pairs());
        QCOMPARE(GetSetting(disk, QStringLiteral("Parameters"), QStringLiteral("RecentDB")),
                 QStringLiteral("x.lxb"));
        LXB_VERIFY_HOST(h);
    }

    // A bound of a date range left at its limit (the earliest entry date, today) follows that limit
    // when the lesson is loaded, so that a lesson saved yesterday still finds what was entered or
    // changed since; a bound the user moved is stored and loaded as shown. A range with both bounds
    // at their limits keeps no keys; with one, all six dates are kept as shown and a mark names the
    // bound that follows its limit. A lesson saved without marks loads as it was stored.
    void rangesAtLimits_data() {
        QTest::addColumn<QStringList>("moved");  // field=text set before saving
        QTest::addColumn<bool>("unmarked");      // the marks taken out, as a lesson saved before them
        QTest::addColumn<QStringList>("stored"); // entry and change range as kept: from-to and marks
        QTest::addColumn<QStringList>("loaded"); // the next day: entry from, to, change from, to
        QTest::addColumn<int>("found");
        // Saved on 14 December 2026 with the earliest entry of 1 June 2019; loaded the next day,
        // when bread has an entry date of 1 March 2018 and was changed that day.
        QTest::newRow("both ranges at their limits")
            << QStringList() << false << QStringList{"", ""}
            << QStringList{"20180301", "20261215", "20180301", "20261215"} << 3;
        QTest::newRow("entry from moved") << QStringList{"txtEingabeVonJahr=2020", "txtEingabeVonMonat=01"}
                                          << false << QStringList{"20200101-20261214 MaxAtLimit=1", ""}
                                          << QStringList{"20200101", "20261215", "20180301", "20261215"} << 2;
        QTest::newRow("entry to moved") << QStringList{"txtEingabeBisJahr=2021"} << false
                                        << QStringList{"20190601-20211214 MinAtLimit=1", ""}
                                        << QStringList{"20180301", "20211214", "20180301", "20261215"} << 2;
        QTest::newRow("change from moved")
            << QStringList{"txtAenderungVonJahr=2021"} << false
            << QStringList{"", "20210601-20261214 MaxAtLimit=1"}
            << QStringList{"20180301", "20261215", "20210601", "20261215"} << 1;
        QTest::newRow("change to moved") << QStringList{"txtAenderungBisJahr=2025"} << false
                                         << QStringList{"", "20190601-20251214 MinAtLimit=1"}
                                         << QStringList{"20180301", "20261215", "20180301", "20251214"} << 1;
        QTest::newRow("both bounds moved")
            << QStringList{"txtEingabeVonJahr=2020", "txtEingabeVonMonat=01", "txtEingabeBisJahr=2021"}
            << false << QStringList{"20200101-20211214", ""}
            << QStringList{"20200101", "20211214", "20180301", "20261215"} << 1;
        QTest::newRow("saved without marks")
            << QStringList{"txtEingabeVonJahr=2020", "txtEingabeVonMonat=01"} << true
            << QStringList{"20200101-20261214", ""}
            << QStringList{"20200101", "20261214", "20180301", "20261215"} << 2;
    }
    void rangesAtLimits() {
        QFETCH(QStringList, moved);
        QFETCH(bool, unmarked);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, loaded);
        QFETCH(int, found);
        ScriptedHost h;
        Form2* f = open();
        const QString lesson = fileSection(f) + QStringLiteral("\\Lesson");
        f->Lang1Main->setText(QStringLiteral("*"));
        for (const QString& m : moved) {
            auto* field = f->findChild<QLineEdit*>(m.section(QLatin1Char('='), 0, 0));
            QVERIFY2(field, qPrintable(m));
            field->setText(m.section(QLatin1Char('='), 1));
        }
        save(h, f, QStringLiteral("Lesson"));
        // A range as kept: from-date, to-date and the marks present; empty without keys.
        auto kept = [&](const char* range) {
            QHash<QString, QString> keys;
            for (const auto& [key, value] : GetAllSettings(AppName, lesson + QLatin1Char('\\') + range))
                keys.insert(key, value);
            if (keys.isEmpty())
                return QString();
            QString text = keys["YearMin"] + keys["MonthMin"] + keys["DayMin"] + "-" + keys["YearMax"] +
                           keys["MonthMax"] + keys["DayMax"];
            for (const QString mark : {"MinAtLimit", "MaxAtLimit"})
                if (keys.contains(mark))
                    text += QLatin1Char(' ') + mark + QLatin1Char('=') + keys[mark];
            return text;
        };
        if (unmarked)
            for (const char* range : {"\\Eingabe", "\\Aenderung"})
                for (const char* mark : {"MinAtLimit", "MaxAtLimit"})
                    DeleteSetting(AppName, lesson + QLatin1String(range), QLatin1String(mark));
        QCOMPARE((QStringList{kept("Eingabe"), kept("Aenderung")}), stored);

        // The next day: bread's entry date is found to be earlier, and bread was changed today.
        h.date = h.date.addDays(1);
        env.db().exec(QStringLiteral("UPDATE Vokabular SET Eingabedatum = '20180301', Aenderungsdatum = "
                                     "'20261215' WHERE Lang1_Main = 'bread'"));
        f->initialisiere();
        choose(f, QStringLiteral("Lesson"));
        const SelectionCriteria c = f->criteria();
        QCOMPARE((QStringList{c.eingabeVon, c.eingabeBis, c.aenderungVon, c.aenderungBis}), loaded);
        f->show();
        f->Command1_Click();
        QCOMPARE(listedIds().size(), found);
        LXB_VERIFY_HOST(h);
    }

    // The lesson texts of the window, the picker and the messages in German.
    void germanTexts_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("german");
        QTest::newRow("Label39") << "Label39"
                                 << "Lektion:";
        QTest::newRow("cmdSpeichern") << "cmdSpeichern"
                                      << "Speichern";
        QTest::newRow("cmdLoeschen") << "cmdLoeschen"
                                     << "Löschen";
        QTest::newRow("mnAuswahlNeu") << "mnAuswahlNeu"
                                      << "Neue Lektion ...";
        QTest::newRow("mnAuswahlOpen") << "mnAuswahlOpen"
                                       << "Öffne Lektion ...";
        QTest::newRow("mnAuswahlSpeichern") << "mnAuswahlSpeichern"
                                            << "Lektion speichern ...";
        QTest::newRow("mnAuswahlDelete") << "mnAuswahlDelete"
                                         << "Lektion löschen ...";
        QTest::newRow("save question") << "save"
                                       << "Soll die aktuelle Einstellung wirklich unter ' x ' als Lektion "
                                          "gespeichert werden?";
        QTest::newRow("delete question") << "delete"
                                         << "Soll die Lektion ' x ' wirklich gelöscht werden?";
        QTest::newRow("not found") << "missing"
                                   << "Konfigurationsparameter fehlerhaft!";
        QTest::newRow("blank name") << "blank"
                                    << "Bitte einen Namen für die Lektion eingeben.";
        QTest::newRow("picker caption") << "pickerCaption"
                                        << "Name der Lektion";
        QTest::newRow("picker Label1")
            << "pickerLabel1"
            << "Bitte vorhandenen Namen aus der Klappbox auswählen, oder einen neuen Namen eingeben.";
        QTest::newRow("picker Label2") << "pickerLabel2"
                                       << "Lektion:";
    }
    void germanTexts() {
        QFETCH(QString, what);
        QFETCH(QString, german);
        ScriptedHost h;
        SetUILanguage(QStringLiteral("De"));
        Form2* f = open();
        save(h, f, QStringLiteral("other"));
        h.messages.clear();
        QString shown;
        if (auto* w = f->findChild<QWidget*>(what)) {
            shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                             : qobject_cast<QPushButton*>(w)->text();
        } else if (auto* a = f->findChild<QAction*>(what)) {
            shown = a->text();
        } else if (what.startsWith(QLatin1String("picker"))) {
            h.dialogScripts.push_back([&](QDialog& d) {
                auto* p = qobject_cast<frmSelectAuswahl*>(&d);
                shown = what == "pickerCaption"  ? p->windowTitle()
                        : what == "pickerLabel1" ? p->Label1->text()
                                                 : p->Label2->text();
                return int(QDialog::Rejected);
            });
            f->mnAuswahlOpen->trigger();
        } else {
            f->cmbName->setEditText(what == "blank" ? QStringLiteral("  ") : QStringLiteral(" x "));
            h.messageAnswers = {what == "blank" ? MsgAnswer::Ok : MsgAnswer::No};
            if (what == "missing")
                h.messageAnswers = {MsgAnswer::Yes, MsgAnswer::Ok};
            if (what == "save" || what == "blank")
                f->cmdSpeichern_Click();
            else
                f->cmdLoeschen_Click();
            shown = h.messageTexts().last();
        }
        QCOMPARE(shown, german);
        LXB_VERIFY_HOST(h);
    }
};

LXB_REGISTER_TEST(TestLessons);
#include "tst_lessons.moc"
