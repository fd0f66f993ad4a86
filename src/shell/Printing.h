#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class PrintSurface;
class QPrinter;

// The print command of the main window's File menu (the list's print command calls it too): after
// a confirmation of the order and the printer dialog, prints the two language sides of every row
// of the vocabulary list in two columns, in the order the trainer would present them.
void Datei_Drucken_Click();

// The surface a printout draws on, made for the printer chosen in the dialog. Tests replace it.
using PrintSurfaceFactory = std::function<std::unique_ptr<PrintSurface>(QPrinter&)>;
PrintSurfaceFactory& printSurfaceFactory();

// The layout of the printed list on one surface: page heads and two-column lines. Every distance
// is a multiple of the margin DruckRand (twips).
class ListPrintout {
    Q_DECLARE_TR_FUNCTIONS(Printing)
public:
    struct Head {
        QString dbName;   // full path of the database, right-aligned under the page number
        QString leftHead; // column heads
        QString rightHead;
    };

    ListPrintout(PrintSurface& surface, int druckRand, Head head);

    int DruckRand;      // margin in twips
    int DruckSeite = 0; // number of the page being printed

    // Starts a page at the top left corner: page number, database path, column heads.
    void PrintHeader();
    // One line: str1 in the left column, shortened to fit, and str2 in full from the middle of
    // the page.
    void PrintRow(const QString& str1, const QString& str2);
    // str shortened to the left column in the current font, ending in "..." when it was cut.
    QString StringCut(const QString& str);
    // Size 12, not bold, Arial.
    void SetBodyFont();

private:
    PrintSurface& m_surface;
    Head m_head;
};
