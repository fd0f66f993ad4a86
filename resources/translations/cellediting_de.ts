<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Liste</name>
    <message>
        <source>Shall the changes be applied to all selected rows?</source>
        <translation>Änderungen für alle selektierten Zellen vornehmen?</translation>
    </message>
</context>
</TS>
