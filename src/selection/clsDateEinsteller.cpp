/*
 * Keeps the from and to date fields of the selection window (day, month and year line edits)
 * inside the stored date range and in order. init sets IMin to the earliest entry date, or to
 * today when there is none, and IMax to today, both as "yyyyMMdd" text; the Min and Max accessors
 * slice those strings. Plausis pads day and month, clamps the edited side to [IMin, IMax] and then
 * pulls the from date down to the to date part by part. While Inaktiv is set, because no database
 * name is known, the methods do nothing and return empty or false.
 */
#include "clsDateEinsteller.h"

#include "UpDown.h"
#include "database/EntryFacts.h"
#include "platform/Host.h"
#include "platform/LxbError.h"
#include "platform/db/Database.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// Later than any stored date: what IMin starts from.
const QString kStartMin = QStringLiteral("20501231");

// Writes only changed text, so equal text causes no new edit.
void setText(QLineEdit* ctr, const QString& text) {
    if (ctr->text() != text)
        ctr->setText(text);
}

// Today in the same fixed-width form as the stored dates, so plain string comparison orders them.
QString todayText() {
    return host().today().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

void clsDateEinsteller::init() {
    guarded(HandlerMode::Leave, [&] {
        Form1* f = Forms::form1();
        if (f->DBName.isEmpty()) {
            Inaktiv = true;
            return;
        }
        Inaktiv = false;
        // Starting later than any date lets initMin only lower IMin; if it is still kStartMin
        // afterwards, no earliest date was found and today is used.
        IMin = kStartMin;
        Database* db = f->clsdb.dbKopieren.get();
        if (!db)
            throw LxbError(3420, QCoreApplication::translate("Form2", "No database is open."));
        const QVariant earliest = EntryFacts::earliestEntryDate(*db);
        if (!earliest.isNull())
            initMin(earliest.toString());
        if (IMin == kStartMin)
            IMin = todayText();
        IMax = todayText();
    });
}

void clsDateEinsteller::initMin(const QString& InDate) {
    if (Inaktiv)
        return;
    // String comparison gives date order here because both sides are eight-digit yyyymmdd text.
    if (InDate < IMin)
        IMin = InDate;
}

// The fixed layout puts the day in the last two characters, the month at offset 4 and the year in
// the first four.
QString clsDateEinsteller::DayMin() const {
    return Inaktiv ? QString() : IMin.right(2);
}
QString clsDateEinsteller::MonthMin() const {
    return Inaktiv ? QString() : IMin.mid(4, 2);
}
QString clsDateEinsteller::YearMin() const {
    return Inaktiv ? QString() : IMin.left(4);
}
QString clsDateEinsteller::DayMax() const {
    return Inaktiv ? QString() : IMax.right(2);
}
QString clsDateEinsteller::MonthMax() const {
    return Inaktiv ? QString() : IMax.mid(4, 2);
}
QString clsDateEinsteller::YearMax() const {
    return Inaktiv ? QString() : IMax.left(4);
}

void clsDateEinsteller::MonthPlausi(QLineEdit* ctr, UpDown* ud) {
    if (Inaktiv)
        return;
    guarded(HandlerMode::Leave, [&] {
        bool ok = false;
        const int month = ctr->text().trimmed().toInt(&ok);
        // LxbError 13 is handled by guarded, and the day maximum stays as it was.
        if (!ok)
            throw LxbError(13, QCoreApplication::translate("Form2", "Type mismatch"));
        // February always allows 29, whatever the year. Months 4, 6, 9 and 11, and any number
        // outside 1 to 12, get 30.
        int days = 30;
        if (month == 2)
            days = 29;
        else if (month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 ||
                 month == 12)
            days = 31;
        ud->setMax(days);
    });
}

namespace {
// Compares the texts, not numbers, so it orders correctly only when both fields have the same
// width; Plausis pads day and month beforehand. The result tells the caller whether the next finer
// part needs comparing.
bool fromNotAfterTo(QLineEdit* from, QLineEdit* to) {
    if (from->text() > to->text())
        setText(from, to->text());
    return from->text() == to->text();
}
} // namespace

bool clsDateEinsteller::JahrVonBisPlausi(QLineEdit* ctr1, QLineEdit* ctr2) {
    if (Inaktiv)
        return false;
    bool equal = false;
    guarded(HandlerMode::Leave, [&] { equal = fromNotAfterTo(ctr1, ctr2); });
    return equal;
}

bool clsDateEinsteller::MonatVonBisPlausi(QLineEdit* ctr1, QLineEdit* ctr2) {
    return JahrVonBisPlausi(ctr1, ctr2);
}

bool clsDateEinsteller::TagVonBisPlausi(QLineEdit* ctr1, QLineEdit* ctr2) {
    return JahrVonBisPlausi(ctr1, ctr2);
}

void clsDateEinsteller::SetBuddyParams(UpDown* ud, const QString& mode) {
    if (Inaktiv)
        return;
    if (mode == QLatin1String("day")) {
        ud->setMin(1);
        ud->setMax(31);
    } else if (mode == QLatin1String("month")) {
        ud->setMin(1);
        ud->setMax(12);
    } else if (mode == QLatin1String("year")) {
        // Years can be stepped from 1990 to 2050.
        ud->setMin(1990);
        ud->setMax(2050);
    }
}

QString clsDateEinsteller::AddLeadingZero(QLineEdit* ctr) {
    if (Inaktiv)
        return {};
    // Pads "7" to "07" and an empty field to "0". Because it changes the field itself, the
    // comparisons that call it also pad the field.
    if (ctr->text().size() < 2)
        ctr->setText(QLatin1Char('0') + ctr->text());
    return ctr->text();
}

void clsDateEinsteller::HighestDatePlausi(QLineEdit* ctr1, QLineEdit* ctr2, QLineEdit* ctr3) {
    if (Inaktiv)
        return;
    guarded(HandlerMode::Leave, [&] {
        // The month is checked only when the year equals the limit, and the day only when the
        // month does too.
        if (ctr3->text() > YearMax())
            setText(ctr3, YearMax());
        if (ctr3->text() == YearMax() && AddLeadingZero(ctr2) > MonthMax())
            setText(ctr2, MonthMax());
        if (ctr3->text() == YearMax() && AddLeadingZero(ctr2) == MonthMax() &&
            AddLeadingZero(ctr1) > DayMax())
            setText(ctr1, DayMax());
    });
}

void clsDateEinsteller::LowestDatePlausi(QLineEdit* ctr1, QLineEdit* ctr2, QLineEdit* ctr3) {
    if (Inaktiv)
        return;
    guarded(HandlerMode::Leave, [&] {
        if (ctr3->text() < YearMin())
            setText(ctr3, YearMin());
        if (ctr3->text() == YearMin() && AddLeadingZero(ctr2) < MonthMin())
            setText(ctr2, MonthMin());
        if (ctr3->text() == YearMin() && AddLeadingZero(ctr2) == MonthMin() &&
            AddLeadingZero(ctr1) < DayMin())
            setText(ctr1, DayMin());
    });
}

void clsDateEinsteller::Plausis(const QString& mode, QLineEdit* ctr1, QLineEdit* ctr2, QLineEdit* ctr3,
                                QLineEdit* ctr4, QLineEdit* ctr5, QLineEdit* ctr6) {
    // Initialisierung makes any Plausis call reached through its own field changes do nothing;
    // guarded catches errors, so the flag is always reset.
    if (Initialisierung || Inaktiv)
        return;
    Initialisierung = true;
    guarded(HandlerMode::Leave, [&] {
        AddLeadingZero(ctr1);
        AddLeadingZero(ctr2);
        AddLeadingZero(ctr4);
        AddLeadingZero(ctr5);
        // Only the side named by mode is clamped to the range; the other side is just padded and
        // ordered.
        if (mode == QLatin1String("von")) {
            LowestDatePlausi(ctr1, ctr2, ctr3);
            HighestDatePlausi(ctr1, ctr2, ctr3);
        } else if (mode == QLatin1String("bis")) {
            LowestDatePlausi(ctr4, ctr5, ctr6);
            HighestDatePlausi(ctr4, ctr5, ctr6);
        }
        // The months are ordered only when the years match, and the days only when the months
        // match too, so the from date ends up no later than the to date.
        if (JahrVonBisPlausi(ctr3, ctr6) && MonatVonBisPlausi(ctr2, ctr5))
            TagVonBisPlausi(ctr1, ctr4);
    });
    Initialisierung = false;
}
