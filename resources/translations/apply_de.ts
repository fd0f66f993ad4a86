<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Liste</name>
    <message>
        <source>Changes are being saved</source>
        <translation>Änderungen werden zurückgeschrieben</translation>
    </message>
    <message>
        <source>Row not found in database!</source>
        <translation>Zeile nicht in Datenbank gefunden!</translation>
    </message>
    <message>
        <source>Row not found in the list!</source>
        <translation>Zeile nicht in der Liste gefunden!</translation>
    </message>
    <message>
        <source>The References can only be processed, after the vocab entry has been saved to the database.&#xd;Shall the data of the current row as well as possible further changes be saved now?</source>
        <translation>Die Referenzen können erst dann bearbeitet werden, wenn der Vokabeleintrag in die Datenbank zurückgeschrieben wurde. Sollen die Daten der aktuellen Zeile, sowie eventuelle weitere gemachte Änderungen jetzt gesichert werden?</translation>
    </message>
</context>
<context>
    <name>Relationen</name>
    <message>
        <source>This entry has not yet been saved to the database</source>
        <translation>Dieser Eintrag ist noch nicht in die Datenbank zurückgeschrieben</translation>
    </message>
</context>
</TS>
