/*
 * Implements the twip-based text surface over a QPrinter through a QPainter. The base class's
 * Print and NewPage keep the cursor and leave drawing and page breaks to the virtual hooks. The
 * printer subclass converts twips to device pixels by the printer's logical resolution, opens the
 * painter in its constructor and ends or aborts the job later. Failures to open, start a page or
 * finish are thrown as LxbError 482.
 */
#include "PrintSurface.h"

#include "platform/LxbError.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

void PrintSurface::Print(const QString& text) {
    drawText(CurrentX, CurrentY, text);
    // The cursor moves down by the font's line height whatever the text, so the next Print starts
    // on the following line.
    CurrentY += TextHeight(text);
    CurrentX = 0;
}

void PrintSurface::NewPage() {
    startNewPage();
    CurrentX = 0;
    CurrentY = 0;
}

namespace {

constexpr double kTwipsPerInch = 1440.0;

class PrinterSurface : public PrintSurface {
public:
    explicit PrinterSurface(QPrinter& printer) : m_printer(printer) {
        if (!m_painter.begin(&m_printer))
            throw LxbError(482,
                           QCoreApplication::translate("PrintSurface", "The printer could not be opened."));
        // Example: at 600 dpi, 1440 twips become 600 pixels; the field defaults are overwritten
        // here before any conversion.
        m_dpiX = m_printer.logicalDpiX();
        m_dpiY = m_printer.logicalDpiY();
    }
    // A surface destroyed while the painter is still active aborts the job instead of printing it;
    // after EndDoc the painter is inactive and nothing happens.
    ~PrinterSurface() override {
        if (m_painter.isActive())
            KillDoc();
    }

    double TextWidth(const QString& text) override {
        return metrics().horizontalAdvance(text) * kTwipsPerInch / m_dpiX;
    }
    double TextHeight(const QString&) override { return metrics().height() * kTwipsPerInch / m_dpiY; }
    double ScaleWidth() override { return m_printer.width() * kTwipsPerInch / m_dpiX; }
    double ScaleHeight() override { return m_printer.height() * kTwipsPerInch / m_dpiY; }

    void EndDoc() override {
        if (m_painter.isActive() && !m_painter.end())
            throw LxbError(482,
                           QCoreApplication::translate("PrintSurface", "The document could not be printed."));
    }
    void KillDoc() override {
        m_printer.abort();
        if (m_painter.isActive())
            m_painter.end();
    }

protected:
    void drawText(double x, double y, const QString& text) override {
        m_painter.setFont(font());
        const QFontMetricsF fm = metrics();
        // QPainter::drawText places the baseline at the point, so adding the ascent puts the top
        // of the line at CurrentY.
        m_painter.drawText(QPointF(x * m_dpiX / kTwipsPerInch, y * m_dpiY / kTwipsPerInch + fm.ascent()),
                           text);
    }
    void startNewPage() override {
        if (!m_printer.newPage())
            throw LxbError(482,
                           QCoreApplication::translate("PrintSurface", "A new page could not be started."));
    }

private:
    QFont font() const {
        QFont f(FontName);
        f.setPointSizeF(FontSize);
        f.setBold(FontBold);
        return f;
    }
    QFontMetricsF metrics() const { return QFontMetricsF(font(), &m_printer); }

    QPrinter& m_printer;
    QPainter m_painter;
    int m_dpiX = 1200;
    int m_dpiY = 1200;
};

} // namespace

std::unique_ptr<PrintSurface> makePrinterSurface(QPrinter& printer) {
    return std::make_unique<PrinterSurface>(printer);
}
