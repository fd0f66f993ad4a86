<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Relationen</name>
    <message>
        <source>An internal error occured!</source>
        <translation>Es ist ein interner Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The Reference could not be found!</source>
        <translation>Referenz wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Click to sort by this column</source>
        <translation>Klicken, um nach dieser Spalte zu Sortieren</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Reference type</source>
        <translation>Referenzart</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>References for:</source>
        <translation>Referenzen für:</translation>
    </message>
    <message>
        <source>Select the reference, you want to remove/change. Then click the respective button. Click 'Add...' to add a new reference.</source>
        <translation>Selektieren Sie die Referenz, die Sie löschen/ ändern wollen. Klicken Sie dann auf die entsprechende Schaltfläche. Für eine neue Referenz  wählen Sie "Hinzufügen".</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>NeueRelation</name>
    <message>
        <source>The Reference has been created</source>
        <translation>Die Referenz wurde erzeugt</translation>
    </message>
    <message>
        <source>The Reference has been modified</source>
        <translation>Die Referenz wurde verändert</translation>
    </message>
    <message>
        <source>This Reference already exists.</source>
        <translation>Diese Referenz existiert bereits.</translation>
    </message>
    <message>
        <source>The Reference could not be found!</source>
        <translation>Referenz wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>An internal error occured!</source>
        <translation>Es ist ein interner Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Click to sort by this column</source>
        <translation>Klicken, um nach dieser Spalte zu Sortieren</translation>
    </message>
    <message>
        <source>Click to select vocab for Reference</source>
        <translation>Klicken, um Vokabel für Referenz auszuwählen</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Referenzart</translation>
    </message>
    <message>
        <source>New Reference</source>
        <translation>Neue Referenz</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Select a vocab from the list. Select the Reference type from the combo box or type in a new Reference type. Then activate button 'Create'.</source>
        <translation>Wählen Sie aus der Liste eine Vokabel aus. Wählen Sie die Referenzart aus der Klappbox, oder geben Sie eine neue Referenzart ein. Klicken Sie dann auf die Schaltfläche 'Erzeugen'.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Select the Reference type from the combo box or type in a new Reference type. Then activate button 'Change'.</source>
        <translation>Wählen Sie die Referenzart aus der Klappbox, oder geben Sie eine neue Referenzart ein. Klicken Sie dann auf die Schaltfläche 'Ändern'.</translation>
    </message>
</context>
<context>
    <name>TrainerRelations</name>
    <message>
        <source>An internal error occured!</source>
        <translation>Es ist ein interner Fehler aufgetreten!</translation>
    </message>
</context>
</TS>
