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
</context>
</TS>
