/*
 * Exercises the settings store from the outside through SaveSetting, GetSetting, GetAllSettings,
 * DeleteSetting, settingsName and SettingsBatch, all called with the one application name App.
 * Results are checked through the same calls and also through a raw QSettings opened on the same
 * INI file, which shows backslash-separated section names as nested groups. init clears the whole
 * store before every test, so each test sees only its own keys. The helpers from SettingsFiles.h
 * locate the store's file and folder, install a hand-written file as the store, make writes fail,
 * and give a disk copy whose name reads the file as written rather than the live store.
 */
#include "SettingsFiles.h"
#include "TestMain.h"
#include "platform/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Used as both organization and application name, so each raw QSettings opened here with App, App
// works on the same INI file as the functions under test.
const QString App = QStringLiteral("LXB");
using Pairs = QList<QPair<QString, QString>>;

// Makes the store's file hold exactly text, as a hand edit leaves it.
bool writeStore(const QByteArray& text) {
    // QTemporaryDir removes this folder and edited.ini when writeStore returns.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("edited.ini")));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text);
    f.close();
    // False if the file could not be opened or installed; callers wrap the call in QVERIFY.
    return lxbtest::installSettingsFile(App, f.fileName());
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // An empty section name deletes the whole store. Tests such as the one expecting exactly one
    // top-level group rely on this starting point.
    void init() { DeleteSetting(App, QString()); }
    // Leaves the store empty after the last test as well.
    void cleanupTestCase() { DeleteSetting(App, QString()); }

    void storeIsInTheTestFolder() {
        SaveSetting(App, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), QStringLiteral("x"));
        // Syncs a raw QSettings on the same store before the file's path and existence are
        // checked.
        QSettings(QSettings::IniFormat, QSettings::UserScope, App, App).sync();
        const QString file = lxbtest::settingsFile(App);
        QVERIFY(!lxbtest::settingsFolder().isEmpty());
        // The store must lie inside the test folder, so no test writes into the user's real
        // settings.
        QVERIFY2(file.startsWith(lxbtest::settingsFolder() + QLatin1Char('/')), qPrintable(file));
        QVERIFY(QFileInfo::exists(file));
    }

    void missingKeyGivesDefault() {
        SaveSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Exc_1"), QStringLiteral("!¡"));
        QCOMPARE(
            GetSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Exc_2"), QStringLiteral("~äü")),
            QStringLiteral("~äü"));
        QCOMPARE(
            GetSetting(App, QStringLiteral("NoSuchSection"), QStringLiteral("Exc_1"), QStringLiteral("d")),
            QStringLiteral("d"));
        // Without a default argument, a missing key reads as an empty QString.
        QCOMPARE(GetSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Missing")), QString());
        // A stored empty text is a value, not a missing key.
        SaveSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Exc_3"), QString());
        // The stored empty text wins over the default "d".
        QCOMPARE(GetSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Exc_3"), QStringLiteral("d")),
                 QString(""));
    }

    void sectionsNestAtBackslash() {
        // Each backslash opens one nested INI group, so "Queries\\F.lxb" is group F.lxb inside
        // group Queries, as the raw QSettings below expects.
        SaveSetting(App, QStringLiteral("Queries\\F.lxb"), QStringLiteral("I1"), QStringLiteral("Lesson"));
        SaveSetting(App, QStringLiteral("Queries\\F.lxb\\Lesson\\Quelle"), QStringLiteral("I0"),
                    QStringLiteral("Book"));
        QSettings s(QSettings::IniFormat, QSettings::UserScope, App, App);
        // A single top-level group shows both sections share the Queries root rather than forming
        // two flat groups with backslashes in their names.
        QCOMPARE(s.childGroups(), QStringList({"Queries"}));
        s.beginGroup(QStringLiteral("Queries/F.lxb"));
        QCOMPARE(s.childGroups(), QStringList({"Lesson"}));
        QCOMPARE(s.childKeys(), QStringList({"I1"}));
        s.endGroup();
        QCOMPARE(GetSetting(App, QStringLiteral("Queries\\F.lxb\\Lesson\\Quelle"), QStringLiteral("I0")),
                 QStringLiteral("Book"));
        // A section's enumeration holds its own keys only, not those of the sections below it.
        QCOMPARE(GetAllSettings(App, QStringLiteral("Queries\\F.lxb")), Pairs({{"I1", "Lesson"}}));
    }

    void deleteKeyAndSection() {
        const QString file = QStringLiteral("Queries\\F.lxb");
        SaveSetting(App, file, QStringLiteral("I1"), QStringLiteral("A"));
        SaveSetting(App, file, QStringLiteral("I2"), QStringLiteral("B"));
        // Adds A\\Quelle, A\\Msc, B\\Quelle and B\\Msc below the file section, so deleting lesson
        // A can be checked against its sibling B.
        for (const char* lesson : {"A", "B"})
            for (const char* sub : {"\\Quelle", "\\Msc"})
                SaveSetting(App, file + QLatin1Char('\\') + QLatin1String(lesson) + QLatin1String(sub),
                            QStringLiteral("I0"), QStringLiteral("v"));

        // Removes only key I1; I2 and every subsection stay.
        DeleteSetting(App, file, QStringLiteral("I1"));
        QCOMPARE(GetAllSettings(App, file), Pairs({{"I2", "B"}}));

        // The whole section of lesson A with everything below it; its sibling stays.
        DeleteSetting(App, file + QStringLiteral("\\A"));
        QCOMPARE(GetSetting(App, file + QStringLiteral("\\A\\Quelle"), QStringLiteral("I0"),
                            QStringLiteral("gone")),
                 QStringLiteral("gone"));
        QCOMPARE(GetSetting(App, file + QStringLiteral("\\B\\Msc"), QStringLiteral("I0")),
                 QStringLiteral("v"));
        QSettings s(QSettings::IniFormat, QSettings::UserScope, App, App);
        s.beginGroup(QStringLiteral("Queries/F.lxb"));
        // Only B is left as a child group, so removing A also left no empty group behind.
        QCOMPARE(s.childGroups(), QStringList({"B"}));

        // Deleting what is not there changes nothing.
        DeleteSetting(App, file, QStringLiteral("I9"));
        // A section that never existed is also deleted without error and without touching others.
        DeleteSetting(App, QStringLiteral("Queries\\Nothing"));
        QCOMPARE(GetAllSettings(App, file), Pairs({{"I2", "B"}}));
    }

    void allSettingsOfASection() {
        // Keys are saved out of order with lower-case copies as values. The expected list puts I10
        // after I3, so keys are ordered by the number they hold, not as plain text.
        for (const char* k : {"I10", "I2", "I1", "Exc_1", "I3"})
            SaveSetting(App, QStringLiteral("S"), QLatin1String(k), QLatin1String(k).toString().toLower());
        QCOMPARE(GetAllSettings(App, QStringLiteral("S")),
                 Pairs({{"Exc_1", "exc_1"}, {"I1", "i1"}, {"I2", "i2"}, {"I3", "i3"}, {"I10", "i10"}}));
        // A missing section gives an empty list, not an error.
        QCOMPARE(GetAllSettings(App, QStringLiteral("Missing")), Pairs());
        // A section that holds only sections below it has no pairs of its own.
        SaveSetting(App, QStringLiteral("Only\\Below"), QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(GetAllSettings(App, QStringLiteral("Only")), Pairs());
        // Emptied by deleting its last key.
        DeleteSetting(App, QStringLiteral("Only\\Below"), QStringLiteral("k"));
        // A section whose only key was deleted enumerates as empty.
        QCOMPARE(GetAllSettings(App, QStringLiteral("Only\\Below")), Pairs());
    }

    // Names typed by the user or taken from file names: escaped, they are one level each, never
    // collide, and read back in the same form.
    void escapedNames() {
        // The raw names mix both separators, percent signs and forms that look already escaped,
        // such as "a%2Fb" beside "a/b", so an escape that left "%" as it is would make two of them
        // collide.
        const QStringList raws = {"a/b",   "a\\b",  "a%2Fb",        "a%5Cb",       "a%252Fb", "50%",
                                  "50%25", "plain", "C:\\d\\x.lxb", "über/Straße", "%",       "//"};
        QSet<QString> seen;
        for (const QString& raw : raws) {
            const QString enc = settingsName(raw);
            // An escaped name must hold neither separator, so it is exactly one section level or
            // one key.
            QVERIFY2(!enc.contains(QLatin1Char('/')) && !enc.contains(QLatin1Char('\\')), qPrintable(enc));
            // seen collects every escaped name so far; a repeat means two raw names map to one
            // key.
            QVERIFY2(!seen.contains(enc), qPrintable(QStringLiteral("collision: ") + raw));
            seen.insert(enc);
            SaveSetting(App, QStringLiteral("Queries\\") + enc, QStringLiteral("I1"), raw);
            SaveSetting(App, QStringLiteral("Names"), enc, raw);
        }
        // A name with nothing to escape passes through unchanged.
        QCOMPARE(settingsName(QStringLiteral("plain")), QStringLiteral("plain"));

        // Reading through the disk copy checks what reached the file, not only what the live store
        // returns.
        const QString copy = lxbtest::diskCopy(App);
        QVERIFY(!copy.isEmpty());
        const Pairs names = GetAllSettings(copy, QStringLiteral("Names"));
        // One key per raw name; a collision or a name split at a separator would change this
        // count.
        QCOMPARE(names.size(), raws.size());
        for (const auto& [key, raw] : names)
            QCOMPARE(key, settingsName(raw)); // the stored key is the escaped form, unchanged
        for (const QString& raw : raws)
            QCOMPARE(GetAllSettings(copy, QStringLiteral("Queries\\") + settingsName(raw)),
                     Pairs({{"I1", raw}}));
        // Nothing nested at a "/" or "\" of a raw name.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, copy, copy);
        s.beginGroup(QStringLiteral("Queries"));
        // One child group per raw name under Queries proves none of the escaped names nested.
        QCOMPARE(s.childGroups().size(), raws.size());
    }

    // Values holding what an INI file treats specially: commas, an @ mark, semicolon and hash,
    // blanks at the ends, CR and LF, quotes, backslashes, brackets and an equals sign.
    void valuesSurviveTheFile_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("accents") << QStringLiteral("ñandú Größe ß ¡¿");
        QTest::newRow("CJK") << QStringLiteral("日本語");
        QTest::newRow("comma") << QStringLiteral("a, b");
        QTest::newRow("at-variant") << QStringLiteral("@Invalid()");
        QTest::newRow("semicolon and hash") << QStringLiteral("x;y #z");
        QTest::newRow("padded") << QStringLiteral("  padded  ");
        QTest::newRow("lines") << QStringLiteral("line1\r\nline2\rline3");
        QTest::newRow("quotes") << QStringLiteral("\"quoted\" 'single'");
        QTest::newRow("backslash path") << QStringLiteral("C:\\Daten\\Vokabeln.lxb");
        QTest::newRow("equals and brackets") << QStringLiteral("[a]=b");
        QTest::newRow("end marker") << QStringLiteral("!§$%&");
        QTest::newRow("empty") << QString("");
    }
    void valuesSurviveTheFile() {
        QFETCH(QString, value);
        const QString key = QStringLiteral("Kéy ü");
        // The section and key hold non-ASCII letters and a blank, so names are tested along with
        // each value.
        SaveSetting(App, QStringLiteral("Abschnitt ä\\Unter"), key, value);
        // Read first from the live store, then from the disk copy, so both the cached and the
        // written form must match.
        QCOMPARE(GetSetting(App, QStringLiteral("Abschnitt ä\\Unter"), key, QStringLiteral("missing")),
                 value);
        const QString copy = lxbtest::diskCopy(App);
        QVERIFY(!copy.isEmpty());
        QCOMPARE(GetSetting(copy, QStringLiteral("Abschnitt ä\\Unter"), key, QStringLiteral("missing")),
                 value);
    }

    // A batch: its reads see its own writes at once, the file gets them at commit, and a removed
    // section takes its nested sections with it. A store whose folder cannot be made is not
    // writable and its commit fails.
    void batch() {
        // A nested key under Old, so removing Old in the batch must take its nested section with
        // it.
        SaveSetting(App, QStringLiteral("Queries\\F\\Old\\Quelle"), QStringLiteral("I0"),
                    QStringLiteral("x"));
        {
            SettingsBatch b(App);
            QVERIFY(b.isWritable());
            b.remove(QStringLiteral("Queries\\F\\Old"));
            // 500 keys in one section give enough entries for the numeric order check at index 10
            // and the size check after commit.
            for (int i = 0; i < 500; ++i)
                b.save(QStringLiteral("Queries\\F\\New\\Bereich"), QStringLiteral("I%1").arg(i),
                       QStringLiteral("v%1").arg(i));
            // Before commit the batch already sees its own new keys and no longer sees the removed
            // Old section.
            QVERIFY(b.contains(QStringLiteral("Queries\\F\\New\\Bereich"), QStringLiteral("I499")));
            QVERIFY(!b.contains(QStringLiteral("Queries\\F\\Old\\Quelle"), QStringLiteral("I0")));
            QCOMPARE(b.get(QStringLiteral("Queries\\F\\New\\Bereich"), QStringLiteral("I7")),
                     QStringLiteral("v7"));
            QCOMPARE(b.get(QStringLiteral("Missing"), QStringLiteral("k"), QStringLiteral("d")),
                     QStringLiteral("d"));
            const Pairs all = b.all(QStringLiteral("Queries\\F\\New\\Bereich"));
            QCOMPARE(all.size(), 500);
            QCOMPARE(all[10], (QPair<QString, QString>{"I10", "v10"})); // by number, not by text
            // Commit inside the scope, before the batch is destroyed; the file is checked
            // afterwards through a disk copy.
            QVERIFY(b.commit());
        }
        const QString copy = lxbtest::diskCopy(App);
        // All 500 keys reached the file and the Old section is gone from it.
        QCOMPARE(GetAllSettings(copy, QStringLiteral("Queries\\F\\New\\Bereich")).size(), 500);
        QCOMPARE(GetSetting(copy, QStringLiteral("Queries\\F\\Old\\Quelle"), QStringLiteral("I0"),
                            QStringLiteral("gone")),
                 QStringLiteral("gone"));

        // A plain file named blocker stands where the store's folder would have to be made, so the
        // INI path blocker/cfg cannot be created.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           blocker.fileName() + QStringLiteral("/cfg"));
        {
            SettingsBatch b(App);
            // With that path the batch reports itself not writable, and its commit fails.
            QVERIFY(!b.isWritable());
            b.save(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
            QVERIFY(!b.commit());
        }
        // Points the INI user path back at the test folder so later tests and cleanup use the real
        // test store.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, lxbtest::settingsFolder());
        // The failed batch's key reached neither the file nor the store read afterwards.
        QCOMPARE(GetSetting(App, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    // A key and a section of the same name are two things: deleting the key keeps the section below
    // it, deleting the section keeps the key (an index key "I1" beside a lesson named "I1").
    void keyAndSectionOfOneName_data() {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<bool>("deleteKey");
        QTest::newRow("key") << false << true;
        QTest::newRow("key in a batch") << true << true;
        QTest::newRow("section") << false << false;
        QTest::newRow("section in a batch") << true << false;
    }
    void keyAndSectionOfOneName() {
        QFETCH(bool, batch);
        QFETCH(bool, deleteKey);
        const QString file = QStringLiteral("Queries\\F.lxb");
        const QString lesson = file + QStringLiteral("\\I1\\Msc");
        // Key I1 of the file section and the lesson section file\\I1 share a name; the data row
        // decides which of the two goes.
        SaveSetting(App, file, QStringLiteral("I1"), QStringLiteral("B1"));
        SaveSetting(App, lesson, QStringLiteral("Zusatz"), QStringLiteral("of lesson I1"));
        // With deleteKey the key I1 is removed from file; otherwise the whole section file\\I1 is
        // removed by passing an empty key.
        const QString section = deleteKey ? file : file + QStringLiteral("\\I1");
        const QString key = deleteKey ? QStringLiteral("I1") : QString();
        if (batch) {
            SettingsBatch b(App);
            b.remove(section, key);
            // The batch's own view already matches the expected outcome before commit.
            QCOMPARE(b.all(file), deleteKey ? Pairs() : Pairs({{"I1", "B1"}}));
            QVERIFY(b.commit());
        } else {
            DeleteSetting(App, section, key);
        }
        const QString disk = lxbtest::diskCopy(App);
        // The same outcome must hold in the live store and in the disk copy.
        for (const QString& app : {App, disk}) {
            QCOMPARE(GetAllSettings(app, file), deleteKey ? Pairs() : Pairs({{"I1", "B1"}}));
            QCOMPARE(GetSetting(app, lesson, QStringLiteral("Zusatz"), QStringLiteral("gone")),
                     deleteKey ? QStringLiteral("of lesson I1") : QStringLiteral("gone"));
        }
    }

    // A write that fails (a full disk) changes nothing: the store reads as before, and the next
    // write that succeeds does not carry the failed change into the file. A format error met while
    // reading the file does not hide the failure.
    void failedWriteIsForgotten_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("extra");
        QTest::newRow("save") << "save" << QByteArray();
        QTest::newRow("delete key") << "delete key" << QByteArray();
        QTest::newRow("delete section") << "delete section" << QByteArray();
        QTest::newRow("save, file with a format error") << "save" << QByteArray("a line without a value\n");
        QTest::newRow("delete, file with a format error")
            << "delete section" << QByteArray("a line without a value\n");
    }
    void failedWriteIsForgotten() {
        QFETCH(QString, op);
        QFETCH(QByteArray, extra);
        // The store starts with key I1 in Queries\\F and key Zusatz nested under F\\B1\\Msc; in
        // the format-error rows extra appends a line without "=".
        QVERIFY(writeStore("[Queries]\nF\\I1=B1\nF\\B1\\Msc\\Zusatz=z\n" + extra));
        const QString file = QStringLiteral("Queries\\F");
        const QString msc = QStringLiteral("Queries\\F\\B1\\Msc");
        {
            lxbtest::FailingSettingsWrites failing(App);
            // The failing writes must be in effect, or the rest of the block would test nothing.
            QVERIFY(failing.isActive());
            SettingsBatch b(App);
            QVERIFY(b.isWritable());
            QCOMPARE(b.all(file), Pairs({{"I1", "B1"}})); // read first, as a command does
            if (op == QLatin1String("save"))
                b.save(file, QStringLiteral("I2"), QStringLiteral("new"));
            else if (op == QLatin1String("delete key"))
                b.remove(file, QStringLiteral("I1"));
            else
                b.remove(QStringLiteral("Queries\\F\\B1"));
            // The commit must report the failure.
            QVERIFY(!b.commit());
            // After the failed commit the batch itself reads the state from before its change.
            QCOMPARE(b.all(file), Pairs({{"I1", "B1"}}));
        }
        QCOMPARE(GetAllSettings(App, file), Pairs({{"I1", "B1"}}));
        QCOMPARE(GetSetting(App, msc, QStringLiteral("Zusatz")), QStringLiteral("z"));
        // A later successful write rewrites the file; the disk copy then must show neither the
        // failed change nor a lost Zusatz, plus the new RecentDB.
        SaveSetting(App, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), QStringLiteral("db"));
        const QString disk = lxbtest::diskCopy(App);
        QCOMPARE(GetAllSettings(disk, file), Pairs({{"I1", "B1"}}));
        QCOMPARE(GetSetting(disk, msc, QStringLiteral("Zusatz")), QStringLiteral("z"));
        QCOMPARE(GetSetting(disk, QStringLiteral("Parameters"), QStringLiteral("RecentDB")),
                 QStringLiteral("db"));
    }

    // Lines edited by hand without quotes: QSettings reads a comma as a list separator and "@" as
    // the mark of a typed value; every value still reads back as the text the line holds, and keeps
    // it when the file is next written.
    void handEditedValues_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("comma and blank") << QByteArray("a, b") << QStringLiteral("a, b");
        QTest::newRow("comma") << QByteArray("x,y") << QStringLiteral("x,y");
        QTest::newRow("blanks around comma") << QByteArray("x ,  y") << QStringLiteral("x ,  y");
        QTest::newRow("trailing comma") << QByteArray("x,") << QStringLiteral("x,");
        QTest::newRow("item with @") << QByteArray("a, @b") << QStringLiteral("a, @b");
        // The INI line holds the escape \\0 while the expected text has a real NUL, so its length
        // of 5 is given explicitly.
        QTest::newRow("NUL and comma") << QByteArray("a\\0b,c") << QString::fromUtf16(u"a\0b,c", 5);
        // The line holds INI escapes \\t and \\x41; the expected text has a tab and an A.
        QTest::newRow("escapes and comma") << QByteArray("tab\\there,\\x41") << QStringLiteral("tab\there,A");
        // Quoted items read back without their quotes, joined by a comma and a blank.
        QTest::newRow("quoted items") << QByteArray("\"a\", \"b\"") << QStringLiteral("a, b");
        QTest::newRow("invalid mark") << QByteArray("@Invalid()") << QStringLiteral("@Invalid()");
        QTest::newRow("rectangle mark") << QByteArray("@Rect(1 2 3 4)") << QStringLiteral("@Rect(1 2 3 4)");
        QTest::newRow("accents and comma") << QByteArray("äß,¿") << QStringLiteral("äß,¿");
    }
    void handEditedValues() {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        // The value goes in unquoted as RecentDB, with Other beside it in the same section.
        QVERIFY(writeStore("[Parameters]\nRecentDB=" + line + "\nOther=o\n"));
        const QString p = QStringLiteral("Parameters");
        QCOMPARE(GetSetting(App, p, QStringLiteral("RecentDB"), QStringLiteral("missing")), text);
        // Enumeration sorts Other before RecentDB and gives the same text as a single read.
        QCOMPARE(GetAllSettings(App, p), Pairs({{"Other", "o"}, {"RecentDB", text}}));
        // Saving another key rewrites the file; RecentDB must keep its text through that rewrite.
        SaveSetting(App, p, QStringLiteral("Other"), QStringLiteral("p"));
        const QString disk = lxbtest::diskCopy(App);
        QCOMPARE(GetSetting(disk, p, QStringLiteral("RecentDB"), QStringLiteral("missing")), text);
    }
};
// Registers the test class with the shared test main.
LXB_REGISTER_TEST(TestSettings);
#include "tst_settings.moc"
