/*
 * Holds the program-wide values and switches the compiled-in German catalogues. applyTranslators
 * installs every "*_de.qm" under ":/i18n" when UILanguage is not "En", and removes them otherwise.
 * Each language change installs or removes the catalogues first and translates the
 * language-dependent texts after, so those texts come out in the new language.
 */
#include "core/Global.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <memory>
#include <vector>

QString UILanguage;
QString ProgrammVersion;
QString AppName;

int MaxLenBeispielsatz = 0;
int MaxLenZusatzinfo = 0;
int MaxLenAttribut = 0;
int MaxLenReferenzTyp = 0;
int MaxLenQuelle = 0;
int MaxLenSprachteil = 0;
int MaxLenWortart = 0;
int MaxLenBereich = 0;
int MaxLenAuswahlName = 0;

QString KeinEintrag;

QString RefTypAbgeleitet;
QString RefTypGegenteil;
QString RefTypSieheAuch;
QString RefTypAndereBedeutung;
QString RefTypAehnlicheBedeutung;

QString LetzterFehler;

namespace {

// The German catalogues compiled into the program (one per translation source file).
std::vector<std::unique_ptr<QTranslator>>& germanTranslators() {
    // Owns the installed translators; an empty vector means none are installed.
    static std::vector<std::unique_ptr<QTranslator>> t;
    return t;
}

// Installs the German catalogues when UILanguage asks for German and removes them otherwise;
// does nothing when they are already in that state, so that windows get no needless
// LanguageChange events.
void applyTranslators() {
    auto& installed = germanTranslators();
    const bool wantGerman = !IsEnglishUI();
    // Without an application object nothing is installed, and a later call tries again.
    if (wantGerman == !installed.empty() || !QCoreApplication::instance())
        return;
    if (!wantGerman) {
        installed.clear(); // a translator removes itself from the application when destroyed
        return;
    }
    const QDir dir(QStringLiteral(":/i18n"));
    // Qt searches the most recently installed translator first, so for a text found in several
    // files the last file by name wins.
    const QStringList files = dir.entryList({QStringLiteral("*_de.qm")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        auto t = std::make_unique<QTranslator>();
        // A file that fails to load or install is destroyed here and left out.
        if (t->load(dir.filePath(f)) && QCoreApplication::installTranslator(t.get()))
            installed.push_back(std::move(t));
    }
}

} // namespace

QString ProgramTitle() {
    return QStringLiteral("Lexiqo");
}

bool IsEnglishUI() {
    return UILanguage == QLatin1String("En");
}

void InitGlobals() {
    // This is set before applyTranslators, which reads it.
    UILanguage = QStringLiteral("En");
    applyTranslators();
    ProgrammVersion = QStringLiteral("3.1A");
    AppName = QStringLiteral("LXB");
    MaxLenBeispielsatz = 200;
    MaxLenZusatzinfo = 200;
    MaxLenAttribut = 200;
    MaxLenReferenzTyp = 200;
    MaxLenQuelle = 50;
    MaxLenSprachteil = 100;
    MaxLenWortart = 50;
    MaxLenBereich = 50;
    MaxLenAuswahlName = 100;
    KeinEintrag = QCoreApplication::translate("Global", "<no entry>");
    // This calls applyTranslators again, which does nothing now that the state matches.
    SetzeRelationsTexte();
}

void SetzeRelationsTexte() {
    applyTranslators();
    RefTypAbgeleitet = QCoreApplication::translate("Global", "Derived from");
    RefTypGegenteil = QCoreApplication::translate("Global", "Opposite of");
    RefTypSieheAuch = QCoreApplication::translate("Global", "See also");
    RefTypAndereBedeutung = QCoreApplication::translate("Global", "Different meaning for expression in ");
    RefTypAehnlicheBedeutung = QCoreApplication::translate("Global", "Similar meaning for expression in ");
}

void SetUILanguage(const QString& code) {
    UILanguage = code;
    applyTranslators();
    KeinEintrag = QCoreApplication::translate("Global", "<no entry>");
    SetzeRelationsTexte();
}
