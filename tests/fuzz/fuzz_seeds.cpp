// Writes the seed inputs of the fuzz targets with the test fixture builder:
//     fuzz_seeds <folder>        writes <folder>/open/* and <folder>/query/*
// The files are kept small (512-byte pages) so that mutations reach every structure quickly.
#include "fixtures/Fixtures.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Every seed entry shares the prefix "the", comment "m.", source "book" and dates; entry("go",
// ...) gets the sample sentence "A go here.".
FixtureEntry entry(const QString& l1, const QString& l2, const QString& wortart, int score) {
    FixtureEntry e;
    e.lang1Prefix = QStringLiteral("the");
    e.lang1Main = l1;
    e.lang2Main = l2;
    e.lang2Kommentar = QStringLiteral("m.");
    e.wortart = wortart;
    e.beispielsatz = QStringLiteral("A ") + l1 + QStringLiteral(" here.");
    e.quelle = QStringLiteral("book");
    e.eingabedatum = QStringLiteral("20250102");
    e.aenderungsdatum = QStringLiteral("20260103");
    e.score = score;
    return e;
}

// The file again with 512-byte pages and no free pages.
void shrink(const QString& path) {
    // The new page size takes effect when VACUUM rebuilds the file, which also drops free pages.
    auto db = Database::open(path);
    db->execScript(QStringLiteral("PRAGMA page_size = 512; VACUUM;"));
}

// Three entries carrying areas, attributes, a synonym and relations give the linking tables rows
// as well.
void current(const QString& path) {
    FixtureEntry house = entry(QStringLiteral("house"), QStringLiteral("Haus"), QStringLiteral("noun"), 2);
    house.bereiche = {QStringLiteral("home"), QStringLiteral("buildings")};
    house.grammatikalisch = {QStringLiteral("singular")};
    house.funktional = {QStringLiteral("formal")};
    house.synonyme = {FixtureSynonym{2, {}, QStringLiteral("Gebäude"), {}, {}}};
    house.relationen = {FixtureRelation{1}};
    FixtureEntry go = entry(QStringLiteral("go"), QStringLiteral("gehen"), QStringLiteral("verb"), 6);
    go.bereiche = {QStringLiteral("home")};
    go.relationen = {FixtureRelation{0, QStringLiteral("Opposite")}};
    FixtureEntry street =
        entry(QStringLiteral("street"), QStringLiteral("Straße"), QStringLiteral("noun"), 4);
    street.grammatikalisch = {QStringLiteral("singular"), QStringLiteral("feminine")};
    Fixtures::createCurrent(path, QStringLiteral("English"), QStringLiteral("German"), {house, go, street});
    shrink(path);
}

// The second entry's area is a null QVariant, and the first one's is an '@'-separated text.
void old(const QString& path, int version) {
    OldFixtureEntry e;
    e.main1 = QStringLiteral("perro");
    e.main2 = QStringLiteral("Hund");
    e.kommentar2 = QStringLiteral("m.");
    e.eingabedatum = QStringLiteral("01.02.99");
    e.aenderungsdatum = QStringLiteral("03.04.01");
    e.score = 3;
    e.wortart = QStringLiteral("noun");
    e.bereich = QStringLiteral("animals@home@");
    OldFixtureEntry f;
    f.main1 = QStringLiteral("ir");
    f.main2 = QStringLiteral("gehen");
    f.bereich = QVariant();
    OldFormat format;
    format.dbVersion = version;
    Fixtures::createOld(path, format, {e, f});
    shrink(path);
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Throws on an open failure or a short write; main reports it and exits with 1.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw LxbError(0, QStringLiteral("cannot write ") + path);
}

// A query input: fields of the two patterns, flags, score bounds, then the texts.
QByteArray query(uint8_t fieldA, uint8_t fieldB, uint8_t flags, uint8_t scores, const QByteArray& a,
                 const QByteArray& b = {}, const QByteArray& text = {}) {
    QByteArray out;
    out.append(char(fieldA)).append(char(fieldB)).append(char(flags)).append(char(scores));
    // The layout decode reads: four header bytes, then A, NUL, B, NUL, free text.
    return out + a + '\0' + b + '\0' + text;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A wrong argument count exits with 2; a fixture failure exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString open = out.filePath(QStringLiteral("open"));
    const QString q = out.filePath(QStringLiteral("query"));
    QDir().mkpath(open);
    QDir().mkpath(q);
    try {
        // Removes any earlier file with its companion files, so each seed is created from nothing.
        auto fresh = [](const QString& p) {
            Database::removeFileWithCompanions(p);
            return p;
        };
        current(fresh(open + QStringLiteral("/current.lxb")));
        Fixtures::createCurrent(fresh(open + QStringLiteral("/empty.lxb")));
        shrink(open + QStringLiteral("/empty.lxb"));
        old(fresh(open + QStringLiteral("/old-v2.lxb")), 2);
        old(fresh(open + QStringLiteral("/old-v1.lxb")), 1);
        // A current file whose DBVersion property is removed afterwards.
        const QString noVersion = fresh(open + QStringLiteral("/no-version.lxb"));
        current(noVersion);
        Fixtures::setProperty(noVersion, QStringLiteral("DBVersion"), std::nullopt);

        // Pattern A goes to the language 1 main part and B to language 2 main; both boxes are
        // checked, and 0x01 means bounds "1" to "6", so there is no score filter.
        write(q + QStringLiteral("/prefix-star"), query(1, 5, 0, 0x01, "h*se", "", "HOUSE"));
        // Flag bits 2 and 5 select the word class "noun" and the area "food"; 0x25 gives the
        // bounds "2" to "0", which selects nothing.
        write(q + QStringLiteral("/lists-and-ranges"), query(0, 8, 0x04 | 0x20, 0x25, "[a-c]*[!x-z]", "*#*"));
        // 0x02 unchecks language 2, so "?a*" on field 5 only feeds checkMatcher; "[]x" restricts
        // the additional information, and the bounds are " 3 " to "6".
        write(q + QStringLiteral("/one-character"), query(5, 9, 0x02, 0x41, "?a*", "[]x", "ßa"));
        // Language 1 is unchecked, so the unterminated "a[bc" on field 2 does not refuse the
        // query; bit 7 selects area "n*", and the bounds are "6" to "2".
        write(q + QStringLiteral("/unterminated"), query(2, 3, 0x01 | 0x80, 0x12, "a[bc", "*", "a[bc"));
        // Bits 3 and 4 select "Noun" and "verb"; 0x90 gives the bounds "2.5" to "1", so the search
        // must be refused.
        write(q + QStringLiteral("/ordinary-percent"), query(3, 6, 0x18, 0x90, "50%", "a_b", "50%"));
    } catch (const LxbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description));
        return 1;
    }
    return 0;
}
