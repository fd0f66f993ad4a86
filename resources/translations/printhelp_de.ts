<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Printing</name>
    <message>
        <source>For the Trainer the option 'sequential' is set. The vocabulary will be printed out in the same order as currently in the Vocab List.</source>
        <translation>Für den Vokabeltrainer ist die Option 'Sequentiell' eingestellt. Die Vokabeln werden in der selben Reihenfolge wie in der Vokabelliste ausgedruckt.</translation>
    </message>
    <message>
        <source>For the Trainer the option 'Shuffle' is set. The vocabulary will be shuffled before printed out.</source>
        <translation>Für den Vokabeltrainer ist die Option 'Mischen' eingestellt. Die Vokabeln werden vor dem Ausdrucken gemischt.</translation>
    </message>
    <message>
        <source>For the Trainer the option 'Random' is set. The vocabulary will be shuffled before printed out.</source>
        <translation>Für den Vokabeltrainer ist die Option 'Random' eingestellt. Die Vokabeln werden vor dem Ausdrucken gemischt.</translation>
    </message>
    <message>
        <source>If you want to print out the vocabulary in a different order, change the order option or sort the vocabulary in the Vocab List.</source>
        <translation>Wenn Sie die Vokabeln in einer anderen Reihenfolge drucken wollen, ändern Sie die Reihenfolgenoption bzw. sortieren Sie die Vokabeln in der Vokabelliste.</translation>
    </message>
    <message>
        <source>Shall the vocabulary be printed out in the current order?</source>
        <translation>Sollen die Vokabeln in der aktuell eingestellten Reihenfolge ausgedruckt werden?</translation>
    </message>
    <message>
        <source>Order of vocabulary OK?</source>
        <translation>Vokabelreihenfolge OK?</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>PrintSurface</name>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Der Drucker konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help content could not be displayed. No help file assigned to this application.</source>
        <translation>Hilfeinhalt konnte nicht angezeigt werden. Dieser Anwendung ist keine Hilfedatei zugeordnet.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Die Hilfedatei %1 konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Type the first letters of the word you are looking for:</source>
        <translation>Geben Sie die ersten Buchstaben des gesuchten Worts ein:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lexiqo Help</source>
        <translation>Lexiqo-Hilfe</translation>
    </message>
</context>
</TS>
