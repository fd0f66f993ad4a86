#pragma once

#include <QString>

class QLineEdit;
class UpDown;

// Keeps one from-to date range of the selection window plausible. Each date is three text fields
// (day, month, year; day and month padded to two digits). The range lies between IMin, the
// earliest entry date of the database, and IMax, today (both "yyyymmdd"); a typed date is pulled
// into it, and a from-date after the to-date is pulled down to the to-date. Date texts compare
// as texts, which is their chronological order once padded.
class clsDateEinsteller {
public:
    QString IMin;
    QString IMax;
    // While true, the fields' change handlers and Plausis do nothing.
    bool Initialisierung = false;

    // Computes the limits from the open database, or switches the setter off when none is open.
    void init();
    // IMin := InDate when it comes first in text order.
    void initMin(const QString& InDate);
    void SetInitialisierung(bool val) { Initialisierung = val; }
    bool isInaktiv() const { return Inaktiv; }

    QString DayMin() const;
    QString MonthMin() const;
    QString YearMin() const;
    QString DayMax() const;
    QString MonthMax() const;
    QString YearMax() const;

    // The day spinner's maximum from the month in ctr: 29 for February, 31 or 30. A month that is
    // not a number is reported (the maximum stays).
    void MonthPlausi(QLineEdit* ctr, UpDown* ud);
    // From := to when the from-text is greater; returns whether the two are now equal.
    bool JahrVonBisPlausi(QLineEdit* ctr1, QLineEdit* ctr2);
    bool MonatVonBisPlausi(QLineEdit* ctr1, QLineEdit* ctr2);
    bool TagVonBisPlausi(QLineEdit* ctr1, QLineEdit* ctr2);
    // Spinner range: "day" 1-31, "month" 1-12, "year" 1990-2050.
    void SetBuddyParams(UpDown* ud, const QString& mode);
    // Puts a "0" before a text shorter than two characters; returns the field's text.
    QString AddLeadingZero(QLineEdit* ctr);
    // Pulls the date of one end (day, month, year field) down to IMax / up to IMin.
    void HighestDatePlausi(QLineEdit* ctr1, QLineEdit* ctr2, QLineEdit* ctr3);
    void LowestDatePlausi(QLineEdit* ctr1, QLineEdit* ctr2, QLineEdit* ctr3);
    // The full check after a change of one field of the range; mode "von" or "bis" names the end
    // that changed.
    void Plausis(const QString& mode, QLineEdit* ctr1, QLineEdit* ctr2, QLineEdit* ctr3, QLineEdit* ctr4,
                 QLineEdit* ctr5, QLineEdit* ctr6);

private:
    bool Inaktiv = false;
};
