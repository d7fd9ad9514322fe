<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColorPicker</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Änderung auf alle Teile anwenden (als relative Änderung oder als exakten Wert) oder nur auf das aktuelle Teil?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Alle (relativ)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Alle (exakt)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Nur aktuelles</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Änderung auf alle Teile oder nur auf das aktuelle Teil anwenden?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Eingabe kann nicht verarbeitet werden:
Die gewählte Eingabe würde zu unmöglichen Ergebnissen führen.</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DateTimeManager</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>InputDialogBase</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Edelstahl</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>NumberInputDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Die folgenden Parameter werden hinzugefügt: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Die folgenden Parameter werden aktualisiert: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation>Wert gesperrt</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenzpunkt</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maximaler Biegewinkel</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manuell</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Geschwindigkeit Automatik</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatischer Powermodus</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V Powermodus</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Verweilzeit</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Nullpunkttoleranz</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimale Motordrehzahl</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Geberauflösung</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Abtriebsdrehzahl Getriebe</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Abtriebsdrehzahl Zahnrad</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Nenndrehzahl Motor</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maximale Motordrehzahl</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Inkremente pro Motorumdrehung</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Totzeit</translation>
    </message>
    <message>
        <source>Tjerk</source>
        <translation>Tjerk</translation>
    </message>
    <message>
        <source>VKV</source>
        <translation>VKV</translation>
    </message>
    <message>
        <source>VVU</source>
        <translation>VVU</translation>
    </message>
    <message>
        <source>Contouring tolerance</source>
        <translation>Schleppfehlertoleranz</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Positioniertoleranz</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Referenzierrichtung</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Dauertest</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Referenzpunkt links</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Referenzpunkt rechts</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimale Position</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maximale Position</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamische Biegewangenabsenkung</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Spindelsteigung</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Einschalttoleranz</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regelung aktiv</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maximale Höhe</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Sicherheitshalt</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automatisch auf</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Falzspalt auf</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Winkel für automatische OW-Freistellung</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Bohrungsabstand</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Exzenterhubbereich</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Exzenter-Drehpunktversatz</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Exzenterversatz</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Werkzeughöhe</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Überwachung 15 mm ab</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Sichere Schließgeschwindigkeit</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Überwachung 15 mm auf</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Klemmdruck</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Referenzierrichtung</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimale Position</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maximale Position</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Oberwangenverstellung für Falz</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maximale Eingabelänge</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Software-Endschalter vorne</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Software-Endschalter hinten</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Zurückfahren</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maximaler Verfahrweg</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Anschlag aus</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maximale Motordrehzahl</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Spindelsteigung links</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Anschlaghöhe oben</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Anschlaghöhe unten</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Spindelsteigung rechts</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Abstand Anschlag Spindelmitte links</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Abstand Anschlag Spindelmitte rechts</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Abstand Spindelmitte</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maximaler Anschlagversatz</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Anschlagtyp</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Absenkung aktiv</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Software-Endschalter normal für Sonderfinger</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Absenkpunkt</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Absenkung manuell</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Fingerlänge</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Finger gewählt</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Sonderfinger-Differenz</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatischer Not-Halt</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Prägen freigeben</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maschinentyp</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Schere installiert</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Biegekantenversatz</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Maschinenlänge</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maschinennummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Biegewangen-Drehpunkt</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Anschlussspannung</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Maschinen-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Anschlag Spindel- / Riementyp</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Konischer Anschlag</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutrale Faser</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-Faktor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Lichtschranke installiert</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Maschinenkonfiguration</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Anschlagkonfiguration</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Freistellung</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Freistellung Falze</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Einrichtbetrieb Lichtschranke</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Seitenanschlagversatz</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Ablaufdiagnose</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguration elektrische Achsen</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>KT52-Nachrüstung</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>ZEM30-Nachrüstung</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Messemodus</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Sicherheitsschalter 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Endschalter BW unten</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referenzschalter Anschlag links</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referenzschalter Anschlag rechts</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Endschalter Anschlag unten</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Taster Anschlag vor</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Taster Anschlag zurück</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Taster Anschlag Eilgang</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Schlüsselschalter Maschine ein</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Taster Quittieren</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Endschalter Schere</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>OW schließen</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>BW öffnen</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>OW öffnen</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>OW links</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>OW rechts</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>OW-Verstellung links</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>OW-Verstellung rechts</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>BW links</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>BW rechts</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>BW-Verstellung links</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>BW-Verstellung rechts</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Anschlag links</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Anschlag rechts</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Drehpunktverstellung links</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Drehpunktverstellung rechts</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Bitte geben Sie das aktuelle Passwort ein!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Bitte geben Sie Ihr neues Passwort ein!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Bitte bestätigen Sie das neue Passwort!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Das eingegebene Passwort ist falsch!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Bitte geben Sie das aktuelle Passwort ein!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Das eingegebene Passwort ist falsch!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Bitte geben Sie das aktuelle Passwort ein!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Das eingegebene Passwort ist falsch!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Möchten Sie die Verbindungen (WLAN und Netzlaufwerke) zurücksetzen? Dabei werden die im sicheren Speicher abgelegten Daten entfernt.

Wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ToolDescriptor</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Update wird vorbereitet</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Update wird ausgeführt</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Update des Betriebssystems</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Kein Update des Betriebssystems</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Alte Konfiguration wird gelöscht</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Kein Update der Konfiguration</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Neue Konfiguration wird erstellt</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Kein Update der Firmware</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Alte idx- und lob-Dateien werden gelöscht</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Neue idx- und lob-Dateien werden erstellt</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Update der Software</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Kein Update der Software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
</context>
<context>
    <name>TouchWidgetsPage</name>
    <message>
        <source>Turn</source>
        <translation>Wenden</translation>
    </message>
    <message>
        <source>Back gauge under the table</source>
        <translation>Anschlag unter dem Tisch</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Touch buttons</source>
        <translation>Touch-Schaltflächen</translation>
    </message>
    <message>
        <source>Tap to choose the material</source>
        <translation>Tippen, um das Material zu wählen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centred</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>A profile name far too long for its label scrolls</source>
        <translation>Ein viel zu langer Profilname läuft durch sein Feld</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Small controls and line edits</source>
        <translation>Kleine Bedienelemente und Eingabefelder</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Springback correction</source>
        <translation>Rückfederungskorrektur</translation>
    </message>
    <message>
        <source>Value fields</source>
        <translation>Wertfelder</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blech</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Tiled view</source>
        <translation>Kachelansicht</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Touch list</source>
        <translation>Touch-Liste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maximaler Biegewinkel</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Oberwange auf</translation>
    </message>
    <message>
        <source>Back gauge type</source>
        <translation>Anschlagtyp</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maschinentyp</translation>
    </message>
    <message>
        <source>K factor</source>
        <translation>K-Faktor</translation>
    </message>
    <message>
        <source>Touch table</source>
        <translation>Touch-Tabelle</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Gutters</source>
        <translation>Rinnen</translation>
    </message>
    <message>
        <source>Ridges</source>
        <translation>Firste</translation>
    </message>
    <message>
        <source>Facade</source>
        <translation>Fassade</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneele</translation>
    </message>
    <message>
        <source>Flashings</source>
        <translation>Kantteile</translation>
    </message>
    <message>
        <source>Touch tree</source>
        <translation>Touch-Baum</translation>
    </message>
    <message>
        <source>Stainless steel</source>
        <translation>Edelstahl</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Andere Seite des aktuellen Teils anzeigen</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Das in das aktuelle Teil gesteckte Teil anzeigen</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Startpunkt unten anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>PrecutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rechteckig</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisch</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Fester Zuschnitt für alle Teile</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fester Zuschnitt</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Aus Basisprofil bestimmen</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Das gefertigte Profil wird vom definierten Profil abweichen.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Mindestens ein Anschlagwert ist zu klein!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Anschlagwert außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Biegewinkel außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Öffnungsweg der Oberwange außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Falzspalt außerhalb des Bereichs!</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Schrittnummer</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Absenkung Biegewange</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Korrektur Oberwange</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Anschlag-Rückzug</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematik</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Verstellung</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
</context>
</TS>
