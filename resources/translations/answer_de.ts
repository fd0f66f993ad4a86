<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Trainer</name>
    <message>
        <source>Could not find vocabulary!</source>
        <translation>Keine Vokabel zu Referenz gefunden!</translation>
    </message>
    <message>
        <source>The expression typed in, was recognized as Synonym for the required expression.</source>
        <translation>Der eingegebene Ausdruck wurde in der Datenbank als Synonym für den angeforderten Ausdruck eingetragen.</translation>
    </message>
    <message>
        <source>Shall the input be regarded as correct?</source>
        <translation>Soll die Eingabe als korrekt gewertet werden?</translation>
    </message>
    <message>
        <source>The expression typed in, was recognized as the following Reference to the required expression: '</source>
        <translation>Der eingegebene Ausdruck wurde in der Datenbank als folgende Referenz bzgl. des angeforderten Ausdrucks eingetragen: '</translation>
    </message>
    <message>
        <source>'Shall the input be regarded as correct?</source>
        <translation>'Soll die Eingabe als korrekt gewertet werden?</translation>
    </message>
    <message>
        <source>Not: </source>
        <translation>Nicht: </translation>
    </message>
    <message>
        <source>Scores not saved</source>
        <translation>Scores nicht gespeichert</translation>
    </message>
    <message>
        <source>Searching in database</source>
        <translation>Datenbank wird durchsucht</translation>
    </message>
    <message>
        <source>No entry found for expression.</source>
        <translation>Zu dem eingegebenen Ausdruck konnte kein Eintrag gefunden werden.</translation>
    </message>
</context>
<context>
    <name>InputFenster</name>
    <message>
        <source>Please enter expression</source>
        <translation>Bitte Ausdruck eingeben</translation>
    </message>
    <message>
        <source>Please enter expression</source>
        <comment>prompt</comment>
        <translation>Bitte Ausdruck eingeben:</translation>
    </message>
    <message>
        <source>Help: F1</source>
        <translation>Hilfe: F1</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Sonderzeichen...</translation>
    </message>
    <message>
        <source>Compare with main part only on/off</source>
        <translation>Vergleich nur mit Hauptausdruck ein/aus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Is this the word you expected?</source>
        <translation>Ist das das Wort, das erwartet wurde?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ConfirmForm</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Is this really an error?</source>
        <translation>Ist das wirklich ein Fehler?</translation>
    </message>
    <message>
        <source>Expression entered:</source>
        <translation>Eingegebener Ausdruck:</translation>
    </message>
    <message>
        <source>Expression stored:</source>
        <translation>Gespeicherter Ausdruck:</translation>
    </message>
    <message>
        <source>Help: F1</source>
        <translation>Hilfe: F1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Bedeutung</name>
    <message>
        <source>Possible Meanings</source>
        <translation>Mögliche Bedeutung</translation>
    </message>
    <message>
        <source>Possibly confused with:</source>
        <translation>Möglicherweise verwechselt mit:</translation>
    </message>
</context>
</TS>
