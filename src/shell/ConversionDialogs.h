#pragma once

#include "database/CConverter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// The windows' side of converting an older file (CConverter): the name dialog, the overwrite
// question, the progress window "File is being converted ..." and the program's old-date reading.
// The main window's ConvertDueToOldVersion runs the conversion with one of these:
//     ConversionDialogs ui;
//     return clsConverter.Convert(clsdb, DBName, lang1, lang2, ui);
class ConversionDialogs final : public ConverterUi {
    Q_DECLARE_TR_FUNCTIONS(CConverter)
public:
    // The file dialog (title "Name for Converted Database"), as a save dialog so that a name that
    // does not exist yet can be typed; it does not ask about an existing file itself.
    QString NewDBName(const QString& proposed) override;
    // The name chosen last in the name dialog ("" while none was chosen), which the main window's
    // next file dialog proposes.
    QString chosen;
    // "File <path> already exists. Overwrite file?" with Yes, No and Cancel.
    int AskOverwrite(const QString& path) override;
    void RefuseSource(const QString& path) override;
    // The progress window, redrawn at most every 100 ms.
    void ShowProgress(int maximum) override;
    void UpdateProgress(int value, int maximum) override;
    void HideProgress() override;
    QString ConvertOldDate(const QString& d) override;

private:
    QElapsedTimer m_lastDraw;
};
