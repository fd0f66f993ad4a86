#pragma once

#include "Exceptions.h"
#include "Forms.h"
#include "database/DBHandler.h"

#include <QMainWindow>

// The main window. It holds the state the windows share and the helpers they call through it.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();
    void Form_Load();

    // Shows the error message box for the current LetzterFehler; errmsg is not used.
    void FehlerAusgabe(const QString& errmsg);

    // State the windows share. Set by the load and the database file commands.
    QString DBName;        // path of the open database; empty: none open
    int NumExceptions = 0; // character-exception pairs in force (0 to 10)
    QString Marke_bmp;     // path of the row-marker picture
    QString lang1;         // names of the two languages of the open database
    QString lang2;
    QString lang1_prefix; // names of the eight expression-part fields
    QString lang1_main;
    QString lang1_suffix;
    QString lang1_comment;
    QString lang2_prefix;
    QString lang2_main;
    QString lang2_suffix;
    QString lang2_comment;
    bool DBEmpty = false;        // the open database holds no entries
    bool DBChanged = false;      // another database was opened since the last refresh
    bool ListeNichtLeer = false; // the vocabulary list holds entry rows
    CDBHandler clsdb;            // the handler of the open database
    bool bLoading = false;       // the load is running

    // The value lists of the list and selection windows (see ValueLists.h).
    bool ClearComboBoxes(const QString& Typ);
    void AddToComboBoxes(QString& str, const QString& Typ);

    // Loads the pairs from the settings store.
    void GetExceptions();
    // The text with every left character of a pair replaced by its right character.
    QString WorkInException(const QString& str) const;
    QString ReturnIteExceptionL(int i) const;
    QString ReturnIteExceptionR(int i) const;

private:
    CharExceptions m_exceptions;
};

namespace Forms {
inline Form1* form1() {
    return get<Form1>();
}
} // namespace Forms
