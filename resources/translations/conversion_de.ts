<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CConverter</name>
    <message>
        <source>Name for Converted Database</source>
        <translation>Name für die konvertierte Datenbank</translation>
    </message>
    <message>
        <source>LXB-files (*.lxb);;all files (*)</source>
        <translation>LXB-Dateien (*.lxb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite file?</source>
        <translation>Datei %1 existiert bereits. Datei überschreiben?</translation>
    </message>
    <message>
        <source>File %1 is the database being converted and cannot be overwritten. Please choose another name.</source>
        <translation>Datei %1 ist die Datenbank, die konvertiert wird, und kann nicht überschrieben werden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>File is being converted ...</source>
        <translation>Datei wird konvertiert ...</translation>
    </message>
    <message>
        <source>%1 (converted)</source>
        <translation>%1 (konvertiert)</translation>
    </message>
    <message>
        <source>%1 (converted %2)</source>
        <translation>%1 (konvertiert %2)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be deleted.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht gelöscht werden.</translation>
    </message>
</context>
</TS>
