<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Form2</name>
    <message>
        <source>Not all changes have been saved! Do you really want to proceed?</source>
        <translation>Es wurden noch nicht alle Änderungen gesichert! Wirklich fortsetzen?</translation>
    </message>
    <message>
        <source>There were no entries found.</source>
        <translation>Es wurden keine Einträge gefunden.</translation>
    </message>
    <message>
        <source>%1 entries selected</source>
        <translation>%1 Vokabeln ausgewählt</translation>
    </message>
    <message>
        <source>Creating Vocab List</source>
        <translation>Vokabelliste wird erstellt</translation>
    </message>
    <message>
        <source>Number of entries: </source>
        <translation>Anzahl Vokabeln: </translation>
    </message>
    <message>
        <source>The value must lie between 1 and 6!</source>
        <translation>Der Wert muß zwischen 1 und 6 liegen!</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Es ist keine Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a field of the vocabulary.</source>
        <translation>Das Feld &apos;%1&apos; ist kein Feld der Vokabeltabelle.</translation>
    </message>
</context>
<context>
    <name>CQuery</name>
    <message>
        <source>The error score &apos;%1&apos; is not a whole number.</source>
        <translation>Der Fehlerscore &apos;%1&apos; ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; cannot be searched.</source>
        <translation>Die Tabelle &apos;%1&apos; kann nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a field of the vocabulary.</source>
        <translation>Das Feld &apos;%1&apos; ist kein Feld der Vokabeltabelle.</translation>
    </message>
    <message>
        <source>There is no selection open.</source>
        <translation>Es ist keine Auswahl geöffnet.</translation>
    </message>
</context>
</TS>
