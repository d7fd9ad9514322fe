<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Fixture</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Not-Aus ist aktiviert!</translation>
    </message>
    <message>
        <source>CB Left</source>
        <translation>OW links</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN-Fehler</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Check the tools</source>
        <translation>Werkzeuge prüfen</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Betriebsspannung</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Old words</source>
        <translation type="vanished">Alte Wörter</translation>
    </message>
</context>
</TS>
