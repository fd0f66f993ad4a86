#pragma once

#include "platform/widgets/PrintSurface.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cmath>

// A print surface for tests: a letter-size page (12240 x 15840 twips) unless told otherwise, a
// fixed-pitch measure (each character is FontSize x 10 twips wide, a line FontSize x 20 twips
// high), and a log of everything printed.
class RecordingPrintSurface : public PrintSurface {
public:
    struct Line {
        int page = 1;
        double x = 0;
        double y = 0;
        QString text;
        QString font;
        double size = 0;
        bool bold = false;
    };
    // Outlives the surface, which the program deletes after its printout.
    struct Log {
        QList<Line> lines;
        int pages = 0; // pages begun (1 as soon as the document starts)
        bool ended = false;
        bool killed = false;
        double pageWidth = 12240;
        double pageHeight = 15840;
        int surfacesMade = 0;

        QList<Line> onPage(int page) const {
            QList<Line> out;
            for (const Line& l : lines)
                if (l.page == page)
                    out << l;
            return out;
        }
        QStringList textsOnPage(int page) const {
            QStringList out;
            for (const Line& l : onPage(page))
                out << l.text;
            return out;
        }
    };

    explicit RecordingPrintSurface(Log& log) : m_log(log) {
        m_log.pages = 1;
        ++m_log.surfacesMade;
    }

    static double charWidth(double size) { return size * 10; }
    double TextWidth(const QString& text) override { return text.size() * charWidth(FontSize); }
    double TextHeight(const QString&) override { return FontSize * 20; }
    double ScaleWidth() override { return m_log.pageWidth; }
    double ScaleHeight() override { return m_log.pageHeight; }
    void EndDoc() override { m_log.ended = true; }
    void KillDoc() override { m_log.killed = true; }

protected:
    void drawText(double x, double y, const QString& text) override {
        m_log.lines << Line{m_log.pages, x, y, text, FontName, FontSize, FontBold};
    }
    void startNewPage() override { ++m_log.pages; }

private:
    Log& m_log;
};
