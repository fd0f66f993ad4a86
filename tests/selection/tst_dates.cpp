#include "SelectionTestSupport.h"
#include "TestMain.h"

#include "selection/UpDown.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>

using namespace seltest;

// The two date ranges of the selection window: limits, padding, clamping into the limits, the
// from-date never after the to-date, the day spinner's maximum.
class TestDates : public QObject {
    Q_OBJECT

    Env env;

    // Entries from 12 March 2000, one changed in 2006; today is the scripted host's date, 14 December 2026.
    Form2* open() {
        FixtureEntry a = entry(QStringLiteral("a"), QStringLiteral("a"));
        a.eingabedatum = QStringLiteral("20000312");
        FixtureEntry b = entry(QStringLiteral("b"), QStringLiteral("b"));
        b.eingabedatum = QStringLiteral("20051231");
        b.aenderungsdatum = QStringLiteral("20060115");
        FixtureEntry c = entry(QStringLiteral("c"), QStringLiteral("c"));
        c.eingabedatum = QStringLiteral("1.1.99"); // not a stored date: ignored
        return env.open({a, b, c});
    }

    static QString from(Form2* f) {
        return f->txtEingabeVonTag->text() + "." + f->txtEingabeVonMonat->text() + "." +
               f->txtEingabeVonJahr->text();
    }
    static QString to(Form2* f) {
        return f->txtEingabeBisTag->text() + "." + f->txtEingabeBisMonat->text() + "." +
               f->txtEingabeBisJahr->text();
    }

private slots:
    void initTestCase() { initCase(env); }
    void cleanup() { cleanupCase(); }

    void limits() {
        ScriptedHost h;
        Form2* f = open();
        QCOMPARE(f->EingEinsteller.IMin, QStringLiteral("20000312"));
        QCOMPARE(f->EingEinsteller.IMax, QStringLiteral("20261214"));
        QCOMPARE(f->AendEinsteller.IMin, QStringLiteral("20000312"));
        QCOMPARE(from(f), QStringLiteral("12.03.2000"));
        QCOMPARE(to(f), QStringLiteral("14.12.2026"));
        QCOMPARE(f->txtAenderungVonJahr->text(), QStringLiteral("2000"));
        QCOMPARE(f->UpDowns[0]->Max(), 31); // March
        QCOMPARE(f->UpDowns[2]->Min(), 1990);
        QCOMPARE(f->UpDowns[2]->Max(), 2050);
        // The earliest date is read once while the file is unchanged: a date written on the
        // program's connection, or by another program, counts at the next reset.
        const QString file = Forms::form1()->DBName;
        Forms::form1()->clsdb.dbKopieren->exec(
            QStringLiteral("UPDATE Vokabular SET Eingabedatum = '19990101' WHERE Eingabedatum = '20000312'"));
        f->initialisiere();
        QCOMPARE(from(f), QStringLiteral("01.01.1999"));
        Database::open(file)->exec(
            QStringLiteral("UPDATE Vokabular SET Eingabedatum = '19980102' WHERE Eingabedatum = '19990101'"));
        f->initialisiere();
        QCOMPARE(f->AendEinsteller.IMin, QStringLiteral("19980102"));
        // An empty database: both limits are today.
        Forms::reset();
        Form2* g = env.open({});
        QCOMPARE(g->EingEinsteller.IMin, QStringLiteral("20261214"));
        QCOMPARE(g->EingEinsteller.IMax, QStringLiteral("20261214"));
        // No database: the setter is off, the fields are empty.
        Forms::form1()->DBName.clear();
        g->EingEinsteller.init();
        g->SetzeEingabeDatum();
        QCOMPARE(from(g), QStringLiteral(".."));
        QCOMPARE(g->UpDowns[0]->Max(), 31);
        g->txtEingabeVonTag->setText(QStringLiteral("5"));
        QCOMPARE(g->txtEingabeVonTag->text(), QStringLiteral("5"));
        LXB_VERIFY_HOST(h);
    }

    // One field typed; what the range reads afterwards (day.month.year of both ends).
    void typed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("toAfter");
        QTest::newRow("day padded") << "BisTag"
                                    << "5"
                                    << "12.03.2000"
                                    << "05.12.2026";
        QTest::newRow("day raised to the minimum") << "VonTag"
                                                   << "0"
                                                   << "12.03.2000"
                                                   << "14.12.2026";
        QTest::newRow("day after today lowered") << "BisTag"
                                                 << "32"
                                                 << "12.03.2000"
                                                 << "14.12.2026";
        QTest::newRow("month emptied in the first year") << "VonMonat"
                                                         << ""
                                                         << "12.03.2000"
                                                         << "14.12.2026";
        QTest::newRow("month 13 lowered at today") << "BisMonat"
                                                   << "13"
                                                   << "12.03.2000"
                                                   << "14.12.2026";
        QTest::newRow("month 13 kept before today's year") << "VonMonat"
                                                           << "13"
                                                           << "12.13.2000"
                                                           << "14.12.2026";
        QTest::newRow("from-year inside") << "VonJahr"
                                          << "2001"
                                          << "12.03.2001"
                                          << "14.12.2026";
        QTest::newRow("year before the minimum") << "VonJahr"
                                                 << "1980"
                                                 << "12.03.2000"
                                                 << "14.12.2026";
        QTest::newRow("to-year after today") << "BisJahr"
                                             << "2099"
                                             << "12.03.2000"
                                             << "14.12.2026";
        QTest::newRow("short year counts as text") << "VonJahr"
                                                   << "99"
                                                   << "12.03.2026"
                                                   << "14.12.2026";
        QTest::newRow("to-year before the minimum") << "BisJahr"
                                                    << "1999"
                                                    << "12.03.2000"
                                                    << "14.12.2000";
        QTest::newRow("letters pass as text") << "VonTag"
                                              << "ab"
                                              << "ab.03.2000"
                                              << "14.12.2026";
    }
    void typed() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, fromAfter);
        QFETCH(QString, toAfter);
        ScriptedHost h;
        Form2* f = open();
        f->Changes = false;
        auto* edit = f->findChild<QLineEdit*>(QStringLiteral("txtEingabe") + field);
        QVERIFY(edit);
        edit->setText(text);
        QCOMPARE(from(f), fromAfter);
        QCOMPARE(to(f), toAfter);
        QVERIFY(f->Changes); // a changed date range calls for a new search
        LXB_VERIFY_HOST(h);
    }

    // Typing by keys: a field takes as many digits as it holds (two for day and month, four for
    // the year), and typing over a selection replaces it. The typed date is checked as a whole
    // (padded, pulled into the limits, kept from lying after the to-date) once the user leaves its
    // three fields, or a search reads it; never while its fields are being typed. The entry-date
    // ends lie in 2001 and 2010, away from the limits (12 March 2000 to today); the change-date
    // range is at its limits.
    void typedByKeys_data() {
        QTest::addColumn<QString>("end");      // the end of a range typed in
        QTest::addColumn<int>("first");        // its field typed in first: 0 day, 1 month, 2 year
        QTest::addColumn<bool>("replace");     // type over its whole text, else after it
        QTest::addColumn<QStringList>("keys"); // typed into it and the fields after it, Tab between
        QTest::addColumn<QString>("then");     // "", "tab", "enter" or "search"
        QTest::addColumn<QString>("expected"); // the date of the end typed in
        QTest::newRow("day over a selection") << "EingabeVon" << 0 << true << QStringList{"25"} << ""
                                              << "25.03.2001";
        QTest::newRow("month with its leading zero") << "EingabeVon" << 1 << true << QStringList{"03"} << ""
                                                     << "12.03.2001";
        QTest::newRow("to-month") << "EingabeBis" << 1 << true << QStringList{"11"} << ""
                                  << "15.11.2010";
        QTest::newRow("year over a selection") << "EingabeVon" << 2 << true << QStringList{"2005"} << ""
                                               << "12.03.2005";
        QTest::newRow("year before the first entry, still typed")
            << "EingabeVon" << 2 << true << QStringList{"1980"} << ""
            << "12.03.1980";
        QTest::newRow("year before the first entry, left by Tab")
            << "EingabeVon" << 2 << true << QStringList{"1980"} << "tab"
            << "12.03.2000";
        QTest::newRow("no fifth digit") << "EingabeVon" << 2 << false << QStringList{"5"} << ""
                                        << "12.03.2001";
        QTest::newRow("no third digit") << "EingabeBis" << 0 << false << QStringList{"7"} << ""
                                        << "15.12.2010";
        QTest::newRow("one digit, left by Enter") << "EingabeBis" << 0 << true << QStringList{"7"} << "enter"
                                                  << "07.12.2010";
        QTest::newRow("one digit, then a search") << "EingabeVon" << 0 << true << QStringList{"7"} << "search"
                                                  << "07.03.2001";
        QTest::newRow("one digit, on to the month") << "EingabeVon" << 0 << true << QStringList{"7", ""} << ""
                                                    << "7.03.2001";
        // A day before the limit's day while the month still is the limit's month.
        QTest::newRow("change date field by field")
            << "AenderungVon" << 0 << true << QStringList{"01", "04", "2000"} << ""
            << "01.04.2000";
        QTest::newRow("change date field by field, then a search")
            << "AenderungVon" << 0 << true << QStringList{"01", "04", "2000"} << "search"
            << "01.04.2000";
        QTest::newRow("change date before the limit, left by Tab")
            << "AenderungVon" << 0 << true << QStringList{"01", "02", "2000"} << "tab"
            << "12.03.2000";
        // The menu opened and closed from the keyboard is no leaving; a click on another control
        // from the menu bar is.
        QTest::newRow("year before the first entry, Alt+F and Escape")
            << "EingabeVon" << 2 << true << QStringList{"1980"} << "menu"
            << "12.03.1980";
        QTest::newRow("year before the first entry, Alt+F, then a click on another field")
            << "EingabeVon" << 2 << true << QStringList{"1980"} << "menu, click"
            << "12.03.2000";
    }
    void typedByKeys() {
        QFETCH(QString, end);
        QFETCH(int, first);
        QFETCH(bool, replace);
        QFETCH(QStringList, keys);
        QFETCH(QString, then);
        QFETCH(QString, expected);
        ScriptedHost h;
        Form2* f = open();
        f->txtEingabeVonJahr->setText(QStringLiteral("2001"));
        f->txtEingabeBisJahr->setText(QStringLiteral("2010"));
        f->txtEingabeBisTag->setText(QStringLiteral("15"));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->tbsOptions->setCurrentIndex(8);
        // Day, month and year of the end.
        QLineEdit* parts[3] = {};
        const char* names[3] = {"Tag", "Monat", "Jahr"};
        for (int i = 0; i < 3; ++i)
            QVERIFY(parts[i] =
                        f->findChild<QLineEdit*>(QStringLiteral("txt") + end + QLatin1String(names[i])));
        QLineEdit* edit = parts[first];
        edit->setFocus(Qt::TabFocusReason); // selects the whole text
        if (!replace)
            edit->end(false);
        for (int k = 0; k < keys.size(); ++k) {
            if (k > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), keys[k]);
        }
        QVERIFY(parts[0]->hasFocus() || parts[1]->hasFocus() || parts[2]->hasFocus());
        if (then == "tab")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (then == "enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (then == "search")
            f->Command4_Click();
        else if (then.startsWith("menu")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QCOMPARE(parts[2]->text(), QStringLiteral("1980")); // not checked while the menu is open
            QTest::keyClick(menu, Qt::Key_Escape);
            QVERIFY(!QApplication::activePopupWidget());
            // The menu bar keeps the focus until a second Escape or a click elsewhere.
            QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
            if (then == "menu")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(f->txtAenderungVonTag, Qt::LeftButton);
        }
        QCOMPARE(parts[0]->text() + "." + parts[1]->text() + "." + parts[2]->text(), expected);
        f->hide();
        LXB_VERIFY_HOST(h);
    }

    // Each date field is as long and as wide as its digits: two for day and month, four for the
    // year, whatever the window's width.
    void fieldsFitTheirDigits() {
        ScriptedHost h;
        Form2* f = open();
        int seen = 0;
        for (const char* range : {"Eingabe", "Aenderung"})
            for (const char* end : {"Von", "Bis"})
                for (const char* part : {"Tag", "Monat", "Jahr"}) {
                    const QString name = QStringLiteral("txt%1%2%3").arg(range, end, part);
                    auto* e = f->findChild<QLineEdit*>(name);
                    QVERIFY2(e, qPrintable(name));
                    const int digits = QLatin1String(part) == QLatin1String("Jahr") ? 4 : 2;
                    QCOMPARE(e->maxLength(), digits);
                    const int text = e->fontMetrics().horizontalAdvance(QString(digits, u'0'));
                    QVERIFY2(e->minimumWidth() == e->maximumWidth(), qPrintable(name));
                    QVERIFY2(e->maximumWidth() > text && e->maximumWidth() < text + 40, qPrintable(name));
                    ++seen;
                }
        QCOMPARE(seen, 12);
        LXB_VERIFY_HOST(h);
    }

    // With equal years and months the from-day follows a to-day set before it; the to-date is
    // never raised. 31 in a 30-day month stays as typed, but the day spinner stops at 30.
    void fromNotAfterTo() {
        ScriptedHost h;
        Form2* f = open();
        f->txtEingabeVonJahr->setText(QStringLiteral("2005"));
        QCOMPARE(from(f), QStringLiteral("12.03.2005"));
        f->txtEingabeBisJahr->setText(QStringLiteral("2003"));
        QCOMPARE(from(f), QStringLiteral("12.03.2003"));
        QCOMPARE(to(f), QStringLiteral("14.12.2003"));
        f->txtEingabeBisMonat->setText(QStringLiteral("4"));
        QCOMPARE(to(f), QStringLiteral("14.04.2003"));
        QCOMPARE(f->UpDowns[3]->Max(), 30);
        f->txtEingabeVonMonat->setText(QStringLiteral("04"));
        f->txtEingabeVonTag->setText(QStringLiteral("20"));
        QCOMPARE(from(f), QStringLiteral("14.04.2003"));
        f->txtEingabeBisTag->setText(QStringLiteral("31"));
        QCOMPARE(to(f), QStringLiteral("31.04.2003"));
        f->txtEingabeBisMonat->setText(QStringLiteral("02"));
        QCOMPARE(f->UpDowns[3]->Max(), 29);
        QCOMPARE(from(f), QStringLiteral("14.02.2003"));
        QCOMPARE(to(f), QStringLiteral("31.02.2003"));
        // The spinner steps its field, which is then checked like a typed text.
        f->UpDowns[0]->stepUp();
        QCOMPARE(f->txtEingabeVonTag->text(), QStringLiteral("15"));
        LXB_VERIFY_HOST(h);
    }

    // A month that is no number is reported by the day-maximum check; the maximum stays.
    void monthNotANumber() {
        ScriptedHost h;
        Form2* f = open();
        h.messageAnswers = {MsgAnswer::Ok};
        f->txtAenderungBisMonat->setText(QStringLiteral("x"));
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        QCOMPARE(f->txtAenderungBisMonat->text(), QStringLiteral("0x"));
        QCOMPARE(f->UpDowns[9]->Max(), 31);
        LXB_VERIFY_HOST(h);
    }

    // The search reads the range: a from-date after the first entry leaves it out.
    void searchUsesRange() {
        ScriptedHost h;
        Form2* f = open();
        f->Command4_Click();
        QCOMPARE(listedIds().size(), 3);
        f->txtEingabeVonJahr->setText(QStringLiteral("2001"));
        f->Command4_Click();
        QCOMPARE(listedIds().size(), 1);
        QCOMPARE(Forms::liste()->MSFlexGrid1->TextMatrix(1, ListCol::Spanisch), QStringLiteral("b"));
        LXB_VERIFY_HOST(h);
    }
};

LXB_REGISTER_TEST(TestDates);
#include "tst_dates.moc"
