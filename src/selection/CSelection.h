#pragma once

#include "core/LessonStore.h"

#include <QString>
#include <QStringList>

class Form2;
class QComboBox;

// The stored selections (lessons) of the selection window: its criteria stored under the name in
// its lesson box, loaded back into it, listed and deleted, for the open database's file.
class CSelection {
public:
    explicit CSelection(Form2& form) : f(form) {}

    // Adds every lesson name of the open database file to ctrl, each once, in the program's text
    // order. DBName is not read: the lessons belong to the main window's open database.
    void AddAllAuswahlToCtrl(const QString& DBName, QComboBox* ctrl);
    // The lesson a text of the lesson box names: a name the box lists is taken as listed (a name
    // edited into the file with blanks around it included), any other text without its blanks.
    QString lessonName(const QString& boxText) const;
    // True when the lesson box holds a name (without its blanks) and a database is open; otherwise
    // says why and gives false.
    bool readyToStore();
    // Stores the window's criteria as the lesson named in the lesson box; false (after saying why)
    // without a name or a database. Throws LxbError when the settings cannot be written; nothing
    // is changed then.
    bool StoreFromForm2ToRegistry();
    // Loads the lesson named in the lesson box into the window; false when the name is not a stored
    // lesson (nothing changes then). Values that no longer fit are reported in one message.
    bool SetAllFromRegistryToForm2();
    // Deletes the lesson and takes its name out of the lesson box, whose text becomes empty.
    void DeleteRegistryEntry(const QString& name);

    // The window's criteria as a lesson keeps them; a date range at its limits keeps no dates.
    LessonData fromForm() const;
    // Puts a lesson's criteria into the window. Returns a line for each criterion that could not
    // be taken as stored (a value no longer offered, a score or date that is not one).
    QStringList toForm(const LessonData& d);

    LessonStore store() const;

private:
    Form2& f;
};
