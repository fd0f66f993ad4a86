<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>frmVokabelEingabe</name>
    <message>
        <source>Edit Synonyms</source>
        <translation>Synonyme bearbeiten</translation>
    </message>
    <message>
        <source>Hide synonyms</source>
        <translation>Synonyme ausblenden</translation>
    </message>
    <message>
        <source>Hides the synonyms</source>
        <translation>Blendet die Synonyme aus</translation>
    </message>
    <message>
        <source>Shows the Synonyms</source>
        <translation>Zeigt die Synonyme an</translation>
    </message>
    <message>
        <source>Synonyms can only be edited, after the vocab entry has been saved to the database. Shall the data of the current line as well as all other changes be saved now?</source>
        <translation>Synonyme können erst dann bearbeitet werden, wenn der Vokabeleintrag in die Datenbank zurückgeschrieben wurde. Sollen die Daten der aktuellen Zeile sowie eventuelle weitere gemachte Änderungen jetzt gesichert werden?</translation>
    </message>
    <message>
        <source>Error occured while processing synonyms!</source>
        <translation>Fehler bei Bearbeitung der Synonyme!</translation>
    </message>
</context>
<context>
    <name>SynonymList</name>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
</context>
</TS>
