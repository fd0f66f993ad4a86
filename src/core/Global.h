#pragma once

#include <QString>

// Program-wide values, set once at start-up by InitGlobals. Only LetzterFehler changes later.

extern QString UILanguage;      // "En" shows the English texts, anything else the German ones
extern QString ProgrammVersion; // "3.1A"
extern QString AppName;         // application name of the settings store, "LXB"

// Field sizes of the schema and input limits, in characters.
extern int MaxLenBeispielsatz;
extern int MaxLenZusatzinfo;
extern int MaxLenAttribut;
extern int MaxLenReferenzTyp;
extern int MaxLenQuelle;
extern int MaxLenSprachteil;
extern int MaxLenWortart;
extern int MaxLenBereich;
extern int MaxLenAuswahlName;

extern QString KeinEintrag; // placeholder of an empty value in the interface language

// The predefined relation types in the interface language. The last two are prefixes: a language
// name follows them directly.
extern QString RefTypAbgeleitet;
extern QString RefTypGegenteil;
extern QString RefTypSieheAuch;
extern QString RefTypAndereBedeutung;
extern QString RefTypAehnlicheBedeutung;

extern QString LetzterFehler; // text of the last error, shown by FehlerAusgabe

// The program title, caption of the message boxes and of the main window.
QString ProgramTitle();

// Sets every global above (UILanguage "En") and installs the translator that UILanguage asks for.
void InitGlobals();
// Sets the five relation texts by UILanguage.
void SetzeRelationsTexte();
// Switches the interface language: installs or removes the German translator and sets the
// language-dependent globals (KeinEintrag, the relation texts) again.
void SetUILanguage(const QString& code);
// True when UILanguage asks for the English texts.
bool IsEnglishUI();
