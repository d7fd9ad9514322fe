<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametrarna har exporterats.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Export av parametrar misslyckades.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Inställningarna har exporterats.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Export av inställningar misslyckades.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Loggfilen har exporterats.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Export av loggfil misslyckades.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Verktygen har exporterats.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Export av verktyg misslyckades.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materialen har exporterats.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Export av material misslyckades.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profilerna har exporterats.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Export av profiler misslyckades.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Arkivet kunde inte skapas!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Filen &apos;%1&apos; är en länk och skrevs inte över!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Mappen &apos;%1&apos; nås via en länk; ingenting exporterades.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parameterdatabasen har importerats.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Import av parametrar misslyckades.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Inställningarna har importerats.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import av inställningar misslyckades.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Verktygsdatabasen har importerats.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Import av verktyg misslyckades.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Materialdatabasen har importerats.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Import av material misslyckades.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profildatabasen har importerats.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import av profiler misslyckades.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Maskinens 3D-modeller har importerats.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Import av maskinens 3D-modeller misslyckades.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Endast en arbetsledare eller en utvecklare får importera programdata.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Filen kommer från en nyare programversion och kan inte läsas av denna version.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Filen kommer från en programversion som är för gammal för att uppdateras av denna.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Arkivet kräver %1 MB på panelens disk, som har %2 MB ledigt: Det skulle bli för lite kvar för programmets data.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Arkivet tar mer plats uppackat än det anger.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Filen kräver %1 MB på panelens disk, som har %2 MB ledigt: Det skulle bli för lite kvar för programmets data.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Tidigare data har behållits.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Tidigare data kunde inte återställas: De data som levererades med programmet används.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>De data som används kunde inte säkerhetskopieras först, därför ersattes ingenting.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Filen är ofullständig: tabellen %1 saknas.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Filen är ofullständig: i dess tabell %1 saknas kolumnen %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Filen innehåller databasutlösare eller vyer som skulle ändra data av sig själva.</translation>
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
        <translation>Metriska måttenheter [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Tumbaserade måttenheter [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintyp</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Tillbehör</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Sax</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Koniskt bakanslag</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Konfigurationen kunde inte slutföras:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Standardparametrarna för denna maskin kunde inte skapas.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Parameterfilen kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Inställningarna kunde inte sparas.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Parametrarna kunde inte sparas i databasen.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Ska systemet verkligen stängas av?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Bockbalk</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>VARNING: Kontrollera bockbalkens position!
Obs! Maskinen kan skadas.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>När bockbalken kan köras uppåt, tryck på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positionen måste öka:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>När bockbalken kan köras nedåt, tryck på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positionen måste minska:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>VARNING: Kontrollera bakanslagets position!
Obs! Maskinen kan skadas.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>När bakanslaget kan köras framåt, tryck på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positionen måste minska:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>När bakanslaget kan köras bakåt, tryck på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positionen måste öka:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Överbalk</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>VARNING: Kontrollera överbalkens position!
Obs! Maskinen kan skadas.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>När överbalken kan köras uppåt, tryck på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positionen måste öka:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>När överbalken kan köras nedåt, tryck på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positionen måste minska:</translation>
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
        <translation>Vinkelkorrigering</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Bakanslagskorrigering</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Överbalkslyft</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Klämkorrigering</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsspalt</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos;-parametrar exporterade. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Export av &apos;TORVANEK&apos;-parametrar misslyckades!</translation>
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
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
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
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>January</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>februari</translation>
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
        <translation>maj</translation>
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
        <translation>augusti</translation>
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
        <translation>december</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profilen innehåller inga bakanslagsvärden. Lägg till dem.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-läge</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startsida</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Redigera profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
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
        <translation>Namn</translation>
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
        <translation>Standardmappen och profilerna i den kan inte ändras.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Profilen kan inte sparas i papperskorgen.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importera material</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Exportera till version 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Exportera till version 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Exportera till version 3</translation>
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
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Det gick inte att skapa mappen: Ogiltig överordnad mapp eller ogiltigt namn.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Det gick inte att skapa mappen: Ogiltig överordnad mapp.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Det gick inte att skapa mappen.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Det gick inte att ta bort mappen: Ogiltig mapp.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Det gick inte att ta bort mappen.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Det gick inte att byta namn på mappen: Ogiltig mapp eller ogiltigt namn.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Det gick inte att byta namn på mappen: Ogiltig mapp.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Det gick inte att byta namn på mappen.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Det gick inte att läsa in mappen igen: Ogiltig mapp.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Det gick inte att ta bort filerna i mappen: Ogiltig mapp.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Det gick inte att ta bort filerna: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Vill du ta bort sekvensen?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Redigera profil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Måttsätt</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Skarvning</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tillskärning</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Kontrollera att skarvsidan är rätt inställd!

Byt vid behov sida med knappen &apos;Skarvsida&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafikläge</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startsida</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Redigera profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Skiss</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Måttsättning</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvens</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Den inlästa profilens längd överskrider maskinlängden. Anpassa profildata därefter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Ingen bockning är sekvenserad ännu.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Tillskärningen omfattar inte alla bockningar!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Maximal bakanslagsvinkel överskriden</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Bakanslagets rörelsegränser överskridna</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Sidoanslaget för aktuellt steg är ogiltigt:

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
        <translation>Startsida</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Bockbalk ned</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bockbalk upp</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Överbalk ned</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Överbalk upp</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Snabbt bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Snabbt framåt</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bockbalk</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Överbalk</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Maskinen avvisade körningen. Axeln står kvar.</translation>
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
        <translation>Easy-läge</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch-läge</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Saxläge</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafikläge</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenskörning</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametrar</translation>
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
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startsida</translation>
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
        <translation>Jobbet kunde inte skickas till maskinen.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Maskinen startade inte jobbet.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Bockstegen kunde inte beräknas, så jobbet kan inte starta. Kontrollera maskinparametrarna.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Maskininformation</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Juridisk information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programvaruversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS-version</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintyp</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Maskinlängd</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Tillverkningsår</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>för säkerhetsstyrningen</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bockvinkel</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Överbalk</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Dessa material har samma namn men olika värden.

Vill du byta namn på det importerade materialet eller tilldela den importerade profilen det befintliga materialet?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Byt namn på importerat material</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Tilldela befintligt material</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Importerat material</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Befintligt material</translation>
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
        <translation>Koppar</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Rostfritt stål</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stål</translation>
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
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Återfjädring</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basvärde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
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
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Det finns redan en materialkategori med detta namn!</translation>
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
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Materialet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Basvärdet för återfjädring i den valda materialkategorin har ändrats.

Detta ändrar basvärdena för återfjädring för ALLA material i denna kategori.

Vill du spara ändringarna?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Vill du ta bort det valda materialet?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materialtyp</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basvärde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Återfjädring</translation>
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
        <translation>Favoriter</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Lägg till enhet</translation>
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
        <translation>Maskinparametrar och terminalparametrar stämmer inte överens! Använd parametrar från:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvara</translation>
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
        <translation>Maskinen tog inte emot parametrarna. Ingenting ändrades.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Följande parametrar läggs till: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Följande parametrar uppdateras: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Följande parametrar kunde inte sparas: 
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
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
        <translation>Värde låst</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenspunkt</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maximal bockvinkel</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manuell</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Hastighet automatik</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatiskt kraftläge</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V kraftläge</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Retardation</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Uppehållstid</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Nollpunktstolerans</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimalt motorvarvtal</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Pulsgivarupplösning</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Utgående varvtal växellåda</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Utgående varvtal kugghjul</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Nominellt motorvarvtal</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maximalt motorvarvtal</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Inkrement per motorvarv</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Dödtid</translation>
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
        <translation>Släpfelstolerans</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Positioneringstolerans</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Riktning för referenskörning</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Långtidstest</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Referenspunkt vänster</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Referenspunkt höger</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimal position</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maximal position</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tidsgräns</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamisk sänkning av bockbalk</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Spindelstigning</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Tillslagstolerans</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Reglering aktiv</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maximal höjd</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Säkerhetsstopp</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automatiskt upp</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Falsspalt upp</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Vinkel för automatisk överbalksfrigång</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Hålavstånd</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Excenterlyftområde</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Excenter-vridpunktsförskjutning</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Excenterförskjutning</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimal hastighet</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Verktygshöjd</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Övervakning 15 mm ned</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Säker stänghastighet</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Övervakning 15 mm upp</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grundvärde</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Klämtryck</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Riktning för referenskörning</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimal position</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maximal position</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Överbalksjustering för fals</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maximal inmatningslängd</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Mjukvarugränsläge fram</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Mjukvarugränsläge bak</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Återgång</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maximal körsträcka</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Bakanslag från</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maximalt motorvarvtal</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Spindelstigning vänster</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Bakanslagshöjd övre</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Bakanslagshöjd undre</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Spindelstigning höger</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Avstånd anslag–spindelmitt vänster</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Avstånd anslag–spindelmitt höger</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Avstånd spindelmitt</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maximal bakanslagsförskjutning</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Bakanslagstyp</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Sänkning aktiv</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Mjukvarugränsläge normal för specialfinger</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Sänkningspunkt</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Sänkning manuell</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Fingerlängd</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Finger vald</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Specialfinger-differens</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatiskt nödstopp</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Aktivera stegbockning</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintyp</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Sax installerad</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Bockkantsförskjutning</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Maskinlängd</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Tillverkningsår</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Bockbalkens vridpunkt</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Anslutningsspänning</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Maskintidsgräns</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Bakanslag spindel-/remtyp</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Koniskt bakanslag</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutralaxel</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-faktor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Ljusridå installerad</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Maskinkonfiguration</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Bakanslagskonfiguration</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Frigång</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Frigång falsar</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Inställningsläge ljusridå</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Sidoanslagsförskjutning</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Sekvensdiagnos</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguration av elektriska axlar</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>KT52-eftermontering</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>ZEM30-eftermontering</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Mässläge</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Säkerhetsbrytare 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Gränslägesbrytare bockbalk nere</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referensbrytare bakanslag vänster</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referensbrytare bakanslag höger</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Gränslägesbrytare bakanslag nere</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Tryckknapp bakanslag framåt</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Tryckknapp bakanslag bakåt</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Tryckknapp bakanslag snabbgång</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Nyckelbrytare maskin till</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Tryckknapp kvittering</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Gränslägesbrytare sax</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>stäng överbalk</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>öppna bockbalk</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>öppna överbalk</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Överbalk vänster</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Överbalk höger</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Överbalksjustering vänster</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Överbalksjustering höger</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Bockbalk vänster</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Bockbalk höger</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Bockbalksjustering vänster</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Bockbalksjustering höger</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Bakanslag vänster</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Bakanslag höger</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Vridpunktsjustering vänster</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Vridpunktsjustering höger</translation>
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
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Endast en arbetsledare eller en utvecklare får återställa programmet till fabriksinställningarna.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startsida</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Sökväg till 3D-modellfil</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Välj ZIP-fil</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Starta import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importerade filer skriver över befintliga. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Filerna importeras.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import slutförd.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Exportera användardata</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Loggfil</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Starta export</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Filerna exporteras.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Export slutförd.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Starta import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importerade filer skriver över befintliga. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Filerna importeras.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import slutförd.</translation>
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
        <translation>UL-märkningsnummer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor bockbalk/överbalk</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor bakanslag</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-S/N</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Motornr överbalk vänster</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Pulsgivarnr överbalk vänster</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Drivenhetsnr överbalk vänster</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Motornr överbalk höger</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Pulsgivarnr överbalk höger</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Drivenhetsnr överbalk höger</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Motornr överbalksjustering vänster</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Motornr överbalksjustering höger</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Motornr bockbalk vänster</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Pulsgivarnr bockbalk vänster</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Drivenhetsnr bockbalk vänster</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Motornr bockbalk höger</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Pulsgivarnr bockbalk höger</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Drivenhetsnr bockbalk höger</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Motornr bockbalksjustering vänster</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Motornr bockbalksjustering höger</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Motornr bakanslag vänster</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Motornr bakanslag höger</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Exportera datablad</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drivenheter</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Handböcker</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Driftspänning</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Kopplingsschema</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Maskinhandbok</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik-handbok</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Inget maskinnummer inställt (parameter 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Inget tillverkningsår inställt (parameter 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Ingen anslutningsspänning inställd (parameter 911), därför innehåller databladet inga data från maskinkatalogen.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Maskinkatalogen &quot;%1&quot; saknas eller kan inte läsas, därför innehåller databladet inga data från den.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Maskinkatalogen &quot;%1&quot; innehåller ingen post för denna maskin, därför innehåller databladet inga data från den.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnos</translation>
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
        <translation>Brytande kontakt</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Slutande kontakt</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Kanal A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Fotbrytare</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Gränslägesbrytare</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Manövrering</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hårdvara</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bockbalk upp</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Överbalk ned</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Överbalk upp</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Bockbalk nere</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Bakanslag nere (steg)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Referensbrytare bakanslag vänster/höger</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Överbalk nere/uppe</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Sax</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Flerstegs bakanslag</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magnetventil</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Maskin till</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Maskin 1-/2-mans</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Tryckknapp kvittering</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Säkerhetsgränsläge överbalk 15 mm-område</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO bakanslag</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO frekvensomriktare bockbalk</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO frekvensomriktare överbalk</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Nödstoppsknapp / fotbrytare</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Bockbalksjustering vänster/höger</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Bockbalk vänster/höger</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Bakanslag vänster/höger</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Överbalksjustering vänster/höger</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Överbalk vänster/höger</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Vridpunktsjustering vänster/höger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Manövrering</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Hårdvara</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Felkod</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Orsakskod 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Orsakskod 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>för sänkning</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Maskinen har inga parametrar i den här gruppen.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Export och import</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Användarexport</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Användarimport</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D-modellimport</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Torvanek-export</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Allmänna parametrar</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguration av elektriska axlar</translation>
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
        <translation>Bockbalk</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Överbalk</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Flerstegs bakanslag</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Bockbalksjustering</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Överbalksjustering</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Vridpunktsjustering</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Programinställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforskaren</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Inmatning</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Jobbdata</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tid</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Ändra roll</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klocka</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Återställ program</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioner</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programvaruversion</translation>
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
        <translation>Enhetssystem</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metriska måttenheter [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Tumbaserade måttenheter [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Vill du återställa programmet till fabriksinställningarna? Bekräfta!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Pekgester</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Fästvinkel vid rotation</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Ritinställningar</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rutnätsavstånd</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Avrundning av tillskärning</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Visa värden som 0 om mindre än</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tillskärning</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profiler: Easy-läge</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Falsar på en processrad</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Val av bakanslagsfinger</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktivt bakanslagsfinger</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Nätverkssökväg</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domän</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Anslutningsfel</translation>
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
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metod</translation>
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
        <translation>Aktuellt värde</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Inställning</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Trådlöst</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Återställ anslutningar</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Nätverksenheter</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delad resurs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Dataexport</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Exportera jobbdata som XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Exportmapp</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Datum / tid</translation>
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
        <translation>Tidszon</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Klockslag</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 timmar</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 timmar</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Okänt tillstånd</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Ange lösenordet för anslutningen. Det sparas för senare användning.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Inget WiFi-nätverk inom räckhåll.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>för säkerhetsstyrningen</translation>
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
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Maskinens drifttid</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Drifttid</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varningar</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Överbalk</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Överbalksverktyg</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bockbalk</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Bockbalksverktyg</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Underbalk</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Underbalksverktyg</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Observera att den maximala bockvinkeln har ändrats!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Filen &apos;%1&apos; innehåller inget verktyg med ID och importerades inte.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Det finns redan ett verktyg med namnet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Vill du skriva över?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Inga filer hittades</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Välj uppdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Aktuella versioner</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Uppdateringens versioner</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programvaruversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS-version</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Läser in filer</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Uppdateringsarkivet är inte korrekt signerat och lästes inte in.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Uppdateringsarkivet kunde inte packas upp.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Uppdateringsbeskrivningen kunde inte läsas.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Vill du installera uppdateringen nu? Maskinen kan inte användas förrän den är klar.</translation>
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
        <translation>Uppdateringen har slutförts. Starta om programmet.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Uppdateringen misslyckades vid</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvara</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Uppdateringsarkivet kräver %1 MB på panelens disk, som har %2 MB ledigt: Det skulle bli för lite kvar för programmets data. Det lästes inte in.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Uppdateringsarkivet tar mer plats uppackat än det anger och lästes inte in.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Mappen &quot;%1&quot; bredvid programmet finns redan; uppdateringsarkivet lästes inte in.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>för säkerhetsstyrningen</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Uppdateringen av programvaran har slutförts. Starta om programmet.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Eftermonteringssatser</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Endast en arbetsledare eller en utvecklare får köra axlarna på denna sida.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Axeln rör sig så länge dess knapp hålls intryckt. Se till att ingenting är i vägen: Maskinen kan skadas.

Vill du köra maskinens axlar?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Kör</translation>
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
        <translation>Ange det aktuella lösenordet!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Ange det nya lösenordet!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Det angivna lösenordet är fel!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Bekräfta det nya lösenordet!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Standardmappen och profilerna i den kan inte ändras.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Vill du kopiera eller flytta?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Vill du ta bort %n profil permanent?</numerusform>
            <numerusform>Vill du ta bort %n profiler permanent?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Namnet innehåller tecken som inte stöds eller är reserverat.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profilen kunde inte sparas.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Standardmappen kan inte tas bort.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Vill du tömma papperskorgen och ta bort innehållet permanent?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Vill du ta bort mappen permanent?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>När en fil öppnas förkastas den aktuella profilen! Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profilexporten avbröts. Filnamnet innehåller tecken som inte stöds. Byt namn på filen.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Ta bort fil</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Packa upp ZIP-fil</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Vill du ta bort mappen &quot;%1&quot; med hela dess innehåll?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Vill du ta bort %n fil?</numerusform>
            <numerusform>Vill du ta bort %n filer?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Det gick inte att packa upp arkivet.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Mappen &quot;%1&quot; ersätts av arkivets innehåll. Vill du fortsätta?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Parameterdatabasen är nyare än vad detta program stöder.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Materialdatabasen är nyare än vad detta program stöder.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Profildatabasen kan inte användas av denna programversion.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>De sparade data kunde inte kopieras till %1, därför återställdes de inte.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>En kopia av tidigare data har behållits i %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Inställningarna kan inte sparas i %1. Varje start börjar med förstagångskonfigurationen tills det går att skriva i mappen.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Profildatabasen %1 är skadad och kan inte läsas. Den har lämnats oförändrad; profiler kan varken öppnas eller sparas.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Profilerna som användes före en avbruten import kunde inte återställas; de finns kvar i %1. Ring service.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Materialen som användes före en avbruten import kunde inte återställas; de finns kvar i %1. Ring service.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Verktygen som användes före en avbruten import kunde inte återställas; de finns kvar i %1. Ring service.</translation>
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
        <translation>Tillskärning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Odefinierad</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rektangulär</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Fast tillskärning för alla delar</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fast tillskärning</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bestäm utifrån basprofil</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Stegnummer</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Sänkning av bockbalk</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Överbalkskorrigering</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Bakanslagsåtergång</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Inga verktyg valda!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Inget giltigt material angivet. Välj ett material.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Materialtjocklek över %1 %2: Bockbalkens kraftläge är aktivt. Ett bredare bockbalksverktyg rekommenderas.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Vill du skapa en ny profil eller läsa in en befintlig?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Skapa ny</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Läs in befintlig</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Den aktuella profilen tas bort. Ska den sparas?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profilen kunde inte sparas.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profilexporten är slutförd!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profilexporten slutfördes med fel:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Ett okänt fel uppstod vid import av en profil.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Importen är slutförd!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Importen slutfördes med fel:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Den importerade materialtypen &apos;%1&apos; har samma namn men ett annat basvärde för återfjädring (%2) än en befintlig materialtyp (&apos;%3&apos;, %4).

Vill du byta namn på den importerade typen eller använda den befintliga?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Använd befintlig</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Ett fel uppstod när materialet &apos;%1&apos;, importerat med profilen &apos;%2&apos;, skulle sparas.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Ett fel uppstod när profilen &apos;%1&apos; skulle sparas.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tillskärning</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Odefinierad</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rektangulär</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Fast tillskärning för alla delar</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fast tillskärning</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bestäm utifrån basprofil</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Total längd</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Överlappning</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Uppdelning</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Första (vänster)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Sista (höger)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 delar</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Inte möjligt</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n del à %1 %2</numerusform>
            <numerusform>%n delar à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 del à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>med %1 %2 kvar</translation>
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
        <translation>Den koniska och/eller skarvbara profilen &apos;%1&apos; kan inte exporteras till version %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Ogiltigt material i den exporterade profilen &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Okänd profilversion för export!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Filen &apos;%1&apos; kunde inte öppnas för skrivning!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Filen &apos;%1&apos; är en länk och skrevs inte över!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Filen &apos;%1&apos; skrevs inte: en mapp i dess sökväg är en länk!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Filen &apos;%1&apos; kan inte läsas.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Filen &apos;%1&apos; innehåller inga data.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Filen &apos;%1&apos; kunde inte tolkas.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Filen &apos;%1&apos; innehåller ett ogiltigt tal i &apos;%2&apos; på rad %3, kolumn %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Filen &apos;%1&apos; innehåller inga profildata.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>Filen &apos;%1&apos; saknar profilnamn.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; innehåller ett ogiltigt antal delar på rad %2, kolumn %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Filen &apos;%1&apos; innehåller mer än %2 punkter.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; innehåller en punkt utanför profilens delar på rad %2, kolumn %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Filen &apos;%1&apos; innehåller mer än %2 bockningar.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; innehåller en bockning utanför profilens delar på rad %2, kolumn %3.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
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
        <translation>Längd</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>delvis</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>helt</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>bestämd utifrån profil</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tillskärning</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Sekvenserad</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>bestämd utifrån del</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Total längd</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Överlappning</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Uppdelning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Hela profilen</translation>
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
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Ska ändringen gälla alla delar (som relativ ändring eller som exakt värde) eller bara den aktuella delen?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Alla (relativt)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Alla (exakt)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Bara aktuell</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Ska ändringen gälla alla delar eller bara den aktuella delen?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Inmatningen kan inte bearbetas:
Den valda inmatningen skulle ge omöjliga resultat.</translation>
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
        <translation>Inte skarvbar</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Skarvbar</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Inte konisk</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Genomgående</translation>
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
        <translation>Ljusridå</translation>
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
        <translation>inte konisk, inte skarvbar</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>konisk, inte skarvbar</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>inte konisk, skarvbar</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>konisk, skarvbar</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>genomgående</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>odefinierad</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rektangulär</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>konisk</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ogiltig</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Överbalk inte tillräckligt öppnad</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Överbalk inte tillräckligt stängd</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Bockbalk öppen</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Position ändrad i avstängt läge (vänster)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Position ändrad i avstängt läge (höger)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN-fel</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Fel i 15 mm-brytarövervakning</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Fel i bromsbegäran</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Nödstopp är aktiverat!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Sax inte i parkeringsläge</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Ingen konfiguration inläst</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Oövervakad rörelse av överbalk</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Fel i säkerhetshårdvara</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Bakanslag inte synkront</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Bockbalksjustering inte synkron</translation>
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
        <translation>Kinematik</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Beräkning inte möjlig</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n del à %1 %2</numerusform>
            <numerusform>%n delar à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>och 1 del à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>med %1 %2 kvar</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Ställ in position</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Kör manuellt</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Ställ in position för %1 från %2 till %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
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
        <translation>Bockbalksjustering</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>vänster bockbalk</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>höger bockbalk</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Bakåt</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Överbalksjustering</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>vänster överbalk</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>höger överbalk</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Byt överbalksverktyg</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Ställ in position</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Steg%1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Ta bort det gamla verktyget. Montera sedan det nya verktyget.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Steg 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Positionera överbalken så att det gamla verktyget kan tas bort och det nya monteras.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Steg 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Bekräfta verktygsbytet med OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Steg 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Vill du återställa överbalkens referenspunkt? Bekräfta!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Vill du återställa bockbalkens referenspunkt? Bekräfta!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Vill du återställa bakanslagets referenspunkt? Bekräfta!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Status för referenskörning</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Överbalk</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Bockbalk</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Starta referenskörning av bockbalk</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Håll för referenskörning av bockbalk</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Starta referenskörning av överbalk</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Håll för referenskörning av överbalk</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Starta referenskörning av bakanslag</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Stäng bockbalk</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Slutfört</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Förlopp för referenskörning</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Vridpunktsjustering</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>vänster vridpunkt</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>höger vridpunkt</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referenskörning</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startsida</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Överbalk</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bockbalk</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Vridpunkt</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Utvecklare</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Ange det aktuella lösenordet!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Det angivna lösenordet är fel!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Utvecklare</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Ange det aktuella lösenordet!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Det angivna lösenordet är fel!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Ska anslutningarna (trådlöst nätverk och nätverksenheter) återställas? Då tas de data bort som finns i det säkra lagret.

Vill du verkligen återställa?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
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
        <translation>Saxläge</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startsida</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Redigera profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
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
        <translation>Stäng</translation>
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
        <translation>Start Touch-läge</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Easy-profilen har för många steg för att kunna läsas in.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>När Easy-profilen läses in förkastas bakanslagsvärdena.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startsida</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Redigera profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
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
        <translation>Återstående snitt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Belagd sida upp</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Belagd sida ned</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vänd och rotera</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Inte konisk, inte skarvbar</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Konisk, inte skarvbar</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Inte konisk, skarvbar</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Konisk, skarvbar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Genomgående</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Den tillverkade profilen kommer att avvika från den definierade profilen.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Minst ett bakanslagsvärde är för litet!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Bakanslagsvärde utanför intervallet!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Bockvinkel utanför intervallet!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Överbalkslyft utanför intervallet!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Falsspalt utanför intervallet!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Ingen anslutning till maskinen.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Maskinen är inte referenskörd.</translation>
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
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Förbereder uppdatering</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Uppdatering av operativsystem</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Ingen uppdatering av operativsystem</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Tar bort gammal konfiguration</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Skapar ny konfiguration</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Tar bort gamla idx- och lob-filer</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Skapar nya idx- och lob-filer</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Ingen uppdatering av konfiguration</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Ingen uppdatering av firmware</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Uppdatering av programvara</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Ingen uppdatering av programvara</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Uppdatering misslyckades</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Installerar uppdatering</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Uppdatering slutförd</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Visa andra sidan av aktuell del</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Visa delen som är skarvad i aktuell del</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Visa startpunkt nederst</translation>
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
        <translation>%1 (ansluten)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (ansluter)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (kopplar från)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Bakanslag (vänster)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Grundvärde (vänster)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grundvärde</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Bakanslag (höger)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Grundvärde (höger)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrigering</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Återgång</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bockbalk</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Återfjädring</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Sänkning</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Överbalkslyft</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Klämning</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsspalt</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Upprepningar</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Utvecklare</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>inte tillgänglig</translation>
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
        <translation>Bockvinkel</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Bågvinkel</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Pilhöjd</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Pilhöjden överskrider gränserna för denna båge.

Pilhöjden har återställts till största möjliga värde.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Pilhöjden överskrider gränserna för denna båge.

Pilhöjden har återställts till maximalt möjliga värde.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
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
        <translation>Ta bort allt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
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
        <translation>Fäst</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segmentlängd</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Fixera punkt</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Skarvsida</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Skarvriktning</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Ovansida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Tillskärning</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrigering</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Beläggning</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Rikta in</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Ändra tillskärning</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Flytta profil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Rikta in tillskärning</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Fäst mot punkter</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Fäst inte</translation>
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
        <translation>Diagnos</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Export/import</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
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
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Eftermontering</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Spegla vågrätt</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Spegla lodrätt</translation>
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
        <translation>Ta bort sekvens</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Ta bort sista steget</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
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
        <translation>Längd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segment</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bakanslag</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bockvinkel</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Överbalkslyft</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsspalt</translation>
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
        <translation>Papperskorg</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Mina profiler</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Det går inte att byta namn på mappen.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Standardmappen kan inte ändras.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Papperskorgen kan inte flyttas.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Mappen är ogiltig.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Mappen kan inte flyttas in i sig själv.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Filen &apos;%1&apos; är större än %2 byte.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Filen &apos;%1&apos; kan inte läsas.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Filen &apos;%1&apos; innehåller vid %3 element som är kapslade djupare än %2 nivåer.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Filen &apos;%1&apos; innehåller vid %3 ett element med mer än %2 attribut.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Filen &apos;%1&apos; innehåller vid %3 mer än %2 XML-noder.</translation>
    </message>
</context>
</TS>
