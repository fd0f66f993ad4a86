/*
 * Checks the list's rules that need no window, each by calling one function and comparing its
 * result: column visibility kept in the settings section "List", which grid columns count as
 * hidden, header texts and width factors, the sort-key column for a header, the grid search's
 * prefix match, button enabling and the status caption, and item extraction from a ';'-delimited
 * cell. Most slots pair a _data table with a body that fetches one row and makes the call. The
 * settings tests depend on init clearing the section first, so a read sees only the keys its own
 * row wrote.
 */
#include "TestMain.h"

#include "core/Global.h"
#include "list/ListColumns.h"
#include "list/ListLogic.h"
#include "platform/Settings.h"

#include <QTest>

// The list's rules that need no window.
class TestListLogic : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test touches a setting through AppName.
    void initTestCase() { InitGlobals(); }
    // QTest calls init before every test function and before every data row, so stored keys never
    // leak from one row into the next.
    void init() { DeleteSetting(AppName, QStringLiteral("List")); }

    // ---- Column visibility in the settings section "List"

    // Read over the design state (Part of Speech, Area and Source shown), as the options window's
    // load does.
    void visibilityReadsSettings_data() {
        QTest::addColumn<QStringList>("stored");  // key=value pairs written before the read
        QTest::addColumn<QList<int>>("expected"); // the ten states in key order
        QTest::addColumn<int>("badIndex");        // the key whose value stopped the reading
        QTest::addColumn<QString>("badValue");
        // A missing key takes its own default, which is not the design state: with nothing stored,
        // index 1 reads 1 although designState() has 0 there, and indices 7 and 8 also read 1.
        QTest::newRow("nothing stored: defaults")
            << QStringList() << QList<int>{1, 1, 0, 1, 0, 0, 1, 1, 1, 0} << -1 << "";
        QTest::newRow("all hidden") << QStringList{"Wortart=0", "Grammatikalisch=0", "Funktional=0",
                                                   "Bereich=0", "Beispielsatz=0",    "Zusatzinfo=0",
                                                   "Quelle=0",  "Eingabedatum=0",    "Aenderungsdatum=0",
                                                   "Score=0"}
                                    << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << -1 << "";
        // Only the three named keys move off their defaults: index 2 becomes 1, index 3 becomes 0
        // and index 9 becomes 1, while the other seven keep the values of the defaults row.
        QTest::newRow("some keys, the rest default") << QStringList{"Funktional=1", "Score=1", "Bereich=0"}
                                                     << QList<int>{1, 1, 1, 0, 0, 0, 1, 1, 1, 1} << -1 << "";
        // Value 2 is kept as 2 at index 6 and is not folded into 1.
        QTest::newRow("greyed counts as its own state")
            << QStringList{"Quelle=2"} << QList<int>{1, 1, 0, 1, 0, 0, 2, 1, 1, 0} << -1 << "";
        // " 1 " is read as 1 at index 5, so blanks around the digit do not make the value bad.
        QTest::newRow("blanks around a value")
            << QStringList{"Zusatzinfo= 1 "} << QList<int>{1, 1, 0, 1, 0, 1, 1, 1, 1, 0} << -1 << "";
        // A value that names no state stops the reading: its key and the later ones keep the
        // design state, whatever they hold.
        QTest::newRow("junk in the first key") << QStringList{"Wortart=x", "Grammatikalisch=0", "Score=1"}
                                               << QList<int>{1, 0, 0, 1, 0, 0, 1, 0, 0, 0} << 0 << "x";
        // Reading stops at index 6: indices 0 to 5 are read (the stored 1 lands at index 2), while
        // 6 to 9 take the design state 1,0,0,0. Score=1 is therefore ignored, and badValue keeps
        // the raw text "7".
        QTest::newRow("a number out of range") << QStringList{"Funktional=1", "Quelle=7", "Score=1"}
                                               << QList<int>{1, 1, 1, 1, 0, 0, 1, 0, 0, 0} << 6 << "7";
        // Wortart=0 is read at index 0, the empty value at index 3 stops the reading, and indices
        // 3 to 9 copy the design state.
        QTest::newRow("an empty value")
            << QStringList{"Bereich=", "Wortart=0"} << QList<int>{0, 1, 0, 1, 0, 0, 1, 0, 0, 0} << 3 << "";
        // The stop at the last key puts the design state's 0 at index 9, the same as its default,
        // so the states equal the defaults row; only badIndex and badValue show that a bad value
        // was found.
        QTest::newRow("a negative number")
            << QStringList{"Score=-1"} << QList<int>{1, 1, 0, 1, 0, 0, 1, 1, 1, 0} << 9 << "-1";
    }
    // Writes the row's pairs into the cleared section and reads them back once, with the design
    // state as the fallback.
    void visibilityReadsSettings() {
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, expected);
        QFETCH(int, badIndex);
        QFETCH(QString, badValue);
        for (const QString& kv : stored) {
            // Splits at the first '=', so the value keeps everything after it, blanks included,
            // and an empty value is stored as an empty string.
            const qsizetype eq = kv.indexOf(QLatin1Char('='));
            SaveSetting(AppName, QStringLiteral("List"), kv.left(eq), kv.mid(eq + 1));
        }
        const ColumnVisibility::Stored r = ColumnVisibility::read(ColumnVisibility::designState());
        // Converting the array to a QList lets QCOMPARE print both sequences when they differ.
        QCOMPARE(QList<int>(r.states.begin(), r.states.end()), expected);
        QCOMPARE(r.badIndex, badIndex);
        QCOMPARE(r.badValue, badValue);
    }

    // write stores all ten keys, the zeros too, so the section ends up with exactly ten entries.
    // The spot checks cover the first two and the last two keys in key order, and a read over the
    // design state must give back the same array with no bad index.
    void visibilityWritesAllTenKeys() {
        ColumnStates s{0, 1, 1, 0, 1, 0, 1, 0, 1, 1};
        ColumnVisibility::write(s);
        const auto all = GetAllSettings(AppName, QStringLiteral("List"));
        QCOMPARE(all.size(), 10);
        QCOMPARE(GetSetting(AppName, "List", "Wortart"), QStringLiteral("0"));
        QCOMPARE(GetSetting(AppName, "List", "Grammatikalisch"), QStringLiteral("1"));
        QCOMPARE(GetSetting(AppName, "List", "Aenderungsdatum"), QStringLiteral("1"));
        QCOMPARE(GetSetting(AppName, "List", "Score"), QStringLiteral("1"));
        const ColumnVisibility::Stored back = ColumnVisibility::read(ColumnVisibility::designState());
        QVERIFY(back.states == s);
        QCOMPARE(back.badIndex, -1);
    }

    // The design state shows indices 0, 3 and 6 and hides the other seven.
    void designStateShowsThree() {
        const ColumnStates d = ColumnVisibility::designState();
        QCOMPARE(QList<int>(d.begin(), d.end()), (QList<int>{1, 0, 0, 1, 0, 0, 1, 0, 0, 0}));
    }

    // Dragging a border resizes the column left of it, so a shown column right of a hidden one is
    // protected too.
    void colIsHidden_data() {
        // Grid column numbers; optionalIndex turns each into its slot in the ten states.
        QTest::addColumn<QList<int>>("hiddenCols");
        QTest::addColumn<QList<int>>("protectedCols"); // of 0..24
        // Columns 0 to 2 and 14 to 24 are reported hidden whatever the states hold; only 4 to 13,
        // the columns that have headers, depend on them.
        const QList<int> fixed{0, 1, 2, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
        QTest::newRow("all shown") << QList<int>{} << fixed;
        // Hiding 7 protects 8 as well, because 8 is the shown column to its right.
        QTest::newRow("area hidden") << QList<int>{7} << fixed + QList<int>{7, 8};
        QTest::newRow("two hidden") << QList<int>{4, 10} << fixed + QList<int>{4, 5, 10, 11};
        // Hiding 13 adds only 13, because 14, the column to its right, is already in the fixed
        // set.
        QTest::newRow("score hidden") << QList<int>{13} << fixed + QList<int>{13};
    }
    void colIsHidden() {
        QFETCH(QList<int>, hiddenCols);
        QFETCH(QList<int>, protectedCols);
        ColumnStates s;
        // Starts with all ten optional columns shown, then hides the row's columns.
        s.fill(1);
        for (int c : hiddenCols)
            s[size_t(ColumnVisibility::optionalIndex(c))] = 0;
        // Starts at -1 so that a negative column is checked as well: it must count as hidden.
        for (int c = -1; c <= 24; ++c)
            QCOMPARE(ColumnVisibility::colIsHidden(c, s), c < 0 || protectedCols.contains(c));
    }

    void toggleAndHeaders() {
        // toggled maps 0 to 1 and both 1 and 2 to 0, so a greyed column toggles to hidden, not to
        // shown.
        QCOMPARE(ColumnVisibility::toggled(0), 1);
        QCOMPARE(ColumnVisibility::toggled(1), 0);
        QCOMPARE(ColumnVisibility::toggled(2), 0);
        const QStringList en{"Part of Speech", "Grammar Attributes", "Functional Attributes",
                             "Area",           "Sample Phrase",      "Additional Info",
                             "Source",         "Creationdate",       "Changedate",
                             "Error Score"};
        // Only columns 4 to 13 have a header, taken from en at c - 4; every other column gets an
        // empty string.
        for (int c = 0; c < ListCol::Count; ++c)
            QCOMPARE(listHeader(c), c >= 4 && c <= 13 ? en[c - 4] : QString());
        // One factor per grid column: column 0 gets a third, column 1 zero, 2 to 13 get 1 or 2,
        // and all columns from 14 on get zero.
        const double w[ListCol::Count] = {1.0 / 3, 0, 2, 2, 1, 1, 1, 2, 2, 2, 1, 1,
                                          1,       1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int c = 0; c < ListCol::Count; ++c)
            QCOMPARE(listWidthFactor(c), w[c]);
    }

    // ---- Sort keys

    void sortKeyColumn_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("key");
        // For columns 2 and 3 the mode picks a part column: column 2 maps to 14, 15 and 16, column
        // 3 to 18, 19 and 20, and "All" keeps the column itself.
        QTest::newRow("lang1 all") << 2 << "All" << 2;
        QTest::newRow("lang1 prefix") << 2 << "Prefix" << 14;
        QTest::newRow("lang1 main") << 2 << "Main" << 15;
        QTest::newRow("lang1 suffix") << 2 << "Suffix" << 16;
        QTest::newRow("lang2 all") << 3 << "All" << 3;
        QTest::newRow("lang2 prefix") << 3 << "Prefix" << 18;
        QTest::newRow("lang2 main") << 3 << "Main" << 19;
        QTest::newRow("lang2 suffix") << 3 << "Suffix" << 20;
        // Columns other than 2 and 3 return themselves whatever the mode is.
        QTest::newRow("other column ignores mode") << 7 << "Prefix" << 7;
        // Modes are matched case-sensitively, so "prefix" is unknown and falls back to the column
        // itself.
        QTest::newRow("unknown mode") << 2 << "prefix" << 2;
    }
    void sortKeyColumn() {
        QFETCH(int, col);
        QFETCH(QString, mode);
        QFETCH(int, key);
        QCOMPARE(ListSort::keyColumn(col, mode), key);
    }

    void headerKeyColumn() {
        // Columns 11 and 12 sort by columns 22 and 23; the other header columns checked here sort
        // by themselves.
        QCOMPARE(ListSort::headerKeyColumn(11), 22);
        QCOMPARE(ListSort::headerKeyColumn(12), 23);
        for (int c : {2, 3, 4, 5, 10, 13})
            QCOMPARE(ListSort::headerKeyColumn(c), c);
    }

    // ---- The grid search's match

    void searchMatch_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");
        // matches is a prefix test that ignores case on both sides.
        QTest::newRow("prefix, case ignored") << "Hotel"
                                              << "ho" << true;
        QTest::newRow("upper text") << "house"
                                    << "HOU" << true;
        QTest::newRow("whole cell") << "Haus"
                                    << "haus" << true;
        QTest::newRow("not a prefix") << "Haus"
                                      << "aus" << false;
        QTest::newRow("cell shorter than text") << "Ha"
                                                << "Haus" << false;
        // The text is not trimmed: its trailing blank must match a blank in the cell.
        QTest::newRow("trailing blank needs a blank") << "Haus"
                                                      << "Haus " << false;
        QTest::newRow("trailing blank matched") << "Haus am See"
                                                << "haus " << true;
        QTest::newRow("leading blank not trimmed") << "Haus"
                                                   << " Haus" << false;
        // Only the start of the cell counts, so a leading article hides the word after it.
        QTest::newRow("article first") << "der Hund"
                                       << "Hund" << false;
        // Case is compared one character at a time, so ß stays a single ß and is never expanded to
        // SS; the next row shows that the two-letter form fails.
        QTest::newRow("sharp s stays one character") << "Straße"
                                                     << "STRAß" << true;
        QTest::newRow("sharp s is not ss") << "Straße"
                                           << "STRASS" << false;
        // Accents are not stripped: Ä matches only Ä or ä, never a plain a.
        QTest::newRow("accent differs") << "Äpfel"
                                        << "ap" << false;
        QTest::newRow("accent cased") << "äpfel"
                                      << "ÄP" << true;
        // An empty cell never matches a text that is not empty.
        QTest::newRow("empty cell") << ""
                                    << "a" << false;
        // Case mapping must work on whole code points made of surrogate pairs, not on single
        // UTF-16 units.
        QTest::newRow("non-BMP characters")
            << QString::fromUtf8("\xF0\x90\x90\x80x")         // Deseret capital
            << QString::fromUtf8("\xF0\x90\x90\xA8") << true; // its small letter
    }
    void searchMatch() {
        QFETCH(QString, cell);
        QFETCH(QString, text);
        QFETCH(bool, match);
        QCOMPARE(GridSearch::matches(cell, text), match);
    }

    void searchFindsFirstRow() {
        // The cell lambda returns views into rows, which lives until the end of the function.
        const QStringList rows{"", "Haus", "Hotel", "house"}; // index 0: header
        auto cell = [&](int r) { return QStringView(rows[r]); };
        // findFirst scans rows first to last inclusive and returns the first match: "h" already
        // matches row 1.
        QCOMPARE(GridSearch::findFirst(1, 3, u"h", cell), 1);
        QCOMPARE(GridSearch::findFirst(1, 3, u"ho", cell), 2);
        QCOMPARE(GridSearch::findFirst(1, 3, u"hou", cell), 3);
        QCOMPARE(GridSearch::findFirst(1, 3, u"x", cell), -1);
        // A range whose last row lies before its first finds nothing and gives -1.
        QCOMPARE(GridSearch::findFirst(1, 0, u"h", cell), -1);
        // upperSimple maps each character to a single one, so ß is kept while the other letters
        // are raised; the ß rows of the match table rest on this.
        QCOMPARE(GridSearch::upperSimple(u"straße"), QStringLiteral("STRAßE"));
    }

    // ---- Enabling and caption

    void enabling_data() {
        // The columns follow the field order of the brace list passed to ListRules::enabling
        // below, so they must stay in that order.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row1Height");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("previousRow");
        QTest::addColumn<bool>("nichtLeer");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QList<bool>>("expected"); // new row, delete, apply, references, find+sort
        // With only the header row, only the new-row button is enabled.
        QTest::newRow("header only") << 1 << -1 << 0 << 0 << 0 << false << true
                                     << QList<bool>{true, false, false, false, false};
        // Two rows with row 1 at height 0 count as a cleared list: as with the header alone, only
        // new row is enabled.
        QTest::newRow("cleared list, row 1 current")
            << 2 << 0 << 1 << 0 << 0 << false << true << QList<bool>{true, false, false, false, false};
        QTest::newRow("one entry") << 2 << -1 << 1 << 0 << 0 << true << true
                                   << QList<bool>{true, true, false, false, true};
        // On the header row, delete, apply and references are off, while find and sort follow the
        // flag and stay on.
        QTest::newRow("header row current")
            << 5 << -1 << 0 << 0 << 0 << true << true << QList<bool>{true, false, false, false, true};
        // With a change pending and the current row equal to the previous one, all five are
        // enabled.
        QTest::newRow("marked, pending")
            << 5 << -1 << 3 << 1 << 3 << true << true << QList<bool>{true, true, true, true, true};
        // Row counts and the pending count past 32767 give the same result as small ones.
        QTest::newRow("pending over 32767") << 40000 << -1 << 39999 << 40000 << 39999 << true << true
                                            << QList<bool>{true, true, true, true, true};
        // With the flag off, find and sort are off although the list holds rows, while delete and
        // references still follow the current row.
        QTest::newRow("filled list, flag off")
            << 4 << -1 << 2 << 0 << 2 << false << true << QList<bool>{true, true, false, true, false};
        // Without a database nothing can be added, deleted, applied or related, whatever is left.
        QTest::newRow("no database") << 4 << -1 << 2 << 1 << 2 << true << false
                                     << QList<bool>{false, false, false, false, false};
    }
    void enabling() {
        QFETCH(int, rows);
        QFETCH(int, row1Height);
        QFETCH(int, currentRow);
        QFETCH(int, pending);
        QFETCH(int, previousRow);
        QFETCH(bool, nichtLeer);
        QFETCH(bool, open);
        QFETCH(QList<bool>, expected);
        const ListEnabling e =
            ListRules::enabling({rows, row1Height, currentRow, pending, previousRow, nichtLeer, open});
        // The five flags are read in the order of the expected list.
        QCOMPARE((QList<bool>{e.newRow, e.del, e.apply, e.references, e.findAndSort}), expected);
    }

    void caption_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row1Height");
        QTest::addColumn<QString>("caption");
        // With only the header row, the caption has no count; otherwise it shows rows - 1 entries.
        QTest::newRow("header only") << 1 << -1 << "Vocab List";
        // Row 1 at height 0 counts as zero entries although two rows exist.
        QTest::newRow("cleared") << 2 << 0 << "Vocab List - 0 entries";
        QTest::newRow("one entry") << 2 << -1 << "Vocab List - 1 entries";
        QTest::newRow("twelve") << 13 << -1 << "Vocab List - 12 entries";
        QTest::newRow("beyond 16 bits") << 100001 << -1 << "Vocab List - 100000 entries";
    }
    void caption() {
        QFETCH(int, rows);
        QFETCH(int, row1Height);
        QFETCH(QString, caption);
        QCOMPARE(ListRules::statusCaption(rows, row1Height), caption);
    }

    // ---- Items of a multi-value cell

    void arrayGetItes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ind");
        QTest::addColumn<QString>("item");
        // The index starts at 1, and an item counts only when a ';' closes it: "a;b" has no item
        // 2.
        QTest::newRow("second") << "a;b;" << 2 << "b";
        QTest::newRow("trimmed") << "a; b;" << 2 << "b";
        QTest::newRow("no closing delimiter") << "a;b" << 2 << "";
        // An empty item between two delimiters still takes an index, so "b" becomes item 3.
        QTest::newRow("empty item") << "a;;b;" << 2 << "";
        QTest::newRow("after empty item") << "a;;b;" << 3 << "b";
        QTest::newRow("empty text") << "" << 1 << "";
        // Blanks around an item are removed.
        QTest::newRow("first") << "  noun ;verb;" << 1 << "noun";
        // Index 0 and indices past the last closed item give an empty string.
        QTest::newRow("index 0") << "a;b;" << 0 << "";
        QTest::newRow("beyond the items") << "a;b;" << 3 << "";
    }
    void arrayGetItes() {
        QFETCH(QString, text);
        QFETCH(int, ind);
        QFETCH(QString, item);
        QCOMPARE(ArrayGetItes(text, ind, QLatin1Char(';')), item);
    }
};
LXB_REGISTER_TEST(TestListLogic);
#include "tst_listlogic.moc"
