<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametrit viety.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Parametrien vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Asetukset viety.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Asetusten vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Lokitiedosto viety.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Lokitiedoston vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Työkalut viety.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Työkalujen vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materiaalit viety.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Materiaalien vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profiilit viety.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Profiilien vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Arkiston luonti epäonnistui!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Tiedosto &apos;%1&apos; on linkki, eikä sitä korvattu!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Kansioon &apos;%1&apos; päästään linkin kautta; mitään ei viety.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parametritietokanta tuotu.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Parametrien tuonti epäonnistui.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Asetukset tuotu.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Asetusten tuonti epäonnistui.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Työkalutietokanta tuotu.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Työkalujen tuonti epäonnistui.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Materiaalitietokanta tuotu.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Materiaalien tuonti epäonnistui.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profiilitietokanta tuotu.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Profiilien tuonti epäonnistui.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Koneen 3D-mallit tuotu.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Koneen 3D-mallien tuonti epäonnistui.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Vain työnjohtaja tai kehittäjä voi tuoda sovellustietoja.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Tiedosto on peräisin uudemmasta ohjelmaversiosta, eikä tämä versio pysty lukemaan sitä.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Tiedosto on peräisin liian vanhasta ohjelmaversiosta, jotta tämä versio voisi päivittää sen.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Arkisto tarvitsee %1 MB paneelin levyltä, jolla on vapaana %2 MB: ohjelman tiedoille jäisi liian vähän tilaa.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Arkisto purkautuu suuremmaksi kuin se ilmoittaa.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Tiedosto tarvitsee %1 MB paneelin levyltä, jolla on vapaana %2 MB: ohjelman tiedoille jäisi liian vähän tilaa.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Aiemmat tiedot säilytettiin.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Aiempia tietoja ei voitu palauttaa: käytössä ovat ohjelman mukana toimitetut tiedot.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Käytössä olevia tietoja ei voitu ensin varmuuskopioida, joten mitään ei korvattu.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Tiedosto on puutteellinen: siitä puuttuu taulu %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Tiedosto on puutteellinen: sen taulusta %1 puuttuu sarake %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Tiedosto sisältää tietokannan liipaisimia tai näkymiä, jotka muuttaisivat tietoja itsestään.</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Yksikköjärjestelmä</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metriset mittayksiköt [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Tuumayksiköt [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Sammuta</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Konetyyppi</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Lisävarusteet</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Leikkuri</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Kartiomainen takavaste</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Määritystä ei voitu suorittaa loppuun:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Koneen oletusparametreja ei voitu luoda.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Parametritiedostoa ei voitu kirjoittaa: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Asetuksia ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Parametreja ei voitu tallentaa tietokantaan.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Sammutetaanko järjestelmä varmasti?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Määritys</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitys</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Taivutuspalkki</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>VAROITUS: Tarkista taivutuspalkin asento!
Huomio, kone voi vaurioitua.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Kun taivutuspalkki voi liikkua ylös, paina painiketta:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Aseman on kasvettava:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Kun taivutuspalkki voi liikkua alas, paina painiketta:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Aseman on pienennyttävä:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>VAROITUS: Tarkista takavasteen asento!
Huomio, kone voi vaurioitua.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteen</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Kun takavaste voi liikkua eteen, paina painiketta:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Aseman on pienennyttävä:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Taakse</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Kun takavaste voi liikkua taakse, paina painiketta:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Aseman on kasvettava:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>VAROITUS: Tarkista yläpalkin asento!
Huomio, kone voi vaurioitua.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Kun yläpalkki voi liikkua ylös, paina painiketta:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Aseman on kasvettava:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Kun yläpalkki voi liikkua alas, paina painiketta:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Aseman on pienennyttävä:</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Kulmakorjaus</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Takavastekorjaus</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Yläpalkin nosto</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Puristuskorjaus</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Taiterako</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos; parametrit viety. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>&apos;TORVANEK&apos; parametrit viety. Virhe!</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Tunnit</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuutit</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>tammikuuta</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>helmikuuta</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>maaliskuuta</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>huhtikuuta</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>toukokuuta</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>kesäkuuta</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>heinäkuuta</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>elokuuta</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>syyskuuta</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>lokakuuta</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>marraskuuta</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>joulukuuta</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profiilissa ei ole takavastearvoja, lisää ne.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-tila</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Muokkaa profiilia</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Oletuskansiota ja sen profiileja ei voi muuttaa.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Profiilia ei voi tallentaa roskakoriin.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Tuo materiaalit</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Vie versioon 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Vie versioon 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Vie versioon 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Kansion luonti epäonnistui: Virheellinen yläkansio tai nimi.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Kansion luonti epäonnistui: Virheellinen yläkansio.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Kansion luonti epäonnistui.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Kansion poisto epäonnistui: Virheellinen kansio.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Kansion poisto epäonnistui.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Kansion nimeäminen epäonnistui: Virheellinen kansio tai nimi.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Kansion nimeäminen epäonnistui: Virheellinen kansio.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Kansion nimeäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Kansion uudelleenlataus epäonnistui: Virheellinen kansio.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Kansion tiedostojen poisto epäonnistui: Virheellinen kansio.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Tiedostojen poisto epäonnistui: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Poistetaanko järjestys?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Muokkaa profiilia</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mitoita</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kartiomainen</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Liitos</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Osat</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Aihio</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Tarkista, onko liitospuoli asetettu oikein!

Vaihda tarvittaessa puolta painikkeella &apos;Liitospuoli&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafiikkatila</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Muokkaa profiilia</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Luonnos</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Mitoitus</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Järjestys</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Ladatun profiilin pituus ylittää koneen pituuden. Muuta profiilin tietoja vastaavasti.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Yhtään taivutusta ei ole vielä järjestetty.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Aihio ei kata kaikkia taivutuksia!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Takavasteen suurin kulma ylitetty</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Takavasteen liikerajat ylitetty</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Tuntematon virhe</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Nykyisen vaiheen sivuvaste on virheellinen:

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
        <translation>Käsiajo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Taivutuspalkki alas</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Taivutuspalkki ylös</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Yläpalkki alas</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Yläpalkki ylös</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Taakse</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Pikaliike taakse</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteen</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Pikaliike eteen</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Taivutuspalkki</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Kone hylkäsi ajon. Akseli pysyy paikallaan.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Käsiajo</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy-tila</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch -tila</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Leikkuritila</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafiikkatila</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenssiajo</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Sammuta</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Käynnistä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Työtä ei voitu lähettää koneelle.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Kone ei käynnistänyt työtä.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Taivutusvaiheita ei voitu laskea, joten työtä ei voi käynnistää. Tarkista koneen parametrit.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Koneen tiedot</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Oikeudelliset tiedot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Ohjelmistoversio</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Laiteohjelmistoversio</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS -versio</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Konetyyppi</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Koneen pituus</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Koneen numero</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Valmistusvuosi</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>turvaohjain</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Taivutuskulma</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Yläpalkki</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Näillä materiaaleilla on sama nimi mutta eri arvot.

Nimetäänkö tuotu materiaali uudelleen vai liitetäänkö olemassa oleva materiaali tuotuun profiiliin?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Nimeä tuotu materiaali uudelleen</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Liitä olemassa oleva materiaali</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Tuotu materiaali</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Olemassa oleva materiaali</translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation>Alumiini</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupari</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Ruostumaton teräs</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Teräs</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Sinkki</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Takaisinjousto</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Perusarvo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Paksuus</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Suosikki</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Uusi luokka</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Tämänniminen materiaaliluokka on jo olemassa!</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Paksuus</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Materiaalia ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Valitun materiaaliluokan takaisinjouston perusarvoa on muutettu.

Tämä muuttaa takaisinjouston perusarvot KAIKILLE tämän luokan materiaaleille.

Tallennetaanko muutokset?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Poistetaanko valittu materiaali?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materiaalityyppi</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Paksuus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Perusarvo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Lisä</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Takaisinjousto</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Suosikit</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Lisää asema</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Koneen ja päätteen parametrit eivät täsmää! Parametrien lähde:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmisto</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Kone ei hyväksynyt parametreja. Mitään ei muutettu.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Seuraavat parametrit lisätään: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Seuraavat parametrit päivitetään: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Seuraavia parametreja ei voitu tallentaa: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimi</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimi</translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation>Arvo lukittu</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenssipiste</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Suurin taivutuskulma</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V käsiajossa</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Nopeus automaattiajossa</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automaattinen voimatila</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V voimatila</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Kiihdytys</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Hidastus</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Viipymäaika</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Nollapistetoleranssi</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Moottorin min. kierrosluku</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Anturin resoluutio</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Vaihteiston lähtökierrosluku</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Hammaspyörän lähtökierrosluku</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Moottorin nimelliskierrosluku</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Moottorin maks. kierrosluku</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Inkrementit / moottorin kierros</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Kuollut aika</translation>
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
        <translation>Seurantavirhetoleranssi</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Paikoitustoleranssi</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Referenssiajon suunta</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Kestotesti</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Vasen referenssipiste</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Oikea referenssipiste</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimiasema</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maksimiasema</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Aikakatkaisu</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Taivutuspalkin dynaaminen lasku</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Karan nousu</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Kytkentätoleranssi</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Säätö päällä</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maksimikorkeus</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Turvapysäytys</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automaattisesti ylös</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Taiterako ylös</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Yläpalkin automaattisen vapautuksen kulma</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Reikäväli</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Epäkeskon nostoalue</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Epäkeskon kääntöpisteen siirtymä</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Epäkeskon siirtymä</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Miniminopeus</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Työkalun korkeus</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Valvonta 15 mm alas</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Turvallinen sulkunopeus</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Valvonta 15 mm ylös</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Perusarvo</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Puristuspaine</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Referenssiajon suunta</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimiasema</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maksimiasema</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Yläpalkin säätö taitteelle</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Suurin syötepituus</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Ohjelmarajakytkin edessä</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Ohjelmarajakytkin takana</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Vetäytyminen</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Suurin liikematka</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Takavaste pois</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Moottorin maks. kierrosluku</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Vasemman karan nousu</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Takavasteen korkeus ylhäällä</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Takavasteen korkeus alhaalla</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Oikean karan nousu</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Vasemman vasteen etäisyys karan keskiöön</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Oikean vasteen etäisyys karan keskiöön</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Karan keskiön etäisyys</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Takavasteen suurin siirtymä</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Takavasteen tyyppi</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Lasku päällä</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Normaali ohjelmarajakytkin erikoissormelle</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Laskupiste</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Lasku käsiajossa</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Sormen pituus</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Sormi valittu</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Erikoissormen ero</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automaattinen hätäpysäytys</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Salli askeltaivutus</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Määritys</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Konetyyppi</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Leikkuri asennettu</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Taivutusreunan siirtymä</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Koneen pituus</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Koneen numero</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Valmistusvuosi</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Taivutuspalkin kääntöpiste</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Liitäntäjännite</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Koneen aikakatkaisu</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Takavasteen kara-/hihnatyyppi</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Kartiomainen takavaste</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutraaliakseli</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-kerroin</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Valoverho asennettu</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Koneen määritys</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Takavasteen määritys</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Vapautus</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Taitteiden vapautus</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Valoverhon asetustila</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Sivuvasteen siirtymä</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Sekvenssidiagnoosi</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Sähköakselien määritys</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>KT52-jälkiasennus</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>ZEM30-jälkiasennus</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Messutila</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Turvakytkin 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Taivutuspalkin alarajakytkin</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Takavasteen vasen referenssikytkin</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Takavasteen oikea referenssikytkin</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Takavasteen alarajakytkin</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Takavaste eteen -painike</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Takavaste taakse -painike</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Takavaste pikaliike -painike</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Kone päälle -avainkytkin</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Kuittauspainike</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Leikkurin rajakytkin</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>Yläpalkki kiinni</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Taivutuspalkki auki</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Yläpalkki auki</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Vasen yläpalkki</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Oikea yläpalkki</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Yläpalkin vasen säätö</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Yläpalkin oikea säätö</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Vasen taivutuspalkki</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Oikea taivutuspalkki</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Taivutuspalkin vasen säätö</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Taivutuspalkin oikea säätö</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Vasen takavaste</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Oikea takavaste</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Kääntöpisteen vasen säätö</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Kääntöpisteen oikea säätö</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Poljin</translation>
    </message>
</context>
<context>
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Vain työnjohtaja tai kehittäjä voi palauttaa sovelluksen tehdasasetuksiin.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>3D-mallitiedoston polku</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Valitse ZIP-tiedosto</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Aloita tuonti</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Tuodut tiedostot korvaavat nykyiset. Jatketaanko?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Tiedostoja tuodaan.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Tuonti valmis.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Vie käyttäjätiedot</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Lokitiedosto</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiaalit</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiilit</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Aloita vienti</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Tiedostoja viedään.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Vienti valmis.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiaalit</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiilit</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Aloita tuonti</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Tuodut tiedostot korvaavat nykyiset. Jatketaanko?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Tiedostoja tuodaan.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Tuonti valmis.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Asennus</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Tarkastusnumero</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>UL-merkinnän numero</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Taivutuspalkin/yläpalkin moottori</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Takavasteen moottori</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-S/N</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Vasemman yläpalkin moottorin nro</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Vasemman yläpalkin anturin nro</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Vasemman yläpalkin käytön nro</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Oikean yläpalkin moottorin nro</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Oikean yläpalkin anturin nro</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Oikean yläpalkin käytön nro</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Yläpalkin vasemman säädön moottorin nro</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Yläpalkin oikean säädön moottorin nro</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Vasemman taivutuspalkin moottorin nro</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Vasemman taivutuspalkin anturin nro</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Vasemman taivutuspalkin käytön nro</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Oikean taivutuspalkin moottorin nro</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Oikean taivutuspalkin anturin nro</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Oikean taivutuspalkin käytön nro</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Taivutuspalkin vasemman säädön moottorin nro</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Taivutuspalkin oikean säädön moottorin nro</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Vasemman takavasteen moottorin nro</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Oikean takavasteen moottorin nro</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Vie tietolomake</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Lisätiedot</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Käytöt</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Käyttöohjeet</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Käyttöjännite</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Kytkentäkaavio</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Koneen käyttöohje</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik-käyttöohje</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Koneen numeroa ei ole asetettu (parametri 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Valmistusvuotta ei ole asetettu (parametri 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Liitäntäjännitettä ei ole asetettu (parametri 911), joten tietolomakkeessa ei ole tietoja konekatalogista.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Konekatalogi &quot;%1&quot; puuttuu tai sitä ei voi lukea, joten tietolomakkeessa ei ole siitä tietoja.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Konekatalogissa &quot;%1&quot; ei ole merkintää tästä koneesta, joten tietolomakkeessa ei ole siitä tietoja.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostiikka</translation>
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
        <translation>Avautuva</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Sulkeutuva</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Kanava A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Jalkakytkin</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Rajakytkin</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Käyttö</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Turvallisuus</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Laitteisto</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Taivutuspalkki ylös</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Yläpalkki alas</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Yläpalkki ylös</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Taivutuspalkki alhaalla</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Takavaste alhaalla (porras)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Takavasteen referenssikytkin vasen/oikea</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Yläpalkki alhaalla/ylhäällä</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Leikkuri</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Monitasoinen takavaste</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Magneettiventtiili</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Kone päällä</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Kone 1-/2-henkinen</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Kuittauspainike</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Yläpalkin 15 mm:n alueen turvarajakytkin</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>Takavasteen STO</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>Taivutuspalkin taajuusmuuttajan STO</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>Yläpalkin taajuusmuuttajan STO</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Hätäpysäytyspainike / jalkakytkin</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Taivutuspalkin säätö vasen/oikea</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Taivutuspalkki vasen/oikea</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Takavaste vasen/oikea</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Yläpalkin säätö vasen/oikea</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Yläpalkki vasen/oikea</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Kääntöpisteen säätö vasen/oikea</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Käyttö</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Laiteohjelmisto</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Laitteisto</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Virhekoodi</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Syykoodi 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Syykoodi 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>alaslasku</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Koneella ei ole tämän ryhmän parametreja.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Vienti ja tuonti</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Käyttäjävienti</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Käyttäjätuonti</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D-mallin tuonti</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Torvanek-vienti</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Yleiset parametrit</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Kytkimet</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Sähköakselien määritys</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Taivutuspalkki</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Monitasoinen takavaste</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Taivutuspalkin säätö</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Yläpalkin säätö</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Kääntöpisteen säätö</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Ohjelman asetukset</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Selain</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Syöttö</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Työtiedot</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Päivämäärä/aika</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Käyttöliittymä</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Vaihda rooli</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Kello</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Palauta sovellus</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiot</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Ohjelmistoversio</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Laiteohjelmistoversio</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Yksikköjärjestelmä</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metriset mittayksiköt [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Tuumayksiköt [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiilit</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiaalit</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Palautetaanko sovellus tehdasasetuksiin? Vahvista!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Kosketuseleet</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Tartuntakulma kierrettäessä</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Piirtoasetukset</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Ruudukon väli</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Aihion pyöristys</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Näytä arvot nollana, jos alle</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Aihio</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profiilit: Easy-tila</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Taitteet yhdellä prosessirivillä</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Takavasteen sormen valinta</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktiivinen takavasteen sormi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Aliverkon peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Verkkopolku</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Toimialue</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Yhdistetään</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Yhteysvirhe</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP-osoitteet</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC-osoitteet</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Menetelmä</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automaattinen (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuaalinen</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Nykyinen arvo</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Asetus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Langaton</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Nollaa yhteydet</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Verkkoasemat</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jako</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Tietojen vienti</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Vie työtiedot XML-muodossa</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Vientikansio</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Päivämäärä / aika</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Automaattinen aika</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automaattinen</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Aikavyöhyke</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 tuntia</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 tuntia</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Tuntematon tila</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Anna yhteyden salasana. Se tallennetaan myöhempää käyttöä varten.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Ei WiFi-verkkoa kantaman sisällä.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>turvaohjain</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Koneen käyntiaika</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Käyntiaika</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Viestit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varoitukset</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Tiedot</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Yläpalkin työkalut</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Taivutuspalkki</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Taivutuspalkin työkalut</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Alapalkki</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Alapalkin työkalut</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Huomaa, että suurin taivutuskulma on muuttunut!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Tiedostossa &apos;%1&apos; ei ole tunnuksellista työkalua, eikä sitä tuotu.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Työkalu nimeltä &apos;%1&apos; on jo olemassa.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Korvataanko?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Korvaa</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Tiedostoja ei löytynyt</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Valitse päivitys</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Nykyiset versiot</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Päivityksen versiot</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Ohjelmistoversio</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Laiteohjelmistoversio</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS -versio</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Asenna päivitys</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Ladataan tiedostoja</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Päivitysarkistoa ei ole allekirjoitettu oikein, eikä sitä ladattu.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Päivitysarkistoa ei voitu purkaa.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Päivityksen kuvausta ei voitu lukea.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Asennetaanko päivitys nyt? Konetta ei voi käyttää ennen kuin se on valmis.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Päivitys valmis. Käynnistä sovellus uudelleen.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Päivitys epäonnistui kohdassa</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmisto</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Päivitysarkisto tarvitsee %1 MB paneelin levyltä, jolla on vapaana %2 MB: ohjelman tiedoille jäisi liian vähän tilaa. Sitä ei ladattu.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Päivitysarkisto purkautuu suuremmaksi kuin se ilmoittaa, eikä sitä ladattu.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Kansio &quot;%1&quot; on jo ohjelman vieressä; päivitysarkistoa ei ladattu.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>turvaohjain</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Ohjelmistopäivitys valmis. Käynnistä sovellus uudelleen.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Jälkiasennussarjat</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Vain työnjohtaja tai kehittäjä voi ajaa akseleita tällä sivulla.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Akseli liikkuu niin kauan kuin sen painiketta pidetään painettuna. Varmista, ettei mitään ole tiellä: kone voi vaurioitua.

Ajetaanko koneen akseleita?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Aja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Anna nykyinen salasana!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Anna uusi salasana!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Annettu salasana on väärä!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Vahvista uusi salasana!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Poista valinnat</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Oletuskansiota ja sen profiileja ei voi muuttaa.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Kopioidaanko vai siirretäänkö?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Siirrä</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Poistetaanko %n profiili pysyvästi?</numerusform>
            <numerusform>Poistetaanko %n profiilia pysyvästi?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Nimessä on merkkejä, joita ei tueta, tai nimi on varattu.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profiilia ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Oletuskansiota ei voi poistaa.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Tyhjennetäänkö roskakori ja poistetaanko sen sisältö pysyvästi?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Poistetaanko kansio pysyvästi?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Tiedoston avaaminen hylkää nykyisen profiilin! Jatketaanko?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profiilin vienti keskeytetty. Tiedostonimessä on merkkejä, joita ei tueta. Nimeä tiedosto uudelleen.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Poista valinnat</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Poista tiedosto</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Pura ZIP-tiedosto</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Poistetaanko kansio &quot;%1&quot; ja kaikki sen sisältö?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Poistetaanko %n tiedosto?</numerusform>
            <numerusform>Poistetaanko %n tiedostoa?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Arkiston purku epäonnistui.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Kansio &quot;%1&quot; korvataan arkiston sisällöllä. Jatketaanko?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Parametritietokanta on uudempi kuin tämä ohjelma tukee.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Materiaalitietokanta on uudempi kuin tämä ohjelma tukee.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Tämä ohjelmaversio ei voi käyttää profiilitietokantaa.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Tallennettuja tietoja ei voitu kopioida kohteeseen %1, joten niitä ei palautettu.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Kopio aiemmista tiedoista säilytettiin kohteessa %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Asetuksia ei voi tallentaa kohteeseen %1. Jokainen käynnistys alkaa käyttöönottomäärityksellä, kunnes kansioon voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Profiilitietokanta %1 on vaurioitunut, eikä sitä voi lukea. Se jätettiin ennalleen; profiileja ei voi avata eikä tallentaa.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Keskeytynyttä tuontia edeltäneitä profiileja ei voitu palauttaa; ne on säilytetty tiedostossa %1. Ota yhteys huoltoon.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Keskeytynyttä tuontia edeltäneitä materiaaleja ei voitu palauttaa; ne on säilytetty tiedostossa %1. Ota yhteys huoltoon.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Keskeytynyttä tuontia edeltäneitä työkaluja ei voitu palauttaa; ne on säilytetty tiedostossa %1. Ota yhteys huoltoon.</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Aihio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Määrittämätön</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Suorakulmainen</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kartiomainen</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Kiinteä aihio kaikille osille</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Kiinteä aihio</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Määritä perusprofiilista</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Vaiheen numero</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Taivutuspalkin lasku</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Yläpalkin korjaus</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Takavasteen vetäytyminen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Työkaluja ei valittu!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Kelvollista materiaalia ei ole asetettu. Valitse materiaali.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Materiaalin paksuus yli %1 %2: Taivutuspalkin voimatila on käytössä. Leveämpää taivutuspalkin työkalua suositellaan.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Luodaanko uusi profiili vai ladataanko olemassa oleva?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Luo uusi</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Lataa olemassa oleva</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Nykyinen profiili poistetaan. Tallennetaanko se?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profiilia ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profiilin vienti valmis!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profiilin vienti valmis, virheitä:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Profiilin tuonnissa tapahtui tuntematon virhe.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Tuonti valmis!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Tuonti valmis, virheitä:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Tuodulla materiaalityypillä &apos;%1&apos; on sama nimi mutta eri takaisinjouston perusarvo (%2) kuin olemassa olevalla materiaalityypillä (&apos;%3&apos;, %4).

Nimetäänkö tuotu tyyppi uudelleen vai käytetäänkö olemassa olevaa?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Käytä olemassa olevaa</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Virhe tallennettaessa materiaalia &apos;%1&apos;, joka tuotiin profiilin &apos;%2&apos; mukana.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Virhe tallennettaessa profiilia &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Aihio</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Muuta</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Määrittämätön</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Suorakulmainen</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kartiomainen</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Kiinteä aihio kaikille osille</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Kiinteä aihio</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Määritä perusprofiilista</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Kokonaispituus</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Limitys</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Osat</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Väli</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Jako</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Alussa (vasen)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Lopussa (oikea)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 osaa</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Ei mahdollinen</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n osa à %1 %2</numerusform>
            <numerusform>%n osaa à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 osa à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>jäljelle %1 %2</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Profiilin tiedot</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Uusi profiili</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Kartiomaista ja/tai liitettävää profiilia &apos;%1&apos; ei voi viedä versioon %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Viedyssä profiilissa &apos;%1&apos; on virheellinen materiaali!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Tuntematon profiiliversio vientiä varten!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Tiedostoa &apos;%1&apos; ei voitu avata kirjoitettavaksi!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Tiedosto &apos;%1&apos; on linkki, eikä sitä korvattu!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Tiedostoa &apos;%1&apos; ei kirjoitettu: sen polun kansio on linkki!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Tiedostoa &apos;%1&apos; ei voi lukea.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Tiedostossa &apos;%1&apos; ei ole tietoja.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Tiedostoa &apos;%1&apos; ei voitu jäsentää.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Tiedostossa &apos;%1&apos; on virheellinen luku kohdassa &apos;%2&apos; rivillä %3, sarakkeessa %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Tiedostossa &apos;%1&apos; ei ole profiilitietoja.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>Tiedostosta &apos;%1&apos; puuttuu profiilin nimi.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Tiedostossa &apos;%1&apos; on virheellinen osien määrä rivillä %2, sarakkeessa %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Tiedostossa &apos;%1&apos; on yli %2 pistettä.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Tiedostossa &apos;%1&apos; on profiilin osien ulkopuolinen piste rivillä %2, sarakkeessa %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Tiedostossa &apos;%1&apos; on yli %2 taivutusta.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Tiedostossa &apos;%1&apos; on profiilin osien ulkopuolinen taivutus rivillä %2, sarakkeessa %3.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>osittain</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>kokonaan</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>määritetty profiilista</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>kiinteä</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Aihio</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Järjestetty</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>määritetty osasta</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Kokonaispituus</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Osat</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Limitys</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Väli</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Jako</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Lataa</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Koko profiili</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Osa %1/%2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Koskeeko muutos kaikkia osia (suhteellisena muutoksena tai tarkkana arvona) vai vain nykyistä osaa?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Kaikki (suhteellinen)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Kaikki (tarkka)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Vain nykyinen</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Koskeeko muutos kaikkia osia vai vain nykyistä osaa?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Syötettä ei voi käsitellä:
Valittu syöte johtaisi mahdottomiin tuloksiin.</translation>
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
        <translation>Ei liitettävä</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Liitettävä</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Ei kartiomainen</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Kartiomainen</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Yhtenäinen</translation>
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
        <translation>Valoverho</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Uusi profiili</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>ei kartiomainen, ei liitettävä</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>kartiomainen, ei liitettävä</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>ei kartiomainen, liitettävä</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>kartiomainen, liitettävä</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>yhtenäinen</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>määrittämätön</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>suorakulmainen</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>kartiomainen</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>virheellinen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Yläpalkki ei riittävästi auki</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Yläpalkki ei riittävästi kiinni</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Taivutuspalkki auki</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Asema muuttunut virran ollessa pois (vasen)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Asema muuttunut virran ollessa pois (oikea)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN-virhe</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Virhe 15 mm:n kytkimen valvonnassa</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Virhe jarrupyynnössä</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Hätäpysäytys on aktivoitu!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Leikkuri ei pysäköintiasennossa</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Määritystä ei ladattu</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Valvomaton yläpalkin liike</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Turvalaitteistovirhe</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Takavaste ei synkroninen</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Taivutuspalkin säätö ei synkroninen</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematiikka</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Säätö</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kulma</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Säde</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Laskenta ei mahdollinen</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n osa à %1 %2</numerusform>
            <numerusform>%n osaa à %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>ja 1 osa à %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>jäljelle %1 %2</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Aseta asema</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Aja käsin</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Säätö</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>%1: aseta asema arvosta %2 arvoon %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Taivutuspalkin säätö</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>vasen taivutuspalkki</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>oikea taivutuspalkki</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteen</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Taakse</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Yläpalkin säätö</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>vasen yläpalkki</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>oikea yläpalkki</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Vaihda yläpalkin työkalu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Aseta asema</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Vaihe %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Irrota vanha työkalu. Asenna sitten uusi työkalu.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Vaihe 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Aja yläpalkki asentoon, jossa vanhan työkalun voi irrottaa ja uuden asentaa.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Vaihe 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Vahvista työkalun vaihto painamalla OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Vaihe 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Nollataanko yläpalkin referenssipiste? Vahvista!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Nollataanko taivutuspalkin referenssipiste? Vahvista!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Nollataanko takavasteen referenssipiste? Vahvista!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Referenssiajon tila</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Taivutuspalkki</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Aloita taivutuspalkin referenssiajo</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Taivutuspalkin referenssiajo (pidä)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Aloita yläpalkin referenssiajo</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Yläpalkin referenssiajo (pidä)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Aloita takavasteen referenssiajo</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Sulje taivutuspalkki</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Referenssiajon vaiheet</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Toista</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Kääntöpisteen säätö</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>vasen kääntöpiste</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>oikea kääntöpiste</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referenssiajo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Taivutuspalkki</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Kääntöpiste</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Työnjohtaja</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Kehittäjä</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rooli</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Anna nykyinen salasana!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Annettu salasana on väärä!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Työnjohtaja</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Kehittäjä</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rooli</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Anna nykyinen salasana!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Annettu salasana on väärä!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Nollataanko yhteydet (WLAN ja verkkoasemat)? Tämä poistaa suojattuun tallennustilaan tallennetut tiedot.

Nollataanko varmasti?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Leikkuritila</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Muokkaa profiilia</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Osa %1/%2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch -tila</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Easy-profiilissa on liian monta vaihetta ladattavaksi.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Easy-profiilin lataaminen hylkää takavastearvot.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitus</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Muokkaa profiilia</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Paksuus</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaus</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Jäännösleikkaus</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Osat</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Pinnoitettu puoli ylös</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Pinnoitettu puoli alas</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Kierrä</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Käännä ja kierrä</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Ei kartiomainen, ei liitettävä</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Kartiomainen, ei liitettävä</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Ei kartiomainen, liitettävä</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Kartiomainen, liitettävä</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Yhtenäinen</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Yhteydessä</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Valmistettu profiili poikkeaa määritetystä profiilista.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Vähintään yksi takavastearvo on liian pieni!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Takavastearvo alueen ulkopuolella!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Taivutuskulma alueen ulkopuolella!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Yläpalkin nosto alueen ulkopuolella!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Taiterako alueen ulkopuolella!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Ei yhteyttä koneeseen.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Koneelle ei ole tehty referenssiajoa.</translation>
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
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematiikka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kulma</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Säde</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Valmistellaan päivitystä</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Käyttöjärjestelmän päivitys</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Ei käyttöjärjestelmän päivitystä</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Poistetaan vanha määritys</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Luodaan uusi määritys</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Poistetaan vanhat idx- ja lob-tiedostot</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Luodaan uudet idx- ja lob-tiedostot</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Ei määrityksen päivitystä</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Ei laiteohjelmiston päivitystä</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Ohjelmiston päivitys</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Ei ohjelmiston päivitystä</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Asennetaan päivitystä</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Päivitys valmis</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Näytä nykyisen osan toinen puoli</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Näytä nykyiseen osaan liitetty osa</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Näytä aloituspiste alhaalla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (yhdistetty)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (yhdistetään)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (katkaistaan)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Takavaste (vasen)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Perusarvo (vasen)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Perusarvo</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Takavaste (oikea)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Perusarvo (oikea)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korjaus</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Vetäytyminen</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Taivutuspalkki</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Takaisinjousto</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lasku</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Yläpalkin nosto</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Puristus</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Taiterako</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Toistot</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Työnjohtaja</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Kehittäjä</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Vaihe</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>ei saatavilla</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Segmentin kulma</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Taivutuskulma</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmentit</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Säde</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Kaaren kulma</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Nuolikorkeus</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Nuolikorkeus ylittää tämän kaaren rajat.

Nuolikorkeus palautettiin suurimpaan mahdolliseen arvoon.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Nuolikorkeus ylittää tämän kaaren rajat.

Nuolikorkeus palautettiin suurimpaan sallittuun arvoon.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Etäisyys</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Uusi profiili</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profiilit</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tartunta</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segmentin pituus</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Kiinnitä piste</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Liitospuoli</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Liitossuunta</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Yläpuoli</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Aihio</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korjaus</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Pinnoite</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Kohdista</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Muuta aihiota</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Siirrä profiilia</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Kohdista aihio</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Tartu pisteisiin</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Ei tartuntaa</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Kulma</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostiikka</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Vienti/tuonti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Ohjelma</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Jälkiasennus</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Peilaa vaakasuunnassa</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Peilaa pystysuunnassa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Käynnistä</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Tyhjennä järjestys</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Poista viimeinen vaihe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Vaihe</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Järjestys</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kulma</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentit</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Takavaste</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Taivutuskulma</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Yläpalkin nosto</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Taiterako</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Vakio</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Roskakori</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Omat profiilit</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Kansiota ei voi nimetä uudelleen.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Oletuskansiota ei voi muuttaa.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Roskakoria ei voi siirtää.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Kansio on virheellinen.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Kansiota ei voi siirtää itsensä sisään.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Tiedosto &apos;%1&apos; on suurempi kuin %2 tavua.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Tiedostoa &apos;%1&apos; ei voi lukea.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>rivi %1, sarake %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Tiedoston &apos;%1&apos; elementit ovat kohdassa %3 sisäkkäin yli %2 tason syvyydellä.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Tiedostossa &apos;%1&apos; on kohdassa %3 elementti, jolla on yli %2 määritettä.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Tiedostossa &apos;%1&apos; on kohdassa %3 yli %2 XML-solmua.</translation>
    </message>
</context>
</TS>
