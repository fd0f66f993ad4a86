<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Relationen</name>
    <message>
        <source>An internal error occured!</source>
        <translation>Es ist ein interner Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The Reference could not be found!</source>
        <translation>Referenz wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Click to sort by this column</source>
        <translation>Klicken, um nach dieser Spalte zu Sortieren</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>NeueRelation</name>
    <message>
        <source>The Reference has been created</source>
        <translation>Die Referenz wurde erzeugt</translation>
    </message>
    <message>
        <source>The Reference has been modified</source>
        <translation>Die Referenz wurde verändert</translation>
    </message>
    <message>
        <source>This Reference already exists.</source>
        <translation>Diese Referenz existiert bereits.</translation>
    </message>
    <message>
        <source>The Reference could not be found!</source>
        <translation>Referenz wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>An internal error occured!</source>
        <translation>Es ist ein interner Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Click to sort by this column</source>
        <translation>Klicken, um nach dieser Spalte zu Sortieren</translation>
    </message>
    <message>
        <source>Click to select vocab for Reference</source>
        <translation>Klicken, um Vokabel für Referenz auszuwählen</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>TrainerRelations</name>
    <message>
        <source>An internal error occured!</source>
        <translation>Es ist ein interner Fehler aufgetreten!</translation>
    </message>
</context>
</TS>
