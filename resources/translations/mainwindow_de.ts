<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Form1</name>
    <message>
        <source>Database: &lt;none&gt;</source>
        <translation>Datenbank: &lt;keine&gt;</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;keine&gt;</translation>
    </message>
    <message>
        <source>Number of Entries: &lt;none&gt;</source>
        <translation>Anzahl Einträge: &lt;keine&gt;</translation>
    </message>
    <message>
        <source>Database: </source>
        <translation>Datenbank: </translation>
    </message>
    <message>
        <source>Number of entries: </source>
        <translation>Anzahl Einträge: </translation>
    </message>
    <message>
        <source>Opening database ...</source>
        <translation>Datenbank wird geöffnet ...</translation>
    </message>
    <message>
        <source>Database is open ...</source>
        <translation>Datenbank geöffnet ...</translation>
    </message>
    <message>
        <source>Retrieving languages ...</source>
        <translation>Sprachen werden extrahiert ...</translation>
    </message>
    <message>
        <source>Reading database ...</source>
        <translation>Datenbank wird gelesen ...</translation>
    </message>
    <message>
        <source>Databse is empty</source>
        <translation>Datenbank ist leer</translation>
    </message>
    <message>
        <source>The database is empty!</source>
        <translation>Die Datenbank ist leer!</translation>
    </message>
    <message>
        <source>Initializing Vocab List ...</source>
        <translation>Vokabelliste initialisieren ...</translation>
    </message>
    <message>
        <source>Initializing Trainer ...</source>
        <translation>Vokabeltrainer initialisieren ...</translation>
    </message>
    <message>
        <source>The file is not a valid language database.</source>
        <translation>Die Datei ist keine gültige Sprachdatenbank.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Welcome to Lexiqo!</source>
        <translation>Willkommen bei Lexiqo!</translation>
    </message>
    <message>
        <source>The program has opened the sample database.</source>
        <translation>Das Programm hat die Beispieldatenbank geöffnet.</translation>
    </message>
    <message>
        <source>The sample database consists of German and English vocabulary.</source>
        <translation>Die Beispieldatenbank enthält deutsche und spanische Vokabeln.</translation>
    </message>
    <message>
        <source>You can use this database in order to get familiar with the features of Lexiqo,</source>
        <translation>Sie können diese Datenbank dazu verwenden, sich mit dem Programm vertraut zu machen,</translation>
    </message>
    <message>
        <source>or you can create your own database or open an already existing one.</source>
        <translation>oder Sie können eine eigene Datenbank anlegen bzw. eine bereits bestehende laden.</translation>
    </message>
    <message>
        <source>The screen resolution is too low! Set the resolution of your screen to 800x600 pixels or higher.</source>
        <translation>Die Bildschirmauflösung ist zu gering! Stellen Sie eine Bildschirmauflösung von mindestens 800x600 Pixel ein.</translation>
    </message>
    <message>
        <source>Not all changes have been saved! Do you really want to proceed?</source>
        <translation>Es wurden noch nicht alle Änderungen gesichert! Wirklich fortsetzen?</translation>
    </message>
    <message>
        <source>Not all changes have been saved! Do you really want to quit?</source>
        <translation>Es wurden noch nicht alle Änderungen gesichert! Wirklich beenden?</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Datenbank Öffnen</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>LXB-files (*.lxb);;all files (*)</source>
        <translation>LXB-Dateien (*.lxb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The database can not be created, if there are no languages specified!</source>
        <translation>Ohne Angabe der Sprachen kann die Datenbank nicht angelegt werden!</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite file?</source>
        <translation>Datei %1 existiert bereits. Datei überschreiben?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be deleted.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The sample database will be opened now.</source>
        <translation>Es wird nun die Beispieldatenbank geöffnet.</translation>
    </message>
    <message>
        <source>This language database consists of German and English vocabulary.</source>
        <translation>Diese Sprachdatenbank enthält deutsche und spanische Vokabeln.</translation>
    </message>
    <message>
        <source>Opening sample database</source>
        <translation>Beispieldatenbank öffnen</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is in the old mdb-format. In order to work with the database is has to be converted into the new lxb-format. Shall the conversion be started?</source>
        <translation>Die Datei &apos;%1&apos; ist im alten mdb-Format. Um mit Ihrer Datenbank arbeiten zu können, muß sie ins aktuelle lxb-Format konvertiert werden. Soll die Konvertierung vorgenommen werden?</translation>
    </message>
    <message>
        <source>The database has no information about the contained languages. For this reason no language information can be stored in the converted database!</source>
        <translation>Die Datenbank enthält keine Information über die enthaltenen Sprachen. Aus diesem Grund können auch für die konvertierte Datenbank keine Spracheninformationen eingetragen werden!</translation>
    </message>
    <message>
        <source>The file has no format version; it is not a vocabulary database of this program.</source>
        <translation>Die Datei hat keine Formatversion; sie ist keine Vokabeldatenbank dieses Programms.</translation>
    </message>
    <message>
        <source>There is no folder for the copy of the sample database.</source>
        <translation>Es gibt keinen Ordner für die Kopie der Beispieldatenbank.</translation>
    </message>
    <message>
        <source>The sample database could not be copied to &apos;%1&apos;.</source>
        <translation>Die Beispieldatenbank konnte nicht nach &apos;%1&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Help: F1</source>
        <translation>Hilfe: F1</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Opens the Selection Window</source>
        <translation>Öffnet das Auswahlfenster</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Opens the Vocab List</source>
        <translation>Öffnet die Vokabelliste</translation>
    </message>
    <message>
        <source>&amp;Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>&amp;Trainer</source>
        <comment>menu</comment>
        <translation>Vokabeltrainer</translation>
    </message>
    <message>
        <source>Opens the Trainer</source>
        <translation>Öffnet den Vokabeltrainer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Terminates the Application</source>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;New Vocab Database...</source>
        <translation>Neue Vokabeldatenbank...</translation>
    </message>
    <message>
        <source>&amp;Open Vocab Database...</source>
        <translation>Öffne Vokabeldatenbank ...</translation>
    </message>
    <message>
        <source>Open E&amp;xample...</source>
        <translation>Beispiel öffnen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Vocab &amp;List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Special &amp;Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Optionen ...</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search in Help</source>
        <translation>Suchen in der Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Lexiqo</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Lexiqo in the &amp;Web</source>
        <translation>Lexiqo im Web</translation>
    </message>
</context>
<context>
    <name>SprachenEingabe</name>
    <message>
        <source>Language must not contain this character!</source>
        <translation>Sprache darf nicht dieses Zeichen enthalten!</translation>
    </message>
    <message>
        <source>A language has to be specified!</source>
        <translation>Es muß eine Sprache angegeben werden!</translation>
    </message>
    <message>
        <source>Please Enter Languages</source>
        <translation>Bitte Sprachen eingeben</translation>
    </message>
    <message>
        <source>Please enter the two languages, that the database shall contain.</source>
        <translation>Bitte die beiden Sprachen eingeben, die die Datenbank enthalten soll.</translation>
    </message>
    <message>
        <source>Language 1</source>
        <translation>Sprache 1:</translation>
    </message>
    <message>
        <source>Language 2</source>
        <translation>Sprache 2:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help: F1</source>
        <translation>Hilfe: F1</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>0 entries selected</source>
        <translation>0 Vokabeln ausgewählt</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Shuffeling vocabulary ...</source>
        <translation>Vokabeln werden gemischt</translation>
    </message>
</context>
<context>
    <name>ErrorHandling</name>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>FontHelp</name>
    <message>
        <source>Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>This window enables you to insert characters, that might not be available on your key board. Press the button, that displays the character you wish to insert. The characters gets then copied automatically into the clip board. You can insert this character in any field you like. To do so, activate the respective field and then press &lt;CTRL&gt; V, or open the popup menu, by pressing the right mouse button, and select the entry 'Insert'.</source>
        <translation>Dieses Fenster ermöglicht es Ihnen, Zeichen einzufügen, die auf Ihrer Tastatur vielleicht fehlen. Drücken Sie die Schaltfläche, die das gewünschte Zeichen zeigt. Das Zeichen wird dann automatisch in die Zwischenablage kopiert. Sie können es in jedes beliebige Feld einfügen. Aktivieren Sie dazu das Feld und drücken Sie &lt;STRG&gt; V, oder öffnen Sie mit der rechten Maustaste das Kontextmenü und wählen Sie den Eintrag 'Einfügen'.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Selected Character</source>
        <translation>Ausgewähltes Zeichen:</translation>
    </message>
</context>
</TS>
