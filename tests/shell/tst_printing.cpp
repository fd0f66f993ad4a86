#include "RecordingPrintSurface.h"
#include "ScriptedHost.h"
#include "TestMain.h"
#include "WindowTestSupport.h"
#include "fixtures/Fixtures.h"

#include "core/Global.h"
#include "list/Liste.h"
#include "platform/LxbError.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Form1.h"
#include "shell/Forms.h"
#include "shell/Printing.h"
#include "trainer/Trainer.h"

#include <QFile>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using Line = RecordingPrintSurface::Line;

namespace {

const QString kDbPath = QStringLiteral("/home/user/vocab/Spanish-German.lxb");

enum class Order { Sequential, Shuffle, Random };

// The main window's state, the trainer's options and the list's rows the printout reads.
struct PrintScene {
    Form1* f = nullptr;
    Trainer* t = nullptr;
    Liste* l = nullptr;

    explicit PrintScene(const QList<QPair<QString, QString>>& rows, Order order = Order::Sequential,
                        bool lang1Asked = true) {
        // The list loads only over an open database.
        static QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("print.lxb"));
        if (!QFile::exists(file))
            Fixtures::createCurrent(file, QStringLiteral("Spanish"), QStringLiteral("German"));
        f = Forms::form1();
        f->clsdb.dbKopieren = Database::open(file);
        if (!f->clsdb.OpenAllRecordsets())
            qFatal("fixture database does not open");
        f->DBName = kDbPath;
        f->lang1 = QStringLiteral("Spanish");
        f->lang2 = QStringLiteral("German");
        f->DruckRand = 100;
        l = Forms::liste();
        t = Forms::trainer();
        setRows(rows);
        TrainingOptions o = t->options();
        o.sequentiell = order == Order::Sequential;
        o.shuffle = order == Order::Shuffle;
        o.random = order == Order::Random;
        o.lang1Asked = lang1Asked;
        t->applyOptions(o);
    }
    void setRows(const QList<QPair<QString, QString>>& rows) {
        FlexGrid* g = l->MSFlexGrid1;
        g->setRows(1);
        g->setRows(int(rows.size()) + 1);
        for (int r = 1; r <= rows.size(); ++r) {
            g->setTextMatrix(r, l->txtSpanisch, rows[r - 1].first);
            g->setTextMatrix(r, l->txtDeutsch, rows[r - 1].second);
        }
    }
};

QList<QPair<QString, QString>> numberedRows(int n) {
    QList<QPair<QString, QString>> rows;
    for (int i = 1; i <= n; ++i)
        rows << qMakePair(QStringLiteral("es%1").arg(i), QStringLiteral("de%1").arg(i));
    return rows;
}

// The body lines of all pages (lines after the four of each page head), as left/right pairs.
QList<QPair<QString, QString>> bodyRows(const RecordingPrintSurface::Log& log) {
    QList<QPair<QString, QString>> rows;
    for (int p = 1; p <= log.pages; ++p) {
        const QList<Line> lines = log.onPage(p);
        for (int i = 4; i + 1 < lines.size(); i += 2)
            rows << qMakePair(lines[i].text, lines[i + 1].text);
    }
    return rows;
}

} // namespace

// The printout of the vocabulary list on a recording surface.
class TestPrinting : public QObject {
    Q_OBJECT

    RecordingPrintSurface::Log log;

    // A printout that gets as far as the surface records on it.
    void answerYesAndPrint(ScriptedHost& h) {
        h.messageAnswers.push_back(MsgAnswer::Yes);
        h.printerAnswers.push_back(true);
        Datei_Drucken_Click();
    }

private slots:
    void initTestCase() { shelltest::initWindowTests(); }
    void init() {
        log = {};
        printSurfaceFactory() = [this](QPrinter&) { return std::make_unique<RecordingPrintSurface>(log); };
    }
    void cleanup() {
        printSurfaceFactory() = {};
        Forms::reset();
        if (!IsEnglishUI())
            SetUILanguage(QStringLiteral("En"));
    }
    void cleanupTestCase() {
        printSurfaceFactory() = [](QPrinter& p) { return makePrinterSurface(p); };
    }

    // Page head: number centred, path right-aligned 1000 twips before the edge, column heads in
    // the order of the asked language, and the body columns in the same order.
    void pageHead_data() {
        QTest::addColumn<bool>("lang1Asked");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("pageText");
        QTest::newRow("language 1 first") << true << "En"
                                          << "page1";
        QTest::newRow("language 2 first") << false << "En"
                                          << "page1";
        QTest::newRow("German interface") << true << "De"
                                          << "Seite1";
    }
    void pageHead() {
        QFETCH(bool, lang1Asked);
        QFETCH(QString, ui);
        QFETCH(QString, pageText);
        SetUILanguage(ui);
        ScriptedHost h;
        PrintScene s({{"casa", "Haus"}, {"perro", "Hund"}}, Order::Sequential, lang1Asked);
        answerYesAndPrint(h);
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].style, MsgStyle::YesNo);
        QCOMPARE(h.messages[0].title, ui == "En" ? QStringLiteral("Order of vocabulary OK?")
                                                 : QStringLiteral("Vokabelreihenfolge OK?"));

        QVERIFY(log.ended);
        QVERIFY(!log.killed);
        QCOMPARE(log.pages, 1);
        const QList<Line> lines = log.onPage(1);
        QCOMPARE(lines.size(), 8);
        const double w = log.pageWidth;
        const double c8 = RecordingPrintSurface::charWidth(8);
        QCOMPARE(lines[0].text, pageText);
        QCOMPARE(lines[0].x, (w - pageText.size() * c8) / 2);
        QCOMPARE(lines[0].y, 0.0);
        QCOMPARE(lines[0].size, 8.0);
        QCOMPARE(lines[1].text, kDbPath);
        QCOMPARE(lines[1].x + kDbPath.size() * c8, w - 1000);
        QCOMPARE(lines[1].size, 8.0);
        const QString left = lang1Asked ? "Spanish" : "German";
        const QString right = lang1Asked ? "German" : "Spanish";
        QCOMPARE(lines[2].text, left);
        QCOMPARE(lines[3].text, right);
        QCOMPARE(lines[2].x, 100.0);
        QCOMPARE(lines[3].x, (w - 200) / 2 + 100);
        QCOMPARE(lines[2].y, lines[3].y);
        QVERIFY(lines[2].bold && lines[3].bold);
        QCOMPARE(lines[2].size, 10.0);
        // One empty line of size 8 before the heads, one of size 10 after them.
        QCOMPARE(lines[2].y, lines[1].y + 2 * 160);
        QCOMPARE(lines[4].y, lines[2].y + 2 * 200);
        for (int i = 4; i < 8; ++i) {
            QCOMPARE(lines[i].font, QStringLiteral("Arial"));
            QCOMPARE(lines[i].size, 12.0);
            QVERIFY(!lines[i].bold);
        }
        const QList<QPair<QString, QString>> expected =
            lang1Asked ? QList<QPair<QString, QString>>{{"casa", "Haus"}, {"perro", "Hund"}}
                       : QList<QPair<QString, QString>>{{"Haus", "casa"}, {"Hund", "perro"}};
        QCOMPARE(bodyRows(log), expected);
        // A quarter line between entries.
        QCOMPARE(lines[6].y, lines[4].y + 240 + 60);
    }

    // A left text that does not fit half the space between the margins is cut and ends in "...",
    // with the cut text and its margin still within that half; the right text is never cut.
    void cutTexts_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("expected"); // empty: a cut text, checked by its rules
        // Letter width 12240 twips: the limit is 6020; a 12-point character is 120 twips.
        QTest::newRow("fits exactly") << QString(49, 'a') << QString(49, 'a');
        QTest::newRow("one too many") << QString(50, 'b') << QString(46, 'b') + "...";
        QTest::newRow("far too long") << QString(400, 'c') << QString(46, 'c') + "...";
        QTest::newRow("empty") << QString() << QString();
        // 30 characters outside the BMP, two UTF-16 units each: never split in half.
        QString wide;
        for (int i = 0; i < 30; ++i)
            wide += QString::fromUcs4(U"\U0001F600");
        QString cut;
        for (int i = 0; i < 23; ++i)
            cut += QString::fromUcs4(U"\U0001F600");
        QTest::newRow("surrogate pairs") << wide << cut + "...";
    }
    void cutTexts() {
        QFETCH(QString, left);
        QFETCH(QString, expected);
        ScriptedHost h;
        const QString right = QString(300, 'r');
        PrintScene s({{left, right}});
        answerYesAndPrint(h);
        LXB_VERIFY_HOST(h);
        const QList<QPair<QString, QString>> rows = bodyRows(log);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].first, expected);
        QVERIFY(rows[0].first.size() * RecordingPrintSurface::charWidth(12) + 100 <=
                (log.pageWidth - 200) / 2);
        QCOMPARE(rows[0].second, right);
        // The grid keeps the full texts.
        QCOMPARE(s.l->MSFlexGrid1->TextMatrix(1, s.l->txtSpanisch), left);
    }

    // Long lists break into pages; every page repeats the head, the rows come once each in order,
    // and no row starts below the page height less 700 twips.
    void pageBreaks() {
        ScriptedHost h;
        PrintScene s(numberedRows(120));
        answerYesAndPrint(h);
        LXB_VERIFY_HOST(h);
        QVERIFY(log.pages >= 3);
        QCOMPARE(bodyRows(log), numberedRows(120));
        for (int p = 1; p <= log.pages; ++p) {
            const QList<Line> lines = log.onPage(p);
            QVERIFY(lines.size() >= 6);
            QCOMPARE(lines[0].text, QStringLiteral("page%1").arg(p));
            QCOMPARE(lines[0].y, 0.0);
            QCOMPARE(lines[1].text, kDbPath);
            QCOMPARE(lines[2].text, QStringLiteral("Spanish"));
            QCOMPARE(lines[3].text, QStringLiteral("German"));
            QVERIFY(lines[2].bold);
            for (int i = 4; i < lines.size(); ++i) {
                QVERIFY(lines[i].y <= log.pageHeight - 700);
                QCOMPARE(lines[i].size, 12.0); // the body font again after each head
                QVERIFY(!lines[i].bold);
            }
            // A full page: the next line would not have fitted.
            if (p < log.pages)
                QVERIFY(lines.last().y + 300 > log.pageHeight - 700);
        }
    }

    // An empty list prints the page head, and for the hidden empty row one empty line.
    void emptyList_data() {
        QTest::addColumn<bool>("hiddenEmptyRow");
        QTest::addColumn<QString>("dbName");
        QTest::newRow("hidden empty row") << true << kDbPath;
        QTest::newRow("header only, no database") << false << QString();
    }
    void emptyList() {
        QFETCH(bool, hiddenEmptyRow);
        QFETCH(QString, dbName);
        ScriptedHost h;
        PrintScene s({});
        s.f->DBName = dbName;
        if (hiddenEmptyRow) {
            s.l->MSFlexGrid1->setRows(2);
            s.l->MSFlexGrid1->setRowHeight(1, 0);
        }
        answerYesAndPrint(h);
        LXB_VERIFY_HOST(h);
        QCOMPARE(log.pages, 1);
        QVERIFY(log.ended);
        QCOMPARE(log.textsOnPage(1).mid(0, 4), QStringList({"page1", dbName, "Spanish", "German"}));
        using Rows = QList<QPair<QString, QString>>;
        const Rows expected = hiddenEmptyRow ? Rows{{"", ""}} : Rows{};
        QCOMPARE(bodyRows(log), expected);
    }

    // The three orders: the explanation in the question, the printed order, the random draws and
    // whether the trainer's sequence started again.
    void orders_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<bool>("restartsTrainer");
        QTest::newRow("sequential")
            << int(Order::Sequential)
            << "For the Trainer the option 'sequential' is set. The vocabulary will be "
               "printed out in the same order as currently in the Vocab List."
            << false;
        QTest::newRow("shuffle") << int(Order::Shuffle)
                                 << "For the Trainer the option 'Shuffle' is set. The vocabulary will be "
                                    "shuffled before printed out."
                                 << true;
        QTest::newRow("random") << int(Order::Random)
                                << "For the Trainer the option 'Random' is set. The vocabulary will be "
                                   "shuffled before printed out."
                                << false;
    }
    void orders() {
        QFETCH(int, order);
        QFETCH(QString, explanation);
        QFETCH(bool, restartsTrainer);
        const int n = 8;
        ScriptedHost h;
        PrintScene s(numberedRows(n), Order(order));
        s.t->placeAt(5); // somewhere in the trainer's sequence
        int draws = 0;
        h.randomFn = [&](quint32 bound) {
            ++draws;
            return bound - 1 - (quint32(draws) * 7) % bound;
        };
        answerYesAndPrint(h);
        LXB_VERIFY_HOST(h);
        QCOMPARE(
            h.messages[0].text,
            explanation +
                "If you want to print out the vocabulary in a different order, change the order option or "
                "sort the vocabulary in the Vocab List.\r\rShall the vocabulary be printed out in the "
                "current order?");

        const QList<QPair<QString, QString>> printed = bodyRows(log);
        QCOMPARE(printed.size(), n);
        QSet<QString> seen;
        for (const auto& r : printed) {
            seen.insert(r.first);
            QCOMPARE(r.first.mid(2), r.second.mid(2)); // each line keeps its row together
        }
        QCOMPARE(seen.size(), n);
        if (Order(order) == Order::Sequential) {
            QCOMPARE(printed, numberedRows(n));
            QCOMPARE(draws, 0);
        } else {
            QVERIFY(printed != numberedRows(n));
            QCOMPARE(draws, n - 1); // one shuffle only
        }
        if (Order(order) == Order::Shuffle) {
            for (int i = 1; i <= n; ++i)
                QCOMPARE(printed[i - 1].first, QStringLiteral("es%1").arg(s.t->returnSequenz(i)));
        }
        QCOMPARE(s.t->sequence().Position, restartsTrainer ? 0 : 5);
    }

    // No at the question or Cancel in the printer dialog: nothing printed, the trainer untouched.
    void declinedPrintsNothing_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<bool>("fromList"); // the list's File > Print instead of the main window's
        QTest::newRow("No at the question") << MsgAnswer::No << false << false;
        QTest::newRow("Cancel in the dialog") << MsgAnswer::Yes << true << false;
        QTest::newRow("list's menu, Cancel in the dialog") << MsgAnswer::Yes << true << true;
    }
    void declinedPrintsNothing() {
        QFETCH(int, answer);
        QFETCH(bool, dialogShown);
        QFETCH(bool, fromList);
        ScriptedHost h;
        PrintScene s(numberedRows(3), Order::Shuffle);
        s.t->placeAt(2);
        int draws = 0;
        h.randomFn = [&](quint32) {
            ++draws;
            return 0u;
        };
        h.messageAnswers.push_back(answer);
        if (dialogShown)
            h.printerAnswers.push_back(false);
        if (fromList)
            Forms::liste()->mnDrucken->trigger();
        else
            Datei_Drucken_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(log.surfacesMade, 0);
        QCOMPARE(draws, 0);
        QCOMPARE(s.t->sequence().Position, 2);
    }

    // The printer backend measures in twips and writes a PDF with one page per NewPage.
    void printerBackendWritesPdf() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        {
            std::unique_ptr<PrintSurface> p = makePrinterSurface(printer);
            const QRectF area = printer.pageLayout().paintRectPoints();
            QVERIFY(qAbs(p->ScaleWidth() - area.width() * 20) < 20); // 20 twips to the point
            QVERIFY(qAbs(p->ScaleHeight() - area.height() * 20) < 20);
            p->FontName = QStringLiteral("Arial");
            p->FontSize = 12;
            const double line = p->TextHeight(QStringLiteral("Hg"));
            QVERIFY2(line >= 240 && line <= 360, qPrintable(QString::number(line))); // 12 pt and some leading
            const double w1 = p->TextWidth(QStringLiteral("Haus"));
            QVERIFY(w1 > 300 && w1 < 1200);
            QCOMPARE(p->TextWidth(QStringLiteral("HausHaus")), 2 * w1);
            p->FontSize = 24;
            QVERIFY(qAbs(p->TextWidth(QStringLiteral("Haus")) - 2 * w1) < 0.05 * w1);
            p->CurrentX = 100;
            p->Print(QStringLiteral("erste Seite"));
            QCOMPARE(p->CurrentX, 0.0);
            QVERIFY(p->CurrentY > 0);
            p->NewPage();
            QCOMPARE(p->CurrentY, 0.0);
            p->Print(QStringLiteral("zweite Seite"));
            p->EndDoc();
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
    }

    // A failure while printing is reported once and the unfinished document is discarded.
    void failureIsReportedOnceAndDiscards() {
        class Failing : public RecordingPrintSurface {
        public:
            using RecordingPrintSurface::RecordingPrintSurface;

        protected:
            void drawText(double x, double y, const QString& text) override {
                if (text == QLatin1String("es3"))
                    throw LxbError(482, QStringLiteral("Printer error"));
                RecordingPrintSurface::drawText(x, y, text);
            }
        };
        printSurfaceFactory() = [this](QPrinter&) { return std::make_unique<Failing>(log); };
        ScriptedHost h;
        PrintScene s(numberedRows(5));
        h.messageAnswers = {MsgAnswer::Yes, MsgAnswer::Ok};
        h.printerAnswers.push_back(true);
        Datei_Drucken_Click();
        LXB_VERIFY_HOST(h);
        QCOMPARE(h.messages.size(), 2);
        QVERIFY(h.messages[1].text.endsWith(QLatin1String("Printer error")));
        QCOMPARE(h.messages[1].style, MsgStyle::Critical);
        QVERIFY(log.killed);
        QVERIFY(!log.ended);
        QCOMPARE(bodyRows(log).size(), 2);
    }
};
LXB_REGISTER_TEST(TestPrinting);
#include "tst_printing.moc"
