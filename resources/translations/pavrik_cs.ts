<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametry byly úspěšně exportovány.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Export parametrů se nezdařil.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Nastavení byla úspěšně exportována.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Export nastavení se nezdařil.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Protokoly byly úspěšně exportovány.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Export protokolů se nezdařil.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Nástroje byly úspěšně exportovány.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Export nástrojů se nezdařil.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materiály byly úspěšně exportovány.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Export materiálů se nezdařil.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profily byly úspěšně exportovány.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Export profilů se nezdařil.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Archiv se nepodařilo vytvořit!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Soubor &apos;%1&apos; je odkaz a nebyl přepsán!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Adresář &apos;%1&apos; je dosažitelný jen přes odkaz; nic nebylo exportováno.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Databáze parametrů byla úspěšně importována.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Import parametrů se nezdařil.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Nastavení byla úspěšně importována.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import nastavení se nezdařil.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Databáze nástrojů byla úspěšně importována.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Import nástrojů se nezdařil.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Databáze materiálů byla úspěšně importována.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Import materiálů se nezdařil.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Databáze profilů byla úspěšně importována.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import profilů se nezdařil.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>3D modely stroje byly úspěšně importovány.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Import 3D modelů stroje se nezdařil.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Data aplikace smí importovat pouze supervizor nebo vývojář.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Soubor pochází z novější verze programu a tato verze jej nedokáže přečíst.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Soubor pochází z příliš staré verze programu, než aby jej tato verze mohla aktualizovat.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Archiv potřebuje %1 MB na disku panelu, kde je volných %2 MB: pro data programu by zbylo příliš málo místa.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Rozbalený archiv je větší, než udává.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Soubor potřebuje %1 MB na disku panelu, kde je volných %2 MB: pro data programu by zbylo příliš málo místa.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Předchozí data byla zachována.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Předchozí data nebylo možné obnovit: používají se data dodaná s programem.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Používaná data nebylo možné předem zálohovat, proto nebylo nic nahrazeno.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Soubor je neúplný: chybí v něm tabulka %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Soubor je neúplný: v jeho tabulce %1 chybí sloupec %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Soubor obsahuje databázové triggery nebo pohledy, které by samy od sebe měnily data.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Soustava jednotek</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrické jednotky [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Palcové jednotky [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ stroje</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Příslušenství</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Nůžky</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Kónický zadní doraz</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Konfiguraci nebylo možné dokončit:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Výchozí parametry tohoto stroje nebylo možné vytvořit.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Soubor parametrů nebylo možné zapsat: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nastavení nebylo možné uložit.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Parametry nebylo možné uložit do databáze.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Opravdu chcete systém vypnout?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>VAROVÁNÍ: Zkontrolujte polohu ohýbacího nosníku!
Pozor, může dojít k poškození stroje.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Pokud může ohýbací nosník jet nahoru, stiskněte tlačítko:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Poloha se musí zvyšovat:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Pokud může ohýbací nosník jet dolů, stiskněte tlačítko:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Poloha se musí snižovat:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>VAROVÁNÍ: Zkontrolujte polohu zadního dorazu!
Pozor, může dojít k poškození stroje.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Pokud může zadní doraz jet vpřed, stiskněte tlačítko:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Poloha se musí snižovat:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Vzad</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Pokud může zadní doraz jet vzad, stiskněte tlačítko:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Poloha se musí zvyšovat:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Přítlačný nosník</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>VAROVÁNÍ: Zkontrolujte polohu přítlačného nosníku!
Pozor, může dojít k poškození stroje.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Pokud může přítlačný nosník jet nahoru, stiskněte tlačítko:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Poloha se musí zvyšovat:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Pokud může přítlačný nosník jet dolů, stiskněte tlačítko:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Poloha se musí snižovat:</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Korekce úhlu</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Korekce zadního dorazu</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Zdvih přítlačného nosníku</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Korekce přítlaku</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Mezera lemu</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos; parametry exportovány. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>&apos;TORVANEK&apos; parametry exportovány. Chyba!</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>ledna</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>února</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>března</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>dubna</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>května</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>června</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>července</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>srpna</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>září</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>října</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>listopadu</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>prosince</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profil neobsahuje hodnoty zadního dorazu, doplňte je prosím.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Režim Easy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Upravit profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Výchozí adresář a profily v něm nelze měnit.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Profil nelze uložit do koše.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importovat materiály</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Exportovat do verze 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Exportovat do verze 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Exportovat do verze 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Vytvoření adresáře se nezdařilo: neplatný nadřazený adresář nebo název.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Vytvoření adresáře se nezdařilo: neplatný nadřazený adresář.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Vytvoření adresáře se nezdařilo.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Smazání adresáře se nezdařilo: neplatný adresář.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Smazání adresáře se nezdařilo.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Přejmenování adresáře se nezdařilo: neplatný adresář nebo název.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Přejmenování adresáře se nezdařilo: neplatný adresář.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Přejmenování adresáře se nezdařilo.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Opětovné načtení adresáře se nezdařilo: neplatný adresář.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Smazání souborů v adresáři se nezdařilo: neplatný adresář.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Smazání souborů se nezdařilo: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Smazat sekvenci?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Upravit profil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kótovat</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kónický</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Zasouvání</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Díly</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Přířez</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Zkontrolujte prosím, zda je strana zasunutí nastavena správně!

V případě potřeby přepněte stranu tlačítkem &apos;Strana zasunutí&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafický režim</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Upravit profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Náčrt</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Kótování</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvence</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Délka načteného profilu přesahuje délku stroje. Upravte prosím data profilu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Zatím není sekvencován žádný ohyb.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Přířez nezahrnuje všechny ohyby!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Překročen maximální úhel zadního dorazu</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Překročeny meze pojezdu zadního dorazu</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Boční doraz pro aktuální krok je neplatný:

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
        <translation>Ruční režim</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Ohýbací nosník dolů</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Ohýbací nosník nahoru</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Přítlačný nosník dolů</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Přítlačný nosník nahoru</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Vzad</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Rychle vzad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Rychle vpřed</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Přítlačný nosník</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Stroj pojezd odmítl. Osa zůstává stát.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Ruční režim</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Režim Easy</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Režim Start-Touch</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Režim nůžek</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafický režim</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencování</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Zakázku nebylo možné odeslat do stroje.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Stroj zakázku nespustil.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Kroky ohýbání nebylo možné vypočítat, proto zakázku nelze spustit. Zkontrolujte prosím parametry stroje.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Informace o stroji</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Právní informace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verze softwaru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Verze Lasal OS</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ stroje</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Délka stroje</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Číslo stroje</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Rok výroby</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>bezpečnostního řízení</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Úhel ohybu</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Přítlačný nosník</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Tyto materiály mají stejný název, ale různé hodnoty.

Přejmenovat importovaný materiál, nebo přiřadit importovanému profilu stávající materiál?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Přejmenovat importovaný materiál</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Přiřadit stávající materiál</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Importovaný materiál</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Stávající materiál</translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation>Hliník</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Měď</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Nerezová ocel</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Ocel</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinek</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Odpružení</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Základní hodnota</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Oblíbený</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nová kategorie</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Kategorie materiálu s tímto názvem již existuje!</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Materiál nebylo možné uložit.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Základní hodnota odpružení vybrané kategorie materiálu byla změněna.

Tím se změní základní hodnoty odpružení u VŠECH materiálů této kategorie.

Uložit změny?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Smazat vybraný materiál?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Druh materiálu</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Základní hodnota</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Přídavek</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Odpružení</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Oblíbené</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Přidat disk</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Parametry stroje a terminálu se neshodují! Převzít parametry z:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Stroj parametry nepřevzal. Nic nebylo změněno.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Budou přidány následující parametry: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Budou aktualizovány následující parametry: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Následující parametry nebylo možné uložit: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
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
        <translation>Hodnota zamčena</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenční bod</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maximální úhel ohybu</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>Rychlost v ručním režimu</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Rychlost v automatickém režimu</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatický silový režim</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>Rychlost v silovém režimu</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrychlení</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Zpomalení</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Doba prodlevy</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Tolerance nulového bodu</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimální otáčky motoru</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Rozlišení snímače</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Výstupní otáčky převodovky</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Výstupní otáčky ozubeného kola</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Jmenovité otáčky motoru</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maximální otáčky motoru</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Inkrementy na otáčku motoru</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Mrtvá doba</translation>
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
        <translation>Tolerance vlečné chyby</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Tolerance polohování</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Směr referencování</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Dlouhodobý test</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Referenční bod vlevo</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Referenční bod vpravo</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimální poloha</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maximální poloha</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Časový limit</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamické snižování ohýbacího nosníku</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Stoupání vřetene</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Tolerance při zapnutí</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regulace aktivní</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maximální výška</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Bezpečnostní zastavení</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automaticky nahoru</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Mezera lemu nahoru</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Úhel pro automatické uvolnění přítlačného nosníku</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Rozteč otvorů</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Rozsah zdvihu excentru</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Přesazení bodu otáčení excentru</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Přesazení excentru</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimální rychlost</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Výška nástroje</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Kontrola 15 mm dolů</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Bezpečná rychlost zavírání</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Kontrola 15 mm nahoru</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Základní hodnota</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Přítlačný tlak</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Směr referencování</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimální poloha</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maximální poloha</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Přestavení přítlačného nosníku pro lem</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maximální zadávaná délka</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Softwarový koncový spínač vpředu</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Softwarový koncový spínač vzadu</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Odjetí zpět</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maximální dráha pojezdu</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Zadní doraz vypnut</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maximální otáčky motoru</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Stoupání vřetene vlevo</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Výška zadního dorazu nahoře</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Výška zadního dorazu dole</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Stoupání vřetene vpravo</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Vzdálenost doraz – střed vřetene vlevo</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Vzdálenost doraz – střed vřetene vpravo</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Vzdálenost středů vřeten</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maximální přesazení zadního dorazu</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Typ zadního dorazu</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Spouštění aktivní</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Normální softwarový koncový spínač pro speciální prst</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Bod spouštění</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Spouštění ručně</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Délka prstu</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Zvolený prst</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Rozdíl speciálního prstu</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatické nouzové zastavení</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Povolit krokové ohýbání</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ stroje</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Nůžky instalovány</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Přesazení ohybové hrany</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Délka stroje</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Číslo stroje</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Rok výroby</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Bod otáčení ohýbacího nosníku</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Připojovací napětí</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Časový limit stroje</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Typ vřetene / řemene zadního dorazu</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Kónický zadní doraz</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutrální vrstva</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-faktor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Světelná závora instalována</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Konfigurace stroje</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Konfigurace zadního dorazu</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Uvolnění</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Uvolnění lemů</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Seřizovací režim světelné závory</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Přesazení bočního dorazu</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Diagnostika průběhu</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfigurace elektrických os</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>Dovybavení KT52</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>Dovybavení ZEM30</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Výstavní režim</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Bezpečnostní spínač 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Koncový spínač ohýbacího nosníku dole</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referenční spínač zadního dorazu vlevo</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referenční spínač zadního dorazu vpravo</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Koncový spínač zadního dorazu dole</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Tlačítko zadního dorazu vpřed</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Tlačítko zadního dorazu vzad</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Tlačítko zadního dorazu rychle</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Klíčový spínač zapnutí stroje</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Tlačítko kvitování</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Koncový spínač nůžek</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>zavřít přítlačný nosník</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>otevřít ohýbací nosník</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>otevřít přítlačný nosník</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Přítlačný nosník vlevo</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Přítlačný nosník vpravo</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Přestavení přítlačného nosníku vlevo</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Přestavení přítlačného nosníku vpravo</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Ohýbací nosník vlevo</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Ohýbací nosník vpravo</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Přestavení ohýbacího nosníku vlevo</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Přestavení ohýbacího nosníku vpravo</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Zadní doraz vlevo</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Zadní doraz vpravo</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Přestavení bodu otáčení vlevo</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Přestavení bodu otáčení vpravo</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedál</translation>
    </message>
</context>
<context>
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Aplikaci smí obnovit do továrního nastavení pouze supervizor nebo vývojář.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Cesta k souboru 3D modelů</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Vybrat soubor ZIP</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Spustit import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importované soubory přepíší stávající. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Soubory se importují.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import dokončen.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Exportovat uživatelská data</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Spustit export</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Soubory se exportují.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Export dokončen.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Spustit import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importované soubory přepíší stávající. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Soubory se importují.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import dokončen.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Montáž</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Zkušební číslo</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>Číslo štítku UL</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanice</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor ohýbacího/přítlačného nosníku</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor zadního dorazu</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>Výr. č. HMI</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Č. levého motoru přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Č. levého snímače přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Č. levého pohonu přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Č. pravého motoru přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Č. pravého snímače přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Č. pravého pohonu přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Č. levého motoru přestavení přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Č. pravého motoru přestavení přítlačného nosníku</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Č. levého motoru ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Č. levého snímače ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Č. levého pohonu ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Č. pravého motoru ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Č. pravého snímače ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Č. pravého pohonu ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Č. levého motoru přestavení ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Č. pravého motoru přestavení ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Č. levého motoru zadního dorazu</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Č. pravého motoru zadního dorazu</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Exportovat datový list</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňující informace</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Řízení</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Pohony</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Návody</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Provozní napětí</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Schéma zapojení</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Návod ke stroji</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Návod Pavrik</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Není nastaveno číslo stroje (parametr 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Není nastaven rok výroby (parametr 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Není nastaveno připojovací napětí (parametr 911), proto datový list neobsahuje žádná data z katalogu strojů.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Katalog strojů &quot;%1&quot; chybí nebo jej nelze přečíst, proto datový list neobsahuje žádná data z něj.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Katalog strojů &quot;%1&quot; neobsahuje záznam pro tento stroj, proto datový list neobsahuje žádná data z něj.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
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
        <translation>rozpínací</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>spínací</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>kanál A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Nožní spínač</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Koncový spínač</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Obsluha</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Bezpečnost</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Řízení</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Ohýbací nosník nahoru</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Přítlačný nosník dolů</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Přítlačný nosník nahoru</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Ohýbací nosník dole</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Zadní doraz dole (stupeň)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Referenční spínač zadního dorazu vlevo/vpravo</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Přítlačný nosník dole/nahoře</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Nůžky</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Vícestupňový zadní doraz</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magnetický ventil</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Stroj zapnut</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Obsluha 1 nebo 2 osobami</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Tlačítko kvitování</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Bezpečnostní koncový spínač přítlačného nosníku, rozsah 15&#xa0;mm</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO zadního dorazu</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO frekvenčního měniče ohýbacího nosníku</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO frekvenčního měniče přítlačného nosníku</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Tlačítko nouzového zastavení / nožní spínač</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Přestavení ohýbacího nosníku vlevo/vpravo</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Ohýbací nosník vlevo/vpravo</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Zadní doraz vlevo/vpravo</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Přestavení přítlačného nosníku vlevo/vpravo</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Přítlačný nosník vlevo/vpravo</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Přestavení bodu otáčení vlevo/vpravo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Obsluha</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Řízení</translation>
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
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Kód chyby</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Kód příčiny 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Kód příčiny 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>spouštění</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Stroj nemá v této skupině žádné parametry.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Export a import</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Uživatelský export</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Uživatelský import</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>Import 3D modelů</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Export Torvanek</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Obecné parametry</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Spínače</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfigurace elektrických os</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Přítlačný nosník</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Vícestupňový zadní doraz</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Seřízení ohýbacího nosníku</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Seřízení přítlačného nosníku</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Seřízení bodu otáčení</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Nastavení programu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Průzkumník</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Zadávání</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Data zakázek</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Změnit roli</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Obnovit aplikaci</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verze softwaru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Soustava jednotek</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrické jednotky [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Palcové jednotky [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Obnovit tovární nastavení aplikace? Potvrďte prosím!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Dotyková gesta</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Úhel přichycení při otáčení</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Nastavení kreslení</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rozteč mřížky</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Zaokrouhlení přířezu</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Zobrazit hodnoty jako 0, pokud jsou menší než</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Přířez</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profily: režim Easy</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Lemy v jednom řádku procesu</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Výběr prstu zadního dorazu</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktivní prst zadního dorazu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maska sítě</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Síťová cesta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Doména</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Chyba připojení</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP adresy</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC adresy</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automaticky (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>ručně</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Aktuální hodnota</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Resetovat připojení</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Síťové disky</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Export dat</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Exportovat data zakázek do XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Adresář exportu</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Způsob nastavení</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automaticky</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 hodin</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 hodin</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Neznámý stav</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Zadejte prosím heslo pro připojení. Bude uloženo pro další použití.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Žádná síť WiFi v dosahu.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>bezpečnostního řízení</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Doba chodu stroje</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Doba chodu</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Hlášení</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Chyby</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Přítlačný nosník</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Nástroje přítlačného nosníku</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Nástroje ohýbacího nosníku</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Spodní nosník</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Nástroje spodního nosníku</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Pozor, maximální úhel ohybu se změnil!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Soubor &apos;%1&apos; neobsahuje žádný nástroj s ID a nebyl importován.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Nástroj s názvem &apos;%1&apos; již existuje.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Nenalezeny žádné soubory</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Vybrat aktualizaci</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Aktuální verze</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Verze aktualizace</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verze softwaru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Verze Lasal OS</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Provést aktualizaci</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Načítání souborů</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Archiv aktualizace není správně podepsán a nebyl načten.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Archiv aktualizace nebylo možné rozbalit.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Popis aktualizace nebylo možné přečíst.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Provést aktualizaci nyní? Stroj nelze používat, dokud nebude dokončena.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Aktualizace byla úspěšně dokončena. Restartujte aplikaci.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Aktualizace selhala u těchto součástí</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Archiv aktualizace potřebuje %1 MB na disku panelu, kde je volných %2 MB: pro data programu by zbylo příliš málo místa. Nebyl načten.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Rozbalený archiv aktualizace je větší, než udává, a nebyl načten.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Adresář &quot;%1&quot; vedle programu již existuje; archiv aktualizace nebyl načten.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>bezpečnostního řízení</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Aktualizace softwaru byla úspěšně dokončena. Restartujte aplikaci.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Sady dovybavení</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Osami na této stránce smí pojíždět pouze supervizor nebo vývojář.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Osa jede, dokud je její tlačítko stisknuté. Ujistěte se, že jí nic nestojí v cestě: může dojít k poškození stroje.

Pojíždět osami stroje?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Pojíždět</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Zadejte prosím aktuální heslo!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Zadejte prosím nové heslo!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Zadané heslo je nesprávné!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Potvrďte prosím nové heslo!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Výchozí adresář a profily v něm nelze měnit.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Kopírovat, nebo přesunout?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Trvale smazat %n profil?</numerusform>
            <numerusform>Trvale smazat %n profily?</numerusform>
            <numerusform>Trvale smazat %n profilů?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Název obsahuje nepodporované znaky nebo je vyhrazený.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profil nebylo možné uložit.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nový adresář</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Výchozí adresář nelze smazat.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Vyprázdnit koš a trvale smazat jeho obsah?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Trvale smazat adresář?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Otevřením souboru se aktuální profil zahodí! Pokračovat?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Export profilu přerušen. Název souboru obsahuje nepodporované znaky. Přejmenujte jej prosím.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Smazat soubor</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Rozbalit soubor ZIP</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Nový adresář</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Smazat adresář &quot;%1&quot; včetně celého obsahu?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Smazat %n soubor?</numerusform>
            <numerusform>Smazat %n soubory?</numerusform>
            <numerusform>Smazat %n souborů?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Rozbalení archivu se nezdařilo.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Adresář &quot;%1&quot; bude nahrazen obsahem archivu. Pokračovat?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Databáze parametrů je novější, než tento program podporuje.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Databáze materiálů je novější, než tento program podporuje.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Databázi profilů nelze s touto verzí programu použít.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Uložená data nebylo možné zkopírovat do %1, proto nebyla resetována.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Kopie předchozích dat byla uložena v %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Nastavení nelze uložit do %1. Každé spuštění začne počáteční konfigurací, dokud nebude možné do adresáře zapisovat.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Databáze profilů %1 je poškozená a nelze ji přečíst. Zůstala beze změny; profily nelze otevírat ani ukládat.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Profily používané před přerušeným importem nebylo možné obnovit; jsou uloženy v %1. Zavolejte servis.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Materiály používané před přerušeným importem nebylo možné obnovit; jsou uloženy v %1. Zavolejte servis.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Nástroje používané před přerušeným importem nebylo možné obnovit; jsou uloženy v %1. Zavolejte servis.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Přířez</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Obdélníkový</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kónický</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Pevný přířez pro všechny díly</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Pevný přířez</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Určit ze základního profilu</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Číslo kroku</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Snížení ohýbacího nosníku</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Korekce přítlačného nosníku</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Odjetí zadního dorazu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Nejsou vybrány žádné nástroje!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Není nastaven platný materiál. Vyberte prosím materiál.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Tloušťka materiálu nad %1 %2: silový režim ohýbacího nosníku je aktivní. Doporučujeme širší nástroj ohýbacího nosníku.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Vytvořit nový profil, nebo načíst stávající?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Vytvořit nový</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Načíst stávající</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Aktuální profil bude smazán. Chcete jej uložit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profil nebylo možné uložit.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Export profilu dokončen!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Export profilu dokončen s chybami:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Při importu profilu došlo k neznámé chybě.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import dokončen!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import dokončen s chybami:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Importovaný druh materiálu &apos;%1&apos; má stejný název, ale jinou základní hodnotu odpružení (%2) než stávající druh materiálu (&apos;%3&apos;, %4).

Přejmenovat importovaný druh, nebo použít stávající?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Použít stávající</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Při ukládání materiálu &apos;%1&apos; importovaného s profilem &apos;%2&apos; došlo k chybě.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Při ukládání profilu &apos;%1&apos; došlo k chybě.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Přířez</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Obdélníkový</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kónický</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Pevný přířez pro všechny díly</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Pevný přířez</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Určit ze základního profilu</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Celková délka</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Přesah</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Díly</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rozteč</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Rozdělení</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 dílů</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Není možné</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n díl po %1 %2</numerusform>
            <numerusform>%n díly po %1 %2</numerusform>
            <numerusform>%n dílů po %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 díl po %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>se zbytkem %1 %2</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Údaje profilu</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Kónický a/nebo zásuvný profil &apos;%1&apos; nelze exportovat do verze %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Neplatný materiál v exportovaném profilu &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Neznámá verze profilu pro export!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Soubor &apos;%1&apos; nebylo možné otevřít pro zápis!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Soubor &apos;%1&apos; je odkaz a nebyl přepsán!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Soubor &apos;%1&apos; nebyl zapsán: adresář v jeho cestě je odkaz!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Soubor &apos;%1&apos; nelze přečíst.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Soubor &apos;%1&apos; neobsahuje žádná data.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Soubor &apos;%1&apos; nebylo možné zpracovat.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Soubor &apos;%1&apos; obsahuje v &apos;%2&apos; neplatné číslo na řádku %3, sloupci %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Soubor &apos;%1&apos; neobsahuje data profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>V souboru &apos;%1&apos; chybí název profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Soubor &apos;%1&apos; obsahuje na řádku %2, sloupci %3 neplatný počet dílů.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Soubor &apos;%1&apos; obsahuje více než %2 bodů.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Soubor &apos;%1&apos; obsahuje na řádku %2, sloupci %3 bod mimo díly profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Soubor &apos;%1&apos; obsahuje více než %2 ohybů.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Soubor &apos;%1&apos; obsahuje na řádku %2, sloupci %3 ohyb mimo díly profilu.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>částečně</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>úplně</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>určeno z profilu</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>pevný</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Přířez</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Sekvencováno</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>určeno z dílu</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Celková délka</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Díly</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Přesah</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rozteč</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Rozdělení</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Celý profil</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Díl %1 z %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Použít změnu na všechny díly (jako relativní změnu nebo jako přesnou hodnotu), nebo jen na aktuální díl?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Všechny (relativně)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Všechny (přesně)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Jen aktuální</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Použít změnu na všechny díly, nebo jen na aktuální díl?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Vstup nelze zpracovat:
Zvolený vstup by vedl k nemožným výsledkům.</translation>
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
        <translation>Nezásuvný</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Zásuvný</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Nekónický</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kónický</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Průběžný</translation>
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
        <translation>Světelná závora</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>nekónický, nezásuvný</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>kónický, nezásuvný</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>nekónický, zásuvný</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>kónický, zásuvný</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>průběžný</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinováno</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>obdélníkový</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>kónický</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>neplatný</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Přítlačný nosník nedostatečně otevřen</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Přítlačný nosník nedostatečně zavřen</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Ohýbací nosník otevřen</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Poloha změněna ve vypnutém stavu (vlevo)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Poloha změněna ve vypnutém stavu (vpravo)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>Chyba CAN</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Chyba kontroly spínače 15 mm</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Chyba požadavku brzdy</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Nouzové zastavení je aktivováno!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Nůžky nejsou v parkovací poloze</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Není načtena žádná konfigurace</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Nemonitorovaný pohyb přítlačného nosníku</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Chyba bezpečnostního hardwaru</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Zadní doraz není synchronní</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Přestavení ohýbacího nosníku není synchronní</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematika</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Přestavení</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Poloměr</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Výpočet není možný</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n díl po %1 %2</numerusform>
            <numerusform>%n díly po %1 %2</numerusform>
            <numerusform>%n dílů po %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>a 1 díl po %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>se zbytkem %1 %2</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Nastavit polohu</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Pojíždět ručně</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Seřízení</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Nastavit polohu %1 z %2 na %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Seřízení ohýbacího nosníku</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>levého ohýbacího nosníku</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>pravého ohýbacího nosníku</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Vzad</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Seřízení přítlačného nosníku</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>levého přítlačného nosníku</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>pravého přítlačného nosníku</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Vyměnit nástroj přítlačného nosníku</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Nastavit polohu</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Krok%1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Vyjměte starý nástroj. Poté nasaďte nový nástroj.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Krok 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Nastavte přítlačný nosník do polohy, ve které lze vyjmout starý nástroj a nasadit nový.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Krok 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Výměnu nástroje potvrďte tlačítkem OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Krok 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Resetovat referenční bod přítlačného nosníku? Potvrďte prosím!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Resetovat referenční bod ohýbacího nosníku? Potvrďte prosím!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Resetovat referenční bod zadního dorazu? Potvrďte prosím!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Stav referencování</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Přítlačný nosník</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Spustit referencování ohýbacího nosníku</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Referencování ohýbacího nosníku (držet)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Spustit referencování přítlačného nosníku</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Referencování přítlačného nosníku (držet)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Spustit referencování zadního dorazu</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Zavřít ohýbací nosník</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Průběh referencování</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakovat</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Seřízení bodu otáčení</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>levého bodu otáčení</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>pravého bodu otáčení</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referencování</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Přítlačný nosník</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Bod otáčení</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervizor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Vývojář</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Zadejte prosím aktuální heslo!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Zadané heslo je nesprávné!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervizor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Vývojář</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Zadejte prosím aktuální heslo!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Zadané heslo je nesprávné!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Chcete resetovat připojení (Wi-Fi a síťové disky)? Tím se odstraní data uložená v zabezpečeném úložišti.

Opravdu resetovat?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Režim nůžek</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Upravit profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Díl %1 z %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Režim Start-Touch</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Profil režimu Easy má příliš mnoho kroků, nelze jej načíst.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Načtením profilu režimu Easy se zahodí hodnoty zadního dorazu.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Upravit profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Střih</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Zbývající střih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Řízení</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Díly</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Povlakem nahoru</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Povlakem dolů</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obrátit</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Obrátit a otočit</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Nekónický, nezásuvný</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Kónický, nezásuvný</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Nekónický, zásuvný</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Kónický, zásuvný</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Průběžný</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Vyrobený profil se bude lišit od definovaného profilu.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Alespoň jedna hodnota zadního dorazu je příliš malá!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Hodnota zadního dorazu mimo rozsah!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Hodnota úhlu ohybu mimo rozsah!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Hodnota zdvihu přítlačného nosníku mimo rozsah!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Hodnota mezery lemu mimo rozsah!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Žádné spojení se strojem.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Stroj není referencován.</translation>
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
        <translation>Systém</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematika</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Poloměr</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Příprava aktualizace</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Aktualizace operačního systému</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Operační systém nebyl aktualizován</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Mazání staré konfigurace</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Vytváření nové konfigurace</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Mazání starých souborů idx a lob</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Vytváření nových souborů idx a lob</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Konfigurace nebyla aktualizována</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Firmware nebyl aktualizován</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Software nebyl aktualizován</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Provádění aktualizace</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Aktualizace dokončena</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Zobrazit druhou stranu aktuálního dílu</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Zobrazit díl zasunutý do aktuálního dílu</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Zobrazit počáteční bod dole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (připojeno)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (připojování)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (odpojování)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Zadní doraz (vlevo)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Základní hodnota (vlevo)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Základní hodnota</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Zadní doraz (vpravo)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Základní hodnota (vpravo)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekce</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Odjetí zpět</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Odpružení</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Snížení</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Zdvih přítlačného nosníku</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Přítlak</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Mezera lemu</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Opakování</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervizor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Vývojář</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>není k dispozici</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Úhel segmentu</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Úhel ohybu</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmenty</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Poloměr</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Úhel oblouku</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Vzepětí</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Vzepětí překračuje meze tohoto oblouku.

Vzepětí bylo nastaveno na největší možnou hodnotu.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Vzepětí překračuje meze tohoto oblouku.

Vzepětí bylo nastaveno na maximální možnou hodnotu.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Přichytávání</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Délka segmentu</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Zafixovat bod</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Strana zasunutí</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Směr zasunutí</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Horní strana</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Přířez</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekce</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Povlak</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Zarovnat</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Změnit přířez</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Posunout profil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Zarovnat přířez</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Přichytit k bodům</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Bez přichytávání</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Export/import</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Dovybavení</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Zrcadlit vodorovně</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Zrcadlit svisle</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Smazat sekvenci</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Smazat poslední krok</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvence</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenty</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadní doraz</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Úhel ohybu</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Zdvih přítlačného nosníku</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Mezera lemu</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Koš</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Moje profily</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Nový adresář</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Adresář nelze přejmenovat.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Výchozí adresář nelze změnit.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Koš nelze přesunout.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Adresář je neplatný.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Adresář nelze přesunout sám do sebe.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Soubor &apos;%1&apos; je větší než %2 bajtů.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Soubor &apos;%1&apos; nelze přečíst.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Soubor &apos;%1&apos; obsahuje prvky vnořené hlouběji než %2 úrovní (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Soubor &apos;%1&apos; obsahuje prvek s více než %2 atributy (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Soubor &apos;%1&apos; obsahuje více než %2 uzlů XML (%3).</translation>
    </message>
</context>
</TS>
