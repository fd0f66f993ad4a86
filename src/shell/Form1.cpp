#include "Form1.h"

#include "ErrorHandling.h"
#include "Global.h"
#include "ValueLists.h"

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setCentralWidget(new QWidget(this));
    resize(480, 320);
}

void Form1::Form_Load() {
    setWindowTitle(ProgramTitle());
}

void Form1::FehlerAusgabe(const QString& errmsg) {
    ::FehlerAusgabe(errmsg);
}

bool Form1::ClearComboBoxes(const QString& Typ) {
    return ValueLists::ClearComboBoxes(Typ);
}

void Form1::AddToComboBoxes(QString& str, const QString& Typ) {
    ValueLists::AddToComboBoxes(str, Typ);
}

void Form1::GetExceptions() {
    NumExceptions = m_exceptions.GetExceptions();
}

QString Form1::WorkInException(const QString& str) const {
    return m_exceptions.WorkInException(str, NumExceptions);
}

QString Form1::ReturnIteExceptionL(int i) const {
    return m_exceptions.ReturnIteExceptionL(i, NumExceptions);
}

QString Form1::ReturnIteExceptionR(int i) const {
    return m_exceptions.ReturnIteExceptionR(i, NumExceptions);
}
