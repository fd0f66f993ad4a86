<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Liste</name>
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
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Sample Phrase</source>
        <translation>Beispielsatz</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Zusatzinfo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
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
        <source>Error Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Vocab List</source>
        <translation>Vokabelliste</translation>
    </message>
    <message>
        <source>Vocab List - </source>
        <translation>Vokabelliste - </translation>
    </message>
    <message>
        <source> entries</source>
        <translation> Einträge</translation>
    </message>
    <message>
        <source>Click to sort by this column</source>
        <translation>Klicken, um nach dieser Spalte zu Sortieren</translation>
    </message>
    <message>
        <source>Click or press key to type in data. To get to a cell, click on the cell or use arrow keys</source>
        <translation>Klicken oder Taste drücken, um Daten einzugeben. Um zu einer Zelle zu gelangen, die Zelle anklicken oder Pfeiltasten verwenden</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Find in List...</source>
        <translation>Suchen in Liste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort by entire Expression</source>
        <translation>Sortieren nach gesamtem Ausdruck</translation>
    </message>
    <message>
        <source>Sort by Prefix</source>
        <translation>Sortieren nach Präfix</translation>
    </message>
    <message>
        <source>Sort by Main Part</source>
        <translation>Sortieren nach Hauptbereich</translation>
    </message>
    <message>
        <source>Sort by Suffix</source>
        <translation>Sortieren nach Suffix</translation>
    </message>
    <message>
        <source>by Part of Speech</source>
        <translation>nach Wortart</translation>
    </message>
    <message>
        <source>by Area</source>
        <translation>nach Bereich</translation>
    </message>
    <message>
        <source>by Sample Phrase</source>
        <translation>nach Beispielsatz</translation>
    </message>
    <message>
        <source>by Source</source>
        <translation>nach Quelle</translation>
    </message>
    <message>
        <source>by Creationdate</source>
        <translation>nach Eingabedatum</translation>
    </message>
    <message>
        <source>by Changedate</source>
        <translation>nach Änderungsdatum</translation>
    </message>
    <message>
        <source>by Error Score</source>
        <translation>nach Fehlerscore</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>References...</source>
        <translation>Referenzen...</translation>
    </message>
    <message>
        <source>Special Characters...</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Help: F1</source>
        <translation>Hilfe: F1</translation>
    </message>
    <message>
        <source>Adds a new row</source>
        <translation>Fügt eine neue Zeile ein</translation>
    </message>
    <message>
        <source>Deletes the current row</source>
        <translation>Löscht die aktuelle Zeile</translation>
    </message>
    <message>
        <source>Closes this window, changes can be saved later</source>
        <translation>Schließt das Fenster, Änderungen können zu einem späteren Zeitpunkt übernommen werden.</translation>
    </message>
    <message>
        <source>Saves all changes</source>
        <translation>Übernimmt alle Änderungen</translation>
    </message>
    <message>
        <source>Saves all changes and closes this window</source>
        <translation>Übernimmt alle Änderungen und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Error in ClearComboBoxes!</source>
        <translation>Fehler in ClearComboBoxes!</translation>
    </message>
</context>
<context>
    <name>frmSuchen</name>
    <message>
        <source>Search Expression</source>
        <translation>Ausdruck suchen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
