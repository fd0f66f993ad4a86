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
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Error in ClearComboBoxes!</source>
        <translation>Fehler in ClearComboBoxes!</translation>
    </message>
</context>
</TS>
