<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AddListBox</name>
    <message>
        <source>Edit section</source>
        <translation>Bereiche verwalten</translation>
    </message>
    <message>
        <source>Edit grammar attributes</source>
        <translation>Grammatikalische Attribute verwalten</translation>
    </message>
    <message>
        <source>Edit functional attributes</source>
        <translation>Funktionale Attribute verwalten</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Sonderzeichen ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>Hinzufügen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; Entfernen</translation>
    </message>
    <message>
        <source>Help: F1</source>
        <translation>Hilfe: F1</translation>
    </message>
    <message>
        <source>Not Assigned:</source>
        <translation>Nicht zugewiesen:</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Zugewiesen:</translation>
    </message>
    <message>
        <source>Selected or New:</source>
        <translation>Ausgewählt bzw. neu:</translation>
    </message>
    <message>
        <source>Here the currently selected entry is displayed, or you can type in a new entry</source>
        <translation>Hier wird der aktuell selektierte Eintrag angezeigt, oder ein neuer Eintrag eingegeben.</translation>
    </message>
    <message>
        <source>Click the entry that shall be assigned, then press button &apos;Add&apos;</source>
        <translation>Klicken Sie auf den zuzuweisenden Eintrag, dann Schaltfläche Hinzufügen anklicken.</translation>
    </message>
    <message>
        <source>Click the entry that shall be removed, then press button &apos;Remove&apos;</source>
        <translation>Klicken Sie auf den zu entfernenden Eintrag, dann Schaltfläche Entfernen anklicken.</translation>
    </message>
    <message>
        <source>Process changes for all selected cells?</source>
        <translation>Änderungen für alle selektierten Zellen vornehmen?</translation>
    </message>
</context>
</TS>
