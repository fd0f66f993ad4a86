<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Trainer</name>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Part of Speech</source>
        <translation>Wortart</translation>
    </message>
    <message>
        <source>Grammar Attributes</source>
        <translation>Grammatikalische Attribute</translation>
    </message>
    <message>
        <source>Functional Attributes</source>
        <translation>Funktionale Attribute</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Zusatzinfo</translation>
    </message>
    <message>
        <source>Sample Phrase</source>
        <translation>Beispielsatz</translation>
    </message>
    <message>
        <source>Creationdate</source>
        <translation>Eingabedatum</translation>
    </message>
    <message>
        <source>Changedate</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>&lt;no References&gt;</source>
        <translation>&lt;keine Referenzen&gt;</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Restarts the sequence</source>
        <translation>Neustart der Sequenz</translation>
    </message>
    <message>
        <source>Jumps to 1st vocab of the sequence</source>
        <translation>Springt zur 1. Vokabel der Sequenz</translation>
    </message>
    <message>
        <source>One vocab back</source>
        <translation>Eine Vokabel zurück</translation>
    </message>
    <message>
        <source>One vocab forward</source>
        <translation>Eine Vokabel weiter</translation>
    </message>
    <message>
        <source>Jumps to last vocab of the sequence</source>
        <translation>Springt zur letzten Vokabel der Sequenz</translation>
    </message>
    <message>
        <source>Proceeds to next step</source>
        <translation>Step - Geht 1 Schritt weiter</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Change row height with mouse</source>
        <translation>Ändern der Zeilenhöhe mit der Maus</translation>
    </message>
    <message>
        <source>Displays synonym if any</source>
        <translation>Synonyme anzeigen, falls vorhanden</translation>
    </message>
    <message>
        <source>Searches the entered expression in the data base</source>
        <translation>Durchsucht die Datenbank nach dem Wort, das Sie zuletzt eingegeben haben</translation>
    </message>
    <message>
        <source>Attributes1</source>
        <translation>Attribute1</translation>
    </message>
    <message>
        <source>Attributes2</source>
        <translation>Attribute2</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Number of vocabs</source>
        <translation>Anzahl Vokabeln</translation>
    </message>
    <message>
        <source>Vocab no.</source>
        <translation>Vokabel Nr.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Order...</source>
        <translation>Reihenfolge...</translation>
    </message>
    <message>
        <source>&amp;Test Options...</source>
        <translation>Testoptionen...</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>Navigieren</translation>
    </message>
    <message>
        <source>One Vocab &amp;Forward</source>
        <translation>Eine Vokabel weiter</translation>
    </message>
    <message>
        <source>One Vocab &amp;Back</source>
        <translation>Eine Vokabel zurück</translation>
    </message>
    <message>
        <source>Proceed to Next &amp;Step</source>
        <translation>Step - Geht 1 Schritt weiter</translation>
    </message>
    <message>
        <source>Be&amp;ginning of Sequence</source>
        <translation>Zum Anfang der Sequenz</translation>
    </message>
    <message>
        <source>&amp;End of Sequence</source>
        <translation>Zum Ende der Sequenz</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Attributes&amp;1</source>
        <translation>Attribute1</translation>
    </message>
    <message>
        <source>Attributes&amp;2</source>
        <translation>Attribute2</translation>
    </message>
    <message>
        <source>&amp;References</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>&amp;Search last</source>
        <translation>Suche nach vorheriger Eingabe...</translation>
    </message>
    <message>
        <source>End of sequence.</source>
        <translation>Die Sequenz ist beendet.</translation>
    </message>
    <message>
        <source>Buttons for setting options for the Trainer. Settings can also be changed in the options window.</source>
        <translation>Knöpfe zum Einstellen der Optionen für den Vokabeltrainer. Einstellungen können auch über das Optionenfenster vorgenommen werden.</translation>
    </message>
    <message>
        <source>Vocabulary in sequential order</source>
        <translation>Vokabeln Sequentiell</translation>
    </message>
    <message>
        <source>Vocabulary shuffled</source>
        <translation>Vokabeln Gemischt</translation>
    </message>
    <message>
        <source>Vocabulary selected randomly</source>
        <translation>Zufällige Vokabelauswahl</translation>
    </message>
    <message>
        <source> first</source>
        <translation> zuerst</translation>
    </message>
    <message>
        <source>Switch self-test on/off</source>
        <translation>Vokabeltest ein/ausschalten</translation>
    </message>
    <message>
        <source>Switch loop-mode on/off</source>
        <translation>Schleifenmodus ein/ausschalten</translation>
    </message>
    <message>
        <source>Switch write-mode on/off</source>
        <translation>Schreibmodus ein/ausschalten</translation>
    </message>
    <message>
        <source>Switch error confirmation mode on/off</source>
        <translation>Fehlerbestätigungsoption ein/ausschalten</translation>
    </message>
    <message>
        <source>Compare with main part only on/off</source>
        <translation>Vergleich nur mit Hauptausdruck ein/aus</translation>
    </message>
    <message>
        <source>An internal error occured!</source>
        <translation>Es trat ein interner Fehler auf!</translation>
    </message>
</context>
</TS>
