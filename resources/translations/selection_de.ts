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
    <message>
        <source>Add entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Add all entries</source>
        <translation>Alle Einträge hinzufügen</translation>
    </message>
    <message>
        <source>Remove all entries</source>
        <translation>Alle Einträge entfernen</translation>
    </message>
    <message>
        <source>Type in a name for the current lesson, or select the name of an existing lesson</source>
        <translation>Einen Namen für die aktuelle Auswahl eingeben, oder aus den vorhandenen wählen</translation>
    </message>
    <message>
        <source>Click on tab to edit selection parameter</source>
        <translation>Auf Registerkarte klicken, um Auswahlpparameter zu bearbeiten</translation>
    </message>
    <message>
        <source>Type in a word or phrase, or parts of a word or phrase in the respective field</source>
        <translation>Hier Wörter, Ausdrücke oder Teile davon in das entsprechende Feld eingeben</translation>
    </message>
    <message>
        <source>Specify the range of error scores</source>
        <translation>Hier den Bereich für die Scores eingeben</translation>
    </message>
    <message>
        <source>Set a time range</source>
        <translation>Hier den gewünschten Zeitbereich einstellen</translation>
    </message>
    <message>
        <source>Type in a sample phrase or parts of a sample phrase</source>
        <translation>Hier einen Beispielsatz oder Teile davon eingeben</translation>
    </message>
    <message>
        <source>Saves the current settings as Lesson</source>
        <translation>Speichert die aktuellen Einstellungen als Lektion</translation>
    </message>
    <message>
        <source>Deletes the current Lesson</source>
        <translation>Aktuelle Lektion löschen</translation>
    </message>
    <message>
        <source>Clears all settings and sets default values</source>
        <translation>Löscht alle Eingaben bzw. setzt Standardwerte</translation>
    </message>
    <message>
        <source>Opens the Special Characters window</source>
        <translation>Öffnet das Sonderzeichenfenster</translation>
    </message>
    <message>
        <source>Starts the query as defined by the selection parameters and closes this window</source>
        <translation>Startet die Suche gemäß der angegebenen Parameter und schließt das Fenster</translation>
    </message>
    <message>
        <source>Closes this window without starting a query</source>
        <translation>Schließt das Fenster, ohne die Suche durchzuführen</translation>
    </message>
    <message>
        <source>Starts the query as defined by the selection parameters</source>
        <translation>Startet die Suche gemäß der angegebenen Parameter</translation>
    </message>
    <message>
        <source>Shall the current settings really be saved as a lesson with name &apos;%1&apos;?</source>
        <translation>Soll die aktuelle Einstellung wirklich unter &apos;%1&apos; als Lektion gespeichert werden?</translation>
    </message>
    <message>
        <source>Shall the lesson &apos;%1&apos; really be deleted?</source>
        <translation>Soll die Lektion &apos;%1&apos; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Part of Speech</source>
        <translation>Wortart</translation>
    </message>
    <message>
        <source>Error Score</source>
        <translation>Fehlerscore</translation>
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
        <source>Wordparts</source>
        <translation>Wortbestandteile</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;New Lesson...</source>
        <translation>Neue Lektion ...</translation>
    </message>
    <message>
        <source>&amp;Open Lesson...</source>
        <translation>Öffne Lektion ...</translation>
    </message>
    <message>
        <source>&amp;Save Lesson</source>
        <translation>Lektion speichern ...</translation>
    </message>
    <message>
        <source>&amp;Delete Lesson</source>
        <translation>Lektion löschen ...</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>button</comment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Changedate</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>&amp;Sample Phrase</source>
        <translation>Beispielsatz</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Creation&amp;date</source>
        <translation>Eingabedatum</translation>
    </message>
    <message>
        <source>&amp;Error Score</source>
        <translation>Fehlerscore</translation>
    </message>
    <message>
        <source>&amp;Functional Attributes</source>
        <translation>Funktionale Attribute</translation>
    </message>
    <message>
        <source>&amp;Grammar Attributes</source>
        <translation>Grammatikalische Attribute</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>&amp;References</source>
        <translation>Relationen</translation>
    </message>
    <message>
        <source>&amp;Part of speech</source>
        <translation>Wortart</translation>
    </message>
    <message>
        <source>Additional &amp;Info</source>
        <translation>Zusatzinfo</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Special Characters</source>
        <translation>Sonderzeichen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>Lektion:</translation>
    </message>
    <message>
        <source>Do not search for:</source>
        <translation>Nicht suchen nach:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Minimum Score</source>
        <translation>Minimalscore</translation>
    </message>
    <message>
        <source>Maximum Score</source>
        <translation>Maximalscore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Creationdate:</source>
        <translation>Eingabedatum:</translation>
    </message>
    <message>
        <source>Changedate:</source>
        <translation>Änderungsdatum:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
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
    <message>
        <source>Sample Phrase</source>
        <translation>Beispielsatz</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Zusatzinfo</translation>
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
<context>
    <name>CSelection</name>
    <message>
        <source>Please type in a name for the lesson.</source>
        <translation>Bitte einen Namen für die Lektion eingeben.</translation>
    </message>
    <message>
        <source>False configuration parameter!</source>
        <translation>Konfigurationsparameter fehlerhaft!</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; no longer fits this database in every point; these values were left out or set back:</source>
        <translation>Die Lektion &apos;%1&apos; passt nicht mehr in allen Punkten zu dieser Datenbank; diese Werte wurden ausgelassen oder zurückgesetzt:</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
</context>
<context>
    <name>frmSelectAuswahl</name>
    <message>
        <source>Name of Lesson</source>
        <translation>Name der Lektion</translation>
    </message>
    <message>
        <source>Please select a name from the combo box, or type in a new name.</source>
        <translation>Bitte vorhandenen Namen aus der Klappbox auswählen, oder einen neuen Namen eingeben.</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>Lektion:</translation>
    </message>
</context>
</TS>
