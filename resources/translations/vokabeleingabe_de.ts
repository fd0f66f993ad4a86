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
    <message>
        <source>Enter Vocabulary</source>
        <translation>Vokabel eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Special Characters...</source>
        <translation>Sonderzeichen ...</translation>
    </message>
    <message>
        <source>Opens the Special Characters window</source>
        <translation>Öffnet das Sonderzeichenfenster</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Synonyme</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen ...</translation>
    </message>
    <message>
        <source>Add a synonym</source>
        <translation>Ein Synonym hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern ...</translation>
    </message>
    <message>
        <source>Change selected synonym</source>
        <translation>Ausgewähltes Synonym ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete selected synonym</source>
        <translation>Ausgewähltes Synonym löschen</translation>
    </message>
</context>
<context>
    <name>SynonymList</name>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
</context>
<context>
    <name>PartBoxes</name>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Main Part</source>
        <translation>Hauptteil</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>AusdruckForm</name>
    <message>
        <source>Enter Vocabulary</source>
        <translation>Vokabel eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Special Characters...</source>
        <translation>Sonderzeichen...</translation>
    </message>
    <message>
        <source>Opens the Special Characters window</source>
        <translation>Öffnet das Sonderzeichenfenster</translation>
    </message>
</context>
</TS>
