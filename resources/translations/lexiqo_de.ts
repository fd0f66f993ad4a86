<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Global</name>
    <message>
        <source>&lt;no entry&gt;</source>
        <translation>&lt;kein Eintrag&gt;</translation>
    </message>
    <message>
        <source>Derived from</source>
        <translation>Abgeleitet bzw. Grundform von</translation>
    </message>
    <message>
        <source>Opposite of</source>
        <translation>Gegenteil von</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Siehe auch</translation>
    </message>
    <message>
        <source>Different meaning for expression in </source>
        <translation>Andere Bedeutung für Ausdruck auf </translation>
    </message>
    <message>
        <source>Similar meaning for expression in </source>
        <translation>Ähnliche Bedeutung für Ausdruck auf </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>The following error occured: </source>
        <translation>Es trat folgender Fehler auf: </translation>
    </message>
    <message>
        <source>ERROR in ReturnIteExceptionL</source>
        <translation>FEHLER in ReturnIteExceptionL</translation>
    </message>
    <message>
        <source>ERROR in ReturnIteExceptionR</source>
        <translation>FEHLER in ReturnIteExceptionR</translation>
    </message>
</context>
<context>
    <name>ErrorHandling</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>The date &quot;%1&quot; has no valid year.</source>
        <translation>Das Datum &quot;%1&quot; hat keine gültige Jahreszahl.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>for Linux</source>
        <translation>für Linux</translation>
    </message>
    <message>
        <source>Loading program ...</source>
        <translation>Programm wird geladen ...</translation>
    </message>
</context>
</TS>
