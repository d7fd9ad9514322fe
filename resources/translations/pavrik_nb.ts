<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parameterne ble eksportert.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Eksport av parametere mislyktes.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Innstillingene ble eksportert.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Eksport av innstillinger mislyktes.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Loggfilen ble eksportert.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Eksport av loggfil mislyktes.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Verktøyene ble eksportert.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Eksport av verktøy mislyktes.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materialene ble eksportert.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Eksport av materialer mislyktes.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profilene ble eksportert.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Eksport av profiler mislyktes.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Arkivet kunne ikke opprettes!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Filen &apos;%1&apos; er en lenke og ble ikke overskrevet!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Mappen &apos;%1&apos; nås gjennom en lenke; ingenting ble eksportert.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parameterdatabasen ble importert.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Import av parametere mislyktes.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Innstillingene ble importert.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import av innstillinger mislyktes.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Verktøydatabasen ble importert.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Import av verktøy mislyktes.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Materialdatabasen ble importert.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Import av materialer mislyktes.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profildatabasen ble importert.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import av profiler mislyktes.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Maskinens 3D-modeller ble importert.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Import av maskinens 3D-modeller mislyktes.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Bare en arbeidsleder eller en utvikler kan importere programdata.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Filen kommer fra en nyere programversjon og kan ikke leses av denne versjonen.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Filen kommer fra en programversjon som er for gammel til å bli oppdatert av denne.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Arkivet krever %1 MB på panelets disk, som har %2 MB ledig: Det ville bli for lite igjen til programmets data.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Arkivet tar mer plass utpakket enn det oppgir.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Filen krever %1 MB på panelets disk, som har %2 MB ledig: Det ville bli for lite igjen til programmets data.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>De tidligere dataene ble beholdt.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>De tidligere dataene kunne ikke gjenopprettes: Dataene som ble levert med programmet, brukes.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Dataene i bruk kunne ikke sikkerhetskopieres først, derfor ble ingenting erstattet.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Filen er ufullstendig: tabellen %1 mangler.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Filen er ufullstendig: i tabellen %1 mangler kolonnen %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Filen inneholder databasetriggere eller -visninger som ville endre dataene av seg selv.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Enhetssystem</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metriske måleenheter [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Tommebaserte måleenheter [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintype</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Tilbehør</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Saks</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Konisk bakanlegg</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Konfigurasjonen kunne ikke fullføres:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Standardparameterne for denne maskinen kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Parameterfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Innstillingene kunne ikke lagres.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Parameterne kunne ikke lagres i databasen.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Skal systemet virkelig slås av?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjelke</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>ADVARSEL: Kontroller bukkebjelkens posisjon!
OBS: Maskinen kan bli skadet.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Når bukkebjelken kan kjøre oppover, trykk på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Posisjonen må øke:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Når bukkebjelken kan kjøre nedover, trykk på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Posisjonen må synke:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>ADVARSEL: Kontroller bakanleggets posisjon!
OBS: Maskinen kan bli skadet.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fram</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Når bakanlegget kan kjøre framover, trykk på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Posisjonen må synke:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Når bakanlegget kan kjøre bakover, trykk på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Posisjonen må øke:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjelke</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>ADVARSEL: Kontroller overbjelkens posisjon!
OBS: Maskinen kan bli skadet.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Når overbjelken kan kjøre oppover, trykk på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Posisjonen må øke:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Når overbjelken kan kjøre nedover, trykk på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Posisjonen må synke:</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Vinkelkorreksjon</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Bakanleggskorreksjon</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Overbjelkeløft</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Klemkorreksjon</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsåpning</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos;-parametere eksportert. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Eksport av &apos;TORVANEK&apos;-parametere mislyktes!</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>august</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>desember</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profilen inneholder ingen bakanleggsverdier. Legg dem til.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-modus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Rediger profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Standardmappen og profilene i den kan ikke endres.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Profilen kan ikke lagres i papirkurven.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importer materialer</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Eksporter til versjon 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Eksporter til versjon 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Eksporter til versjon 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Oppretting av mappe mislyktes: Ugyldig overordnet mappe eller navn.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Oppretting av mappe mislyktes: Ugyldig overordnet mappe.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Oppretting av mappe mislyktes.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Sletting av mappe mislyktes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Sletting av mappe mislyktes.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Endring av mappenavn mislyktes: Ugyldig mappe eller navn.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Endring av mappenavn mislyktes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Endring av mappenavn mislyktes.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Ny innlasting av mappe mislyktes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Sletting av filer i mappe mislyktes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Sletting av filer mislyktes: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Vil du slette sekvensen?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Rediger profil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Målsett</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Skjøting</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskjæring</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Kontroller at skjøtesiden er riktig innstilt!

Bytt om nødvendig side med knappen &apos;Skjøteside&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafikkmodus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Rediger profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Skisse</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Målsetting</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvens</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Lengden på den innlastede profilen overskrider maskinlengden. Tilpass profildataene.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Ingen bukking er sekvensert ennå.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Tilskjæringen omfatter ikke alle bukkingene!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Maksimal bakanleggsvinkel overskredet</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Bakanleggets kjøregrenser overskredet</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Sideanlegget for gjeldende trinn er ugyldig:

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
        <translation>Manuell drift</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Bukkebjelke ned</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bukkebjelke opp</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Overbjelke ned</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Overbjelke opp</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Hurtig tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fram</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Hurtig fram</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjelke</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjelke</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Maskinen avviste kjøringen. Aksen blir stående.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Manuell drift</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-modus</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch-modus</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Saksmodus</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafikkmodus</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referansekjøring</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametere</translation>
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
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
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
        <translation>Avbryt</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Jobben kunne ikke sendes til maskinen.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Maskinen startet ikke jobben.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Bukketrinnene kunne ikke beregnes, så jobben kan ikke starte. Kontroller maskinparameterne.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Maskininformasjon</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Juridisk informasjon</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programvareversjon</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS-versjon</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintype</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Maskinlengde</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Produksjonsår</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>for sikkerhetsstyring</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bukkevinkel</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Overbjelke</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Disse materialene har samme navn, men ulike verdier.

Vil du gi det importerte materialet nytt navn eller tilordne det eksisterende materialet til den importerte profilen?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Gi importert materiale nytt navn</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Tilordne eksisterende materiale</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Importert materiale</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Eksisterende materiale</translation>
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
        <translation>Kobber</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Rustfritt stål</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stål</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Sink</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Tilbakefjæring</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basisverdi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoritt</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Det finnes allerede en materialkategori med dette navnet!</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Materialet kunne ikke lagres.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Basisverdien for tilbakefjæring i den valgte materialkategorien er endret.

Dette endrer basisverdiene for tilbakefjæring for ALLE materialer i denne kategorien.

Vil du lagre endringene?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Vil du slette det valgte materialet?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materialtype</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basisverdi</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Tilbakefjæring</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritter</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Legg til stasjon</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Maskinparametere og terminalparametere stemmer ikke overens! Bruk parametere fra:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Maskinen tok ikke imot parameterne. Ingenting ble endret.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Følgende parametere legges til: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Følgende parametere oppdateres: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Følgende parametere kunne ikke lagres: 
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation>Verdi låst</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referansepunkt</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maksimal bukkevinkel</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manuell</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Hastighet automatikk</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatisk kraftmodus</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V kraftmodus</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Akselerasjon</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Retardasjon</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Holdetid</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Nullpunktstoleranse</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimalt motorturtall</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Giveroppløsning</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Utgående turtall girkasse</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Utgående turtall tannhjul</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Nominelt motorturtall</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maksimalt motorturtall</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Inkrementer per motoromdreining</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Dødtid</translation>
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
        <translation>Følgefeiltoleranse</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Posisjoneringstoleranse</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Retning for referansekjøring</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Langtidstest</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Referansepunkt venstre</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Referansepunkt høyre</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimal posisjon</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maksimal posisjon</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tidsavbrudd</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamisk senking av bukkebjelke</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Spindelstigning</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Innkoblingstoleranse</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regulering aktiv</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maksimal høyde</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Sikkerhetsstopp</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automatisk opp</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Falsåpning opp</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Vinkel for automatisk overbjelkeklaring</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Hullavstand</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Eksenterløfteområde</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Eksenter-dreiepunktforskyvning</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Eksenterforskyvning</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimal hastighet</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Verktøyhøyde</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Overvåking 15 mm ned</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Sikker lukkehastighet</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Overvåking 15 mm opp</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grunnverdi</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Klemtrykk</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Retning for referansekjøring</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimal posisjon</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maksimal posisjon</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Overbjelkejustering for fals</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maksimal inndatalengde</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Programvare-endebryter foran</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Programvare-endebryter bak</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Tilbakekjøring</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maksimal kjørelengde</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Bakanlegg av</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maksimalt motorturtall</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Spindelstigning venstre</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Bakanleggshøyde øverst</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Bakanleggshøyde nederst</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Spindelstigning høyre</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Avstand anlegg–spindelmidt venstre</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Avstand anlegg–spindelmidt høyre</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Avstand spindelmidt</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maksimal bakanleggsforskyvning</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Bakanleggstype</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Senking aktiv</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Programvare-endebryter normal for spesialfinger</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Senkepunkt</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Senking manuell</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Fingerlengde</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Finger valgt</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Spesialfinger-differanse</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatisk nødstopp</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Aktiver trinnvis bukking</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintype</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Saks installert</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Bukkekantforskyvning</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Maskinlengde</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Produksjonsår</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Bukkebjelkens dreiepunkt</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Tilkoblingsspenning</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Maskintidsavbrudd</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Bakanlegg spindel-/remtype</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Konisk bakanlegg</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Nøytralakse</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-faktor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Lysbarriere installert</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Maskinkonfigurasjon</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Bakanleggskonfigurasjon</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Klaring</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Klaring falser</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Innstillingsmodus lysbarriere</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Sideanleggsforskyvning</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Forløpsdiagnose</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfigurasjon av elektriske akser</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>KT52-ettermontering</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>ZEM30-ettermontering</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Messemodus</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Sikkerhetsbryter 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Endebryter bukkebjelke nede</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referansebryter bakanlegg venstre</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referansebryter bakanlegg høyre</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Endebryter bakanlegg nede</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Trykknapp bakanlegg fram</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Trykknapp bakanlegg tilbake</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Trykknapp bakanlegg hurtiggang</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Nøkkelbryter maskin på</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Trykknapp kvittering</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Endebryter saks</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>lukk overbjelke</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>åpne bukkebjelke</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>åpne overbjelke</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Overbjelke venstre</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Overbjelke høyre</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Overbjelkejustering venstre</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Overbjelkejustering høyre</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Bukkebjelke venstre</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Bukkebjelke høyre</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Bukkebjelkejustering venstre</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Bukkebjelkejustering høyre</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Bakanlegg venstre</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Bakanlegg høyre</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Dreiepunktsjustering venstre</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Dreiepunktsjustering høyre</translation>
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
        <translation>Parametere</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Bare en arbeidsleder eller en utvikler kan tilbakestille programmet til fabrikkinnstillingene.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Bane til 3D-modellfil</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Velg ZIP-fil</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Start import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importerte filer overskriver eksisterende. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Filene importeres.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import fullført.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Eksporter brukerdata</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Loggfil</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialer</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Start eksport</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Filene eksporteres.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Eksport fullført.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialer</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Start import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importerte filer overskriver eksisterende. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Filene importeres.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import fullført.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Montering</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Kontrollnummer</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>UL-merkenummer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor bukkebjelke/overbjelke</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor bakanlegg</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-S/N</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Motornr. overbjelke venstre</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Givernr. overbjelke venstre</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Drivnr. overbjelke venstre</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Motornr. overbjelke høyre</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Givernr. overbjelke høyre</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Drivnr. overbjelke høyre</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Motornr. overbjelkejustering venstre</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Motornr. overbjelkejustering høyre</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Motornr. bukkebjelke venstre</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Givernr. bukkebjelke venstre</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Drivnr. bukkebjelke venstre</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Motornr. bukkebjelke høyre</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Givernr. bukkebjelke høyre</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Drivnr. bukkebjelke høyre</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Motornr. bukkebjelkejustering venstre</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Motornr. bukkebjelkejustering høyre</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Motornr. bakanlegg venstre</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Motornr. bakanlegg høyre</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Eksporter datablad</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Tilleggsinformasjon</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drivverk</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Håndbøker</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Driftsspenning</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Koblingsskjema</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Maskinhåndbok</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik-håndbok</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Maskinnummer er ikke angitt (parameter 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Produksjonsår er ikke angitt (parameter 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Tilkoblingsspenning er ikke angitt (parameter 911), derfor inneholder databladet ingen data fra maskinkatalogen.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Maskinkatalogen &quot;%1&quot; mangler eller kan ikke leses, derfor inneholder databladet ingen data fra den.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Maskinkatalogen &quot;%1&quot; inneholder ingen oppføring for denne maskinen, derfor inneholder databladet ingen data fra den.</translation>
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
        <translation>Brytekontakt</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Sluttekontakt</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Kanal A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Fotbryter</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Endebryter</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Betjening</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Maskinvare</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bukkebjelke opp</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Overbjelke ned</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Overbjelke opp</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Bukkebjelke nede</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Bakanlegg nede (trinn)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Referansebryter bakanlegg venstre/høyre</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Overbjelke nede/oppe</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Saks</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Flertrinns bakanlegg</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magnetventil</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Maskin på</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Maskin 1-/2-manns</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Trykknapp kvittering</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Sikkerhetsendebryter overbjelke 15 mm-område</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO bakanlegg</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO frekvensomformer bukkebjelke</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO frekvensomformer overbjelke</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Nødstoppknapp / fotbryter</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Bukkebjelkejustering venstre/høyre</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Bukkebjelke venstre/høyre</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Bakanlegg venstre/høyre</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Overbjelkejustering venstre/høyre</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Overbjelke venstre/høyre</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Dreiepunktsjustering venstre/høyre</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Betjening</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Fastvare</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Maskinvare</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Feilkode</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Årsakskode 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Årsakskode 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>for senking</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Maskinen har ingen parametere i denne gruppen.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Eksport og import</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Brukereksport</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Brukerimport</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D-modellimport</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Torvanek-eksport</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Generelle parametere</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Brytere</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfigurasjon av elektriske akser</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjelke</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjelke</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Flertrinns bakanlegg</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Bukkebjelkejustering</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Overbjelkejustering</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Dreiepunktsjustering</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Programinnstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforsker</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Inndata</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Jobbdata</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dato/klokkeslett</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Endre rolle</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Endre passord</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Tilbakestill program</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versjoner</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programvareversjon</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Fastvareversjon</translation>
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
        <translation>Enhetssystem</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metriske måleenheter [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Tommebaserte måleenheter [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialer</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Vil du tilbakestille programmet til fabrikkinnstillingene? Bekreft!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Berøringsbevegelser</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Festevinkel ved rotering</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Tegneinnstillinger</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rutenettavstand</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Avrunding av tilskjæring</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Vis verdier som 0 hvis mindre enn</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskjæring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profiler: Easy-modus</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Falser i én prosesslinje</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Valg av bakanleggsfinger</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktiv bakanleggsfinger</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Nettmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Nettverksbane</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domene</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Kobler til</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Tilkoblingsfeil</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP-adresser</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC-adresser</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automatisk (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Gjeldende verdi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Innstilling</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Trådløst</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Tilbakestill tilkoblinger</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Nettverksstasjoner</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delt ressurs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Dataeksport</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Eksporter jobbdata som XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Eksportmappe</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Dato / klokkeslett</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Automatisk tid</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatisk</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Tidssone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Klokkeslett</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 timer</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 timer</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Ukjent tilstand</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Oppgi passordet for tilkoblingen. Det lagres for senere bruk.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Ingen WiFi-nettverk innen rekkevidde.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>for sikkerhetsstyring</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Maskinens driftstid</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Driftstid</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldinger</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advarsler</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informasjon</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjelke</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Overbjelkeverktøy</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjelke</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Bukkebjelkeverktøy</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Underbjelke</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Underbjelkeverktøy</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Merk at den maksimale bukkevinkelen er endret!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Filen &apos;%1&apos; inneholder ikke noe verktøy med ID og ble ikke importert.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Det finnes allerede et verktøy med navnet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Vil du overskrive?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Ingen filer funnet</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Velg oppdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Gjeldende versjoner</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Oppdateringens versjoner</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programvareversjon</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS-versjon</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Laster inn filer</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Oppdateringsarkivet er ikke riktig signert og ble ikke lastet inn.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Oppdateringsarkivet kunne ikke pakkes ut.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Oppdateringsbeskrivelsen kunne ikke leses.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Vil du installere oppdateringen nå? Maskinen kan ikke brukes før den er ferdig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Oppdateringen er fullført. Start programmet på nytt.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Oppdatering mislyktes ved</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Oppdateringsarkivet krever %1 MB på panelets disk, som har %2 MB ledig: Det ville bli for lite igjen til programmets data. Det ble ikke lastet inn.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Oppdateringsarkivet tar mer plass utpakket enn det oppgir, og ble ikke lastet inn.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Mappen &quot;%1&quot; ved siden av programmet finnes allerede; oppdateringsarkivet ble ikke lastet inn.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>for sikkerhetsstyring</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Oppdateringen av programvaren er fullført. Start programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Ettermonteringssett</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Bare en arbeidsleder eller en utvikler kan kjøre aksene på denne siden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Aksen kjører så lenge knappen holdes inne. Sørg for at ingenting er i veien: Maskinen kan bli skadet.

Vil du kjøre maskinens akser?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Kjør</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Oppgi gjeldende passord!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Oppgi det nye passordet!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Passordet som ble oppgitt, er feil!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Bekreft det nye passordet!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Opphev valg</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Standardmappen og profilene i den kan ikke endres.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Vil du kopiere eller flytte?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Vil du slette %n profil permanent?</numerusform>
            <numerusform>Vil du slette %n profiler permanent?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Navnet inneholder tegn som ikke støttes, eller er reservert.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profilen kunne ikke lagres.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Standardmappen kan ikke slettes.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Vil du tømme papirkurven og slette innholdet permanent?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Vil du slette mappen permanent?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Når en fil åpnes, forkastes gjeldende profil! Vil du fortsette?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profileksport avbrutt. Filnavnet inneholder tegn som ikke støttes. Gi filen nytt navn.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Opphev valg</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Slett fil</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Pakk ut ZIP-fil</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Vil du slette mappen &quot;%1&quot; med alt innhold?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Vil du slette %n fil?</numerusform>
            <numerusform>Vil du slette %n filer?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Utpakking av arkivet mislyktes.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Mappen &quot;%1&quot; erstattes av innholdet i arkivet. Vil du fortsette?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Parameterdatabasen er nyere enn dette programmet støtter.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Materialdatabasen er nyere enn dette programmet støtter.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Profildatabasen kan ikke brukes av denne programversjonen.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>De lagrede dataene kunne ikke kopieres til %1, derfor ble de ikke tilbakestilt.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>En kopi av de tidligere dataene ble beholdt i %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Innstillingene kan ikke lagres i %1. Hver oppstart begynner med førstegangskonfigurasjonen til det kan skrives til mappen.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Profildatabasen %1 er skadet og kan ikke leses. Den ble latt uendret; profiler kan verken åpnes eller lagres.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Profilene som var i bruk før en avbrutt import, kunne ikke gjenopprettes; de er tatt vare på i %1. Ring service.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Materialene som var i bruk før en avbrutt import, kunne ikke gjenopprettes; de er tatt vare på i %1. Ring service.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Verktøyene som var i bruk før en avbrutt import, kunne ikke gjenopprettes; de er tatt vare på i %1. Ring service.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Tilskjæring</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Udefinert</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rektangulær</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Fast tilskjæring for alle deler</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fast tilskjæring</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bestem ut fra basisprofil</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Trinnummer</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Senking av bukkebjelke</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Overbjelkekorreksjon</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Tilbakekjøring bakanlegg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Ingen verktøy valgt!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Ikke noe gyldig materiale angitt. Velg et materiale.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Materialtykkelse over %1 %2: Bukkebjelkens kraftmodus er aktiv. Et bredere bukkebjelkeverktøy anbefales.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Vil du opprette en ny profil eller laste inn en eksisterende?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Opprett ny</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Last inn eksisterende</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Gjeldende profil slettes. Skal den lagres?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profilen kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profileksport fullført!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profileksport fullført med feil:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Det oppstod en ukjent feil under import av en profil.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import fullført!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import fullført med feil:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Den importerte materialtypen &apos;%1&apos; har samme navn, men en annen basisverdi for tilbakefjæring (%2) enn en eksisterende materialtype (&apos;%3&apos;, %4).

Vil du gi den importerte typen nytt navn eller bruke den eksisterende?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Bruk eksisterende</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Det oppstod en feil under lagring av materialet &apos;%1&apos;, som ble importert med profilen &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Det oppstod en feil under lagring av profilen &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskjæring</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Udefinert</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rektangulær</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Fast tilskjæring for alle deler</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fast tilskjæring</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bestem ut fra basisprofil</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Total lengde</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlapp</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Oppdeling</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Første (venstre)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Siste (høyre)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 deler</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Ikke mulig</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n del à %1 %2</numerusform>
            <numerusform>%n deler à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 del à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>med %1 %2 til overs</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Profildata</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Den koniske og/eller skjøtbare profilen &apos;%1&apos; kan ikke eksporteres til versjon %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Ugyldig materiale i den eksporterte profilen &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Ukjent profilversjon for eksport!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Filen &apos;%1&apos; kunne ikke åpnes for skriving!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Filen &apos;%1&apos; er en lenke og ble ikke overskrevet!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Filen &apos;%1&apos; ble ikke skrevet: en mappe i banen er en lenke!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Filen &apos;%1&apos; kan ikke leses.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Filen &apos;%1&apos; inneholder ingen data.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Filen &apos;%1&apos; kunne ikke tolkes.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Filen &apos;%1&apos; inneholder et ugyldig tall i &apos;%2&apos; på linje %3, kolonne %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Filen &apos;%1&apos; inneholder ingen profildata.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>Filen &apos;%1&apos; mangler profilnavn.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; inneholder et ugyldig antall deler på linje %2, kolonne %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Filen &apos;%1&apos; inneholder mer enn %2 punkter.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; inneholder et punkt utenfor profilens deler på linje %2, kolonne %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Filen &apos;%1&apos; inneholder mer enn %2 bukkinger.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; inneholder en bukking utenfor profilens deler på linje %2, kolonne %3.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>delvis</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>fullstendig</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>bestemt ut fra profil</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskjæring</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Sekvensert</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>bestemt ut fra del</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Total lengde</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlapp</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Oppdeling</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last inn</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Hele profilen</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Del %1 av %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Skal endringen gjelde alle deler (som relativ endring eller som eksakt verdi) eller bare gjeldende del?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Alle (relativ)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Alle (eksakt)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Bare gjeldende</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Skal endringen gjelde alle deler eller bare gjeldende del?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Inndataene kan ikke behandles:
De valgte inndataene ville gi umulige resultater.</translation>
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
        <translation>Ikke skjøtbar</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Skjøtbar</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Ikke konisk</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuerlig</translation>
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
        <translation>Lysbarriere</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>ikke konisk, ikke skjøtbar</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>konisk, ikke skjøtbar</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>ikke konisk, skjøtbar</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>konisk, skjøtbar</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>kontinuerlig</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>udefinert</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rektangulær</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>konisk</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ugyldig</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Overbjelke ikke tilstrekkelig åpnet</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Overbjelke ikke tilstrekkelig lukket</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Bukkebjelke åpen</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Posisjon endret i avslått tilstand (venstre)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Posisjon endret i avslått tilstand (høyre)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN-feil</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Feil i 15 mm-bryterovervåking</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Feil i bremseforespørsel</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Nødstopp er aktivert!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Saks ikke i parkeringsposisjon</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Ingen konfigurasjon lastet inn</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Uovervåket bevegelse av overbjelke</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Feil i sikkerhetsmaskinvare</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Bakanlegg ikke synkront</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Bukkebjelkejustering ikke synkron</translation>
    </message>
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
        <translation>Kinematikk</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Beregning ikke mulig</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n del à %1 %2</numerusform>
            <numerusform>%n deler à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>og 1 del à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>med %1 %2 til overs</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisjon</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Still inn posisjon</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Kjør manuelt</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Still inn posisjon for %1 fra %2 til %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Bukkebjelkejustering</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>venstre bukkebjelke</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>høyre bukkebjelke</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fram</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Overbjelkejustering</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>venstre overbjelke</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>høyre overbjelke</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Bytt overbjelkeverktøy</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Still inn posisjon</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Trinn%1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Fjern det gamle verktøyet. Monter deretter det nye verktøyet.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Trinn 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Posisjoner overbjelken slik at det gamle verktøyet kan fjernes og det nye monteres.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Trinn 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Bekreft verktøybyttet med OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Trinn 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Vil du tilbakestille overbjelkens referansepunkt? Bekreft!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Vil du tilbakestille bukkebjelkens referansepunkt? Bekreft!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Vil du tilbakestille bakanleggets referansepunkt? Bekreft!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Status for referansekjøring</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Overbjelke</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Bukkebjelke</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Start referansekjøring av bukkebjelke</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Hold for referansekjøring av bukkebjelke</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Start referansekjøring av overbjelke</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Hold for referansekjøring av overbjelke</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Start referansekjøring av bakanlegg</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Lukk bukkebjelke</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Forløp av referansekjøring</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gjenta</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Dreiepunktsjustering</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>venstre dreiepunkt</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>høyre dreiepunkt</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referansekjøring</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjelke</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjelke</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Dreiepunkt</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Utvikler</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Oppgi gjeldende passord!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Passordet som ble oppgitt, er feil!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Utvikler</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Oppgi gjeldende passord!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Passordet som ble oppgitt, er feil!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Skal tilkoblingene (trådløst nett og nettverksstasjoner) tilbakestilles? Da fjernes dataene som er lagret i det sikre lageret.

Vil du virkelig tilbakestille?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Saksmodus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Rediger profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Del %1 av %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch-modus</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Easy-profilen har for mange trinn til å kunne lastes inn.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Når Easy-profilen lastes inn, forkastes bakanleggsverdiene.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Rediger profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Restsnitt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Belagt side opp</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Belagt side ned</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Snu</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Roter</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Snu og roter</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Ikke konisk, ikke skjøtbar</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Konisk, ikke skjøtbar</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Ikke konisk, skjøtbar</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Konisk, skjøtbar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuerlig</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Den produserte profilen vil avvike fra den definerte profilen.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Minst én bakanleggsverdi er for liten!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Bakanleggsverdi utenfor området!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Bukkevinkel utenfor området!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Overbjelkeløft utenfor området!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Falsåpning utenfor området!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Ingen forbindelse med maskinen.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Maskinen er ikke referansekjørt.</translation>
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
        <translation>Kinematikk</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Forbereder oppdatering</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Oppdatering av operativsystem</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Ingen oppdatering av operativsystem</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Sletter gammel konfigurasjon</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Oppretter ny konfigurasjon</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Sletter gamle idx- og lob-filer</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Oppretter nye idx- og lob-filer</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Ingen oppdatering av konfigurasjon</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Ingen oppdatering av fastvare</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Oppdatering av programvare</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Ingen oppdatering av programvare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Oppdatering mislyktes</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Installerer oppdatering</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Oppdatering fullført</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Vis den andre siden av gjeldende del</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Vis delen som er skjøtt inn i gjeldende del</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Vis startpunkt nederst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (tilkoblet)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (kobler til)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (kobler fra)</translation>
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
        <translation>Bakanlegg (venstre)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Grunnverdi (venstre)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grunnverdi</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Bakanlegg (høyre)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Grunnverdi (høyre)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korreksjon</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Tilbakekjøring</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjelke</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Tilbakefjæring</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Senking</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Overbjelkeløft</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Klemming</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsåpning</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Gjentakelser</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Utvikler</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Trinn</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>ikke tilgjengelig</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Segmentvinkel</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bukkevinkel</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmenter</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Buevinkel</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Pilhøyde</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Pilhøyden overskrider grensene for denne buen.

Pilhøyden ble satt tilbake til størst mulig verdi.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Pilhøyden overskrider grensene for denne buen.

Pilhøyden ble satt tilbake til maksimalt mulig verdi.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Avstand</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slett alt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Festing</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segmentlengde</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Fest punkt</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Skjøteside</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Skjøteretning</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Overside</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Tilskjæring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korreksjon</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Belegg</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Rett inn</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Endre tilskjæring</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Flytt profil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Rett inn tilskjæring</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Fest til punkter</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Ingen festing</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Eksport/import</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Ettermontering</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Speilvend vannrett</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Speilvend loddrett</translation>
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
        <translation>Slett sekvens</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Slett siste trinn</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Trinn</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvens</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenter</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanlegg</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bukkevinkel</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Overbjelkeløft</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsåpning</translation>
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
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Mine profiler</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Mappen kan ikke gis nytt navn.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Standardmappen kan ikke endres.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Papirkurven kan ikke flyttes.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Mappen er ugyldig.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Mappen kan ikke flyttes inn i seg selv.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Filen &apos;%1&apos; er større enn %2 byte.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Filen &apos;%1&apos; kan ikke leses.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linje %1, kolonne %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Filen &apos;%1&apos; inneholder ved %3 elementer som er nestet dypere enn %2 nivåer.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Filen &apos;%1&apos; inneholder ved %3 et element med mer enn %2 attributter.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Filen &apos;%1&apos; inneholder ved %3 mer enn %2 XML-noder.</translation>
    </message>
</context>
</TS>
