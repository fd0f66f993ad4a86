/*
 * Prints the vocabulary list. Datei_Drucken_Click confirms the order, opens the printer dialog and
 * drives a ListPrintout over a surface made by printSurfaceFactory. On each page ListPrintout
 * calls PrintHeader, then SetBodyFont, then PrintRow per row, and StringCut shortens text for the
 * left column. Each step runs inside guarded, and a printout stopped by an error is discarded.
 */
#include "Printing.h"

#include "ErrorHandling.h"
#include "Form1.h"
#include "Forms.h"
#include "core/Global.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/PrintSurface.h"
#include "core/Shuffle.h"
#include "trainer/Trainer.h"

#include <QPrinter>
#include <QVector>
#include <cmath>

namespace {

// Whole twips, a half to the even number.
double twips(double v) {
    // nearbyint follows the current rounding mode; with the default one, 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(v);
}

// text without its last character (a surrogate pair counts as one).
QString dropLast(const QString& text) {
    // For example, "ab" followed by one character stored as a surrogate pair has size 4 and gives
    // "ab".
    qsizetype n = text.size();
    if (n == 0)
        return text;
    --n;
    if (n > 0 && text.at(n).isLowSurrogate() && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

// The confirmation of the printing order; the explanation follows the trainer's order option.
QString orderQuestion(const TrainingOptions& t) {
    QString explanation;
    // sequentiell wins over shuffle, and shuffle over random; with none of them set the question
    // starts with the general advice.
    if (t.sequentiell)
        explanation =
            ListPrintout::tr("For the Trainer the option 'sequential' is set. The vocabulary will be "
                             "printed out in the same order as currently in the Vocab List.");
    else if (t.shuffle)
        explanation = ListPrintout::tr("For the Trainer the option 'Shuffle' is set. The vocabulary will be "
                                       "shuffled before printed out.");
    else if (t.random)
        explanation = ListPrintout::tr("For the Trainer the option 'Random' is set. The vocabulary will be "
                                       "shuffled before printed out.");
    return explanation +
           ListPrintout::tr("If you want to print out the vocabulary in a different order, change the order "
                            "option or sort the vocabulary in the Vocab List.") +
           QChar(13) + QChar(13) +
           ListPrintout::tr("Shall the vocabulary be printed out in the current order?");
}

} // namespace

PrintSurfaceFactory& printSurfaceFactory() {
    // The factory is a static reached by reference, so assigning to it changes the surface of
    // later printouts.
    static PrintSurfaceFactory factory = [](QPrinter& printer) { return makePrinterSurface(printer); };
    return factory;
}

ListPrintout::ListPrintout(PrintSurface& surface, int druckRand, Head head)
    : DruckRand(druckRand), m_surface(surface), m_head(std::move(head)) {}

void ListPrintout::SetBodyFont() {
    m_surface.FontSize = 12;
    m_surface.FontBold = false;
    m_surface.FontName = QStringLiteral("Arial");
}

void ListPrintout::PrintHeader() {
    guarded(HandlerMode::Raise, [&] {
        PrintSurface& p = m_surface;
        p.FontName = QStringLiteral("Arial");
        p.FontSize = 8;
        p.FontBold = false;
        ++DruckSeite;
        const QString page = tr("page") + QString::number(DruckSeite);
        // Centres the page number: with ScaleWidth 11000 and a text width of 1000, CurrentX is
        // 5000.
        p.CurrentX = (p.ScaleWidth() - p.TextWidth(page)) / 2;
        p.Print(page);
        // The database path ends ten margins before the right edge.
        p.CurrentX = p.ScaleWidth() - 10 * DruckRand - p.TextWidth(m_head.dbName);
        p.Print(m_head.dbName);
        p.CurrentY += p.TextHeight(m_head.dbName);
        p.FontSize = 10;
        p.FontBold = true;
        PrintRow(m_head.leftHead, m_head.rightHead);
        p.FontBold = false;
        p.CurrentY += p.TextHeight(m_head.leftHead);
    });
}

void ListPrintout::PrintRow(const QString& str1, const QString& str2) {
    guarded(HandlerMode::Raise, [&] {
        PrintSurface& p = m_surface;
        // Both columns start at the same rounded y, whatever printing the left text does to
        // CurrentY.
        const double y = twips(p.CurrentY);
        p.CurrentY = y;
        p.CurrentX = DruckRand;
        p.Print(StringCut(str1));
        p.CurrentY = y;
        // The right column starts at the middle of the inner width: with ScaleWidth 12000 and
        // DruckRand 500, that is 5500 + 500 = 6000.
        p.CurrentX = (p.ScaleWidth() - 2 * DruckRand) / 2 + DruckRand;
        p.Print(str2);
    });
}

QString ListPrintout::StringCut(const QString& str) {
    QString result;
    guarded(HandlerMode::Raise, [&] {
        // With ScaleWidth 12000 and DruckRand 500, limit is 5500. Text 5200 wide needs 5700, so
        // characters are dropped until the shortened text plus "..." needs no more than 5500.
        const double limit = twips((m_surface.ScaleWidth() - 2 * DruckRand) / 2);
        auto need = [&](const QString& text) { return twips(m_surface.TextWidth(text) + DruckRand); };
        if (need(str) <= limit) {
            result = str;
            return;
        }
        // The cut text keeps the column's margin together with its "...", so it never runs into the
        // right column.
        const QString dots = QStringLiteral("...");
        QString s = dropLast(str);
        // An empty s ends the loop, so the result is at least "...", even when that alone is too
        // wide.
        while (!s.isEmpty() && need(s + dots) > limit)
            s = dropLast(s);
        result = s + dots;
    });
    return result;
}

void Datei_Drucken_Click() {
    Form1* f = nullptr;
    Trainer* t = nullptr;
    Liste* l = nullptr;
    bool confirmed = false;
    // The accessors create any window that is not loaded; a failure here leaves confirmed false
    // and ends the command.
    guarded(HandlerMode::Leave, [&] {
        f = Forms::form1();
        t = Forms::trainer();
        l = Forms::liste();
        confirmed = host().messageBox(orderQuestion(t->options()), MsgStyle::YesNo,
                                      ListPrintout::tr("Order of vocabulary OK?")) == MsgAnswer::Yes;
    });
    if (!confirmed)
        return;

    QPrinter printer(QPrinter::HighResolution);
    bool chosen = false;
    try {
        chosen = host().printerDialog(printer, f);
    } catch (...) {
        chosen = false; // a failing dialog ends the command like Cancel
    }
    if (!chosen)
        return;

    std::unique_ptr<PrintSurface> surface;
    const bool printed = guarded(HandlerMode::Leave, [&] {
        const TrainingOptions& o = t->options();
        // With shuffle, the trainer is restarted before printing, and returnSequenz supplies each
        // printed row.
        if (o.shuffle)
            t->restart();
        surface = printSurfaceFactory()(printer);
        // lang1Asked swaps the column heads and the grid columns together, so each head stays
        // above its own language.
        const bool lang1Left = o.lang1Asked;
        ListPrintout out(*surface, f->DruckRand,
                         {f->DBName, lang1Left ? f->lang1 : f->lang2, lang1Left ? f->lang2 : f->lang1});
        const int leftCol = lang1Left ? l->txtSpanisch : l->txtDeutsch;
        const int rightCol = lang1Left ? l->txtDeutsch : l->txtSpanisch;
        const FlexGrid* grid = l->MSFlexGrid1;
        // Grid row 0 is not printed; rows 1 to n are.
        const int n = grid->Rows() - 1;

        // Random order draws no order in the trainer: the printout draws one of its own.
        QVector<int> randomOrder;
        // A separate random order is drawn only when neither sequentiell nor shuffle is set.
        if (!o.sequentiell && !o.shuffle && o.random)
            randomOrder = shuffledRows(n, [](quint32 bound) { return host().random(bound); });

        out.DruckSeite = 0;
        out.PrintHeader();
        out.SetBodyFont();
        for (int i = 1; i <= n; ++i) {
            int row = i;
            if (!o.sequentiell && o.shuffle)
                row = t->returnSequenz(i);
            else if (!randomOrder.isEmpty())
                row = randomOrder[i - 1];
            if (row < 1) // returnSequenz reported why
                throw LxbError(kSilentError, LetzterFehler);
            const QString left = grid->TextMatrix(row, leftCol);
            out.PrintRow(left, grid->TextMatrix(row, rightCol));
            // Adds a quarter line of space between rows.
            surface->CurrentY += surface->TextHeight(left) / 4;
            // A new page starts below ScaleHeight minus seven margins: with height 16000 and
            // DruckRand 500, that is after y 12500.
            if (surface->CurrentY > surface->ScaleHeight() - 7 * out.DruckRand) {
                surface->NewPage();
                out.PrintHeader();
                out.SetBodyFont();
            }
        }
        // EndDoc runs only when every row has been printed; an exception skips it and leads to
        // KillDoc.
        surface->EndDoc();
    });
    // A printout stopped by an error is discarded rather than sent half done.
    if (!printed && surface)
        surface->KillDoc();
}
