<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametrene blev eksporteret.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Eksport af parametre mislykkedes.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Indstillingerne blev eksporteret.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Eksport af indstillinger mislykkedes.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Logfilen blev eksporteret.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Eksport af logfil mislykkedes.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Værktøjerne blev eksporteret.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Eksport af værktøjer mislykkedes.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materialerne blev eksporteret.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Eksport af materialer mislykkedes.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profilerne blev eksporteret.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Eksport af profiler mislykkedes.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Arkivet kunne ikke oprettes!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Filen &apos;%1&apos; er et link og blev ikke overskrevet!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Mappen &apos;%1&apos; nås gennem et link; intet blev eksporteret.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parameterdatabasen blev importeret.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Import af parametre mislykkedes.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Indstillingerne blev importeret.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import af indstillinger mislykkedes.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Værktøjsdatabasen blev importeret.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Import af værktøjer mislykkedes.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Materialedatabasen blev importeret.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Import af materialer mislykkedes.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profildatabasen blev importeret.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import af profiler mislykkedes.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Maskinens 3D-modeller blev importeret.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Import af maskinens 3D-modeller mislykkedes.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Kun en arbejdsleder eller en udvikler må importere programdata.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Filen stammer fra en nyere programversion og kan ikke læses af denne version.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Filen stammer fra en programversion, der er for gammel til at blive opdateret af denne.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Arkivet kræver %1 MB på panelets disk, som har %2 MB ledigt: Der ville blive for lidt tilbage til programmets data.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Arkivet fylder mere udpakket, end det angiver.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Filen kræver %1 MB på panelets disk, som har %2 MB ledigt: Der ville blive for lidt tilbage til programmets data.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>De tidligere data er bevaret.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>De tidligere data kunne ikke gendannes: De data, der blev leveret med programmet, bruges nu.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>De anvendte data kunne ikke sikkerhedskopieres først, så intet blev erstattet.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Filen er ufuldstændig: tabellen %1 mangler.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Filen er ufuldstændig: i dens tabel %1 mangler kolonnen %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Filen indeholder databasetriggere eller -visninger, som ville ændre dataene af sig selv.</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Enhedssystem</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metriske måleenheder [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Imperiale måleenheder [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Luk ned</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintype</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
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
        <translation>Konisk bagstop</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Konfigurationen kunne ikke afsluttes:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Standardparametrene for denne maskine kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Parameterfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Indstillingerne kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Parametrene kunne ikke gemmes i databasen.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Skal systemet virkelig lukkes ned?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjælke</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>ADVARSEL: Kontrollér bukkebjælkens position!
Pas på, maskinen kan blive beskadiget.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Når bukkebjælken kan køre opad, tryk på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positionen skal stige:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Når bukkebjælken kan køre nedad, tryk på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positionen skal falde:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>ADVARSEL: Kontrollér bagstoppets position!
Pas på, maskinen kan blive beskadiget.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Når bagstoppet kan køre fremad, tryk på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positionen skal falde:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Når bagstoppet kan køre bagud, tryk på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positionen skal stige:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjælke</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>ADVARSEL: Kontrollér overbjælkens position!
Pas på, maskinen kan blive beskadiget.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Når overbjælken kan køre opad, tryk på knappen:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positionen skal stige:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Når overbjælken kan køre nedad, tryk på knappen:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positionen skal falde:</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Vinkelkorrektion</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Bagstopkorrektion</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Overbjælkeløft</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Klemkorrektion</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsåbning</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos;-parametre eksporteret. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Eksport af &apos;TORVANEK&apos;-parametre mislykkedes!</translation>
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
        <translation>Annuller</translation>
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
        <translation>Annuller</translation>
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
        <translation>marts</translation>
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
        <translation>december</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profilen indeholder ingen bagstopværdier. Tilføj dem venligst.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-tilstand</translation>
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
        <translation>Vælg</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Standardmappen og profilerne i den kan ikke ændres.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Profilen kan ikke gemmes i papirkurven.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importér materialer</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Eksportér til version 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Eksportér til version 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Eksportér til version 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Oprettelse af mappe mislykkedes: Ugyldig overordnet mappe eller navn.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Oprettelse af mappe mislykkedes: Ugyldig overordnet mappe.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Oprettelse af mappe mislykkedes.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Sletning af mappe mislykkedes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Sletning af mappe mislykkedes.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Omdøbning af mappe mislykkedes: Ugyldig mappe eller navn.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Omdøbning af mappe mislykkedes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Omdøbning af mappe mislykkedes.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Genindlæsning af mappe mislykkedes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Sletning af filer i mappe mislykkedes: Ugyldig mappe.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Sletning af filer mislykkedes: %1</translation>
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
        <translation>Målsæt</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konisk</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Samling</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Dele</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskæring</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Kontrollér, om samlesiden er indstillet korrekt!

Skift om nødvendigt side med knappen &apos;Samleside&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafiktilstand</translation>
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
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Skitse</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Målsætning</translation>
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
        <translation>Længden af den indlæste profil overskrider maskinens længde. Tilpas profildataene tilsvarende.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Ingen bukning er sekvenseret endnu.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Tilskæringen omfatter ikke alle bukninger!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Maksimal bagstopvinkel overskredet</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Bagstoppets kørselsgrænser overskredet</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Sidestoppet for det aktuelle trin er ugyldigt:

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
        <translation>Manuel drift</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Bukkebjælke ned</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bukkebjælke op</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Overbjælke ned</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Overbjælke op</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Hurtigt tilbage</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Hurtigt frem</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjælke</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjælke</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Maskinen afviste kørslen. Aksen bliver stående.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Manuel drift</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-tilstand</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch-tilstand</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Sakstilstand</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafiktilstand</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencekørsel</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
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
        <translation>Luk ned</translation>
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
        <translation>Annuller</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Jobbet kunne ikke sendes til maskinen.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Maskinen startede ikke jobbet.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Bukketrinnene kunne ikke beregnes, så jobbet kan ikke starte. Kontrollér maskinparametrene.</translation>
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
        <translation>Juridiske oplysninger</translation>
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
        <translation>Lasal OS-version</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintype</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Maskinlængde</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Produktionsår</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>for sikkerhedsstyring</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bukkevinkel</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Overbjælke</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Disse materialer har samme navn, men forskellige værdier.

Vil du omdøbe det importerede materiale eller tildele den importerede profil det eksisterende materiale?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Omdøb importeret materiale</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Tildel eksisterende materiale</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Importeret materiale</translation>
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
        <translation>Rustfrit stål</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Tilbagefjedring</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basisværdi</translation>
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
        <translation>Farve</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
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
        <translation>Der findes allerede en materialekategori med dette navn!</translation>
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
        <translation>Annuller</translation>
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
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Materialet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Tilbagefjedringens basisværdi for den valgte materialekategori er ændret.

Det ændrer tilbagefjedringens basisværdier for ALLE materialer i denne kategori.

Vil du gemme ændringerne?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Vil du slette det valgte materiale?</translation>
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
        <translation>Materialetype</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basisværdi</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Tillæg</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Tilbagefjedring</translation>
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
        <translation>Annuller</translation>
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
        <translation>Tilføj drev</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Maskinparametre og terminalparametre stemmer ikke overens! Brug parametre fra:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Maskinen overtog ikke parametrene. Intet blev ændret.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Følgende parametre tilføjes: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Følgende parametre opdateres: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Følgende parametre kunne ikke gemmes: 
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
        <translation>Værdi</translation>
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
        <translation>Værdi låst</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referencepunkt</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maksimal bukkevinkel</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manuel</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Hastighed automatik</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatisk krafttilstand</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V krafttilstand</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Nedbremsning</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Holdetid</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Nulpunktstolerance</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimalt motoromdrejningstal</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Encoderopløsning</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Udgangsomdrejningstal gear</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Udgangsomdrejningstal tandhjul</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Nominelt motoromdrejningstal</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maksimalt motoromdrejningstal</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Inkrementer pr. motoromdrejning</translation>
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
        <translation>Slæbefejlstolerance</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Positioneringstolerance</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Retning for referencekørsel</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Langtidstest</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Referencepunkt venstre</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Referencepunkt højre</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimal position</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maksimal position</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tidsgrænse</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamisk sænkning af bukkebjælke</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Spindelstigning</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Indkoblingstolerance</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regulering aktiv</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maksimal højde</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Sikkerhedsstop</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automatisk op</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Falsåbning op</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Vinkel for automatisk overbjælkefrigang</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Hulafstand</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Excenterløfteområde</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Excenter-drejepunktforskydning</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Excenterforskydning</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimal hastighed</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Værktøjshøjde</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Overvågning 15 mm ned</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Sikker lukkehastighed</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Overvågning 15 mm op</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grundværdi</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Klemtryk</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Retning for referencekørsel</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimal position</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maksimal position</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Overbjælkejustering for fals</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maksimal indtastningslængde</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Software-endestop foran</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Software-endestop bagved</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Tilbagekørsel</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maksimal køreafstand</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Bagstop fra</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maksimalt motoromdrejningstal</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Spindelstigning venstre</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Bagstophøjde øverst</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Bagstophøjde nederst</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Spindelstigning højre</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Afstand stop–spindelmidte venstre</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Afstand stop–spindelmidte højre</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Afstand spindelmidte</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maksimal bagstopforskydning</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Bagstoptype</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Sænkning aktiv</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Software-endestop normal for specialfinger</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Sænkningspunkt</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Sænkning manuel</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Fingerlængde</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Finger valgt</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Specialfinger-difference</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatisk nødstop</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Aktivér trinvis bukning</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Maskintype</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Saks installeret</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Bukkekantforskydning</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Maskinlængde</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Produktionsår</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Bukkebjælkens drejepunkt</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Tilslutningsspænding</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Maskintidsgrænse</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Bagstop spindel-/remtype</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Konisk bagstop</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutralakse</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-faktor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Lysgitter installeret</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Maskinkonfiguration</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Bagstopkonfiguration</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Frigang</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Frigang for false</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Opsætningsdrift lysgitter</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Sidestopforskydning</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Forløbsdiagnose</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguration af elektriske akser</translation>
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
        <translation>Messetilstand</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Sikkerhedskontakt 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Endestop bukkebjælke nede</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referencekontakt bagstop venstre</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referencekontakt bagstop højre</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Endestop bagstop nede</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Trykknap bagstop frem</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Trykknap bagstop tilbage</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Trykknap bagstop ilgang</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Nøglekontakt maskine til</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Trykknap kvittering</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Endestop saks</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>luk overbjælke</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>åbn bukkebjælke</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>åbn overbjælke</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Overbjælke venstre</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Overbjælke højre</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Overbjælkejustering venstre</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Overbjælkejustering højre</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Bukkebjælke venstre</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Bukkebjælke højre</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Bukkebjælkejustering venstre</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Bukkebjælkejustering højre</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Bagstop venstre</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Bagstop højre</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Drejepunktsjustering venstre</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Drejepunktsjustering højre</translation>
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
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Kun en arbejdsleder eller en udvikler må nulstille programmet til fabriksindstillingerne.</translation>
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
        <translation>Sti til 3D-modelfil</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Vælg ZIP-fil</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Start import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importerede filer overskriver eksisterende. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Filerne importeres.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import afsluttet.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Eksportér brugerdata</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Logfil</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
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
        <translation>Filerne eksporteres.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Eksport afsluttet.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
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
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Start import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importerede filer overskriver eksisterende. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Filerne importeres.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import afsluttet.</translation>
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
        <translation>Kontrolnummer</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>UL-mærkatnummer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor bukkebjælke/overbjælke</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor bagstop</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-S/N</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Motornr. overbjælke venstre</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Encodernr. overbjælke venstre</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Drevnr. overbjælke venstre</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Motornr. overbjælke højre</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Encodernr. overbjælke højre</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Drevnr. overbjælke højre</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Motornr. overbjælkejustering venstre</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Motornr. overbjælkejustering højre</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Motornr. bukkebjælke venstre</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Encodernr. bukkebjælke venstre</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Drevnr. bukkebjælke venstre</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Motornr. bukkebjælke højre</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Encodernr. bukkebjælke højre</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Drevnr. bukkebjælke højre</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Motornr. bukkebjælkejustering venstre</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Motornr. bukkebjælkejustering højre</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Motornr. bagstop venstre</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Motornr. bagstop højre</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Eksportér datablad</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Yderligere information</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Manualer</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Driftsspænding</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>El-diagram</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Maskinmanual</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik-manual</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Intet maskinnummer indstillet (parameter 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Intet produktionsår indstillet (parameter 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Ingen tilslutningsspænding indstillet (parameter 911), derfor indeholder databladet ingen data fra maskinkataloget.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Maskinkataloget &quot;%1&quot; mangler eller kan ikke læses, derfor indeholder databladet ingen data derfra.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Maskinkataloget &quot;%1&quot; indeholder ingen post for denne maskine, derfor indeholder databladet ingen data derfra.</translation>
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
        <translation>Brydekontakt</translation>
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
        <translation>Fodkontakt</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Endestop</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Betjening</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bukkebjælke op</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Overbjælke ned</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Overbjælke op</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Bukkebjælke nede</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Bagstop nede (trin)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Referencekontakt bagstop venstre/højre</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Overbjælke nede/oppe</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Saks</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Flertrins bagstop</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magnetventil</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Maskine til</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Maskine 1-/2-mands</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Trykknap kvittering</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Sikkerhedsendestop overbjælke 15 mm-område</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO bagstop</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO frekvensomformer bukkebjælke</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO frekvensomformer overbjælke</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Nødstopknap / fodkontakt</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Bukkebjælkejustering venstre/højre</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Bukkebjælke venstre/højre</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Bagstop venstre/højre</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Overbjælkejustering venstre/højre</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Overbjælke venstre/højre</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Drejepunktsjustering venstre/højre</translation>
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
        <translation>Højre</translation>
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
        <translation>Firmware</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Fejlkode</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Årsagskode 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Årsagskode 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>til sænkning</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Maskinen har ingen parametre i denne gruppe.</translation>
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
        <translation>Brugereksport</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Brugerimport</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D-modelimport</translation>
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
        <translation>Generelle parametre</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguration af elektriske akser</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Maskine</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjælke</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjælke</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Flertrins bagstop</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Bukkebjælkejustering</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Overbjælkejustering</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Drejepunktsjustering</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Programindstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Stifinder</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Indtastning</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Jobdata</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dato/klokkeslæt</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Brugerflade</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Skift rolle</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Ur</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Nulstil program</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioner</translation>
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
        <translation>Enhedssystem</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metriske måleenheder [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Imperiale måleenheder [inch]</translation>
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
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Vil du nulstille programmet til fabriksindstillingerne? Bekræft venligst!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Touch-bevægelser</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Fangvinkel ved drejning</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Tegneindstillinger</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Gitterafstand</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Afrunding af tilskæring</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Vis værdier som 0, hvis mindre end</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskæring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profiler: Easy-tilstand</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>False i én proceslinje</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Valg af bagstopfinger</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktiv bagstopfinger</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmaske</translation>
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
        <translation>Netværkssti</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domæne</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Forbinder</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Forbindelsesfejl</translation>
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
        <translation>Maskine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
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
        <translation>manuel</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Aktuel værdi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Indstilling</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Trådløst</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Nulstil forbindelser</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Netværksdrev</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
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
        <translation>Eksportér jobdata som XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Eksportmappe</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Dato / klokkeslæt</translation>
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
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Klokkeslæt</translation>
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
        <translation>Ukendt tilstand</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Angiv adgangskoden til forbindelsen. Den gemmes til senere brug.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Intet WiFi-netværk inden for rækkevidde.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>for sikkerhedsstyring</translation>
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
        <translation>Maskine</translation>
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
        <translation>Meddelelser</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informationer</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjælke</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Overbjælkeværktøjer</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjælke</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Bukkebjælkeværktøjer</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Underbjælke</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Underbjælkeværktøjer</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Bemærk, at den maksimale bukkevinkel er ændret!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Filen &apos;%1&apos; indeholder intet værktøj med id og blev ikke importeret.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Der findes allerede et værktøj med navnet &apos;%1&apos;.</translation>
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
        <translation>Ingen filer fundet</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Vælg opdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Aktuelle versioner</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Opdateringens versioner</translation>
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
        <translation>Lasal OS-version</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Installér opdatering</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Indlæser filer</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Opdateringsarkivet er ikke korrekt signeret og blev ikke indlæst.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Opdateringsarkivet kunne ikke udpakkes.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Opdateringsbeskrivelsen kunne ikke læses.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Vil du installere opdateringen nu? Maskinen kan ikke bruges, før den er færdig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Opdateringen er gennemført. Genstart programmet.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Opdatering mislykkedes ved</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskine</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Opdateringsarkivet kræver %1 MB på panelets disk, som har %2 MB ledigt: Der ville blive for lidt tilbage til programmets data. Det blev ikke indlæst.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Opdateringsarkivet fylder mere udpakket, end det angiver, og blev ikke indlæst.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Mappen &quot;%1&quot; ved siden af programmet findes allerede; opdateringsarkivet blev ikke indlæst.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>for sikkerhedsstyring</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Opdateringen af softwaren er gennemført. Genstart programmet.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Eftermonteringssæt</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Kun en arbejdsleder eller en udvikler må køre akserne på denne side.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Aksen kører, så længe dens knap holdes inde. Sørg for, at intet er i vejen: Maskinen kan blive beskadiget.

Vil du køre maskinens akser?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Kør</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Indtast den aktuelle adgangskode!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Indtast den nye adgangskode!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Den indtastede adgangskode er forkert!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Bekræft den nye adgangskode!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikér</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Standardmappen og profilerne i den kan ikke ændres.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Vil du kopiere eller flytte?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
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
        <translation>Navnet indeholder ikke-understøttede tegn eller er reserveret.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profilen kunne ikke gemmes.</translation>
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
        <translation>Vil du tømme papirkurven og slette indholdet permanent?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Vil du slette mappen permanent?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Når en fil åbnes, kasseres den aktuelle profil! Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profileksport afbrudt. Filnavnet indeholder ikke-understøttede tegn. Omdøb filen.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Slet fil</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Udpak ZIP-fil</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Vil du slette mappen &quot;%1&quot; med hele dens indhold?</translation>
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
        <translation>Udpakning af arkivet mislykkedes.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Mappen &quot;%1&quot; erstattes af arkivets indhold. Vil du fortsætte?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Parameterdatabasen er nyere, end dette program understøtter.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Materialedatabasen er nyere, end dette program understøtter.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Profildatabasen kan ikke bruges af denne programversion.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>De gemte data kunne ikke kopieres til %1, så de blev ikke nulstillet.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>En kopi af de tidligere data er gemt i %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Indstillingerne kan ikke gemmes i %1. Hver start begynder med den første konfiguration, indtil der kan skrives i mappen.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Profildatabasen %1 er beskadiget og kan ikke læses. Den er efterladt uændret; profiler kan hverken åbnes eller gemmes.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>De profiler, der var i brug før en afbrudt import, kunne ikke gendannes; de opbevares i %1. Kontakt service.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>De materialer, der var i brug før en afbrudt import, kunne ikke gendannes; de opbevares i %1. Kontakt service.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>De værktøjer, der var i brug før en afbrudt import, kunne ikke gendannes; de opbevares i %1. Kontakt service.</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Tilskæring</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Udefineret</translation>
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
        <translation>Fast tilskæring for alle dele</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fast tilskæring</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bestem ud fra basisprofil</translation>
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
        <translation>Sænkning af bukkebjælke</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Overbjælkekorrektion</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Tilbagekørsel bagstop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Ingen værktøjer valgt!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Intet gyldigt materiale angivet. Vælg et materiale.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Materialetykkelse over %1 %2: Bukkebjælkens krafttilstand er aktiv. Et bredere bukkebjælkeværktøj anbefales.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Vil du oprette en ny profil eller indlæse en eksisterende?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Opret ny</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Indlæs eksisterende</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Den aktuelle profil slettes. Skal den gemmes?</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profilen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profileksport afsluttet!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profileksport afsluttet med fejl:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Der opstod en ukendt fejl under import af en profil.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import afsluttet!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import afsluttet med fejl:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Den importerede materialetype &apos;%1&apos; har samme navn, men en anden basisværdi for tilbagefjedring (%2) end en eksisterende materialetype (&apos;%3&apos;, %4).

Vil du omdøbe den importerede type eller bruge den eksisterende?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Brug eksisterende</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Der opstod en fejl under lagring af materialet &apos;%1&apos;, der blev importeret med profilen &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Der opstod en fejl under lagring af profilen &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskæring</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Udefineret</translation>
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
        <translation>Fast tilskæring for alle dele</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fast tilskæring</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bestem ud fra basisprofil</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Samlet længde</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlapning</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Dele</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Opdeling</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Første (venstre)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Sidste (højre)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 dele</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Ikke muligt</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n del à %1 %2</numerusform>
            <numerusform>%n dele à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 del à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>med %1 %2 i rest</translation>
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
        <translation>Annuller</translation>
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
        <translation>Den koniske og/eller sammensætbare profil &apos;%1&apos; kan ikke eksporteres til version %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Ugyldigt materiale i den eksporterede profil &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Ukendt profilversion til eksport!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Filen &apos;%1&apos; kunne ikke åbnes til skrivning!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Filen &apos;%1&apos; er et link og blev ikke overskrevet!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Filen &apos;%1&apos; blev ikke skrevet: en mappe i dens sti er et link!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Filen &apos;%1&apos; kan ikke læses.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Filen &apos;%1&apos; indeholder ingen data.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Filen &apos;%1&apos; kunne ikke fortolkes.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Filen &apos;%1&apos; indeholder et ugyldigt tal i &apos;%2&apos; i linje %3, kolonne %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Filen &apos;%1&apos; indeholder ingen profildata.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>Filen &apos;%1&apos; mangler et profilnavn.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; indeholder et ugyldigt antal dele i linje %2, kolonne %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Filen &apos;%1&apos; indeholder mere end %2 punkter.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; indeholder et punkt uden for profilens dele i linje %2, kolonne %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Filen &apos;%1&apos; indeholder mere end %2 bukninger.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Filen &apos;%1&apos; indeholder en bukning uden for profilens dele i linje %2, kolonne %3.</translation>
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
        <translation>Længde</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>delvist</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>fuldstændigt</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>bestemt ud fra profil</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Tilskæring</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Sekvenseret</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>bestemt ud fra del</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Samlet længde</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Dele</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlapning</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Opdeling</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Indlæs</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Samlet profil</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Del %1 af %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Skal ændringen gælde for alle dele (som relativ ændring eller som nøjagtig værdi) eller kun for den aktuelle del?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Alle (relativ)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Alle (nøjagtig)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Kun aktuel</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Skal ændringen gælde for alle dele eller kun for den aktuelle del?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Indtastningen kan ikke behandles:
Den valgte indtastning ville give umulige resultater.</translation>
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
        <translation>Ej sammensætbar</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Sammensætbar</translation>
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
        <translation>Gennemgående</translation>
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
        <translation>Lysgitter</translation>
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
        <translation>ikke konisk, ikke sammensætbar</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>konisk, ikke sammensætbar</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>ikke konisk, sammensætbar</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>konisk, sammensætbar</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>gennemgående</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>udefineret</translation>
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
        <translation>Overbjælke ikke tilstrækkeligt åbnet</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Overbjælke ikke tilstrækkeligt lukket</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Bukkebjælke åben</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Position ændret i slukket tilstand (venstre)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Position ændret i slukket tilstand (højre)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN-fejl</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Fejl i 15 mm-kontaktovervågning</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Fejl i bremseanmodning</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Nødstop er aktiveret!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Saks ikke i parkeringsposition</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Ingen konfiguration indlæst</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Uovervåget bevægelse af overbjælke</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Fejl i sikkerhedshardware</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Bagstop ikke synkront</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Bukkebjælkejustering ikke synkron</translation>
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
        <translation>Højde</translation>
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
            <numerusform>%n dele à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>og 1 del à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>med %1 %2 i rest</translation>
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
        <translation>Højre</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Indstil position</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Kør manuelt</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Indstil position for %1 fra %2 til %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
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
        <translation>Bukkebjælkejustering</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>venstre bukkebjælke</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>højre bukkebjælke</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Overbjælkejustering</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>venstre overbjælke</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>højre overbjælke</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Skift overbjælkeværktøj</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Indstil position</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Trin%1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Fjern det gamle værktøj. Montér derefter det nye værktøj.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Trin 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Positionér overbjælken, så det gamle værktøj kan fjernes og det nye monteres.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Trin 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Bekræft værktøjsskiftet med OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Trin 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Vil du nulstille overbjælkens referencepunkt? Bekræft venligst!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Vil du nulstille bukkebjælkens referencepunkt? Bekræft venligst!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Vil du nulstille bagstoppets referencepunkt? Bekræft venligst!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Status for referencekørsel</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Overbjælke</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Bukkebjælke</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Start referencekørsel af bukkebjælke</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Hold for referencekørsel af bukkebjælke</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Start referencekørsel af overbjælke</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Hold for referencekørsel af overbjælke</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Start referencekørsel af bagstop</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Luk bukkebjælke</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Afsluttet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Forløb af referencekørsel</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gentag</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Drejepunktsjustering</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>venstre drejepunkt</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>højre drejepunkt</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referencekørsel</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Overbjælke</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjælke</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Drejepunkt</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Udvikler</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Indtast den aktuelle adgangskode!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Den indtastede adgangskode er forkert!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Udvikler</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Indtast den aktuelle adgangskode!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Den indtastede adgangskode er forkert!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Skal forbindelserne (trådløst net og netværksdrev) nulstilles? Derved slettes de data, der er gemt i det sikre lager.

Vil du virkelig nulstille?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Sakstilstand</translation>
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
        <translation>Vælg</translation>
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
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Del %1 af %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch-tilstand</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Easy-profilen har for mange trin til at kunne indlæses.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Når Easy-profilen indlæses, kasseres bagstopværdierne.</translation>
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
        <translation>Vælg</translation>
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
        <translation>Snit</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Restsnit</translation>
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
        <translation>Dele</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Belagt side op</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Belagt side ned</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drej</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vend og drej</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Ikke konisk, ikke sammensætbar</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Konisk, ikke sammensætbar</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Ikke konisk, sammensætbar</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Konisk, sammensætbar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Gennemgående</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Den fremstillede profil vil afvige fra den definerede profil.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Mindst én bagstopværdi er for lille!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Bagstopværdi uden for området!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Bukkevinkel uden for området!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Overbjælkeløft uden for området!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Falsåbning uden for området!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Ingen forbindelse til maskinen.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Maskinen er ikke referencekørt.</translation>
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
        <translation>Højde</translation>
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
        <translation>Forbereder opdatering</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Opdatering af styresystem</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Ingen opdatering af styresystem</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Sletter gammel konfiguration</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Opretter ny konfiguration</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Sletter gamle idx- og lob-filer</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Opretter nye idx- og lob-filer</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Ingen opdatering af konfiguration</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Ingen opdatering af firmware</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Opdatering af software</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Ingen opdatering af software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Opdatering mislykkedes</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Installerer opdatering</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Opdatering afsluttet</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Vis den anden side af den aktuelle del</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Vis den del, der er sat sammen med den aktuelle del</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (forbundet)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (forbinder)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (afbryder)</translation>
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
        <translation>Bagstop (venstre)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Grundværdi (venstre)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Grundværdi</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Bagstop (højre)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Grundværdi (højre)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektion</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Tilbagekørsel</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bukkebjælke</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Tilbagefjedring</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Sænkning</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Overbjælkeløft</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Klemning</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsåbning</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Gentagelser</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Udvikler</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Trin</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>ikke tilgængelig</translation>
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
        <translation>Pilhøjde</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Pilhøjden overskrider grænserne for denne bue.

Pilhøjden er sat tilbage til den størst mulige værdi.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Pilhøjden overskrider grænserne for denne bue.

Pilhøjden er sat tilbage til den maksimalt mulige værdi.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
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
        <translation>Slet alt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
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
        <translation>Fang</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segmentlængde</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Fastlås punkt</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Samleside</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Samleretning</translation>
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
        <translation>Næste</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Tilskæring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektion</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Belægning</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Ret ind</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Skift tilskæring</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Flyt profil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Ret tilskæring ind</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Fang punkter</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Fang ikke</translation>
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
        <translation>Maskine</translation>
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
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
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
        <translation>Spejl vandret</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Spejl lodret</translation>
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
        <translation>Slet sekvens</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Slet sidste trin</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Trin</translation>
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
        <translation>Længde</translation>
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
        <translation>Antal</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Bagstop</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bukkevinkel</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Overbjælkeløft</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Falsåbning</translation>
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
        <translation>Mappen kan ikke omdøbes.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Standardmappen kan ikke ændres.</translation>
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
        <translation>Mappen kan ikke flyttes ind i sig selv.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Filen &apos;%1&apos; er større end %2 byte.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Filen &apos;%1&apos; kan ikke læses.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linje %1, kolonne %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Filen &apos;%1&apos; indeholder ved %3 elementer, der er indlejret dybere end %2 niveauer.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Filen &apos;%1&apos; indeholder ved %3 et element med mere end %2 attributter.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Filen &apos;%1&apos; indeholder ved %3 mere end %2 XML-noder.</translation>
    </message>
</context>
</TS>
