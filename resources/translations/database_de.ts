<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CDBCreator</name>
    <message>
        <source>The file '%1' already exists.</source>
        <translation>Die Datei '%1' exisitert bereits.</translation>
    </message>
</context>
<context>
    <name>CDBHandler</name>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Synonym not found in database!</source>
        <translation>Synonym nicht in Datenbank gefunden!</translation>
    </message>
</context>
<context>
    <name>DbErrors</name>
    <message>
        <source>The following error occured: </source>
        <translation>Es trat folgender Fehler auf: </translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <source>Invalid pattern string '%1': a '[' is not closed by ']'.</source>
        <translation>Ungültiges Suchmuster '%1': Eine '[' wird nicht durch ']' geschlossen.</translation>
    </message>
    <message>
        <source>Invalid pattern string '%1': the range '%2-%3' is not in ascending order.</source>
        <translation>Ungültiges Suchmuster '%1': Der Bereich '%2-%3' ist nicht aufsteigend geordnet.</translation>
    </message>
    <message>
        <source>The text of field '%1' is empty or too long.</source>
        <translation>Der Text des Feldes '%1' ist leer oder zu lang.</translation>
    </message>
    <message>
        <source>One or more values are prohibited by the validation rule '%1'.</source>
        <translation>Ein oder mehrere Werte werden von der Gültigkeitsregel '%1' nicht zugelassen.</translation>
    </message>
    <message>
        <source>Could not find file '%1'.</source>
        <translation>Die Datei '%1' wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file '%1' is not a Lexiqo database or is damaged.</source>
        <translation>Die Datei '%1' ist keine Lexiqo-Datenbank oder ist beschädigt.</translation>
    </message>
    <message>
        <source>No more records can be added to table '%1': its counter has reached its largest value.</source>
        <translation>Der Tabelle '%1' können keine Datensätze mehr hinzugefügt werden: Ihr Zähler hat seinen größten Wert erreicht.</translation>
    </message>
    <message>
        <source>The file '%1' cannot be opened. It is in use, or you need permission to read it.</source>
        <translation>Die Datei '%1' kann nicht geöffnet werden. Sie wird gerade verwendet, oder Ihnen fehlt die Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>The file '%1' already exists.</source>
        <translation>Die Datei '%1' existiert bereits.</translation>
    </message>
    <message>
        <source>'%1' is not a valid path.</source>
        <translation>'%1' ist kein gültiger Pfad.</translation>
    </message>
    <message>
        <source>The text is too long: the field '%1' is too small to accept the amount of data you attempted to add.</source>
        <translation>Der Text ist zu lang: Das Feld '%1' ist zu klein für die Datenmenge, die Sie hinzufügen wollten.</translation>
    </message>
    <message>
        <source>Field '%1' cannot be a zero-length string.</source>
        <translation>Das Feld '%1' darf keine leere Zeichenfolge sein.</translation>
    </message>
    <message>
        <source>Field '%1' cannot contain a Null value.</source>
        <translation>Das Feld '%1' darf keinen Nullwert enthalten.</translation>
    </message>
    <message>
        <source>The value of field '%1' is outside the range the field allows.</source>
        <translation>Der Wert des Feldes '%1' liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Aktualisieren oder Abbrechen ohne vorheriges Hinzufügen oder Bearbeiten.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>Der Datensatz ist gelöscht.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Keine gültige Position im Datensatz.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Das Objekt ist ungültig oder nicht mehr festgelegt.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Item '%1' not found in this collection.</source>
        <translation>Das Element '%1' wurde in dieser Auflistung nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot find the table or query '%1'.</source>
        <translation>Die Tabelle oder Abfrage '%1' wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The changes were not successful because they would create duplicate values in '%1'.</source>
        <translation>Die Änderungen wurden nicht übernommen, da sie doppelte Werte in '%1' erzeugen würden.</translation>
    </message>
    <message>
        <source>One or more values are prohibited: %1</source>
        <translation>Ein oder mehrere Werte sind nicht zulässig: %1</translation>
    </message>
    <message>
        <source>Not enough space on disk.</source>
        <translation>Nicht genügend Speicherplatz auf dem Datenträger.</translation>
    </message>
    <message>
        <source>The folder '%1' cannot be written.</source>
        <translation>In den Ordner '%1' kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file '%1' could not be replaced.</source>
        <translation>Die Datei '%1' konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Disk or network error while accessing '%1'.</source>
        <translation>Datenträger- oder Netzwerkfehler beim Zugriff auf '%1'.</translation>
    </message>
    <message>
        <source>Could not update; currently locked.</source>
        <translation>Aktualisieren nicht möglich; zur Zeit gesperrt.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The amount of data you attempted to add is too large.</source>
        <translation>Die Datenmenge, die Sie hinzufügen wollten, ist zu groß.</translation>
    </message>
    <message>
        <source>Wrong number of values for the placeholders of a query.</source>
        <translation>Falsche Anzahl von Werten für die Platzhalter einer Abfrage.</translation>
    </message>
    <message>
        <source>'%1' is not a valid field name or expression.</source>
        <translation>'%1' ist kein gültiger Feldname oder Ausdruck.</translation>
    </message>
    <message>
        <source>Syntax error in query expression: %1</source>
        <translation>Syntaxfehler im Abfrageausdruck: %1</translation>
    </message>
    <message>
        <source>The database engine reported an error: %1</source>
        <translation>Das Datenbanksystem meldete einen Fehler: %1</translation>
    </message>
    <message>
        <source>The query expects %1 values, but %2 were given.</source>
        <translation>Die Abfrage erwartet %1 Werte, es wurden aber %2 angegeben.</translation>
    </message>
    <message>
        <source>Exactly one SQL statement is expected: %1</source>
        <translation>Es wird genau eine SQL-Anweisung erwartet: %1</translation>
    </message>
    <message>
        <source>The transaction was rolled back by the database engine.</source>
        <translation>Die Transaktion wurde vom Datenbanksystem zurückgesetzt.</translation>
    </message>
    <message>
        <source>A transaction is already open.</source>
        <translation>Es ist bereits eine Transaktion geöffnet.</translation>
    </message>
    <message>
        <source>The transaction has already ended.</source>
        <translation>Die Transaktion ist bereits beendet.</translation>
    </message>
    <message>
        <source>An inner transaction is still open.</source>
        <translation>Eine innere Transaktion ist noch geöffnet.</translation>
    </message>
</context>
</TS>
