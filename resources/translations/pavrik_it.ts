<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametri esportati correttamente.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Esportazione dei parametri non riuscita.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Impostazioni esportate correttamente.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Esportazione delle impostazioni non riuscita.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>File di log esportato correttamente.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Esportazione del file di log non riuscita.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Utensili esportati correttamente.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Esportazione degli utensili non riuscita.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materiali esportati correttamente.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Esportazione dei materiali non riuscita.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profili esportati correttamente.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Esportazione dei profili non riuscita.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Impossibile creare l&apos;archivio!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Il file &apos;%1&apos; è un collegamento e non è stato sovrascritto!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>La cartella &apos;%1&apos; si raggiunge tramite un collegamento; non è stato esportato nulla.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Database dei parametri importato correttamente.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Importazione dei parametri non riuscita.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Impostazioni importate correttamente.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Importazione delle impostazioni non riuscita.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Database degli utensili importato correttamente.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Importazione degli utensili non riuscita.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Database dei materiali importato correttamente.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Importazione dei materiali non riuscita.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Database dei profili importato correttamente.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Importazione dei profili non riuscita.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Modelli 3D della macchina importati correttamente.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Importazione dei modelli 3D della macchina non riuscita.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Solo un supervisore o uno sviluppatore può importare i dati dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Il file proviene da una versione più recente del programma e questa versione non è in grado di leggerlo.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Il file proviene da una versione del programma troppo vecchia per essere aggiornata da questa.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>L&apos;archivio richiede %1 MB sul disco del pannello, che ha %2 MB liberi: resterebbe troppo poco spazio per i dati del programma.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>L&apos;archivio decompresso occupa più di quanto dichiara.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Il file richiede %1 MB sul disco del pannello, che ha %2 MB liberi: resterebbe troppo poco spazio per i dati del programma.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>I dati precedenti sono stati mantenuti.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Impossibile ripristinare i dati precedenti: vengono utilizzati i dati forniti con il programma.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Impossibile creare prima una copia di sicurezza dei dati in uso, quindi non è stato sostituito nulla.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Il file è incompleto: manca la tabella %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Il file è incompleto: nella sua tabella %1 manca la colonna %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Il file contiene trigger o viste di database che modificherebbero i dati da soli.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Sistema di unità</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Unità metriche [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Unità imperiali [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Tipo di macchina</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accessori</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cesoia</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Registro posteriore conico</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Impossibile completare la configurazione:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Impossibile creare i parametri predefiniti di questa macchina.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Impossibile scrivere il file dei parametri: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Impossibile salvare i parametri nel database.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Spegnere davvero il sistema?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Trave di piegatura</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>ATTENZIONE: verificare la posizione della trave di piegatura!
Attenzione, la macchina può essere danneggiata.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Se la trave di piegatura può salire, premere il tasto:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La posizione deve aumentare:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Se la trave di piegatura può scendere, premere il tasto:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La posizione deve diminuire:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>ATTENZIONE: verificare la posizione del registro posteriore!
Attenzione, la macchina può essere danneggiata.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Se il registro posteriore può avanzare, premere il tasto:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La posizione deve diminuire:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Se il registro posteriore può arretrare, premere il tasto:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La posizione deve aumentare:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Premilamiera</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>ATTENZIONE: verificare la posizione del premilamiera!
Attenzione, la macchina può essere danneggiata.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Se il premilamiera può salire, premere il tasto:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La posizione deve aumentare:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Se il premilamiera può scendere, premere il tasto:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La posizione deve diminuire:</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Correzione angolo</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Correzione registro posteriore</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Alzata premilamiera</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Correzione serraggio</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Apertura schiacciatura</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>Esportazione dei parametri &apos;TORVANEK&apos;. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Esportazione dei parametri &apos;TORVANEK&apos; non riuscita!</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>dicembre</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Il profilo non contiene valori del registro posteriore, aggiungerli.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modalità Easy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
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
        <translation>Nome</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>La cartella standard e i profili in essa contenuti non possono essere modificati.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Impossibile spostare il profilo nel cestino.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importa materiali</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Esporta nella versione 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Esporta nella versione 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Esporta nella versione 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Creazione della cartella non riuscita: cartella superiore o nome non validi.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Creazione della cartella non riuscita: cartella superiore non valida.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Creazione della cartella non riuscita.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Eliminazione della cartella non riuscita: cartella non valida.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Eliminazione della cartella non riuscita.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Ridenominazione della cartella non riuscita: cartella o nome non validi.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Ridenominazione della cartella non riuscita: cartella non valida.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Ridenominazione della cartella non riuscita.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Ricaricamento della cartella non riuscito: cartella non valida.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Eliminazione dei file nella cartella non riuscita: cartella non valida.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Eliminazione dei file non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Eliminare la sequenza?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Quotatura</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conico</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Innesto</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Verificare che il lato di innesto sia impostato correttamente!

Se necessario, cambiare lato con il tasto &apos;Lato innesto&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Modalità grafica</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Schizzo</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Quotatura</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>La lunghezza del profilo caricato supera la lunghezza della macchina. Adattare di conseguenza i dati del profilo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Nessuna piega è ancora in sequenza.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Lo sviluppo non comprende tutte le pieghe!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Angolo massimo del registro posteriore superato</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Limiti di corsa del registro posteriore superati</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Il registro laterale per il passo attuale non è valido:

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
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Trave di piegatura giù</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Trave di piegatura su</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Premilamiera giù</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Premilamiera su</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Indietro rapido</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avanti rapido</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Trave di piegatura</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Premilamiera</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>La macchina ha rifiutato il movimento. L&apos;asse resta fermo.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modalità Easy</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Modalità Start Touch</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Modalità cesoia</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Modalità grafica</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Impossibile inviare il lavoro alla macchina.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>La macchina non ha avviato il lavoro.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Impossibile calcolare i passi di piegatura, quindi il lavoro non può essere avviato. Verificare i parametri macchina.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Informazioni macchina</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Versione Lasal OS</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Tipo di macchina</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Lunghezza macchina</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numero macchina</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Anno di costruzione</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>del controllore di sicurezza</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Angolo di piegatura</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Premilamiera</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Questi materiali hanno lo stesso nome ma valori diversi.

Rinominare il materiale importato o assegnare il materiale esistente al profilo importato?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Rinomina materiale importato</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Assegna materiale esistente</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Materiale importato</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Materiale esistente</translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation>Alluminio</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acciaio inox</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acciaio</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinco</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Ritorno elastico</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Valore base</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Esiste già una categoria di materiale con questo nome!</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Impossibile salvare il materiale.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Il valore base del ritorno elastico della categoria di materiale selezionata è stato modificato.

Questo modifica i valori base del ritorno elastico di TUTTI i materiali di questa categoria.

Salvare le modifiche?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Eliminare il materiale selezionato?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo di materiale</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Valore base</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Maggiorazione</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Ritorno elastico</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Aggiungi unità</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>I parametri della macchina e quelli del terminale non corrispondono! Usare i parametri di:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>La macchina non ha accettato i parametri. Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Verranno aggiunti i seguenti parametri: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Verranno aggiornati i seguenti parametri: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Impossibile salvare i seguenti parametri: 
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation>Valore bloccato</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punto di riferimento</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Angolo di piegatura massimo</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manuale</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Velocità automatica</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Modalità forza automatica</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V modalità forza</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Decelerazione</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Tempo di sosta</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Tolleranza punto zero</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Velocità minima motore</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Risoluzione encoder</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Velocità di uscita riduttore</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Velocità di uscita ingranaggio</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Velocità nominale motore</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Velocità massima motore</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Incrementi per giro motore</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Tempo morto</translation>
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
        <translation>Tolleranza errore di inseguimento</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Tolleranza di posizionamento</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Direzione di azzeramento</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Prova di durata</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Punto di riferimento sinistro</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Punto di riferimento destro</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Posizione minima</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Posizione massima</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tempo limite</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Abbassamento dinamico trave di piegatura</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Passo vite</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Tolleranza all&apos;accensione</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regolazione attiva</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Altezza massima</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Arresto di sicurezza</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Salita automatica</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Salita apertura schiacciatura</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Angolo per apertura automatica premilamiera</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Interasse fori</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Corsa dell&apos;eccentrico</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Offset fulcro eccentrico</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Offset eccentrico</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Velocità minima</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Altezza utensile</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Sorveglianza 15 mm in discesa</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Velocità di chiusura sicura</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Sorveglianza 15 mm in salita</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Valore base</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Pressione di serraggio</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Direzione di azzeramento</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Posizione minima</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Posizione massima</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Regolazione premilamiera per schiacciatura</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Lunghezza massima di inserimento</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Finecorsa software anteriore</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Finecorsa software posteriore</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Arretramento</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Corsa massima</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Registro posteriore disattivato</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Velocità massima motore</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Passo vite sinistra</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Altezza registro posteriore in alto</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Altezza registro posteriore in basso</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Passo vite destra</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Distanza battuta – centro vite sinistra</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Distanza battuta – centro vite destra</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Distanza centro viti</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Offset massimo registro posteriore</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Tipo di registro posteriore</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Abbassamento attivo</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Finecorsa software normale per dito speciale</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Punto di abbassamento</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Abbassamento manuale</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Lunghezza dito</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Dito selezionato</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Differenza dito speciale</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Arresto di emergenza automatico</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Abilita la calandratura a passi</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Tipo di macchina</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Cesoia installata</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Offset spigolo di piegatura</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Lunghezza macchina</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numero macchina</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Anno di costruzione</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Fulcro trave di piegatura</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Tensione di allacciamento</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Tempo limite macchina</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Registro posteriore a vite / a cinghia</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Registro posteriore conico</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Fibra neutra</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>Fattore K</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Barriera fotoelettrica installata</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Configurazione macchina</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Configurazione registro posteriore</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Apertura schiacciature</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Modalità attrezzaggio barriera fotoelettrica</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Offset registro laterale</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Diagnosi sequenza</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configurazione assi elettrici</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>Potenziamento KT52</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>Potenziamento ZEM30</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Modalità fiera</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Interruttore di sicurezza 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Finecorsa trave di piegatura in basso</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Interruttore di riferimento registro posteriore sinistro</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Interruttore di riferimento registro posteriore destro</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Finecorsa registro posteriore in basso</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Pulsante registro posteriore avanti</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Pulsante registro posteriore indietro</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Pulsante registro posteriore rapido</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Selettore a chiave macchina accesa</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Pulsante reset</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Finecorsa cesoia</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>Chiudi premilamiera</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Apri trave di piegatura</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Apri premilamiera</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Premilamiera sinistro</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Premilamiera destro</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Regolazione premilamiera sinistra</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Regolazione premilamiera destra</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Trave di piegatura sinistra</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Trave di piegatura destra</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Regolazione trave di piegatura sinistra</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Regolazione trave di piegatura destra</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Registro posteriore sinistro</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Registro posteriore destro</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Regolazione fulcro sinistra</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Regolazione fulcro destra</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedale</translation>
    </message>
</context>
<context>
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Solo un supervisore o uno sviluppatore può ripristinare le impostazioni di fabbrica dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Percorso file modelli 3D</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Seleziona file ZIP</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Avvia importazione</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>I file importati sovrascrivono quelli esistenti. Continuare?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Importazione dei file in corso.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Importazione completata.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Esporta dati utente</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Utensili</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Avvia esportazione</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Esportazione dei file in corso.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Esportazione completata.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Utensili</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Avvia importazione</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>I file importati sovrascrivono quelli esistenti. Continuare?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Importazione dei file in corso.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Importazione completata.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Montaggio</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Numero di verifica</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>Numero etichetta UL</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motore trave di piegatura/premilamiera</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motore registro posteriore</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>N/S HMI</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>N. motore premilamiera sinistro</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>N. encoder premilamiera sinistro</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>N. azionamento premilamiera sinistro</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>N. motore premilamiera destro</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>N. encoder premilamiera destro</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>N. azionamento premilamiera destro</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>N. motore regolazione premilamiera sinistra</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>N. motore regolazione premilamiera destra</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>N. motore trave di piegatura sinistra</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>N. encoder trave di piegatura sinistra</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>N. azionamento trave di piegatura sinistra</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>N. motore trave di piegatura destra</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>N. encoder trave di piegatura destra</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>N. azionamento trave di piegatura destra</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>N. motore regolazione trave di piegatura sinistra</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>N. motore regolazione trave di piegatura destra</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>N. motore registro posteriore sinistro</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>N. motore registro posteriore destro</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Esporta scheda tecnica</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Azionamenti</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Manuali</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Tensione di esercizio</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Schema elettrico</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Manuale della macchina</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Manuale Pavrik</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Nessun numero macchina impostato (parametro 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Nessun anno di costruzione impostato (parametro 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Nessuna tensione di allacciamento impostata (parametro 911), quindi la scheda tecnica non contiene dati del catalogo macchine.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Il catalogo macchine &quot;%1&quot; manca o non è leggibile, quindi la scheda tecnica non contiene dati da esso.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Il catalogo macchine &quot;%1&quot; non contiene alcuna voce per questa macchina, quindi la scheda tecnica non contiene dati da esso.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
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
        <translation>Contatto NC</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Contatto NA</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Canale A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Interruttore a pedale</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Finecorsa</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controllore</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Trave di piegatura su</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Premilamiera giù</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Premilamiera su</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Trave di piegatura in basso</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Registro posteriore in basso (livello)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Interruttore di riferimento registro posteriore sinistro/destro</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Premilamiera in basso/in alto</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cesoia</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Registro posteriore multilivello</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Elettrovalvola</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Macchina accesa</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Macchina 1/2 operatori</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Pulsante reset</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Finecorsa di sicurezza premilamiera zona 15 mm</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO registro posteriore</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO inverter trave di piegatura</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO inverter premilamiera</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Pulsante di emergenza / interruttore a pedale</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Regolazione trave di piegatura sinistra/destra</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Trave di piegatura sinistra/destra</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Registro posteriore sinistro/destro</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Regolazione premilamiera sinistra/destra</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Premilamiera sinistro/destro</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Regolazione fulcro sinistro/destro</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controllore</translation>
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
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Codice di errore</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Codice causa 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Codice causa 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>di abbassamento</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>La macchina non ha parametri in questo gruppo.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Esportazione e importazione</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Esportazione utente</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Importazione utente</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>Importazione modelli 3D</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Esportazione Torvanek</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Parametri generali</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interruttori</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configurazione assi elettrici</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Trave di piegatura</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Premilamiera</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Registro posteriore multilivello</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Regolazione trave di piegatura</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Regolazione premilamiera</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Regolazione fulcro</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Impostazioni del programma</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Gestione file</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Inserimento</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Dati lavoro</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Cambia ruolo</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Ripristina applicazione</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Sistema di unità</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Unità metriche [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Unità imperiali [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Utensili</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Ripristinare le impostazioni di fabbrica dell&apos;applicazione? Confermare!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Gesti touch</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Angolo di aggancio in rotazione</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Impostazioni disegno</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Passo griglia</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Arrotondamento sviluppo</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Mostra come 0 i valori inferiori a</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profili: modalità Easy</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Schiacciature in una riga di processo</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Selezione dito del registro posteriore</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Dito attivo del registro posteriore</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Percorso di rete</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>Indirizzi IP</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>Indirizzi MAC</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automatico (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuale</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Ripristina connessioni</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Unità di rete</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Esportazione dati</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Esporta dati lavoro in XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Cartella di esportazione</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Impostazioni data / ora</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Data / ora automatica</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatico</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Stato sconosciuto</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Inserire la password per la connessione. Verrà salvata per le connessioni successive.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Nessuna rete Wi-Fi raggiungibile.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>del controllore di sicurezza</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Tempo di funzionamento macchina</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Tempo di funzionamento</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Utensili</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Premilamiera</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Utensili premilamiera</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Trave di piegatura</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Utensili trave di piegatura</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Trave inferiore</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Utensili trave inferiore</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Attenzione: l&apos;angolo di piegatura massimo è cambiato!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Il file &apos;%1&apos; non contiene alcun utensile con un ID e non è stato importato.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Esiste già un utensile con il nome &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Nessun file trovato</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Seleziona aggiornamento</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Versioni attuali</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Versioni dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Versione Lasal OS</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Applica aggiornamento</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Caricamento dei file</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>L&apos;archivio di aggiornamento non è firmato correttamente e non è stato caricato.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Impossibile decomprimere l&apos;archivio di aggiornamento.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Impossibile leggere la descrizione dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Applicare ora l&apos;aggiornamento? La macchina non potrà essere utilizzata fino al suo termine.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Aggiornamento completato correttamente. Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Aggiornamento non riuscito per</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>L&apos;archivio di aggiornamento richiede %1 MB sul disco del pannello, che ha %2 MB liberi: resterebbe troppo poco spazio per i dati del programma. Non è stato caricato.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>L&apos;archivio di aggiornamento decompresso occupa più di quanto dichiara e non è stato caricato.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>La cartella &quot;%1&quot; accanto al programma esiste già; l&apos;archivio di aggiornamento non è stato caricato.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>del controllore di sicurezza</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Aggiornamento del software completato correttamente. Riavviare l&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Kit di potenziamento</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Solo un supervisore o uno sviluppatore può muovere gli assi in questa pagina.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>L&apos;asse si muove finché il suo tasto resta premuto. Assicurarsi che nulla ne ostacoli il movimento: la macchina può essere danneggiata.

Muovere gli assi della macchina?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Muovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Inserire la password attuale!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Inserire la nuova password!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>La password inserita non è corretta!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Confermare la nuova password!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>La cartella standard e i profili in essa contenuti non possono essere modificati.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Copiare o spostare?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Eliminare definitivamente %n profilo?</numerusform>
            <numerusform>Eliminare definitivamente %n profili?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Il nome contiene caratteri non supportati o è riservato.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>La cartella standard non può essere eliminata.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Svuotare il cestino ed eliminarne definitivamente il contenuto?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Eliminare definitivamente la cartella?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>L&apos;apertura di un file scarta il profilo attuale! Continuare?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Esportazione del profilo interrotta. Il nome del file contiene caratteri non supportati. Rinominarlo.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Estrai file ZIP</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Eliminare la cartella &quot;%1&quot; e tutto il suo contenuto?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Eliminare %n file?</numerusform>
            <numerusform>Eliminare %n file?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Estrazione dell&apos;archivio non riuscita.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>La cartella &quot;%1&quot; sarà sostituita dal contenuto dell&apos;archivio. Continuare?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Il database dei parametri è troppo recente per questo programma.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Il database dei materiali è troppo recente per questo programma.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Il database dei profili non può essere utilizzato da questa versione del programma.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Impossibile copiare i dati salvati in %1, quindi non sono stati ripristinati.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Una copia dei dati precedenti è stata conservata in %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Impossibile salvare le impostazioni in %1. Ogni avvio inizierà con la configurazione iniziale finché la cartella non sarà scrivibile.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Il database dei profili %1 è danneggiato e non può essere letto. È stato lasciato invariato; i profili non possono essere né aperti né salvati.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Impossibile ripristinare i profili in uso prima di un&apos;importazione interrotta; sono conservati in %1. Chiamare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Impossibile ripristinare i materiali in uso prima di un&apos;importazione interrotta; sono conservati in %1. Chiamare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Impossibile ripristinare gli utensili in uso prima di un&apos;importazione interrotta; sono conservati in %1. Chiamare l&apos;assistenza.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rettangolare</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conico</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Sviluppo fisso per tutti i pezzi</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Sviluppo fisso</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Determina dal profilo base</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Numero passo</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Abbassamento trave di piegatura</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Correzione premilamiera</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Arretramento registro posteriore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Nessun utensile selezionato!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Nessun materiale valido impostato. Selezionare un materiale.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Spessore materiale oltre %1 %2: la modalità forza della trave di piegatura è attiva. Si consiglia di passare a un utensile della trave di piegatura più largo.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Creare un nuovo profilo o caricarne uno esistente?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crea nuovo</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Carica esistente</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Il profilo attuale verrà eliminato. Salvarlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Esportazione del profilo completata!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Esportazione del profilo completata con errori:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Si è verificato un errore sconosciuto durante l&apos;importazione di un profilo.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Importazione completata!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Importazione completata con errori:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Il tipo di materiale importato &apos;%1&apos; ha lo stesso nome di un tipo di materiale esistente (&apos;%3&apos;, %4), ma un valore base del ritorno elastico diverso (%2).

Rinominare il tipo importato o usare quello esistente?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Usa esistente</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Si è verificato un errore durante il salvataggio del materiale &apos;%1&apos; importato con il profilo &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Si è verificato un errore durante il salvataggio del profilo &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rettangolare</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conico</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Sviluppo fisso per tutti i pezzi</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Sviluppo fisso</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Determina dal profilo base</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Lunghezza totale</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Sormonto</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Suddivisione</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 pezzi</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Non possibile</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n pezzo da %1 %2</numerusform>
            <numerusform>%n pezzi da %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 pezzo da %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>con %1 %2 di resto</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Dati del profilo</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Impossibile esportare il profilo conico e/o innestabile &apos;%1&apos; nella versione %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Materiale non valido nel profilo esportato &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Versione del profilo per l&apos;esportazione sconosciuta!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Impossibile aprire il file &apos;%1&apos; in scrittura!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Il file &apos;%1&apos; è un collegamento e non è stato sovrascritto!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Il file &apos;%1&apos; non è stato scritto: una cartella del suo percorso è un collegamento!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Il file &apos;%1&apos; non è leggibile.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Il file &apos;%1&apos; non contiene dati.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Impossibile analizzare il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Il file &apos;%1&apos; contiene un numero non valido in &apos;%2&apos; alla riga %3, colonna %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Il file &apos;%1&apos; non contiene dati di profilo.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>Il file &apos;%1&apos; non indica il nome del profilo.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Il file &apos;%1&apos; contiene un numero di pezzi non valido alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Il file &apos;%1&apos; contiene più di %2 punti.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Il file &apos;%1&apos; contiene un punto al di fuori dei pezzi del profilo alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Il file &apos;%1&apos; contiene più di %2 pieghe.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Il file &apos;%1&apos; contiene una piega al di fuori dei pezzi del profilo alla riga %2, colonna %3.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>in parte</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>completamente</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>determinato dal profilo</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fisso</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>In sequenza</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>determinato dal pezzo</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Lunghezza totale</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Sormonto</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Suddivisione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Profilo completo</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Pezzo %1 di %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Applicare la modifica a tutti i pezzi (come modifica relativa o come valore esatto) o solo al pezzo attuale?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Tutti (relativo)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Tutti (esatto)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Solo attuale</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Applicare la modifica a tutti i pezzi o solo al pezzo attuale?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Impossibile elaborare l&apos;inserimento:
L&apos;inserimento selezionato porterebbe a risultati impossibili.</translation>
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
        <translation>Non innestabile</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Innestabile</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Non conico</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conico</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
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
        <translation>Barriera fotoelettrica</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>non conico, non innestabile</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>conico, non innestabile</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>non conico, innestabile</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>conico, innestabile</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continuo</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non definito</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rettangolare</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>conico</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>non valido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Premilamiera non sufficientemente aperto</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Premilamiera non sufficientemente chiuso</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Trave di piegatura aperta</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Posizione modificata a macchina spenta (sinistra)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Posizione modificata a macchina spenta (destra)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>Errore CAN</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Errore sorveglianza interruttore 15 mm</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Errore richiesta freno</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>L&apos;arresto di emergenza è attivato!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Cesoia non in posizione di riposo</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Nessuna configurazione caricata</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Movimento non sorvegliato del premilamiera</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Errore hardware di sicurezza</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Registro posteriore non sincronizzato</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Regolazione trave di piegatura non sincronizzata</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Cinematica</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Calcolo impossibile</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n pezzo da %1 %2</numerusform>
            <numerusform>%n pezzi da %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>e 1 pezzo da %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>con %1 %2 di resto</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Imposta posizione</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Muovi manualmente</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Impostare la posizione %1 da %2 a %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Regolazione trave di piegatura</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>trave di piegatura sinistra</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>trave di piegatura destra</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Regolazione premilamiera</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>premilamiera sinistro</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>premilamiera destro</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Cambio utensile premilamiera</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Imposta posizione</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Rimuovere il vecchio utensile. Poi montare il nuovo utensile.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Passo 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Posizionare il premilamiera in modo da poter rimuovere il vecchio utensile e montare quello nuovo.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Passo 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Confermare il cambio utensile con OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Passo 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Ripristinare il punto di riferimento del premilamiera? Confermare!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Ripristinare il punto di riferimento della trave di piegatura? Confermare!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Ripristinare il punto di riferimento del registro posteriore? Confermare!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Stato azzeramento</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Premilamiera</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Trave di piegatura</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Avvia azzeramento della trave di piegatura</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Azzeramento della trave di piegatura (mantenere)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Avvia azzeramento del premilamiera</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Azzeramento del premilamiera (mantenere)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Avvia azzeramento del registro posteriore</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Chiudi trave di piegatura</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Fasi dell&apos;azzeramento</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Regolazione fulcro</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>fulcro sinistro</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>fulcro destro</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Premilamiera</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Trave di piegatura</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Fulcro</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisore</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Inserire la password attuale!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>La password inserita non è corretta!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisore</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Inserire la password attuale!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>La password inserita non è corretta!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Ripristinare le connessioni (Wi-Fi e unità di rete)? Verranno eliminati i dati salvati nella memoria protetta.

Ripristinare davvero?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Modalità cesoia</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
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
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Pezzo %1 di %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Modalità Start Touch</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Il profilo Easy ha troppi passi per essere caricato.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Caricando il profilo Easy si scartano i valori del registro posteriore.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Taglio residuo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controllore</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Lato rivestito in alto</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Lato rivestito in basso</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Capovolgere</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruotare</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgere e ruotare</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Non conico, non innestabile</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Conico, non innestabile</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Non conico, innestabile</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Conico, innestabile</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Il profilo realizzato sarà diverso dal profilo definito.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Almeno un valore del registro posteriore è troppo piccolo!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Valore del registro posteriore fuori campo!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Angolo di piegatura fuori campo!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Valore alzata premilamiera fuori campo!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Valore apertura schiacciatura fuori campo!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Nessun collegamento con la macchina.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>La macchina non è azzerata.</translation>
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
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Cinematica</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Preparazione aggiornamento</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Aggiornamento del sistema operativo</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Nessun aggiornamento del sistema operativo</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Eliminazione della vecchia configurazione</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Creazione della nuova configurazione</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Eliminazione dei vecchi file idx e lob</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Creazione dei nuovi file idx e lob</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Nessun aggiornamento della configurazione</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Nessun aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aggiornamento del software</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Nessun aggiornamento del software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Aggiornamento completato</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Mostra l&apos;altro lato del pezzo attuale</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Mostra il pezzo innestato nel pezzo attuale</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Mostra il punto iniziale in basso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (connesso)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (connessione in corso)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (disconnessione in corso)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Registro posteriore (sinistro)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Valore base (sinistro)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Valore base</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Registro posteriore (destro)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Valore base (destro)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Arretramento</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Trave di piegatura</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Ritorno elastico</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Abbassamento</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Alzata premilamiera</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Serraggio</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Apertura schiacciatura</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Ripetizioni</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisore</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>non disponibile</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Angolo segmento</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Angolo di piegatura</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmenti</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Angolo arco</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>La freccia supera i limiti di questo arco.

La freccia è stata riportata al valore più grande possibile.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>La freccia supera i limiti di questo arco.

La freccia è stata riportata al valore massimo possibile.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aggancio</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Lunghezza segmento</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Fissa punto</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Lato innesto</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Senso di innesto</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Lato superiore</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Rivestimento</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Modifica sviluppo</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Sposta profilo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Allinea sviluppo</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Aggancia ai punti</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Nessun aggancio</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Esporta/Importa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Utensili</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Potenziamento</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Specchia orizzontalmente</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Specchia verticalmente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Punto iniziale</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Cancella sequenza</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Cancella ultimo passo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenti</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Registro posteriore</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Angolo di piegatura</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Alzata premilamiera</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Apertura schiacciatura</translation>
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
        <translation>Cestino</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>I miei profili</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Impossibile rinominare la cartella.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>La cartella standard non può essere modificata.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Il cestino non può essere spostato.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>La cartella non è valida.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>La cartella non può essere spostata in se stessa.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Il file &apos;%1&apos; supera i %2 byte.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Il file &apos;%1&apos; non è leggibile.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Il file &apos;%1&apos; contiene in %3 elementi annidati oltre %2 livelli.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Il file &apos;%1&apos; contiene in %3 un elemento con più di %2 attributi.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Il file &apos;%1&apos; contiene in %3 più di %2 nodi XML.</translation>
    </message>
</context>
</TS>
