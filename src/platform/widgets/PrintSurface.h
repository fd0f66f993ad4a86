#pragma once

#include <QString>
#include <memory>

class QPrinter;

// A page-oriented text surface in twips (1440 per inch), measured from the top left corner of the
// printable area: a font, a current position, text measurement, new page and end of document.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The font of the next Print, TextWidth and TextHeight.
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10; // points
    bool FontBold = false;

    // The position of the next Print (top left of the line).
    double CurrentX = 0;
    double CurrentY = 0;

    // Prints one line at the current position; then CurrentX is 0 and CurrentY the top of the next
    // line (moved down by the text's height).
    void Print(const QString& text);

    virtual double TextWidth(const QString& text) = 0;
    // The height of one line of the text in the current font.
    virtual double TextHeight(const QString& text) = 0;
    // The size of the printable area of a page.
    virtual double ScaleWidth() = 0;
    virtual double ScaleHeight() = 0;

    // Ends the page; the position returns to the top left corner of the next one.
    void NewPage();
    // Ends the document and sends it to its destination.
    virtual void EndDoc() = 0;
    // Discards the document begun.
    virtual void KillDoc() = 0;

protected:
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void startNewPage() = 0;
};

// The surface over a printer (or a PDF file, when the printer's output format says so). Drawing
// starts on the printer's first page when the surface is made; throws LxbError when the printer
// cannot be opened.
std::unique_ptr<PrintSurface> makePrinterSurface(QPrinter& printer);
