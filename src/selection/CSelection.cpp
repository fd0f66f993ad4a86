#include "CSelection.h"

#include "Form2.h"
#include "LstFkt.h"
#include "core/Expression.h"
#include "core/Global.h"
#include "platform/Host.h"
#include "shell/Form1.h"
#include "shell/Messages.h"
#include "shell/ValueLists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CSelection", text);
}

// The tab (from 1) of each value-list pair, in the order of LessonStore::kListSections.
constexpr int kPairTabs[6] = {1, 2, 3, 5, 6, 8};

bool isScore(const QString& s) {
    return s.size() == 1 && s[0] >= QLatin1Char('1') && s[0] <= QLatin1Char('6');
}

// A stored date part as the fields show it (day and month with two digits), or an empty text when
// it is no day (1-31), month (1-12) or four-digit year. part: 0 day, 1 month, 2 year.
QString datePart(const QString& s, int part) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    if (part == 2)
        return s.size() == 4 ? s : QString();
    const int v = s.toInt();
    if (s.isEmpty() || s.size() > 2 || v < 1 || v > (part == 0 ? 31 : 12))
        return QString();
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

LessonStore CSelection::store() const {
    return LessonStore(AppName, Forms::form1()->DBName);
}

void CSelection::AddAllAuswahlToCtrl(const QString& /*DBName*/, QComboBox* ctrl) {
    for (const QString& name : store().names())
        if (ctrl->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            ValueLists::insertSorted(ctrl, name);
}

QString CSelection::lessonName(const QString& boxText) const {
    if (!boxText.isEmpty() && f.cmbName->findText(boxText, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return boxText;
    return extract(boxText);
}

bool CSelection::readyToStore() {
    if (!store().hasFile()) {
        ZeigeMeldung(QCoreApplication::translate("Form2", "No database is open."),
                     MsgStyle::Exclamation | MsgStyle::OkOnly);
        return false;
    }
    if (extract(f.cmbName->currentText()).isEmpty()) {
        ZeigeMeldung(tr("Please type in a name for the lesson."), MsgStyle::Exclamation | MsgStyle::OkOnly);
        return false;
    }
    return true;
}

bool CSelection::StoreFromForm2ToRegistry() {
    if (!readyToStore())
        return false;
    store().store(lessonName(f.cmbName->currentText()), fromForm());
    return true;
}

bool CSelection::SetAllFromRegistryToForm2() {
    const QString name = lessonName(f.cmbName->currentText());
    if (name.isEmpty() || f.cmbName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return false;
    const std::optional<LessonData> d = store().load(name);
    if (!d)
        return false;
    const QStringList problems = toForm(*d);
    // Whatever the lesson changed, OK searches with it.
    f.Changes = true;
    if (!problems.isEmpty()) {
        QStringList lines = problems.mid(0, 10);
        if (problems.size() > 10)
            lines << QStringLiteral("...");
        ZeigeMeldung(tr("The lesson '%1' no longer fits this database in every point; these values were "
                        "left out or set back:")
                             .arg(name) +
                         QChar(13) + lines.join(QChar(13)),
                     MsgStyle::Exclamation | MsgStyle::OkOnly);
    }
    return true;
}

void CSelection::DeleteRegistryEntry(const QString& name) {
    const QString n = lessonName(name);
    switch (store().remove(n)) {
    case LessonStore::Removed::NoLessons:
        // This message has one form in both interface languages.
        ZeigeMeldung(QStringLiteral("Konfigurationsparameter fehlerhaft!"),
                     MsgStyle::Critical | MsgStyle::OkOnly);
        return;
    case LessonStore::Removed::NotFound:
        ZeigeMeldung(tr("False configuration parameter!"), MsgStyle::Critical | MsgStyle::OkOnly);
        return;
    case LessonStore::Removed::Done:
        break;
    }
    for (int i = f.cmbName->count() - 1; i >= 0; --i)
        if (f.cmbName->itemText(i) == n)
            f.cmbName->removeItem(i);
    f.cmbName->setEditText(QString());
}

LessonData CSelection::fromForm() const {
    LessonData d;
    for (size_t k = 0; k < 6; ++k) {
        const QListWidget* right = f.pairByKey(LessonStore::kListSections[k]).right;
        for (int i = 0; i < right->count(); ++i)
            d.lists[k] << right->item(i)->text();
    }
    d.minScore = f.MinScore->text();
    d.maxScore = f.MaxScore->text();
    d.lang1 = {f.Lang1Prefix->text(), f.Lang1Main->text(), f.Lang1Suffix->text(), f.Lang1Kommentar->text()};
    d.lang2 = {f.Lang2Prefix->text(), f.Lang2Main->text(), f.Lang2Suffix->text(), f.Lang2Kommentar->text()};
    // Both ranges share the limits of the entry-date setter, as the search judges them.
    const clsDateEinsteller& limits = f.EingEinsteller;
    for (int range = 0; range < 2; ++range) {
        const auto fields = f.dateFields(range);
        auto& out = range == 0 ? d.eingabe : d.aenderung;
        int& count = range == 0 ? d.eingabeCount : d.aenderungCount;
        auto& atLimit = range == 0 ? d.eingabeAtLimit : d.aenderungAtLimit;
        const QString from = fields[2]->text() + fields[1]->text() + fields[0]->text();
        const QString to = fields[5]->text() + fields[4]->text() + fields[3]->text();
        // A bound at its limit is stored as such, not as the date it shows today: a to-date of
        // today would from tomorrow on leave out the entries made or changed since.
        atLimit = {!limits.isInaktiv() && from == limits.IMin, !limits.isInaktiv() && to == limits.IMax};
        if (atLimit[0] && atLimit[1]) {
            count = 0;
            continue;
        }
        for (size_t i = 0; i < 6; ++i)
            out[i] = fields[i]->text();
    }
    d.zusatz = f.Zusatzinfo->text();
    d.beispielsatz = f.Beispielsatz->text();
    return d;
}

QStringList CSelection::toForm(const LessonData& d) {
    QStringList problems;

    // The six pairs: every value offered on the left, the stored ones moved to the right in their
    // stored order. The lists are rebuilt once rather than moved item by item, which would measure
    // both lists after every move.
    for (size_t k = 0; k < 6; ++k) {
        const Form2::Pair p = f.pairByKey(LessonStore::kListSections[k]);
        LstFkt::ClearListboxPair(p.left, p.right);
        f.fillFromSource(p.key, p.left);
        QHash<QString, int> row;
        for (int i = p.left->count() - 1; i >= 0; --i)
            row.insert(p.left->item(i)->text(), i); // the first of equal items wins
        QList<bool> moved(p.left->count(), false);
        QStringList chosen, missing;
        for (const QString& v : d.lists[k]) {
            const auto it = row.constFind(v);
            if (it == row.constEnd()) {
                missing << v;
            } else if (!moved[*it]) {
                moved[*it] = true;
                chosen << v;
            }
        }
        if (!chosen.isEmpty()) {
            QStringList keep;
            keep.reserve(p.left->count() - chosen.size());
            for (int i = 0; i < p.left->count(); ++i)
                if (!moved[i])
                    keep << p.left->item(i)->text();
            p.left->clear();
            p.left->addItems(keep);
            for (const QString& v : chosen)
                LstFkt::addItem(p.right, v);
        }
        LstFkt::SetScrollbarToListbox(p.left);
        LstFkt::SetScrollbarToListbox(p.right);
        if (!missing.isEmpty()) {
            const int tab = kPairTabs[k] - 1;
            const QString kind =
                tab < f.tbsOptions->count() ? f.tbsOptions->tabText(tab) : LessonStore::kListSections[k];
            problems << kind + QStringLiteral(": ") + missing.join(QStringLiteral(", "));
        }
    }

    // The score range: a stored text that is no score keeps the default; a range the boxes refuse
    // (minimum above maximum) is set back by their own check.
    f.MinScore->setText(QStringLiteral("1"));
    f.MaxScore->setText(QStringLiteral("6"));
    if (isScore(d.minScore))
        f.MinScore->setText(d.minScore);
    if (isScore(d.maxScore))
        f.MaxScore->setText(d.maxScore);
    if (f.MinScore->text() != d.minScore || f.MaxScore->text() != d.maxScore)
        problems << f.fraSample3->title() + QStringLiteral(": ") + d.minScore + QStringLiteral(" - ") +
                        d.maxScore;

    // Texts; a field shorter than a hand-edited text cuts it.
    auto setText = [&](QLineEdit* e, const QString& text, const QString& what) {
        e->setText(text);
        if (e->text() != text)
            problems << what + QStringLiteral(": ") + text;
    };
    const std::array<QLineEdit*, 4> l1{f.Lang1Prefix, f.Lang1Main, f.Lang1Suffix, f.Lang1Kommentar};
    const std::array<QLineEdit*, 4> l2{f.Lang2Prefix, f.Lang2Main, f.Lang2Suffix, f.Lang2Kommentar};
    for (size_t i = 0; i < 4; ++i) {
        setText(l1[i], d.lang1[i], f.Language1Frame->title());
        setText(l2[i], d.lang2[i], f.Language2Frame->title());
    }

    // The date ranges: both at their limits, then the stored texts under the setters' guard (taken
    // as stored, without the range checks). A bound that was at its limit when saved stays at the
    // limit of today. Otherwise the first missing key, or a text that is no day, month or year,
    // ends a range; a change-date range that ends early sets both ranges back.
    f.SetzeEingabeDatum();
    f.SetzeAenderungsDatum();
    f.EingEinsteller.SetInitialisierung(true);
    f.AendEinsteller.SetInitialisierung(true);
    int complete[2] = {0, 0};
    for (int range = 0; range < 2; ++range) {
        const auto fields = f.dateFields(range);
        const auto& stored = range == 0 ? d.eingabe : d.aenderung;
        const int count = range == 0 ? d.eingabeCount : d.aenderungCount;
        const auto& atLimit = range == 0 ? d.eingabeAtLimit : d.aenderungAtLimit;
        int& n = complete[range];
        while (n < 6) {
            if (atLimit[size_t(n / 3)]) {
                ++n; // the field keeps its limit
                continue;
            }
            const QString text = n < count ? datePart(stored[size_t(n)], n % 3) : QString();
            if (text.isEmpty())
                break;
            fields[size_t(n)]->setText(text);
            ++n;
        }
        if (n < 6) {
            const QString label = (range == 0 ? f.Label10 : f.Label11)->text();
            problems << label + QLatin1Char(' ') +
                            (n < count ? stored[size_t(n)]
                                       : QCoreApplication::translate("CSelection", "incomplete"));
        }
    }
    if (complete[1] < 6) {
        f.SetzeEingabeDatum();
        f.SetzeAenderungsDatum();
    }
    f.EingEinsteller.SetInitialisierung(false);
    f.AendEinsteller.SetInitialisierung(false);

    setText(f.Zusatzinfo, d.zusatz, f.Label20->text());
    setText(f.Beispielsatz, d.beispielsatz, f.Label16->text());
    return problems;
}
