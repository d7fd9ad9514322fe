<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parameters met succes geëxporteerd.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Exporteren van de parameters mislukt.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Instellingen met succes geëxporteerd.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Exporteren van de instellingen mislukt.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Logbestand met succes geëxporteerd.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Exporteren van het logbestand mislukt.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Gereedschappen met succes geëxporteerd.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Exporteren van de gereedschappen mislukt.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materialen met succes geëxporteerd.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Exporteren van de materialen mislukt.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profielen met succes geëxporteerd.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Exporteren van de profielen mislukt.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Het archief kon niet worden gemaakt!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Het bestand &apos;%1&apos; is een koppeling en is niet overschreven!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>De map &apos;%1&apos; wordt via een koppeling bereikt; er is niets geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parameterdatabase met succes geïmporteerd.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Importeren van de parameters mislukt.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Instellingen met succes geïmporteerd.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Importeren van de instellingen mislukt.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Gereedschapsdatabase met succes geïmporteerd.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Importeren van de gereedschappen mislukt.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Materiaaldatabase met succes geïmporteerd.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Importeren van de materialen mislukt.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profieldatabase met succes geïmporteerd.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Importeren van de profielen mislukt.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>3D-modellen van de machine met succes geïmporteerd.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Importeren van de 3D-modellen van de machine mislukt.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Alleen een supervisor of een ontwikkelaar mag applicatiegegevens importeren.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Het bestand komt van een nieuwere programmaversie en kan door deze versie niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Het bestand komt van een programmaversie die te oud is om door deze te worden bijgewerkt.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Het archief heeft %1 MB nodig op de schijf van het paneel, die %2 MB vrij heeft: er zou te weinig overblijven voor de gegevens van het programma.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Het archief pakt meer uit dan het opgeeft.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Het bestand heeft %1 MB nodig op de schijf van het paneel, die %2 MB vrij heeft: er zou te weinig overblijven voor de gegevens van het programma.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>De vorige gegevens zijn behouden.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>De vorige gegevens konden niet worden teruggezet: de met het programma meegeleverde gegevens worden gebruikt.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Van de gebruikte gegevens kon vooraf geen back-up worden gemaakt, daarom is niets vervangen.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Het bestand is onvolledig: de tabel %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Het bestand is onvolledig: in de tabel %1 ontbreekt de kolom %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Het bestand bevat databasetriggers of -views die de gegevens uit zichzelf zouden wijzigen.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Eenhedenstelsel</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrische eenheden [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Imperiale eenheden [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Machinetype</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Toebehoren</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Schaar</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Conische achteraanslag</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>De configuratie kon niet worden voltooid:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>De standaardparameters van deze machine konden niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Het parameterbestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>De parameters konden niet in de database worden opgeslagen.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Wilt u het systeem echt afsluiten?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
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
        <translation>Buigwang</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>WAARSCHUWING: controleer de positie van de buigwang!
Let op, de machine kan beschadigd raken.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Als de buigwang omhoog kan bewegen, druk op de toets:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positie moet toenemen:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Als de buigwang omlaag kan bewegen, druk op de toets:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positie moet afnemen:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>WAARSCHUWING: controleer de positie van de achteraanslag!
Let op, de machine kan beschadigd raken.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Als de achteraanslag vooruit kan bewegen, druk op de toets:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positie moet afnemen:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Achteruit</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Als de achteraanslag achteruit kan bewegen, druk op de toets:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positie moet toenemen:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Bovenwang</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>WAARSCHUWING: controleer de positie van de bovenwang!
Let op, de machine kan beschadigd raken.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Als de bovenwang omhoog kan bewegen, druk op de toets:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Positie moet toenemen:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Als de bovenwang omlaag kan bewegen, druk op de toets:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Positie moet afnemen:</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Hoekcorrectie</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Correctie achteraanslag</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Bovenwangslag</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Klemcorrectie</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Zoomopening</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos;-parameters geëxporteerd. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>&apos;TORVANEK&apos;-parameters geëxporteerd. Fout!</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>mei</translation>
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
        <translation>augustus</translation>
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
        <translation>Het profiel bevat geen waarden voor de achteraanslag, vul deze aan.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-modus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>De standaardmap en de profielen daarin kunnen niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Het profiel kan niet in de prullenbak worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Materialen importeren</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Exporteren naar versie 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Exporteren naar versie 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Exporteren naar versie 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Map maken mislukt: ongeldige bovenliggende map of naam.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Map maken mislukt: ongeldige bovenliggende map.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Map maken mislukt.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Map verwijderen mislukt: ongeldige map.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Map verwijderen mislukt.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Map hernoemen mislukt: ongeldige map of naam.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Map hernoemen mislukt: ongeldige map.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Map hernoemen mislukt.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Map opnieuw laden mislukt: ongeldige map.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Bestanden in map verwijderen mislukt: ongeldige map.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Bestanden verwijderen mislukt: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Volgorde wissen?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Maatvoeren</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conisch</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Insteken</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Controleer of de insteekzijde juist is ingesteld!

Wissel indien nodig van zijde met de toets &apos;Insteekzijde&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafische modus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Schets</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Maatvoering</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>De lengte van het geladen profiel overschrijdt de machinelengte. Pas de profielgegevens dienovereenkomstig aan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Voor nog geen enkele buiging is de volgorde bepaald.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>De uitslag omvat niet alle buigingen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Maximale hoek achteraanslag overschreden</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Verplaatsingsgrenzen achteraanslag overschreden</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>De zijaanslag voor de huidige stap is ongeldig:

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
        <translation>Handbediening</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Buigwang omlaag</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Buigwang omhoog</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Bovenwang omlaag</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Bovenwang omhoog</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Achteruit</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Snel achteruit</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Snel vooruit</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Buigwang</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Bovenwang</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>De machine heeft het verplaatsen geweigerd. De as blijft staan.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Handbediening</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-modus</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start-Touch-modus</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Schaarmodus</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafische modus</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referentierun</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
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
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>De opdracht kon niet naar de machine worden verzonden.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>De machine heeft de opdracht niet gestart.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>De buigstappen konden niet worden berekend, daarom kan de opdracht niet starten. Controleer de machineparameters.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Machine-informatie</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Juridische informatie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS-versie</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Machinetype</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Machinelengte</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Machinenummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>van de veiligheidsbesturing</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Buighoek</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Bovenwang</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Deze materialen hebben dezelfde naam maar verschillende waarden.

Het geïmporteerde materiaal hernoemen of het bestaande materiaal aan het geïmporteerde profiel toewijzen?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Geïmporteerd materiaal hernoemen</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Bestaand materiaal toewijzen</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Geïmporteerd materiaal</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Bestaand materiaal</translation>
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
        <translation>Koper</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Roestvast staal</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Staal</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Terugvering</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basiswaarde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nieuwe categorie</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Er bestaat al een materiaalcategorie met deze naam!</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Het materiaal kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>De basiswaarde voor terugvering van de geselecteerde materiaalcategorie is gewijzigd.

Dit wijzigt de basiswaarden voor terugvering van ALLE materialen in deze categorie.

Wijzigingen opslaan?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Geselecteerd materiaal verwijderen?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materiaalsoort</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Basiswaarde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Toeslag</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Terugvering</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favorieten</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Station toevoegen</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Machineparameters en terminalparameters komen niet overeen! Parameters overnemen van:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>De machine heeft de parameters niet overgenomen. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>De volgende parameters worden toegevoegd: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>De volgende parameters worden bijgewerkt: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>De volgende parameters konden niet worden opgeslagen: 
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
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
        <translation>Waarde vergrendeld</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referentiepunt</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maximale buighoek</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V handmatig</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Snelheid automatisch</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatische krachtmodus</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V krachtmodus</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Versnelling</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Verblijftijd</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Nulpunttolerantie</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimaal motortoerental</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Encoderresolutie</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Uitgaand toerental overbrenging</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Uitgaand toerental tandwiel</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Nominaal motortoerental</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maximaal motortoerental</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Incrementen per motoromwenteling</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Dode tijd</translation>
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
        <translation>Volgfouttolerantie</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Positioneertolerantie</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Richting referentierun</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Duurtest</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Referentiepunt links</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Referentiepunt rechts</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimale positie</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maximale positie</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamisch zakken van de buigwang</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Spindelspoed</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Inschakeltolerantie</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regeling actief</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maximale hoogte</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Veiligheidsstop</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automatisch omhoog</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Zoomopening omhoog</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Hoek voor automatische vrijstelling van de bovenwang</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Boorgatafstand</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Excenterslagbereik</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Excenter-draaipuntverschuiving</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Excenterverschuiving</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimale snelheid</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Gereedschapshoogte</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Bewaking 15 mm omlaag</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Veilige sluitsnelheid</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Bewaking 15 mm omhoog</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Basiswaarde</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Klemdruk</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Richting referentierun</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimale positie</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maximale positie</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Bovenwangverstelling voor zoom</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maximale invoerlengte</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Software-eindschakelaar voor</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Software-eindschakelaar achter</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Terugtrekken</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maximale verplaatsing</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Achteraanslag uit</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maximaal motortoerental</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Spindelspoed links</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Hoogte achteraanslag boven</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Hoogte achteraanslag onder</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Spindelspoed rechts</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Afstand aanslag – spindelmidden links</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Afstand aanslag – spindelmidden rechts</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Afstand spindelmidden</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maximale verschuiving achteraanslag</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Type achteraanslag</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Zakken actief</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Software-eindschakelaar normaal voor speciale vinger</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Zakpunt</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Zakken handmatig</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Vingerlengte</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Vinger geselecteerd</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Verschil speciale vinger</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatische noodstop</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Stapsgewijs buigen vrijgeven</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Machinetype</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Schaar geïnstalleerd</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Verschuiving buigkant</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Machinelengte</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Machinenummer</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Draaipunt buigwang</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Aansluitspanning</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Time-out machine</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Achteraanslag spindel- / riemtype</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Conische achteraanslag</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutrale lijn</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Lichtscherm geïnstalleerd</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Machineconfiguratie</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Configuratie achteraanslag</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Vrijstelling</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Vrijstelling zomen</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Instelmodus lichtscherm</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Verschuiving zijaanslag</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Volgordediagnose</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configuratie elektrische assen</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>KT52-uitbreiding</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>ZEM30-uitbreiding</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Beursmodus</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Veiligheidsschakelaar 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Eindschakelaar buigwang onder</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referentieschakelaar achteraanslag links</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referentieschakelaar achteraanslag rechts</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Eindschakelaar achteraanslag onder</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Drukknop achteraanslag vooruit</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Drukknop achteraanslag achteruit</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Drukknop achteraanslag snel</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Sleutelschakelaar machine aan</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Drukknop resetten</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Eindschakelaar schaar</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>bovenwang sluiten</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>buigwang openen</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>bovenwang openen</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Bovenwang links</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Bovenwang rechts</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Bovenwangverstelling links</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Bovenwangverstelling rechts</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Buigwang links</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Buigwang rechts</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Buigwangverstelling links</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Buigwangverstelling rechts</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Achteraanslag links</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Achteraanslag rechts</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Draaipuntverstelling links</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Draaipuntverstelling rechts</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedaal</translation>
    </message>
</context>
<context>
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Alleen een supervisor of een ontwikkelaar mag de applicatie terugzetten naar de fabrieksinstellingen.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Bestandspad 3D-modellen</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>ZIP-bestand kiezen</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Import starten</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Geïmporteerde bestanden overschrijven bestaande bestanden. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Bestanden worden geïmporteerd.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import voltooid.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Gebruikersgegevens exporteren</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Logbestand</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Export starten</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Bestanden worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Export voltooid.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Import starten</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Geïmporteerde bestanden overschrijven bestaande bestanden. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Bestanden worden geïmporteerd.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import voltooid.</translation>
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
        <translation>Keuringsnummer</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>UL-labelnummer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Werkplek</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor buigwang/bovenwang</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor achteraanslag</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-serienr.</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Motornr. bovenwang links</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Encodernr. bovenwang links</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Aandrijvingsnr. bovenwang links</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Motornr. bovenwang rechts</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Encodernr. bovenwang rechts</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Aandrijvingsnr. bovenwang rechts</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Motornr. bovenwangverstelling links</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Motornr. bovenwangverstelling rechts</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Motornr. buigwang links</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Encodernr. buigwang links</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Aandrijvingsnr. buigwang links</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Motornr. buigwang rechts</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Encodernr. buigwang rechts</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Aandrijvingsnr. buigwang rechts</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Motornr. buigwangverstelling links</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Motornr. buigwangverstelling rechts</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Motornr. achteraanslag links</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Motornr. achteraanslag rechts</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Gegevensblad exporteren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Aandrijvingen</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Handleidingen</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Bedrijfsspanning</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Schakelschema</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Machinehandleiding</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik-handleiding</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Geen machinenummer ingesteld (parameter 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Geen bouwjaar ingesteld (parameter 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Geen aansluitspanning ingesteld (parameter 911), daarom bevat het gegevensblad geen gegevens uit de machinecatalogus.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>De machinecatalogus &quot;%1&quot; ontbreekt of kan niet worden gelezen, daarom bevat het gegevensblad er geen gegevens uit.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>De machinecatalogus &quot;%1&quot; bevat geen vermelding voor deze machine, daarom bevat het gegevensblad er geen gegevens uit.</translation>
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
        <translation>Verbreekcontact</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Maakcontact</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Kanaal A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Voetschakelaar</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Eindschakelaar</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Veiligheid</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Buigwang omhoog</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Bovenwang omlaag</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Bovenwang omhoog</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Buigwang onder</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Achteraanslag onder (trap)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Referentieschakelaar achteraanslag links/rechts</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Bovenwang onder/boven</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Schaar</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Meertraps achteraanslag</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magneetventiel</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Machine aan</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Machine 1-/2-mans</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Resetknop</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Veiligheidseindschakelaar bovenwang 15 mm-bereik</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO achteraanslag</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO frequentieomvormer buigwang</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO frequentieomvormer bovenwang</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Noodstopknop / voetschakelaar</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Buigwangverstelling links/rechts</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Buigwang links/rechts</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Achteraanslag links/rechts</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Bovenwangverstelling links/rechts</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Bovenwang links/rechts</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Draaipuntverstelling links/rechts</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Bediening</translation>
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
        <translation>Besturing</translation>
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
        <translation>Foutcode</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Oorzaakcode 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Oorzaakcode 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>voor neerlaten</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>De machine heeft geen parameters in deze groep.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Export en import</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Gebruikersexport</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Gebruikersimport</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D-modelimport</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Algemene parameters</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schakelaars</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configuratie elektrische assen</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Buigwang</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Bovenwang</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Meertraps achteraanslag</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Afstelling buigwang</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Afstelling bovenwang</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Afstelling draaipunt</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Programma-instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Verkenner</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Opdrachtgegevens</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Rol wijzigen</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Applicatie terugzetten</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versies</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Eenhedenstelsel</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrische eenheden [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Imperiale eenheden [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Applicatie terugzetten naar fabrieksinstellingen? Bevestig a.u.b.!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Aanraakgebaren</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Vanghoek bij draaien</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Tekeninstellingen</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rasterafstand</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Afronding uitslag</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Waarden als 0 weergeven indien kleiner dan</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profielen: Easy-modus</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Zomen in één procesregel</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Keuze vinger achteraanslag</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Actieve vinger achteraanslag</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmasker</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Netwerkpad</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Verbindingsfout</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP-adressen</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC-adressen</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overige</translation>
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
        <translation>handmatig</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Huidige waarde</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Verbindingen resetten</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Netwerkstations</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Gedeelde map</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Gegevensexport</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Opdrachtgegevens exporteren als XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Exportmap</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Datum-/tijdinstellingen</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Automatische tijd</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 uur</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Onbekende status</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Voer het wachtwoord voor de verbinding in. Het wordt opgeslagen voor later gebruik.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Geen wifinetwerk binnen bereik.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>van de veiligheidsbesturing</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Looptijd machine</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Looptijd</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Waarschuwingen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Bovenwang</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Bovenwanggereedschappen</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Buigwang</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Buigwanggereedschappen</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Onderwang</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Onderwanggereedschappen</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Let op: de maximale buighoek is gewijzigd!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Het bestand &apos;%1&apos; bevat geen gereedschap met een ID en is niet geïmporteerd.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Er bestaat al een gereedschap met de naam &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Geen bestanden gevonden</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Update kiezen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Huidige versies</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Versies van de update</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS-versie</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Update toepassen</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Bestanden worden geladen</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Het updatearchief is niet correct ondertekend en is niet geladen.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Het updatearchief kon niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>De beschrijving van de update kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Update nu toepassen? De machine kan niet worden gebruikt totdat de update is voltooid.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Update met succes voltooid. Start de applicatie opnieuw.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Update mislukt bij</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Het updatearchief heeft %1 MB nodig op de schijf van het paneel, die %2 MB vrij heeft: er zou te weinig overblijven voor de gegevens van het programma. Het is niet geladen.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Het updatearchief pakt meer uit dan het opgeeft en is niet geladen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>De map &quot;%1&quot; naast het programma bestaat al; het updatearchief is niet geladen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>van de veiligheidsbesturing</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Update van de software met succes voltooid. Start de applicatie opnieuw.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Uitbreidingssets</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Alleen een supervisor of een ontwikkelaar mag de assen op deze pagina verplaatsen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>De as beweegt zolang de toets ingedrukt wordt gehouden. Zorg dat niets in de weg staat: de machine kan beschadigd raken.

Assen van de machine verplaatsen?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Voer het huidige wachtwoord in!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Voer uw nieuwe wachtwoord in!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Het ingevoerde wachtwoord is onjuist!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Bevestig het nieuwe wachtwoord!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>De standaardmap en de profielen daarin kunnen niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Kopiëren of verplaatsen?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>%n profiel definitief verwijderen?</numerusform>
            <numerusform>%n profielen definitief verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>De naam bevat niet-ondersteunde tekens of is gereserveerd.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Het profiel kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>De standaardmap kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Prullenbak legen en de inhoud definitief verwijderen?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Map definitief verwijderen?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Bij het openen van een bestand gaat het huidige profiel verloren! Doorgaan?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profielexport afgebroken. De bestandsnaam bevat niet-ondersteunde tekens. Hernoem het bestand.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>ZIP-bestand uitpakken</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>De map &quot;%1&quot; met de volledige inhoud verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>%n bestand verwijderen?</numerusform>
            <numerusform>%n bestanden verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Uitpakken van het archief mislukt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>De map &quot;%1&quot; wordt vervangen door de inhoud van het archief. Doorgaan?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>De parameterdatabase is nieuwer dan dit programma ondersteunt.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>De materiaaldatabase is nieuwer dan dit programma ondersteunt.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>De profieldatabase kan niet door deze programmaversie worden gebruikt.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>De opgeslagen gegevens konden niet naar %1 worden gekopieerd, daarom zijn ze niet teruggezet.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Een kopie van de vorige gegevens is bewaard in %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>De instellingen kunnen niet in %1 worden opgeslagen. Elke start begint met de eerste configuratie totdat er in de map kan worden geschreven.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>De profieldatabase %1 is beschadigd en kan niet worden gelezen. Ze is ongewijzigd gelaten; profielen kunnen niet worden geopend of opgeslagen.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>De profielen die vóór een onderbroken import in gebruik waren, konden niet worden teruggezet; ze worden bewaard in %1. Bel de servicedienst.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>De materialen die vóór een onderbroken import in gebruik waren, konden niet worden teruggezet; ze worden bewaard in %1. Bel de servicedienst.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>De gereedschappen die vóór een onderbroken import in gebruik waren, konden niet worden teruggezet; ze worden bewaard in %1. Bel de servicedienst.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Ongedefinieerd</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rechthoekig</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conisch</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Vaste uitslag voor alle delen</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Vaste uitslag</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bepalen uit basisprofiel</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Stapnummer</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Zakken buigwang</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Correctie bovenwang</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Terugtrekken achteraanslag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Geen gereedschap geselecteerd!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Geen geldig materiaal ingesteld. Selecteer een materiaal.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Materiaaldikte boven %1 %2: krachtmodus van de buigwang is actief. Een breder buigwanggereedschap wordt aanbevolen.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Nieuw profiel maken of een bestaand profiel laden?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Nieuw maken</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Bestaand laden</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Het huidige profiel wordt verwijderd. Wilt u het opslaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Het profiel kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profielexport voltooid!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profielexport voltooid met fouten:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Bij het importeren van een profiel is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import voltooid!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import voltooid met fouten:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Het geïmporteerde materiaaltype &apos;%1&apos; heeft dezelfde naam als een bestaand materiaaltype (&apos;%3&apos;, %4), maar een andere basiswaarde voor terugvering (%2).

Het geïmporteerde type hernoemen of het bestaande gebruiken?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Bestaand gebruiken</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Bij het opslaan van het met profiel &apos;%2&apos; geïmporteerde materiaal &apos;%1&apos; is een fout opgetreden.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Bij het opslaan van profiel &apos;%1&apos; is een fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Ongedefinieerd</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rechthoekig</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conisch</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Vaste uitslag voor alle delen</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Vaste uitslag</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Bepalen uit basisprofiel</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Totale lengte</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlapping</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Verdeling</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Eerste (links)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Laatste (rechts)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 delen</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Niet mogelijk</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n deel van %1 %2</numerusform>
            <numerusform>%n delen van %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 deel van %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>met %1 %2 rest</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Profielgegevens</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nieuw profiel</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Het conische en/of insteekbare profiel &apos;%1&apos; kan niet naar versie %2 worden geëxporteerd!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Ongeldig materiaal in geëxporteerd profiel &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Onbekende profielversie voor de export!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Het bestand &apos;%1&apos; kon niet worden geopend om te schrijven!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Het bestand &apos;%1&apos; is een koppeling en is niet overschreven!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Het bestand &apos;%1&apos; is niet geschreven: een map in het pad is een koppeling!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Het bestand &apos;%1&apos; is niet leesbaar.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Het bestand &apos;%1&apos; bevat geen gegevens.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Het bestand &apos;%1&apos; kon niet worden verwerkt.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Het bestand &apos;%1&apos; bevat in &apos;%2&apos; een ongeldig getal op regel %3, kolom %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Het bestand &apos;%1&apos; bevat geen profielgegevens.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>In het bestand &apos;%1&apos; ontbreekt de profielnaam.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Het bestand &apos;%1&apos; bevat op regel %2, kolom %3 een ongeldig aantal delen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Het bestand &apos;%1&apos; bevat meer dan %2 punten.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Het bestand &apos;%1&apos; bevat op regel %2, kolom %3 een punt buiten de delen van het profiel.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Het bestand &apos;%1&apos; bevat meer dan %2 buigingen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Het bestand &apos;%1&apos; bevat op regel %2, kolom %3 een buiging buiten de delen van het profiel.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>gedeeltelijk</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>volledig</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>bepaald uit het profiel</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>vast</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Volgorde bepaald</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>bepaald uit het deel</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Totale lengte</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlapping</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Verdeling</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Volledig profiel</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Deel %1 van %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Wijziging op alle delen toepassen (als relatieve wijziging of als exacte waarde) of alleen op het huidige deel?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Alle (relatief)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Alle (exact)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Alleen huidig deel</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Wijziging op alle delen of alleen op het huidige deel toepassen?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Invoer kan niet worden verwerkt:
De gekozen invoer zou tot onmogelijke resultaten leiden.</translation>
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
        <translation>Niet insteekbaar</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Insteekbaar</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Niet conisch</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conisch</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Doorlopend</translation>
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
        <translation>Lichtscherm</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>niet conisch, niet insteekbaar</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>conisch, niet insteekbaar</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>niet conisch, insteekbaar</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>conisch, insteekbaar</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>doorlopend</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>ongedefinieerd</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rechthoekig</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>conisch</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ongeldig</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Bovenwang onvoldoende geopend</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Bovenwang onvoldoende gesloten</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Buigwang open</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Positie gewijzigd in uitgeschakelde toestand (links)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Positie gewijzigd in uitgeschakelde toestand (rechts)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN-fout</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Fout bewaking 15 mm-schakelaar</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Fout remaanvraag</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Noodstop is geactiveerd!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Schaar niet in parkeerpositie</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Geen configuratie geladen</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Onbewaakte beweging van de bovenwang</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Fout in veiligheidshardware</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Achteraanslag niet synchroon</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Buigwangverstelling niet synchroon</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematica</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Verstelling</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Berekening niet mogelijk</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n deel van %1 %2</numerusform>
            <numerusform>%n delen van %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>en 1 deel van %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>met %1 %2 rest</translation>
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
        <translation>Positie</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Positie instellen</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Handmatig verplaatsen</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Afstelling</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Positie van %1 instellen van %2 op %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Afstelling buigwang</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>de linker buigwang</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>de rechter buigwang</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Achteruit</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Afstelling bovenwang</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>de linker bovenwang</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>de rechter bovenwang</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Bovenwanggereedschap wisselen</translation>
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
        <translation>Positie instellen</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Stap %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Oud gereedschap verwijderen. Daarna nieuw gereedschap plaatsen.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Stap 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Bovenwang zo positioneren dat het oude gereedschap kan worden verwijderd en het nieuwe kan worden geplaatst.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Stap 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Gereedschapswissel met OK bevestigen.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Stap 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Referentiepunt van de bovenwang resetten? Bevestig a.u.b.!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Referentiepunt van de buigwang resetten? Bevestig a.u.b.!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Referentiepunt van de achteraanslag resetten? Bevestig a.u.b.!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Status referentierun</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Bovenwang</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Buigwang</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Referentierun buigwang starten</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Referentierun buigwang vasthouden</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Referentierun bovenwang starten</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Referentierun bovenwang vasthouden</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Referentierun achteraanslag starten</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Buigwang sluiten</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Stappen van de referentierun</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Afstelling draaipunt</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>het linker draaipunt</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>het rechter draaipunt</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referentierun</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Bovenwang</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Buigwang</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Draaipunt</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Voer het huidige wachtwoord in!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Het ingevoerde wachtwoord is onjuist!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Voer het huidige wachtwoord in!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Het ingevoerde wachtwoord is onjuist!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Wilt u de verbindingen (wifi en netwerkstations) resetten? Daarbij worden de gegevens in de beveiligde opslag verwijderd.

Weet u zeker dat u wilt resetten?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Schaarmodus</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Deel %1 van %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start-Touch-modus</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Het Easy-profiel heeft te veel stappen om te worden geladen.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Bij het laden van het Easy-profiel gaan de waarden van de achteraanslag verloren.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Snede</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Resterende snede</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Gecoate zijde boven</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Gecoate zijde onder</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Keren</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Keren en draaien</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Niet conisch, niet insteekbaar</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Conisch, niet insteekbaar</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Niet conisch, insteekbaar</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Conisch, insteekbaar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Doorlopend</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Het gemaakte profiel zal afwijken van het gedefinieerde profiel.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Minstens één waarde van de achteraanslag is te klein!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Waarde achteraanslag buiten bereik!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Buighoek buiten bereik!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Bovenwangslag buiten bereik!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Zoomopening buiten bereik!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Geen verbinding met de machine.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>De machine is niet gerefereerd.</translation>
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
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematica</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Update wordt voorbereid</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Update van het besturingssysteem</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Geen update van het besturingssysteem</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Oude configuratie wordt verwijderd</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Nieuwe configuratie wordt aangemaakt</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Oude idx- en lob-bestanden worden verwijderd</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Nieuwe idx- en lob-bestanden worden aangemaakt</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Geen update van de configuratie</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Geen update van de firmware</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Update van de software</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Geen update van de software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Update wordt uitgevoerd</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Update voltooid</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Andere zijde van het huidige deel weergeven</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Het in het huidige deel gestoken deel weergeven</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Startpunt onder weergeven</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (verbonden)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (wordt verbonden)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (wordt verbroken)</translation>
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
        <translation>Achteraanslag (links)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Basiswaarde (links)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Basiswaarde</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Achteraanslag (rechts)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Basiswaarde (rechts)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Terugtrekken</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Buigwang</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Terugvering</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Zakken</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Bovenwangslag</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Klemming</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Zoomopening</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Herhalingen</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Segmenthoek</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Buighoek</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmenten</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Booghoek</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Pijlhoogte</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>De pijlhoogte overschrijdt de grenzen van deze boog.

De pijlhoogte is teruggezet op de grootst mogelijke waarde.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>De pijlhoogte overschrijdt de grenzen van deze boog.

De pijlhoogte is teruggezet op de maximaal mogelijke waarde.</translation>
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
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vangen</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segmentlengte</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschuiven</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Punt vastzetten</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Insteekzijde</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Insteekrichting</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Bovenzijde</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Coating</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Uitslag wijzigen</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Profiel verschuiven</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Uitslag uitlijnen</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Punten vangen</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Niet vangen</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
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
        <translation>Export/import</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uitbreiding</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Startpunt</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Volgorde wissen</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Laatste stap wissen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Volgorde</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenten</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Achteraanslag</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Buighoek</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Bovenwangslag</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Zoomopening</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Mijn profielen</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>De map kan niet worden hernoemd.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>De standaardmap kan niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>De prullenbak kan niet worden verplaatst.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>De map is ongeldig.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>De map kan niet in zichzelf worden verplaatst.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Het bestand &apos;%1&apos; is groter dan %2 bytes.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Het bestand &apos;%1&apos; is niet leesbaar.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Het bestand &apos;%1&apos; bevat bij %3 elementen die dieper dan %2 niveaus zijn genest.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Het bestand &apos;%1&apos; bevat bij %3 een element met meer dan %2 attributen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Het bestand &apos;%1&apos; bevat bij %3 meer dan %2 XML-knooppunten.</translation>
    </message>
</context>
</TS>
