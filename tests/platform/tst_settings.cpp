#include "TestMain.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString App = QStringLiteral("LXB");
using Pairs = QList<QPair<QString, QString>>;

QString storeFile(const QString& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).fileName();
}

// A copy of the store under another application name: a file this process never opened, so reading
// it parses the disk and not QSettings' in-process cache.
QString reopened() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, App, App).sync();
    static int n = 0;
    const QString copy = QStringLiteral("LXBCOPY%1").arg(++n);
    const QString target = storeFile(copy);
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    if (!QFile::copy(storeFile(App), target))
        return QString();
    return copy;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init() { DeleteSetting(App, QString()); }
    void cleanupTestCase() { DeleteSetting(App, QString()); }

    void storeIsInTheTestFolder() {
        SaveSetting(App, QStringLiteral("Parameters"), QStringLiteral("RecentDB"), QStringLiteral("x"));
        QSettings(QSettings::IniFormat, QSettings::UserScope, App, App).sync();
        const QString file = storeFile(App);
        QVERIFY(!lxbtest::settingsFolder().isEmpty());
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
        QCOMPARE(GetSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Missing")), QString());
        // A stored empty text is a value, not a missing key.
        SaveSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Exc_3"), QString());
        QCOMPARE(GetSetting(App, QStringLiteral("Exceptions"), QStringLiteral("Exc_3"), QStringLiteral("d")),
                 QString(""));
    }

    void sectionsNestAtBackslash() {
        SaveSetting(App, QStringLiteral("Queries\\F.lxb"), QStringLiteral("I1"), QStringLiteral("Lesson"));
        SaveSetting(App, QStringLiteral("Queries\\F.lxb\\Lesson\\Quelle"), QStringLiteral("I0"),
                    QStringLiteral("Book"));
        QSettings s(QSettings::IniFormat, QSettings::UserScope, App, App);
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
        for (const char* lesson : {"A", "B"})
            for (const char* sub : {"\\Quelle", "\\Msc"})
                SaveSetting(App, file + QLatin1Char('\\') + QLatin1String(lesson) + QLatin1String(sub),
                            QStringLiteral("I0"), QStringLiteral("v"));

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
        QCOMPARE(s.childGroups(), QStringList({"B"}));

        // Deleting what is not there changes nothing.
        DeleteSetting(App, file, QStringLiteral("I9"));
        DeleteSetting(App, QStringLiteral("Queries\\Nothing"));
        QCOMPARE(GetAllSettings(App, file), Pairs({{"I2", "B"}}));
    }

    void allSettingsOfASection() {
        for (const char* k : {"I10", "I2", "I1", "Exc_1", "I3"})
            SaveSetting(App, QStringLiteral("S"), QLatin1String(k), QLatin1String(k).toString().toLower());
        QCOMPARE(GetAllSettings(App, QStringLiteral("S")),
                 Pairs({{"Exc_1", "exc_1"}, {"I1", "i1"}, {"I2", "i2"}, {"I3", "i3"}, {"I10", "i10"}}));
        QCOMPARE(GetAllSettings(App, QStringLiteral("Missing")), Pairs());
        // A section that holds only sections below it has no pairs of its own.
        SaveSetting(App, QStringLiteral("Only\\Below"), QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(GetAllSettings(App, QStringLiteral("Only")), Pairs());
        // Emptied by deleting its last key.
        DeleteSetting(App, QStringLiteral("Only\\Below"), QStringLiteral("k"));
        QCOMPARE(GetAllSettings(App, QStringLiteral("Only\\Below")), Pairs());
    }

    // Names typed by the user or taken from file names: escaped, they are one level each, never
    // collide, and read back in the same form.
    void escapedNames() {
        const QStringList raws = {"a/b",   "a\\b",  "a%2Fb",        "a%5Cb",       "a%252Fb", "50%",
                                  "50%25", "plain", "C:\\d\\x.lxb", "über/Straße", "%",       "//"};
        QSet<QString> seen;
        for (const QString& raw : raws) {
            const QString enc = settingsName(raw);
            QVERIFY2(!enc.contains(QLatin1Char('/')) && !enc.contains(QLatin1Char('\\')), qPrintable(enc));
            QVERIFY2(!seen.contains(enc), qPrintable(QStringLiteral("collision: ") + raw));
            seen.insert(enc);
            SaveSetting(App, QStringLiteral("Queries\\") + enc, QStringLiteral("I1"), raw);
            SaveSetting(App, QStringLiteral("Names"), enc, raw);
        }
        QCOMPARE(settingsName(QStringLiteral("plain")), QStringLiteral("plain"));

        const QString copy = reopened();
        QVERIFY(!copy.isEmpty());
        const Pairs names = GetAllSettings(copy, QStringLiteral("Names"));
        QCOMPARE(names.size(), raws.size());
        for (const auto& [key, raw] : names)
            QCOMPARE(key, settingsName(raw)); // the stored key is the escaped form, unchanged
        for (const QString& raw : raws)
            QCOMPARE(GetAllSettings(copy, QStringLiteral("Queries\\") + settingsName(raw)),
                     Pairs({{"I1", raw}}));
        // Nothing nested at a "/" or "\" of a raw name.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, copy, copy);
        s.beginGroup(QStringLiteral("Queries"));
        QCOMPARE(s.childGroups().size(), raws.size());
    }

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
        SaveSetting(App, QStringLiteral("Abschnitt ä\\Unter"), key, value);
        QCOMPARE(GetSetting(App, QStringLiteral("Abschnitt ä\\Unter"), key, QStringLiteral("missing")),
                 value);
        const QString copy = reopened();
        QVERIFY(!copy.isEmpty());
        QCOMPARE(GetSetting(copy, QStringLiteral("Abschnitt ä\\Unter"), key, QStringLiteral("missing")),
                 value);
    }

    // A batch: its reads see its own writes at once, the file gets them at commit, and a removed
    // section takes its nested sections with it. A store whose folder cannot be made is not
    // writable and its commit fails.
    void batch() {
        SaveSetting(App, QStringLiteral("Queries\\F\\Old\\Quelle"), QStringLiteral("I0"),
                    QStringLiteral("x"));
        {
            SettingsBatch b(App);
            QVERIFY(b.isWritable());
            b.remove(QStringLiteral("Queries\\F\\Old"));
            for (int i = 0; i < 500; ++i)
                b.save(QStringLiteral("Queries\\F\\New\\Bereich"), QStringLiteral("I%1").arg(i),
                       QStringLiteral("v%1").arg(i));
            QVERIFY(b.contains(QStringLiteral("Queries\\F\\New\\Bereich"), QStringLiteral("I499")));
            QVERIFY(!b.contains(QStringLiteral("Queries\\F\\Old\\Quelle"), QStringLiteral("I0")));
            QCOMPARE(b.get(QStringLiteral("Queries\\F\\New\\Bereich"), QStringLiteral("I7")),
                     QStringLiteral("v7"));
            QCOMPARE(b.get(QStringLiteral("Missing"), QStringLiteral("k"), QStringLiteral("d")),
                     QStringLiteral("d"));
            const Pairs all = b.all(QStringLiteral("Queries\\F\\New\\Bereich"));
            QCOMPARE(all.size(), 500);
            QCOMPARE(all[10], (QPair<QString, QString>{"I10", "v10"})); // by number, not by text
            QVERIFY(b.commit());
        }
        const QString copy = reopened();
        QCOMPARE(GetAllSettings(copy, QStringLiteral("Queries\\F\\New\\Bereich")).size(), 500);
        QCOMPARE(GetSetting(copy, QStringLiteral("Queries\\F\\Old\\Quelle"), QStringLiteral("I0"),
                            QStringLiteral("gone")),
                 QStringLiteral("gone"));

        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           blocker.fileName() + QStringLiteral("/cfg"));
        {
            SettingsBatch b(App);
            QVERIFY(!b.isWritable());
            b.save(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
            QVERIFY(!b.commit());
        }
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, lxbtest::settingsFolder());
        QCOMPARE(GetSetting(App, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    // A line edited by hand without quotes reads as a list in QSettings; its text is kept.
    void handEditedListValue() {
        const QString file = storeFile(QStringLiteral("LXBEDIT"));
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Parameters]\nRecentDB=a, b\n");
        f.close();
        QCOMPARE(
            GetSetting(QStringLiteral("LXBEDIT"), QStringLiteral("Parameters"), QStringLiteral("RecentDB")),
            QStringLiteral("a, b"));
        QCOMPARE(GetAllSettings(QStringLiteral("LXBEDIT"), QStringLiteral("Parameters")),
                 Pairs({{"RecentDB", "a, b"}}));
    }
};
LXB_REGISTER_TEST(TestSettings);
#include "tst_settings.moc"
