/*
 * Checks the start values that InitGlobals sets, and how SetUILanguage and SetzeRelationsTexte
 * switch the relation texts between English and German. Every test may change these shared
 * globals, so cleanup calls InitGlobals after each test to give the next one a fresh start.
 */
#include "TestMain.h"

#include "core/Global.h"

#include <QTest>

class TestGlobals : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { InitGlobals(); }

    void startValues() {
        InitGlobals();
        QCOMPARE(UILanguage, QStringLiteral("En"));
        QCOMPARE(ProgrammVersion, QStringLiteral("3.1A"));
        QCOMPARE(AppName, QStringLiteral("LXB"));
        const QList<int> limits{MaxLenBeispielsatz, MaxLenZusatzinfo, MaxLenAttribut,
                                MaxLenReferenzTyp,  MaxLenQuelle,     MaxLenSprachteil,
                                MaxLenWortart,      MaxLenBereich,    MaxLenAuswahlName};
        // The list is compared position by position, so the order of the nine limits in it must
        // match the expected values.
        QCOMPARE(limits, (QList<int>{200, 200, 200, 200, 50, 100, 50, 50, 100}));
    }

    // Only the exact code "En" gives English. The lower-case "en" row shows that the comparison is
    // case-sensitive and that any other code falls back to German.
    void languageTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("En") << "En"
                            << QStringList{"<no entry>",
                                           "Derived from",
                                           "Opposite of",
                                           "See also",
                                           "Different meaning for expression in ",
                                           "Similar meaning for expression in "};
        const QStringList german{
            "<kein Eintrag>", "Abgeleitet bzw. Grundform von",      "Gegenteil von",
            "Siehe auch",     "Andere Bedeutung für Ausdruck auf ", "Ähnliche Bedeutung für Ausdruck auf "};
        QTest::newRow("De") << "De" << german;
        QTest::newRow("any other code is German") << "en" << german;
    }
    void languageTexts() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        SetUILanguage(language);
        QCOMPARE((QStringList{KeinEintrag, RefTypAbgeleitet, RefTypGegenteil, RefTypSieheAuch,
                              RefTypAndereBedeutung, RefTypAehnlicheBedeutung}),
                 texts);
    }

    // Relation texts follow UILanguage at the moment they are set, also without the switch helper.
    void relationTextsFollowUILanguage() {
        // UILanguage is written directly here, and SetzeRelationsTexte reads it when called, so
        // the texts follow whichever value was set just before the call.
        UILanguage = QStringLiteral("De");
        SetzeRelationsTexte();
        QCOMPARE(RefTypSieheAuch, QStringLiteral("Siehe auch"));
        UILanguage = QStringLiteral("En");
        SetzeRelationsTexte();
        QCOMPARE(RefTypSieheAuch, QStringLiteral("See also"));
    }

    void switchingBackToEnglish() {
        SetUILanguage(QStringLiteral("De"));
        SetUILanguage(QStringLiteral("En"));
        QCOMPARE(KeinEintrag, QStringLiteral("<no entry>"));
        // After switching back, the "frmSplash" context must return its source text again, so no
        // German translation is left in effect.
        QCOMPARE(QCoreApplication::translate("frmSplash", "for Linux"), QStringLiteral("for Linux"));
    }
};
LXB_REGISTER_TEST(TestGlobals);
#include "tst_globals.moc"
