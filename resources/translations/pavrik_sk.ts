<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametre boli úspešne exportované.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Export parametrov zlyhal.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Nastavenia boli úspešne exportované.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Export nastavení zlyhal.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Protokoly boli úspešne exportované.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Export protokolov zlyhal.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Nástroje boli úspešne exportované.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Export nástrojov zlyhal.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materiály boli úspešne exportované.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Export materiálov zlyhal.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profily boli úspešne exportované.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Export profilov zlyhal.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Archív sa nepodarilo vytvoriť!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Súbor &apos;%1&apos; je odkaz a nebol prepísaný!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Adresár &apos;%1&apos; je dosiahnuteľný len cez odkaz; nič nebolo exportované.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Databáza parametrov bola úspešne importovaná.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Import parametrov zlyhal.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Nastavenia boli úspešne importované.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import nastavení zlyhal.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Databáza nástrojov bola úspešne importovaná.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Import nástrojov zlyhal.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Databáza materiálov bola úspešne importovaná.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Import materiálov zlyhal.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Databáza profilov bola úspešne importovaná.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import profilov zlyhal.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>3D modely stroja boli úspešne importované.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Import 3D modelov stroja zlyhal.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Dáta aplikácie smie importovať iba supervízor alebo vývojár.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Súbor pochádza z novšej verzie programu a táto verzia ho nedokáže prečítať.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Súbor pochádza z príliš starej verzie programu na to, aby ho táto verzia mohla aktualizovať.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Archív potrebuje %1 MB na disku panela, na ktorom je voľných %2 MB: pre dáta programu by zostalo príliš málo miesta.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Rozbalený archív je väčší, než udáva.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Súbor potrebuje %1 MB na disku panela, na ktorom je voľných %2 MB: pre dáta programu by zostalo príliš málo miesta.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Predchádzajúce dáta boli zachované.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Predchádzajúce dáta nebolo možné obnoviť: používajú sa dáta dodané s programom.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Používané dáta nebolo možné vopred zálohovať, preto nebolo nič nahradené.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Súbor je neúplný: chýba v ňom tabuľka %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Súbor je neúplný: v jeho tabuľke %1 chýba stĺpec %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Súbor obsahuje databázové spúšťače alebo pohľady, ktoré by samy menili údaje.</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Sústava jednotiek</translation>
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
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ stroja</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Príslušenstvo</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Nožnice</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Kónický zadný doraz</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Konfiguráciu nebolo možné dokončiť:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Predvolené parametre tohto stroja nebolo možné vytvoriť.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Súbor parametrov nebolo možné zapísať: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nastavenia nebolo možné uložiť.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Parametre nebolo možné uložiť do databázy.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Naozaj chcete systém vypnúť?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizácia</translation>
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
        <translation>VAROVANIE: Skontrolujte polohu ohýbacieho nosníka!
Pozor, môže dôjsť k poškodeniu stroja.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahor</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Ak sa ohýbací nosník môže pohnúť nahor, stlačte tlačidlo:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Poloha sa musí zvyšovať:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nadol</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Ak sa ohýbací nosník môže pohnúť nadol, stlačte tlačidlo:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Poloha sa musí znižovať:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>VAROVANIE: Skontrolujte polohu zadného dorazu!
Pozor, môže dôjsť k poškodeniu stroja.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopredu</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Ak sa zadný doraz môže pohnúť dopredu, stlačte tlačidlo:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Poloha sa musí znižovať:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Dozadu</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Ak sa zadný doraz môže pohnúť dozadu, stlačte tlačidlo:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Poloha sa musí zvyšovať:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Prítlačný nosník</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>VAROVANIE: Skontrolujte polohu prítlačného nosníka!
Pozor, môže dôjsť k poškodeniu stroja.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahor</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Ak sa prítlačný nosník môže pohnúť nahor, stlačte tlačidlo:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Poloha sa musí zvyšovať:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nadol</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Ak sa prítlačný nosník môže pohnúť nadol, stlačte tlačidlo:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Poloha sa musí znižovať:</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Korekcia uhla</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Korekcia zadného dorazu</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Zdvih prítlačného nosníka</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Korekcia prítlaku</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Medzera lemu</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos; parametre exportované. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>&apos;TORVANEK&apos; parametre exportované. Chyba!</translation>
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
        <translation>Zrušiť</translation>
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
        <translation>Minúty</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Deň</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mesiac</translation>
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
        <translation>Zrušiť</translation>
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
        <translation>januára</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>februára</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>marca</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>apríla</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>mája</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>júna</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>júla</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>augusta</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>septembra</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>októbra</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>novembra</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>decembra</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profil neobsahuje hodnoty zadného dorazu, doplňte ich, prosím.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Režim Easy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Upraviť profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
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
        <translation>Názov</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Predvolený adresár a profily v ňom nemožno meniť.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Profil nemožno uložiť do koša.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importovať materiály</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Exportovať do verzie 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Exportovať do verzie 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Exportovať do verzie 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Vytvorenie adresára zlyhalo: neplatný nadradený adresár alebo názov.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Vytvorenie adresára zlyhalo: neplatný nadradený adresár.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Vytvorenie adresára zlyhalo.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Odstránenie adresára zlyhalo: neplatný adresár.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Odstránenie adresára zlyhalo.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Premenovanie adresára zlyhalo: neplatný adresár alebo názov.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Premenovanie adresára zlyhalo: neplatný adresár.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Premenovanie adresára zlyhalo.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Opätovné načítanie adresára zlyhalo: neplatný adresár.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Odstránenie súborov v adresári zlyhalo: neplatný adresár.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Odstránenie súborov zlyhalo: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Odstrániť sekvenciu?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Upraviť profil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kótovať</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kónický</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Zasúvanie</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Diely</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Prírez</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Skontrolujte, prosím, či je strana zasunutia nastavená správne!

V prípade potreby prepnite stranu tlačidlom &apos;Strana zasunutia&apos;.</translation>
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
        <translation>Domov</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Upraviť profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Náčrt</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Kótovanie</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvencia</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Dĺžka načítaného profilu presahuje dĺžku stroja. Upravte, prosím, dáta profilu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Zatiaľ nie je sekvencovaný žiadny ohyb.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Prírez nezahŕňa všetky ohyby!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Prekročený maximálny uhol zadného dorazu</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Prekročené medze pojazdu zadného dorazu</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Bočný doraz pre aktuálny krok je neplatný:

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
        <translation>Ručný režim</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Ohýbací nosník nadol</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Ohýbací nosník nahor</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Prítlačný nosník nadol</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Prítlačný nosník nahor</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Dozadu</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Rýchlo dozadu</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopredu</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Rýchlo dopredu</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Prítlačný nosník</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Stroj pohyb odmietol. Os zostáva stáť.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Ručný režim</translation>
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
        <translation>Režim nožníc</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafický režim</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencovanie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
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
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Zákazku nebolo možné odoslať do stroja.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Stroj zákazku nespustil.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Kroky ohýbania nebolo možné vypočítať, preto zákazku nemožno spustiť. Skontrolujte, prosím, parametre stroja.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Informácie o stroji</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Právne informácie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verzia softvéru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Verzia Lasal OS</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ stroja</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Dĺžka stroja</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Číslo stroja</translation>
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
        <translation>bezpečnostného riadenia</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Uhol ohybu</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Prítlačný nosník</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Tieto materiály majú rovnaký názov, ale rozdielne hodnoty.

Premenovať importovaný materiál, alebo priradiť importovanému profilu existujúci materiál?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Premenovať importovaný materiál</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Priradiť existujúci materiál</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Importovaný materiál</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Existujúci materiál</translation>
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
        <translation>Meď</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Nerezová oceľ</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Oceľ</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinok</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Odpruženie</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Základná hodnota</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Obľúbený</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nová kategória</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Kategória materiálu s týmto názvom už existuje!</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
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
        <translation>Materiál nebolo možné uložiť.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Základná hodnota odpruženia vybranej kategórie materiálu bola zmenená.

Tým sa zmenia základné hodnoty odpruženia VŠETKÝCH materiálov tejto kategórie.

Uložiť zmeny?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Odstrániť vybraný materiál?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Druh materiálu</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Základná hodnota</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Prídavok</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Odpruženie</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Obľúbené</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Pridať disk</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Parametre stroja a terminálu sa nezhodujú! Prevziať parametre z:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvér</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Stroj parametre neprevzal. Nič sa nezmenilo.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Pridajú sa nasledujúce parametre: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Aktualizujú sa nasledujúce parametre: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Nasledujúce parametre nebolo možné uložiť: 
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
        <translation>Názov</translation>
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
        <translation>Hodnota zamknutá</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenčný bod</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maximálny uhol ohybu</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>Rýchlosť v ručnom režime</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Rýchlosť v automatickom režime</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatický silový režim</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>Rýchlosť v silovom režime</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Spomalenie</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Čas zotrvania</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Tolerancia nulového bodu</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimálne otáčky motora</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Rozlíšenie snímača</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Výstupné otáčky prevodovky</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Výstupné otáčky ozubeného kolesa</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Menovité otáčky motora</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maximálne otáčky motora</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Inkrementy na otáčku motora</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Mŕtvy čas</translation>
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
        <translation>Tolerancia vlečnej chyby</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Tolerancia polohovania</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Smer referencovania</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Dlhodobý test</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Referenčný bod vľavo</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Referenčný bod vpravo</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimálna poloha</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maximálna poloha</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Časový limit</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamické znižovanie ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Stúpanie vretena</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Tolerancia pri zapnutí</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regulácia aktívna</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maximálna výška</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Bezpečnostné zastavenie</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automaticky nahor</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Medzera lemu nahor</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Uhol pre automatické uvoľnenie prítlačného nosníka</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Rozstup otvorov</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Rozsah zdvihu excentra</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Presadenie bodu otáčania excentra</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Presadenie excentra</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimálna rýchlosť</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Výška nástroja</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Kontrola 15 mm nadol</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Bezpečná rýchlosť zatvárania</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Kontrola 15 mm nahor</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Základná hodnota</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Prítlačný tlak</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Smer referencovania</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimálna poloha</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maximálna poloha</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Prestavenie prítlačného nosníka pre lem</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maximálna zadávaná dĺžka</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Softvérový koncový spínač vpredu</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Softvérový koncový spínač vzadu</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Odsun späť</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maximálna dráha pojazdu</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Zadný doraz vypnutý</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maximálne otáčky motora</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Stúpanie vretena vľavo</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Výška zadného dorazu hore</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Výška zadného dorazu dole</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Stúpanie vretena vpravo</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Vzdialenosť doraz – stred vretena vľavo</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Vzdialenosť doraz – stred vretena vpravo</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Vzdialenosť stredov vretien</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maximálne presadenie zadného dorazu</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Typ zadného dorazu</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Spúšťanie aktívne</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Normálny softvérový koncový spínač pre špeciálny prst</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Bod spúšťania</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Spúšťanie ručne</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Dĺžka prsta</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Zvolený prst</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Rozdiel špeciálneho prsta</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatické núdzové zastavenie</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Povoliť krokové ohýbanie</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ stroja</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Nožnice nainštalované</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Presadenie ohybovej hrany</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Dĺžka stroja</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Číslo stroja</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Rok výroby</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Bod otáčania ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Pripojovacie napätie</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Časový limit stroja</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Typ vretena / remeňa zadného dorazu</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Kónický zadný doraz</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutrálna vrstva</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-faktor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Svetelná závora nainštalovaná</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Konfigurácia stroja</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Konfigurácia zadného dorazu</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Uvoľnenie</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Uvoľnenie lemov</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Nastavovací režim svetelnej závory</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Presadenie bočného dorazu</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Diagnostika priebehu</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfigurácia elektrických osí</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>Dovybavenie KT52</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>Dovybavenie ZEM30</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Výstavný režim</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Bezpečnostný spínač 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Koncový spínač ohýbacieho nosníka dole</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Referenčný spínač zadného dorazu vľavo</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Referenčný spínač zadného dorazu vpravo</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Koncový spínač zadného dorazu dole</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Tlačidlo zadného dorazu dopredu</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Tlačidlo zadného dorazu dozadu</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Tlačidlo zadného dorazu rýchlo</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Kľúčový spínač zapnutia stroja</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Tlačidlo reset</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Koncový spínač nožníc</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>zatvoriť prítlačný nosník</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>otvoriť ohýbací nosník</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>otvoriť prítlačný nosník</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Prítlačný nosník vľavo</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Prítlačný nosník vpravo</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Prestavenie prítlačného nosníka vľavo</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Prestavenie prítlačného nosníka vpravo</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Ohýbací nosník vľavo</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Ohýbací nosník vpravo</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Prestavenie ohýbacieho nosníka vľavo</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Prestavenie ohýbacieho nosníka vpravo</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Zadný doraz vľavo</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Zadný doraz vpravo</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Prestavenie bodu otáčania vľavo</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Prestavenie bodu otáčania vpravo</translation>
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
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Aplikáciu smie obnoviť na výrobné nastavenia iba supervízor alebo vývojár.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Cesta k súboru 3D modelov</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Vybrať súbor ZIP</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Spustiť import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importované súbory prepíšu existujúce. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Súbory sa importujú.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import dokončený.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Exportovať používateľské dáta</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrať adresár</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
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
        <translation>Spustiť export</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Súbory sa exportujú.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Export dokončený.</translation>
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
        <translation>Nastavenia</translation>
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
        <translation>Vybrať adresár</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Spustiť import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importované súbory prepíšu existujúce. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Súbory sa importujú.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import dokončený.</translation>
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
        <translation>Skúšobné číslo</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>Číslo štítku UL</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanica</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor ohýbacieho/prítlačného nosníka</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor zadného dorazu</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>Výr. č. HMI</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Č. ľavého motora prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Č. ľavého snímača prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Č. ľavého pohonu prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Č. pravého motora prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Č. pravého snímača prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Č. pravého pohonu prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Č. ľavého motora prestavenia prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Č. pravého motora prestavenia prítlačného nosníka</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Č. ľavého motora ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Č. ľavého snímača ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Č. ľavého pohonu ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Č. pravého motora ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Č. pravého snímača ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Č. pravého pohonu ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Č. ľavého motora prestavenia ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Č. pravého motora prestavenia ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Č. ľavého motora zadného dorazu</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Č. pravého motora zadného dorazu</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrať adresár</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Exportovať technický list</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňujúce informácie</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Riadenie</translation>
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
        <translation>Prevádzkové napätie</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Schéma zapojenia</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Návod k stroju</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Návod Pavrik</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Nie je nastavené číslo stroja (parameter 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Nie je nastavený rok výroby (parameter 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Nie je nastavené pripojovacie napätie (parameter 911), preto technický list neobsahuje žiadne dáta z katalógu strojov.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Katalóg strojov &quot;%1&quot; chýba alebo ho nemožno prečítať, preto technický list neobsahuje žiadne dáta z neho.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Katalóg strojov &quot;%1&quot; neobsahuje záznam pre tento stroj, preto technický list neobsahuje žiadne dáta z neho.</translation>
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
        <translation>Nožný spínač</translation>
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
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Bezpečnosť</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardvér</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Riadenie</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Ohýbací nosník nahor</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Prítlačný nosník nadol</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Prítlačný nosník nahor</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Ohýbací nosník dole</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Zadný doraz dole (stupeň)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Referenčný spínač zadného dorazu vľavo/vpravo</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Prítlačný nosník dole/hore</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Nožnice</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Viacstupňový zadný doraz</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magnetický ventil</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Stroj zapnutý</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Obsluha 1 alebo 2 osobami</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Tlačidlo reset</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Bezpečnostný koncový spínač prítlačného nosníka, rozsah 15&#xa0;mm</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO zadného dorazu</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO frekvenčného meniča ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO frekvenčného meniča prítlačného nosníka</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Tlačidlo núdzového zastavenia / nožný spínač</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Prestavenie ohýbacieho nosníka vľavo/vpravo</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Ohýbací nosník vľavo/vpravo</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Zadný doraz vľavo/vpravo</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Prestavenie prítlačného nosníka vľavo/vpravo</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Prítlačný nosník vľavo/vpravo</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Prestavenie bodu otáčania vľavo/vpravo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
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
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Riadenie</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Firmvér</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Hardvér</translation>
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
        <translation>Kód príčiny 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Kód príčiny 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>spúšťania</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Stroj nemá v tejto skupine žiadne parametre.</translation>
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
        <translation>Používateľský export</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Používateľský import</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>Import 3D modelov</translation>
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
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Všeobecné parametre</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Spínače</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfigurácia elektrických osí</translation>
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
        <translation>Prítlačný nosník</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Viacstupňový zadný doraz</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Nastavenie ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Nastavenie prítlačného nosníka</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Nastavenie bodu otáčania</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Nastavenia programu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáza</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Prieskumník</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Zadávanie</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Dáta zákaziek</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/čas</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhľad</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Zmeniť rolu</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmeniť heslo</translation>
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
        <translation>Obnoviť aplikáciu</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Verzie</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verzia softvéru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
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
        <translation>Sústava jednotiek</translation>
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
        <translation>Obnoviť výrobné nastavenia aplikácie? Potvrďte, prosím!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Dotykové gestá</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Uhol prichytenia pri otáčaní</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Nastavenia kreslenia</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rozstup mriežky</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Zaokrúhlenie prírezu</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Zobraziť hodnoty ako 0, ak sú menšie ako</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Prírez</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profily: režim Easy</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Lemy v jednom riadku procesu</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Výber prsta zadného dorazu</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktívny prst zadného dorazu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maska siete</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Sieťová cesta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Používateľské meno</translation>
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
        <translation>Nepripojené</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Pripája sa</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Pripojené</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Chyba pripojenia</translation>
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
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metóda</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automaticky (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>ručne</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Aktuálna hodnota</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovať</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Resetovať pripojenia</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Sieťové disky</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľanie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Export dát</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Exportovať dáta zákaziek do XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Adresár exportu</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Dátum a čas</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Spôsob nastavenia</translation>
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
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 hodín</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 hodín</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Neznámy stav</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Zadajte, prosím, heslo pre pripojenie. Uloží sa na ďalšie použitie.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Žiadna sieť WiFi v dosahu.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>bezpečnostného riadenia</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Doba chodu stroja</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Doba chodu</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Hlásenia</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varovania</translation>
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
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informácie</translation>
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
        <translation>Prítlačný nosník</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Nástroje prítlačného nosníka</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Nástroje ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Spodný nosník</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Nástroje spodného nosníka</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Pozor, maximálny uhol ohybu sa zmenil!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Súbor &apos;%1&apos; neobsahuje žiadny nástroj s ID a nebol importovaný.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Nástroj s názvom &apos;%1&apos; už existuje.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Prepísať?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Nenašli sa žiadne súbory</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Vybrať aktualizáciu</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Aktuálne verzie</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Verzie aktualizácie</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verzia softvéru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Verzia Lasal OS</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Vykonať aktualizáciu</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Načítavajú sa súbory</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Archív aktualizácie nie je správne podpísaný a nebol načítaný.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Archív aktualizácie nebolo možné rozbaliť.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Popis aktualizácie nebolo možné prečítať.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Vykonať aktualizáciu teraz? Stroj nemožno používať, kým nebude dokončená.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Aktualizácia bola úspešne dokončená. Reštartujte aplikáciu.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Aktualizácia zlyhala pri týchto súčastiach</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvér</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Archív aktualizácie potrebuje %1 MB na disku panela, na ktorom je voľných %2 MB: pre dáta programu by zostalo príliš málo miesta. Nebol načítaný.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Rozbalený archív aktualizácie je väčší, než udáva, a nebol načítaný.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Adresár &quot;%1&quot; vedľa programu už existuje; archív aktualizácie nebol načítaný.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>bezpečnostného riadenia</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Aktualizácia softvéru bola úspešne dokončená. Reštartujte aplikáciu.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Súpravy dovybavenia</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Osami na tejto stránke smie pohybovať iba supervízor alebo vývojár.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Os sa pohybuje, kým je jej tlačidlo stlačené. Uistite sa, že jej nič nestojí v ceste: môže dôjsť k poškodeniu stroja.

Pohybovať osami stroja?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Pohybovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Zadajte, prosím, aktuálne heslo!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Zadajte, prosím, nové heslo!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Zadané heslo je nesprávne!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Potvrďte, prosím, nové heslo!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovať</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Predvolený adresár a profily v ňom nemožno meniť.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Kopírovať, alebo presunúť?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Presunúť</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Natrvalo odstrániť %n profil?</numerusform>
            <numerusform>Natrvalo odstrániť %n profily?</numerusform>
            <numerusform>Natrvalo odstrániť %n profilov?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Názov obsahuje nepodporované znaky alebo je vyhradený.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profil nebolo možné uložiť.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nový adresár</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Predvolený adresár nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Vyprázdniť kôš a natrvalo odstrániť jeho obsah?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Natrvalo odstrániť adresár?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Otvorením súboru sa aktuálny profil zahodí! Pokračovať?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Export profilu prerušený. Názov súboru obsahuje nepodporované znaky. Premenujte ho, prosím.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Odstrániť súbor</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Rozbaliť súbor ZIP</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Nový adresár</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Odstrániť adresár &quot;%1&quot; s celým obsahom?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Odstrániť %n súbor?</numerusform>
            <numerusform>Odstrániť %n súbory?</numerusform>
            <numerusform>Odstrániť %n súborov?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Rozbalenie archívu zlyhalo.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Adresár &quot;%1&quot; bude nahradený obsahom archívu. Pokračovať?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Databáza parametrov je novšia, než tento program podporuje.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Databáza materiálov je novšia, než tento program podporuje.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Databázu profilov nemožno s touto verziou programu použiť.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Uložené dáta nebolo možné skopírovať do %1, preto neboli resetované.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Kópia predchádzajúcich dát bola uložená v %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Nastavenia nemožno uložiť do %1. Každé spustenie začne úvodnou konfiguráciou, kým nebude možné do adresára zapisovať.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Databáza profilov %1 je poškodená a nemožno ju prečítať. Zostala bez zmeny; profily nemožno otvárať ani ukladať.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Profily používané pred prerušeným importom nebolo možné obnoviť; sú uložené v %1. Zavolajte servis.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Materiály používané pred prerušeným importom nebolo možné obnoviť; sú uložené v %1. Zavolajte servis.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Nástroje používané pred prerušeným importom nebolo možné obnoviť; sú uložené v %1. Zavolajte servis.</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Prírez</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinované</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Obdĺžnikový</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kónický</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Pevný prírez pre všetky diely</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Pevný prírez</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Určiť zo základného profilu</translation>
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
        <translation>Zníženie ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Korekcia prítlačného nosníka</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Odsun zadného dorazu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Nie sú vybrané žiadne nástroje!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Nie je nastavený platný materiál. Vyberte, prosím, materiál.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Hrúbka materiálu nad %1 %2: silový režim ohýbacieho nosníka je aktívny. Odporúčame širší nástroj ohýbacieho nosníka.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Vytvoriť nový profil, alebo načítať existujúci?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Vytvoriť nový</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Načítať existujúci</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Aktuálny profil bude odstránený. Chcete ho uložiť?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profil nebolo možné uložiť.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Export profilu dokončený!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Export profilu dokončený s chybami:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Pri importe profilu došlo k neznámej chybe.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import dokončený!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import dokončený s chybami:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Importovaný druh materiálu &apos;%1&apos; má rovnaký názov, ale inú základnú hodnotu odpruženia (%2) ako existujúci druh materiálu (&apos;%3&apos;, %4).

Premenovať importovaný druh, alebo použiť existujúci?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Použiť existujúci</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Pri ukladaní materiálu &apos;%1&apos; importovaného s profilom &apos;%2&apos; došlo k chybe.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Pri ukladaní profilu &apos;%1&apos; došlo k chybe.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Prírez</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmeniť</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítať</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinované</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Obdĺžnikový</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kónický</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Pevný prírez pre všetky diely</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Pevný prírez</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Určiť zo základného profilu</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Celková dĺžka</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Presah</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Diely</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rozstup</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Rozdelenie</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 dielov</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Nie je možné</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n diel po %1 %2</numerusform>
            <numerusform>%n diely po %1 %2</numerusform>
            <numerusform>%n dielov po %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 diel po %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>so zvyškom %1 %2</translation>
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
        <translation>Zrušiť</translation>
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
        <translation>Kónický a/alebo zásuvný profil &apos;%1&apos; nemožno exportovať do verzie %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Neplatný materiál v exportovanom profile &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Neznáma verzia profilu pre export!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Súbor &apos;%1&apos; nebolo možné otvoriť na zápis!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Súbor &apos;%1&apos; je odkaz a nebol prepísaný!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Súbor &apos;%1&apos; nebol zapísaný: adresár v jeho ceste je odkaz!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Súbor &apos;%1&apos; nemožno prečítať.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Súbor &apos;%1&apos; neobsahuje žiadne dáta.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Súbor &apos;%1&apos; nebolo možné spracovať.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Súbor &apos;%1&apos; obsahuje v &apos;%2&apos; neplatné číslo na riadku %3, v stĺpci %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Súbor &apos;%1&apos; neobsahuje dáta profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>V súbore &apos;%1&apos; chýba názov profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Súbor &apos;%1&apos; obsahuje na riadku %2, v stĺpci %3 neplatný počet dielov.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Súbor &apos;%1&apos; obsahuje viac ako %2 bodov.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Súbor &apos;%1&apos; obsahuje na riadku %2, v stĺpci %3 bod mimo dielov profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Súbor &apos;%1&apos; obsahuje viac ako %2 ohybov.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Súbor &apos;%1&apos; obsahuje na riadku %2, v stĺpci %3 ohyb mimo dielov profilu.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>čiastočne</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>úplne</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>určené z profilu</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>pevný</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Prírez</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Sekvencované</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>určené z dielu</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Celková dĺžka</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Diely</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Presah</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rozstup</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Rozdelenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načítať</translation>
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
        <translation>Diel %1 z %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Použiť zmenu na všetky diely (ako relatívnu zmenu alebo ako presnú hodnotu), alebo iba na aktuálny diel?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Všetky (relatívne)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Všetky (presne)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Iba aktuálny</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Použiť zmenu na všetky diely, alebo iba na aktuálny diel?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Vstup nemožno spracovať:
Zvolený vstup by viedol k nemožným výsledkom.</translation>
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
        <translation>Priebežný</translation>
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
        <translation>Svetelná závora</translation>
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
        <translation>priebežný</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinované</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>obdĺžnikový</translation>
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
        <translation>Prítlačný nosník nedostatočne otvorený</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Prítlačný nosník nedostatočne zatvorený</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Ohýbací nosník otvorený</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Poloha zmenená vo vypnutom stave (vľavo)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Poloha zmenená vo vypnutom stave (vpravo)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>Chyba CAN</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Chyba kontroly spínača 15 mm</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Chyba požiadavky brzdy</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Núdzové zastavenie je aktivované!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Nožnice nie sú v parkovacej polohe</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Nie je načítaná žiadna konfigurácia</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Nemonitorovaný pohyb prítlačného nosníka</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Chyba bezpečnostného hardvéru</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Zadný doraz nie je synchrónny</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Prestavenie ohýbacieho nosníka nie je synchrónne</translation>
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
        <translation>Prestavenie</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Polomer</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Výpočet nie je možný</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n diel po %1 %2</numerusform>
            <numerusform>%n diely po %1 %2</numerusform>
            <numerusform>%n dielov po %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>a 1 diel po %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>so zvyškom %1 %2</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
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
        <translation>Nastaviť polohu</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Pohybovať ručne</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Nastaviť polohu %1 z %2 na %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahor</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nadol</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Nastavenie ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>ľavého ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>pravého ohýbacieho nosníka</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopredu</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Dozadu</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Nastavenie prítlačného nosníka</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>ľavého prítlačného nosníka</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>pravého prítlačného nosníka</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Vymeniť nástroj prítlačného nosníka</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Nastaviť polohu</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Krok%1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Vyberte starý nástroj. Potom nasaďte nový nástroj.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Krok 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Nastavte prítlačný nosník do polohy, v ktorej možno vybrať starý nástroj a nasadiť nový.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Krok 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Výmenu nástroja potvrďte tlačidlom OK.</translation>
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
        <translation>Resetovať referenčný bod prítlačného nosníka? Potvrďte, prosím!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Resetovať referenčný bod ohýbacieho nosníka? Potvrďte, prosím!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Resetovať referenčný bod zadného dorazu? Potvrďte, prosím!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Stav referencovania</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Prítlačný nosník</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Spustiť referencovanie ohýbacieho nosníka</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Referencovanie ohýbacieho nosníka (držať)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Spustiť referencovanie prítlačného nosníka</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Referencovanie prítlačného nosníka (držať)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Spustiť referencovanie zadného dorazu</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Zatvoriť ohýbací nosník</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončené</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Priebeh referencovania</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakovať</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Nastavenie bodu otáčania</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>ľavého bodu otáčania</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>pravého bodu otáčania</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referencovanie</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Prítlačný nosník</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Bod otáčania</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervízor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Vývojár</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Zadajte, prosím, aktuálne heslo!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Zadané heslo je nesprávne!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervízor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Vývojár</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Zadajte, prosím, aktuálne heslo!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Zadané heslo je nesprávne!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Chcete resetovať pripojenia (Wi-Fi a sieťové disky)? Tým sa odstránia dáta uložené v zabezpečenom úložisku.

Naozaj resetovať?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Režim nožníc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Upraviť profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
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
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Diel %1 z %2</translation>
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
        <translation>Profil režimu Easy má príliš veľa krokov, nemožno ho načítať.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Načítaním profilu režimu Easy sa zahodia hodnoty zadného dorazu.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Upraviť profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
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
        <translation>Názov</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Strih</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Zostávajúci strih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Riadenie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Diely</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Povlakom nahor</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Povlakom nadol</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obrátiť</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočiť</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Obrátiť a otočiť</translation>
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
        <translation>Priebežný</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Pripojené</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Odpojené</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Vyrobený profil sa bude líšiť od definovaného profilu.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Aspoň jedna hodnota zadného dorazu je príliš malá!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Hodnota zadného dorazu mimo rozsahu!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Hodnota uhla ohybu mimo rozsahu!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Hodnota zdvihu prítlačného nosníka mimo rozsahu!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Hodnota medzery lemu mimo rozsahu!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Žiadne spojenie so strojom.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Stroj nie je referencovaný.</translation>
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
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Polomer</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Príprava aktualizácie</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Aktualizácia operačného systému</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Operačný systém nebol aktualizovaný</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Odstraňuje sa stará konfigurácia</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Vytvára sa nová konfigurácia</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Odstraňujú sa staré súbory idx a lob</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Vytvárajú sa nové súbory idx a lob</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Konfigurácia nebola aktualizovaná</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Firmvér nebol aktualizovaný</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizácia softvéru</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Softvér nebol aktualizovaný</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizácia zlyhala</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Vykonáva sa aktualizácia</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Aktualizácia dokončená</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Zobraziť druhú stranu aktuálneho dielu</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Zobraziť diel zasunutý do aktuálneho dielu</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Zobraziť počiatočný bod dole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (pripojené)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (pripája sa)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (odpája sa)</translation>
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
        <translation>Zadný doraz (vľavo)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Základná hodnota (vľavo)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Základná hodnota</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Zadný doraz (vpravo)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Základná hodnota (vpravo)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekcia</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Odsun späť</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Ohýbací nosník</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Odpruženie</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Zníženie</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Zdvih prítlačného nosníka</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Prítlak</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Medzera lemu</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Opakovania</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervízor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Vývojár</translation>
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
        <translation>nie je k dispozícii</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Uhol segmentu</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Uhol ohybu</translation>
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
        <translation>Polomer</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Uhol oblúka</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Vzopätie</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Vzopätie prekračuje medze tohto oblúka.

Vzopätie bolo nastavené na najväčšiu možnú hodnotu.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Vzopätie prekračuje medze tohto oblúka.

Vzopätie bolo nastavené na maximálnu možnú hodnotu.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Vzdialenosť</translation>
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
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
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
        <translation>Prichytávanie</translation>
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
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Dĺžka segmentu</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Presunúť</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Zafixovať bod</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Strana zasunutia</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Smer zasunutia</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Horná strana</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predchádzajúci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalší</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Prírez</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekcia</translation>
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
        <translation>Zarovnať</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Zmeniť prírez</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Posunúť profil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Zarovnať prírez</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Prichytiť k bodom</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Bez prichytávania</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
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
        <translation>Všeobecné</translation>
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
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Dovybavenie</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Zrkadliť vodorovne</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Zrkadliť zvisle</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začiatok</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Odstrániť sekvenciu</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Odstrániť posledný krok</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvencia</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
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
        <translation>Zadný doraz</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Uhol ohybu</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Zdvih prítlačného nosníka</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Medzera lemu</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Štandardný</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Kôš</translation>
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
        <translation>Nový adresár</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Adresár nemožno premenovať.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Predvolený adresár nemožno zmeniť.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Kôš nemožno presunúť.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Adresár je neplatný.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Adresár nemožno presunúť samého do seba.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Súbor &apos;%1&apos; je väčší ako %2 bajtov.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Súbor &apos;%1&apos; nemožno prečítať.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Súbor &apos;%1&apos; obsahuje prvky vnorené hlbšie ako %2 úrovní (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Súbor &apos;%1&apos; obsahuje prvok s viac ako %2 atribútmi (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Súbor &apos;%1&apos; obsahuje viac ako %2 uzlov XML (%3).</translation>
    </message>
</context>
</TS>
