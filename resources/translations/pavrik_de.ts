<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parameter erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Export der Parameter fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Einstellungen erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Export der Einstellungen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Logdateien erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Export der Logdateien fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Werkzeuge erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Export der Werkzeuge fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materialien erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Export der Materialien fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profile erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Export der Profile fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Das Archiv konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Die Datei &apos;%1&apos; ist eine Verknüpfung und wurde nicht überschrieben!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Der Ordner &apos;%1&apos; wird über eine Verknüpfung erreicht; es wurde nichts exportiert.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parameterdatenbank erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Import der Parameter fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Einstellungen erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import der Einstellungen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Werkzeugdatenbank erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Import der Werkzeuge fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Materialdatenbank erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Import der Materialien fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profildatenbank erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import der Profile fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>3D-Modelle der Maschine erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Import der 3D-Modelle der Maschine fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Nur ein Supervisor oder ein Entwickler darf Anwendungsdaten importieren.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Die Datei stammt von einer neueren Programmversion, die diese Version nicht lesen kann.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Die Datei stammt von einer Programmversion, die zu alt ist, um von dieser aktualisiert zu werden.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Das Archiv benötigt %1 MB auf dem Datenträger des Panels, der %2 MB frei hat: Für die Daten des Programms bliebe zu wenig übrig.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Das Archiv ergibt entpackt mehr Daten, als es angibt.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Die Datei benötigt %1 MB auf dem Datenträger des Panels, der %2 MB frei hat: Für die Daten des Programms bliebe zu wenig übrig.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Die bisherigen Daten wurden beibehalten.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Die bisherigen Daten konnten nicht wiederhergestellt werden: Es werden die mit dem Programm ausgelieferten Daten verwendet.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Die verwendeten Daten konnten vorher nicht gesichert werden, daher wurde nichts ersetzt.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Die Datei ist unvollständig: Ihr fehlt die Tabelle %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Die Datei ist unvollständig: In ihrer Tabelle %1 fehlt die Spalte %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Die Datei enthält Datenbank-Trigger oder -Ansichten, die die Daten selbsttätig ändern würden.</translation>
    </message>
</context>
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
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrische Maßeinheiten [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Zöllige Maßeinheiten [Zoll]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maschinentyp</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Konischer Hinteranschlag</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Die Konfiguration konnte nicht abgeschlossen werden:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Die Standardparameter dieser Maschine konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Die Parameterdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Die Parameter konnten nicht in der Datenbank gespeichert werden.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Möchten Sie das System wirklich herunterfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Biegewange</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>WARNUNG: Position der Biegewange prüfen!
Achtung, die Maschine kann beschädigt werden.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Wenn die Biegewange nach oben fahren kann, Taste drücken:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Position muss steigen:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Wenn die Biegewange nach unten fahren kann, Taste drücken:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Position muss sinken:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>WARNUNG: Position des Hinteranschlags prüfen!
Achtung, die Maschine kann beschädigt werden.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Wenn der Hinteranschlag vorwärts fahren kann, Taste drücken:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Position muss sinken:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Wenn der Hinteranschlag rückwärts fahren kann, Taste drücken:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Position muss steigen:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Oberwange</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>WARNUNG: Position der Oberwange prüfen!
Achtung, die Maschine kann beschädigt werden.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Wenn die Oberwange nach oben fahren kann, Taste drücken:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Position muss steigen:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Wenn die Oberwange nach unten fahren kann, Taste drücken:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Position muss sinken:</translation>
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
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Winkelkorrektur</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Anschlagkorrektur</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Oberwangenhub</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Oberwangenkorrektur</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falzspalt</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos; Parameter exportiert. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>&apos;TORVANEK&apos; Parameter exportiert. Fehler!</translation>
    </message>
</context>
<context>
    <name>DataSheetDialog</name>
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
        <source>05</source>
        <comment>date: the fifth day of a month as this language writes it in a date with the name of the month, 05 or 5</comment>
        <translation>5</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>date: %1 the day of the month, %2 the name of the month, %3 the year</comment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>January</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-Modus</translation>
    </message>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Das Profil enthält keine Hinteranschlagwerte, bitte ergänzen Sie diese.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Der Standardordner und die darin enthaltenen Profile können nicht geändert werden.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Das Profil kann nicht im Papierkorb gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Materialien importieren</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>In Version 4.3 exportieren</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>In Version 4 exportieren</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>In Version 3 exportieren</translation>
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
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Anlegen des Ordners fehlgeschlagen: Ungültiger übergeordneter Ordner oder Name.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Anlegen des Ordners fehlgeschlagen: Ungültiger übergeordneter Ordner.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Anlegen des Ordners fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Löschen des Ordners fehlgeschlagen: Ungültiger Ordner.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Löschen des Ordners fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Umbenennen des Ordners fehlgeschlagen: Ungültiger Ordner oder Name.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Umbenennen des Ordners fehlgeschlagen: Ungültiger Ordner.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Umbenennen des Ordners fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Neuladen des Ordners fehlgeschlagen: Ungültiger Ordner.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Löschen der Dateien im Ordner fehlgeschlagen: Ungültiger Ordner.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Löschen der Dateien fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Biegefolge löschen?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Bemaßen</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisch</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Stecken</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Bitte prüfen Sie, ob die Steckseite richtig eingestellt ist!

Falls nötig, wechseln Sie die Seite mit der Taste &apos;Steckseite&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafikmodus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Bemaßung</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Biegefolge</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Die Länge des geladenen Profils überschreitet die Maschinenlänge. Bitte passen Sie die Profildaten entsprechend an.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Noch ist keine Biegung sequenziert.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Der Zuschnitt umfasst nicht alle Biegungen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Maximaler Hinteranschlagwinkel überschritten</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Verfahrgrenzen des Hinteranschlags überschritten</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Der Seitenanschlag für den aktuellen Schritt ist ungültig:

%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HandMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Handbetrieb</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Biegewange ab</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Biegewange auf</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Oberwange ab</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Oberwange auf</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Schnell zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Schnell vor</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Biegewange</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Oberwange</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Die Maschine hat den Verfahrbefehl abgelehnt. Die Achse bleibt stehen.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Handbetrieb</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-Modus</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start-Touch-Modus</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Scherenmodus</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafikmodus</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenzieren</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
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
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Der Auftrag konnte nicht an die Maschine gesendet werden.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Die Maschine hat den Auftrag nicht gestartet.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Die Biegeschritte konnten nicht berechnet werden, daher kann der Auftrag nicht starten. Bitte prüfen Sie die Maschinenparameter.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Maschineninformationen</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal-OS-Version</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maschinentyp</translation>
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
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 der %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>Sicherheitssteuerung</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Biegewinkel</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Oberwange</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Diese Materialien haben denselben Namen, aber unterschiedliche Werte.

Importiertes Material umbenennen oder dem importierten Profil das vorhandene Material zuweisen?</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Importiertes Material</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Vorhandenes Material</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Importiertes Material umbenennen</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Vorhandenes Material zuweisen</translation>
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
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Rückfederung</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Eine Materialkategorie mit diesem Namen existiert bereits!</translation>
    </message>
</context>
<context>
    <name>MaterialEditorDialog</name>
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
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Das Material konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Der Rückfederungs-Grundwert der gewählten Materialkategorie wurde geändert.

Dies ändert die Rückfederungs-Grundwerte ALLER Materialien dieser Kategorie.

Änderungen speichern?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Ausgewähltes Material löschen?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materialkategorie</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Zuschlag</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Rückfederung</translation>
    </message>
</context>
<context>
    <name>MaterialSelectionDialog</name>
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
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Laufwerk hinzufügen</translation>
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
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Die Maschine hat die Parameter nicht übernommen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Die Parameter der Maschine und des Panels stimmen nicht überein! Parameter übernehmen von:</translation>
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
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Die folgenden Parameter konnten nicht gespeichert werden: 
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
        <translation>Automatischer Kraftmodus</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V Kraftmodus</translation>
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
        <translation>Drehgeberauflösung</translation>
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
        <translation>Richtung der Referenzierung</translation>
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
        <translation>Überwachungszeit</translation>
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
        <translation>Winkel für automatische Oberwangenfreistellung</translation>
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
        <translation>Richtung der Referenzierung</translation>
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
        <translation>Rückzug</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maximaler Verfahrweg</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Hinteranschlag aus</translation>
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
        <translation>Hinteranschlaghöhe oben</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Hinteranschlaghöhe unten</translation>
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
        <translation>Maximaler Hinteranschlagversatz</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Hinteranschlagtyp</translation>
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
        <translation>Automatischer Not-Aus</translation>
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
        <translation>Überwachungszeit Maschine</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Spindel-/Riementyp des Hinteranschlags</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Konischer Hinteranschlag</translation>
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
        <translation>Hinteranschlagkonfiguration</translation>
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
        <translation>Konfiguration der elektrischen Achsen</translation>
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
        <translation>Endschalter Biegewange unten</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referenzschalter HA links</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referenzschalter HA rechts</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Endschalter Hinteranschlag unten</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Taster Hinteranschlag vor</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Taster Hinteranschlag zurück</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Taster Hinteranschlag Eilgang</translation>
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
        <translation>Oberwange schließen</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Biegewange öffnen</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Oberwange öffnen</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Oberwange links</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Oberwange rechts</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Oberwangenverstellung links</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Oberwangenverstellung rechts</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Biegewange links</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Biegewange rechts</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Biegewangenverstellung links</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Biegewangenverstellung rechts</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Hinteranschlag links</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Hinteranschlag rechts</translation>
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
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Nur ein Supervisor oder ein Entwickler darf die Anwendung auf Werkseinstellungen zurücksetzen.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Pfad der 3D-Modell-Datei</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>ZIP-Datei wählen</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Import starten</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importierte Dateien überschreiben vorhandene Dateien. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Dateien werden importiert.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Benutzerdaten exportieren</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Logdateien</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Export starten</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Dateien werden exportiert.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Export abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Import starten</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importierte Dateien überschreiben vorhandene Dateien. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Dateien werden importiert.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Prüfnummer</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>UL-Label-Nummer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor BW/OW</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor HA</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-S/N</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>OW links Motor-Nr.</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>OW links Drehgeber-Nr.</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>OW links Drive-Nr.</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>OW rechts Motor-Nr.</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>OW rechts Drehgeber-Nr.</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>OW rechts Drive-Nr.</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>OW-Verstellung links Motor-Nr.</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>OW-Verstellung rechts Motor-Nr.</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>BW links Motor-Nr.</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>BW links Drehgeber-Nr.</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>BW links Drive-Nr.</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>BW rechts Motor-Nr.</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>BW rechts Drehgeber-Nr.</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>BW rechts Drive-Nr.</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>BW-Verstellung links Motor-Nr.</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>BW-Verstellung rechts Motor-Nr.</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>HA links Motor-Nr.</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>HA rechts Motor-Nr.</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Datenblatt exportieren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Zusätzliche Information</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Antriebe</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Handbücher</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Betriebsspannung</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Schaltplan</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Maschinenhandbuch</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik-Handbuch</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Keine Maschinennummer eingestellt (Parameter 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Kein Baujahr eingestellt (Parameter 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Keine Anschlussspannung eingestellt (Parameter 911), daher enthält das Datenblatt keine Daten aus dem Maschinenkatalog.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Der Maschinenkatalog &quot;%1&quot; fehlt oder ist nicht lesbar, daher enthält das Datenblatt keine Daten daraus.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Der Maschinenkatalog &quot;%1&quot; enthält keinen Eintrag für diese Maschine, daher enthält das Datenblatt keine Daten daraus.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>CP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>DC1</source>
        <translation>DC1</translation>
    </message>
    <message>
        <source>DC2</source>
        <translation>DC2</translation>
    </message>
    <message>
        <source>SCP</source>
        <translation>SCP</translation>
    </message>
    <message>
        <source>SDI 1</source>
        <translation>SDI 1</translation>
    </message>
    <message>
        <source>SDI 2</source>
        <translation>SDI 2</translation>
    </message>
    <message>
        <source>STO</source>
        <translation>STO</translation>
    </message>
    <message>
        <source>SRO</source>
        <translation>SRO</translation>
    </message>
    <message>
        <source>SNC</source>
        <translation>SNC</translation>
    </message>
    <message>
        <source>Breaker</source>
        <translation>Öffner</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Schließer</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Kanal A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Fußschalter</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Endschalter</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Biegewange auf</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Oberwange ab</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Oberwange auf</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Biegewange unten</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Hinteranschlag unten (Stufe)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Referenzschalter Hinteranschlag links/rechts</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Oberwange unten/oben</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Mehrstufiger Hinteranschlag</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magnetventil</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Maschine ein</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Maschine 1-/2-Mann</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Taster Quittieren</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Sicherheitsendschalter Oberwange 15-mm-Bereich</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO Hinteranschlag</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO Frequenzumrichter Biegewange</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO Frequenzumrichter Oberwange</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Not-Aus-Taster / Fußschalter</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Biegewangenverstellung links/rechts</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Biegewange links/rechts</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Hinteranschlag links/rechts</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Oberwangenverstellung links/rechts</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Oberwange links/rechts</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Drehpunktverstellung links/rechts</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Ursachencode 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Ursachencode 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>Absenkung</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Die Maschine hat in dieser Gruppe keine Parameter.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Export und Import</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Benutzerexport</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Benutzerimport</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D-Modell-Import</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Torvanek-Export</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Allgemeine Parameter</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguration der elektrischen Achsen</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Biegewange</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Oberwange</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Mehrstufiger Hinteranschlag</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Biegewangenverstellung</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Oberwangenverstellung</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Drehpunktverstellung</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Auftragsdaten</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Rolle ändern</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Anwendung zurücksetzen</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrische Maßeinheiten [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Zöllige Maßeinheiten [Zoll]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Anwendung auf Werkseinstellungen zurücksetzen? Bitte bestätigen!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Touch-Gesten</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Fangwinkel beim Drehen</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Zeicheneinstellungen</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Rundung des Zuschnitts</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Werte als 0 anzeigen, wenn kleiner als</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profile: Easy-Modus</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Falze in einer Programmzeile</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Auswahl des Hinteranschlagfingers</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktiver Hinteranschlagfinger</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Netzwerkpfad</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP-Adressen</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC-Adressen</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automatisch (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Verbindungen zurücksetzen</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Netzlaufwerke</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Freigabe</translation>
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
        <source>Data Export</source>
        <translation>Datenexport</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Auftragsdaten als XML exportieren</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Exportordner</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Datum/Uhrzeit stellen</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Unbekannter Zustand</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Bitte geben Sie das Passwort für die Verbindung ein. Es wird für spätere Verbindungen gespeichert.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Kein WLAN in Reichweite.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 der %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>Sicherheitssteuerung</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Maschinenlaufzeit</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Oberwange</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Oberwangenwerkzeuge</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Biegewange</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Biegewangenwerkzeuge</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Unterwange</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Unterwangenwerkzeuge</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Bitte beachten Sie, dass sich der maximale Biegewinkel geändert hat!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Die Datei &apos;%1&apos; enthält kein Werkzeug mit einer ID und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Ein Werkzeug mit dem Namen &apos;%1&apos; ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Keine Dateien gefunden</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Update wählen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Aktuelle Versionen</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Versionen des Updates</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal-OS-Version</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Update ausführen</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Dateien werden geladen</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Das Update-Archiv ist nicht korrekt signiert und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Das Update-Archiv konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Die Beschreibung des Updates konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Update jetzt ausführen? Bis es abgeschlossen ist, kann die Maschine nicht benutzt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Update erfolgreich abgeschlossen. Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Update fehlgeschlagen bei</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Das Update-Archiv benötigt %1 MB auf dem Datenträger des Panels, der %2 MB frei hat: Für die Daten des Programms bliebe zu wenig übrig. Es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Das Update-Archiv ergibt entpackt mehr Daten, als es angibt, und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Der Ordner &quot;%1&quot; neben dem Programm ist bereits vorhanden; das Update-Archiv wurde nicht geladen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 der %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>Sicherheitssteuerung</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Update der Software erfolgreich abgeschlossen. Bitte starten Sie die Anwendung neu.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Nachrüstsätze</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Nur ein Supervisor oder ein Entwickler darf auf dieser Seite die Achsen verfahren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Die Achse fährt, solange ihre Taste gehalten wird. Stellen Sie sicher, dass nichts im Weg ist: Die Maschine kann beschädigt werden.

Achsen der Maschine verfahren?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Der Standardordner und die darin enthaltenen Profile können nicht geändert werden.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Kopieren oder verschieben?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>%n Profil endgültig löschen?</numerusform>
            <numerusform>%n Profile endgültig löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Der Name enthält nicht unterstützte Zeichen oder ist reserviert.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Der Standardordner kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Papierkorb leeren und seinen Inhalt endgültig löschen?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Ordner endgültig löschen?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Beim Öffnen einer Datei wird das aktuelle Profil verworfen! Fortfahren?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profilexport abgebrochen. Der Dateiname enthält nicht unterstützte Zeichen. Bitte umbenennen.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>ZIP-Datei entpacken</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Den Ordner &quot;%1&quot; mit seinem gesamten Inhalt löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>%n Datei löschen?</numerusform>
            <numerusform>%n Dateien löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Entpacken des Archivs fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Der Ordner &quot;%1&quot; wird durch den Inhalt des Archivs ersetzt. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Die Parameterdatenbank ist neuer, als dieses Programm unterstützt.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Die Materialdatenbank ist neuer, als dieses Programm unterstützt.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Die Profildatenbank kann mit dieser Programmversion nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Die gespeicherten Daten konnten nicht nach %1 kopiert werden, deshalb wurden sie nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Eine Kopie der bisherigen Daten wurde in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden. Jeder Start beginnt mit der Erstkonfiguration, bis in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Die Profildatenbank %1 ist beschädigt und kann nicht gelesen werden. Sie wurde unverändert gelassen; Profile können weder geöffnet noch gespeichert werden.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Die vor einem abgebrochenen Import verwendeten Profile konnten nicht wiederhergestellt werden; sie liegen in %1. Bitte den Service rufen.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Die vor einem abgebrochenen Import verwendeten Materialien konnten nicht wiederhergestellt werden; sie liegen in %1. Bitte den Service rufen.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Die vor einem abgebrochenen Import verwendeten Werkzeuge konnten nicht wiederhergestellt werden; sie liegen in %1. Bitte den Service rufen.</translation>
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
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Schrittnummer</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Biegewangenabsenkung</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Oberwangenkorrektur</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Rückzug Hinteranschlag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Keine Werkzeuge ausgewählt!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Kein gültiges Material gesetzt. Bitte wählen Sie ein Material.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Materialdicke über %1 %2: Der Kraftmodus der Biegewange ist aktiv. Ein breiteres Biegewangenwerkzeug wird empfohlen.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Neues Profil anlegen oder ein vorhandenes laden?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu anlegen</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Vorhandenes laden</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Das aktuelle Profil wird verworfen. Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profilexport abgeschlossen!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profilexport mit Fehlern abgeschlossen:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Beim Importieren eines Profils ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import abgeschlossen!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import mit Fehlern abgeschlossen:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Die importierte Materialkategorie &apos;%1&apos; hat denselben Namen, aber einen anderen Rückfederungs-Grundwert (%2) als eine vorhandene Materialkategorie (&apos;%3&apos;, %4).

Die importierte Kategorie umbenennen oder die vorhandene verwenden?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Vorhandene verwenden</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Beim Speichern des mit Profil &apos;%2&apos; importierten Materials &apos;%1&apos; ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Beim Speichern des Profils &apos;%1&apos; ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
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
    <message>
        <source>Total Length</source>
        <translation>Gesamtlänge</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Erstes (links)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Letztes (rechts)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 Teile</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Nicht möglich</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n Teil zu %1 %2</numerusform>
            <numerusform>%n Teile zu %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 Teil zu %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>mit %1 %2 Rest</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataWizard</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Profildaten</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Das konische und/oder steckbare Profil &apos;%1&apos; kann nicht in Version %2 exportiert werden!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Ungültiges Material im exportierten Profil &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Unbekannte Profilversion für den Export!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Die Datei &apos;%1&apos; ist eine Verknüpfung und wurde nicht überschrieben!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht geschrieben: Ein Ordner ihres Pfads ist eine Verknüpfung!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Die Datei &apos;%1&apos; ist nicht lesbar.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Die Datei &apos;%1&apos; enthält keine Daten.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Die Datei &apos;%1&apos; enthält in &apos;%2&apos; eine ungültige Zahl in Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Die Datei &apos;%1&apos; enthält keine Profildaten.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>In der Datei &apos;%1&apos; fehlt der Profilname.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Die Datei &apos;%1&apos; enthält in Zeile %2, Spalte %3 eine ungültige Anzahl von Teilen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Die Datei &apos;%1&apos; enthält mehr als %2 Punkte.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Die Datei &apos;%1&apos; enthält in Zeile %2, Spalte %3 einen Punkt außerhalb der Teile des Profils.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Die Datei &apos;%1&apos; enthält mehr als %2 Biegungen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Die Datei &apos;%1&apos; enthält in Zeile %2, Spalte %3 eine Biegung außerhalb der Teile des Profils.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>teilweise</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>aus dem Profil bestimmt</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Biegefolge</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>aus dem Teil bestimmt</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Gesamtlänge</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Gesamtprofil</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Teil %1 von %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProfileTypeWidget</name>
    <message>
        <source>Not Pluggable</source>
        <translation>Nicht steckbar</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Steckbar</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Nicht konisch</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisch</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Durchgehend</translation>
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
    <name>ProgressSideMenu</name>
    <message>
        <source>Light barrier</source>
        <translation>Lichtschranke</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>nicht konisch, nicht steckbar</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>konisch, nicht steckbar</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>nicht konisch, steckbar</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>konisch, steckbar</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>durchgehend</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rechteckig</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>konisch</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Id</source>
        <translation>ID</translation>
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
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Oberwange nicht ausreichend geöffnet</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Oberwange nicht ausreichend geschlossen</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Biegewange offen</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Position im ausgeschalteten Zustand verändert (links)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Position im ausgeschalteten Zustand verändert (rechts)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN-Fehler</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Fehler 15-mm-Schalterüberwachung</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Fehler Bremsanforderung</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Not-Aus ist betätigt!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Schere nicht in Parkposition</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Keine Konfiguration geladen</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Unüberwachte Bewegung der Oberwange</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Fehler der Sicherheitshardware</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Hinteranschlag nicht synchron</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Biegewangenverstellung nicht synchron</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Berechnung nicht möglich</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n Teil zu %1 %2</numerusform>
            <numerusform>%n Teile zu %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>und 1 Teil zu %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>mit %1 %2 Rest</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Position setzen</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Manuell verfahren</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Verstellung</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Position %1 von %2 auf %3 setzen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Biegewangenverstellung</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>der linken Biegewange</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>der rechten Biegewange</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Oberwangenverstellung</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>der linken Oberwange</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>der rechten Oberwange</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Oberwangenwerkzeug wechseln</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Position setzen</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Altes Werkzeug entfernen. Dann neues Werkzeug einsetzen.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Schritt 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Oberwange so positionieren, dass das alte Werkzeug entfernt und das neue eingesetzt werden kann.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Schritt 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Werkzeugwechsel mit OK bestätigen.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Schritt 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Referenzpunkt der Oberwange zurücksetzen? Bitte bestätigen!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Referenzpunkt der Biegewange zurücksetzen? Bitte bestätigen!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Referenzpunkt des Hinteranschlags zurücksetzen? Bitte bestätigen!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Status der Referenzierung</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>OW</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>BW</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>HA</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Biegewange referenzieren</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Biegewange referenzieren (halten)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Oberwange referenzieren</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Oberwange referenzieren (halten)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Hinteranschlag referenzieren</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Biegewange schließen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Ablauf der Referenzierung</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Drehpunktverstellung</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>des linken Drehpunkts</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>des rechten Drehpunkts</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referenzieren</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Oberwange</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Biegewange</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Drehpunkt</translation>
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
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Scherenmodus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Teil %1 von %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start-Touch-Modus</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Das Profil aus dem Easy-Modus hat zu viele Schritte und kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Beim Laden des Profils aus dem Easy-Modus werden die Hinteranschlagwerte verworfen.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Restschnitt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Beschichtete Seite oben</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Beschichtete Seite unten</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Wenden</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Wenden und drehen</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Nicht konisch, nicht steckbar</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Konisch, nicht steckbar</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Nicht konisch, steckbar</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Konisch, steckbar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Durchgehend</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>Mindestens ein Hinteranschlagwert ist zu klein!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Hinteranschlagwert außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Biegewinkel außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Oberwangenhub außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Falzspalt außerhalb des Bereichs!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Keine Verbindung zur Maschine.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Die Maschine ist nicht referenziert.</translation>
    </message>
</context>
<context>
    <name>ToolDescriptor</name>
    <message>
        <source>Id</source>
        <translation>ID</translation>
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
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (verbunden)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (wird verbunden)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (wird getrennt)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Hinteranschlag (links)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Grundwert (links)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Hinteranschlag (rechts)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Grundwert (rechts)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Biegewange</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Rückfederung</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Absenkung</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Oberwangenhub</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Klemmung</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falzspalt</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Wiederholungen</translation>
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
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Segmentwinkel</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Biegewinkel</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Bogenwinkel</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Stich</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Der Stich überschreitet die Grenzen dieses Bogens.

Der Stich wurde auf den größtmöglichen Wert zurückgesetzt.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Der Stich überschreitet die Grenzen dieses Bogens.

Der Stich wurde auf den größtmöglichen Wert zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fangen</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segmentlänge</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Punkt fixieren</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Steckseite</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Steckrichtung</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Oberseite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Beschichtung</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Zuschnitt ändern</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Profil verschieben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Zuschnitt ausrichten</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Punkte fangen</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Fangen aus</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nachrüstung</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Export/Import</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Biegefolge löschen</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Letzten Schritt löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Biegefolge</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Hinteranschlag</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Biegewinkel</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Oberwangenhub</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falzspalt</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Meine Profile</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Der Ordner kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Der Standardordner kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Der Papierkorb kann nicht verschoben werden.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Der Ordner ist ungültig.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Der Ordner kann nicht in sich selbst verschoben werden.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Die Datei &apos;%1&apos; ist größer als %2 Byte.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Die Datei &apos;%1&apos; ist nicht lesbar.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Die Datei &apos;%1&apos; enthält bei %3 Elemente, die tiefer als %2 Ebenen verschachtelt sind.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Die Datei &apos;%1&apos; enthält bei %3 ein Element mit mehr als %2 Attributen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Die Datei &apos;%1&apos; enthält bei %3 mehr als %2 XML-Knoten.</translation>
    </message>
</context>
</TS>
