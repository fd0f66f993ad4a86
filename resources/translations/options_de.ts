<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>frmOptions</name>
    <message>
        <source> first</source>
        <translation> zuerst</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; of the column setting &quot;%2&quot; is not 0, 1 or 2. This column and the ones after it keep their initial settings.</source>
        <translation>Der Wert &quot;%1&quot; der Spalteneinstellung &quot;%2&quot; ist nicht 0, 1 oder 2. Diese Spalte und die folgenden behalten ihre Anfangseinstellung.</translation>
    </message>
    <message>
        <source>The option &apos;Loop&apos;is being deactivated in order to set option &apos;Random&apos;.</source>
        <translation>Die Option &apos;Schleife&apos; wird zur Aktivierung von &apos;random&apos; zurückgesetzt.</translation>
    </message>
    <message>
        <source>This option can not be chosen, because the option &apos;Random&apos; is set.</source>
        <translation>Diese Option kann nicht gewählt werden, da als Wortreihenfolge &apos;random&apos; eingestellt ist.</translation>
    </message>
    <message>
        <source>Option &apos;Sequential&apos;: The vocabulary will be displayed in the same order, as in the current Vocab List.</source>
        <translation>Option &apos;Sequentiell&apos;: Die Vokabeln werden in der Reihenfolge angezeigt, die sie in der Vokabelliste haben.</translation>
    </message>
    <message>
        <source>Option &apos;Shuffled&apos;: The vocabulary will be shuffled prior to each start of the sequence.</source>
        <translation>Option &apos;Gemischt&apos;: Die Vokabeln werden vor jedem Durchgang gemischt.</translation>
    </message>
    <message>
        <source>Option &apos;Random&apos;: There will not be a sequence created, but the vocabulary will be selected randomly. This option can not be combined with option &apos;Loop&apos;.</source>
        <translation>Option &apos;Random&apos;: Es wird keine Sequenz erzeugt, sondern die Vokabeln werden zufällig ausgewählt. Diese Option geht nicht zusammen mit der Option &apos;Schleife&apos;.</translation>
    </message>
    <message>
        <source>Option &apos;%1 first&apos;: The expression in %1 will be displayed first.</source>
        <translation>Option &apos;%1 zuerst&apos;: Der Ausdruck in %1 wird als erstes angezeigt.</translation>
    </message>
    <message>
        <source>Option &apos;Vocab Test&apos;: Switch vocab test on/off. The settings for the vocab test are determined with the subsequent options.</source>
        <translation>Option &apos;Vokabeltest aktiviert&apos;: Ein-/Ausschalten des Vokabeltest. Die Einstellungen für den Vokabeltest werden mit den nachfolgenden Optionen bestimmt.</translation>
    </message>
    <message>
        <source>Option &apos;Loop&apos;: Switch Loop option for the vocab test on/off. When the Loop option is set, all expressions of the sequence, that were not translated correctly by the user, will be repeated in the test, until they are translated correctly.</source>
        <translation>Option &apos;Schleife&apos;: Ein-/Ausschalten der Schleifenoption für den Vokabeltest. Bei aktivierter Schleifenoption werden alle nicht korrekt erkannte Vokabeln einer Sequenz so lange im Vokabeltest wiederholt, bis sie korrekt erkannt worden sind.</translation>
    </message>
    <message>
        <source>Option &apos;Write&apos;: Switch Write option for the vocab test on/off. If Write is activated, on each vocabulary of a sequence a window comes up, where the translation of the expression shall be entered. The input will be compared with the respective expression stored in the data base.</source>
        <translation>Option &apos;Schreiben&apos;: Ein-/Ausschalten der Schreiben-Einstellung für den Vokabeltest. Ist Schreiben aktiviert, erscheint für jede zu erkennende Vokabel einer Sequenz ein Fenster, in dem die Vokabel einzugeben ist. Die Eingabe wird mit dem in der Datenbank enthaltenen Ausdruck verglichen.</translation>
    </message>
    <message>
        <source>Option &apos;Confirm Error&apos;: Switch error confirmation mode on/off for the vocab test in write-mode. When this option is set, the user can revise the decision of the program, if it judges an entry as false.</source>
        <translation>Option &apos;Fehler bestätigen&apos;: Ein-/Ausschalten der Fehlerbestätigungsoption für den Vokabeltest im Schreiben-Modus. Bei aktivierter Fehlerbstätigungsoption kann der Benutzer die Entscheidung des Programms, eine Eingabe sei nicht zutreffend, revidieren.</translation>
    </message>
    <message>
        <source>Option &apos;Compare with main part only on/off&apos;: When this option is not set, the Trainer compares the expression entered by the user, with the entire expression stored in the data base(excluding the comment). When this option is set, only the main part of the stored expression is compared with the user input.</source>
        <translation>Option &apos;Vergleich nur mit Hauptausdruck&apos;: In nicht eingeschaltetem Zustand vergleicht der Vokabeltrainer die Benutzereingabe mit dem gesamten Ausdruck (ohne den Kommentar), bei eingeschaltetem Zustand wird nur der als Hauptausdruck gespeicherte Bereich mit der Benutzereingabe verglichen.</translation>
    </message>
    <message>
        <source>Trainer: Order</source>
        <translation>Trainer: Reihenfolge</translation>
    </message>
    <message>
        <source>Test Options</source>
        <translation>Testoptionen</translation>
    </message>
    <message>
        <source>Exceptions Characters</source>
        <translation>Ausnahmen Zeichen</translation>
    </message>
    <message>
        <source>List: Columns</source>
        <translation>Liste: Spalten</translation>
    </message>
    <message>
        <source>Settings for the Trainer</source>
        <translation>Einstellungen für den Vokabeltrainer</translation>
    </message>
    <message>
        <source>Settings for the Vocab Test</source>
        <translation>Einstellungen für den Vokabeltest</translation>
    </message>
    <message>
        <source>Settings for Characters to be treated as equal</source>
        <translation>Einstellungen für gleichzubehandelnde Zeichen</translation>
    </message>
    <message>
        <source>Settings for the Vocab List</source>
        <translation>Einstellungen für die Vokabelliste</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vokabeln</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Seqentiell</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Vocab Test</source>
        <translation>Vokabeltest</translation>
    </message>
    <message>
        <source>Vocab Test</source>
        <comment>switch</comment>
        <translation>Vokabeltest aktiviert</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Confirm Error</source>
        <translation>Fehler bestätigen</translation>
    </message>
    <message>
        <source>Compare with Main Part only</source>
        <translation>Vergleich nur mit Hauptausdruck</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>Help: F1</source>
        <translation>Hilfe: F1</translation>
    </message>
    <message>
        <source>Following columns shall be displayed</source>
        <translation>Folgende Spalten sollen angezeigt werden:</translation>
    </message>
    <message>
        <source>Specify here, which columns shall be displayed or hidden in the Vocab List.</source>
        <translation>Geben Sie hier an, welche Spalten in der Vokabelliste angezeigt werden sollen, und welche Spalten ausgeblendet werden sollen.</translation>
    </message>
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
        <translation>Fehlerscore</translation>
    </message>
</context>
<context>
    <name>ExceptionPairsEditor</name>
    <message>
        <source>Characters to be treated equal</source>
        <translation>Gleich zu behandelnde Buchstaben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>The pairs of characters, that shall be treated as equal, can be edited here.</source>
        <translation>Die Zeichenpaare, die von der Anwendung als gleichwertig behandelt werden sollen, können hier verwaltet werden. </translation>
    </message>
</context>
</TS>
