<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametry zostały pomyślnie wyeksportowane.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Eksport parametrów nie powiódł się.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Ustawienia zostały pomyślnie wyeksportowane.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Eksport ustawień nie powiódł się.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Pliki dziennika zostały pomyślnie wyeksportowane.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Eksport plików dziennika nie powiódł się.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Narzędzia zostały pomyślnie wyeksportowane.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Eksport narzędzi nie powiódł się.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materiały zostały pomyślnie wyeksportowane.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Eksport materiałów nie powiódł się.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profile zostały pomyślnie wyeksportowane.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Eksport profili nie powiódł się.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Nie można utworzyć archiwum!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Plik &apos;%1&apos; jest dowiązaniem i nie został nadpisany!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Katalog &apos;%1&apos; jest osiągany przez dowiązanie; niczego nie wyeksportowano.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Baza danych parametrów została pomyślnie zaimportowana.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Import parametrów nie powiódł się.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Ustawienia zostały pomyślnie zaimportowane.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import ustawień nie powiódł się.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Baza danych narzędzi została pomyślnie zaimportowana.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Import narzędzi nie powiódł się.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Baza danych materiałów została pomyślnie zaimportowana.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Import materiałów nie powiódł się.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Baza danych profili została pomyślnie zaimportowana.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import profili nie powiódł się.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Modele 3D maszyny zostały pomyślnie zaimportowane.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Import modeli 3D maszyny nie powiódł się.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Dane aplikacji może importować tylko kierownik lub programista.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Plik pochodzi z nowszej wersji programu i ta wersja nie może go odczytać.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Plik pochodzi ze zbyt starej wersji programu, aby ta wersja mogła go zaktualizować.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Archiwum wymaga %1 MB na dysku panelu, na którym wolne jest %2 MB: na dane programu zostałoby za mało miejsca.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Archiwum po rozpakowaniu jest większe, niż deklaruje.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Plik wymaga %1 MB na dysku panelu, na którym wolne jest %2 MB: na dane programu zostałoby za mało miejsca.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Poprzednie dane zostały zachowane.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Nie można przywrócić poprzednich danych: używane są dane dostarczone z programem.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Nie można było wcześniej utworzyć kopii zapasowej używanych danych, dlatego niczego nie zastąpiono.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Plik jest niekompletny: brakuje w nim tabeli %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Plik jest niekompletny: w jego tabeli %1 brakuje kolumny %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Plik zawiera wyzwalacze lub widoki bazy danych, które same zmieniałyby dane.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>System jednostek</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Jednostki metryczne [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Jednostki calowe [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ maszyny</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Wyposażenie</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Nożyce</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Stożkowy zderzak tylny</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Nie można ukończyć konfiguracji:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Nie można utworzyć parametrów domyślnych tej maszyny.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Nie można zapisać pliku parametrów: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nie można zapisać ustawień.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Nie można zapisać parametrów w bazie danych.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Czy na pewno wyłączyć system?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Belka gnąca</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>OSTRZEŻENIE: Sprawdzić położenie belki gnącej!
Uwaga, maszyna może zostać uszkodzona.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Jeśli belka gnąca może ruszyć w górę, nacisnąć przycisk:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Pozycja musi rosnąć:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Jeśli belka gnąca może ruszyć w dół, nacisnąć przycisk:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Pozycja musi maleć:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>OSTRZEŻENIE: Sprawdzić położenie zderzaka tylnego!
Uwaga, maszyna może zostać uszkodzona.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Jeśli zderzak tylny może ruszyć do przodu, nacisnąć przycisk:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Pozycja musi maleć:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Jeśli zderzak tylny może ruszyć do tyłu, nacisnąć przycisk:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Pozycja musi rosnąć:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Belka dociskowa</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>OSTRZEŻENIE: Sprawdzić położenie belki dociskowej!
Uwaga, maszyna może zostać uszkodzona.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Jeśli belka dociskowa może ruszyć w górę, nacisnąć przycisk:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Pozycja musi rosnąć:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Jeśli belka dociskowa może ruszyć w dół, nacisnąć przycisk:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Pozycja musi maleć:</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Korekta kąta</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Korekta zderzaka tylnego</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Skok belki dociskowej</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Korekta docisku</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Szczelina zawinięcia</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>Parametry &apos;TORVANEK&apos; wyeksportowane. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Eksport parametrów &apos;TORVANEK&apos;: błąd!</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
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
        <translation>Anuluj</translation>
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
        <translation>stycznia</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>lutego</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>marca</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>kwietnia</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>maja</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>czerwca</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>lipca</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>sierpnia</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>września</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>października</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>listopada</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>grudnia</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profil nie zawiera wartości zderzaka tylnego, proszę je uzupełnić.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Tryb Easy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edytuj profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Katalogu domyślnego i zawartych w nim profili nie można zmieniać.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Nie można zapisać profilu w koszu.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importuj materiały</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Eksportuj do wersji 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Eksportuj do wersji 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Eksportuj do wersji 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Tworzenie katalogu nie powiodło się: nieprawidłowy katalog nadrzędny lub nazwa.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Tworzenie katalogu nie powiodło się: nieprawidłowy katalog nadrzędny.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Tworzenie katalogu nie powiodło się.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Usuwanie katalogu nie powiodło się: nieprawidłowy katalog.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Usuwanie katalogu nie powiodło się.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Zmiana nazwy katalogu nie powiodła się: nieprawidłowy katalog lub nazwa.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Zmiana nazwy katalogu nie powiodła się: nieprawidłowy katalog.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Zmiana nazwy katalogu nie powiodła się.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Ponowne wczytanie katalogu nie powiodło się: nieprawidłowy katalog.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Usuwanie plików w katalogu nie powiodło się: nieprawidłowy katalog.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Usuwanie plików nie powiodło się: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Usunąć sekwencję?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Edytuj profil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Wymiaruj</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Stożkowy</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Wsuwanie</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Wykrój</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Proszę sprawdzić, czy strona wsuwania jest ustawiona prawidłowo!

W razie potrzeby zmienić stronę przyciskiem &apos;Strona wsuwania&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Tryb graficzny</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edytuj profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Szkic</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Wymiarowanie</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Długość wczytanego profilu przekracza długość maszyny. Proszę odpowiednio dostosować dane profilu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Żadne gięcie nie jest jeszcze w sekwencji.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Wykrój nie obejmuje wszystkich gięć!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Przekroczono maksymalny kąt zderzaka tylnego</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Przekroczono granice przesuwu zderzaka tylnego</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Zderzak boczny dla bieżącego kroku jest nieprawidłowy:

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
        <translation>Tryb ręczny</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Belka gnąca w dół</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Belka gnąca w górę</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Belka dociskowa w dół</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Belka dociskowa w górę</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Szybko do tyłu</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Szybko do przodu</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Belka gnąca</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Belka dociskowa</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Maszyna odrzuciła przesuw. Oś pozostaje na miejscu.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Tryb ręczny</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Tryb Easy</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Tryb Start-Touch</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Tryb nożyc</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Tryb graficzny</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Bazowanie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Nie można wysłać zlecenia do maszyny.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Maszyna nie uruchomiła zlecenia.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Nie można obliczyć kroków gięcia, dlatego zlecenia nie można uruchomić. Proszę sprawdzić parametry maszyny.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Informacje o maszynie</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Informacje prawne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Wersja Lasal OS</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ maszyny</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Długość maszyny</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numer maszyny</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Rok produkcji</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>sterownika bezpieczeństwa</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Kąt gięcia</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Belka dociskowa</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Te materiały mają tę samą nazwę, ale różne wartości.

Zmienić nazwę importowanego materiału czy przypisać do importowanego profilu istniejący materiał?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Zmień nazwę importowanego materiału</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Przypisz istniejący materiał</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Importowany materiał</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Istniejący materiał</translation>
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
        <translation>Miedź</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Stal nierdzewna</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stal</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Cynk</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Sprężynowanie</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Wartość bazowa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ulubiony</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nowa kategoria</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Kategoria materiału o tej nazwie już istnieje!</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Nie można zapisać materiału.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Wartość bazowa sprężynowania wybranej kategorii materiału została zmieniona.

Zmieni to wartości bazowe sprężynowania WSZYSTKICH materiałów tej kategorii.

Zapisać zmiany?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Usunąć wybrany materiał?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Rodzaj materiału</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Wartość bazowa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Naddatek</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Sprężynowanie</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Dodaj dysk</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Parametry maszyny i terminala są niezgodne! Użyć parametrów z:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Maszyna nie przejęła parametrów. Niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Zostaną dodane następujące parametry: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Zostaną zaktualizowane następujące parametry: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Nie można zapisać następujących parametrów: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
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
        <translation>Wartość zablokowana</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punkt referencyjny</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maksymalny kąt gięcia</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V w trybie ręcznym</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Prędkość w trybie automatycznym</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatyczny tryb siłowy</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V w trybie siłowym</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Czas przetrzymania</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Tolerancja punktu zerowego</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimalne obroty silnika</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Rozdzielczość enkodera</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Prędkość wyjściowa przekładni</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Prędkość wyjściowa koła zębatego</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Znamionowe obroty silnika</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maksymalne obroty silnika</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Impulsy na obrót silnika</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Czas martwy</translation>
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
        <translation>Tolerancja uchybu nadążania</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Tolerancja pozycjonowania</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Kierunek bazowania</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Test długotrwały</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Punkt referencyjny lewy</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Punkt referencyjny prawy</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Pozycja minimalna</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Pozycja maksymalna</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Limit czasu</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamiczne opuszczanie belki gnącej</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Skok wrzeciona</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Tolerancja przy włączeniu</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regulacja aktywna</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maksymalna wysokość</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Zatrzymanie bezpieczeństwa</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automatycznie w górę</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Szczelina zawinięcia w górę</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Kąt automatycznego odsunięcia belki dociskowej</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Rozstaw otworów</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Zakres skoku mimośrodu</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Przesunięcie punktu obrotu mimośrodu</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Przesunięcie mimośrodu</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Prędkość minimalna</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Wysokość narzędzia</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Kontrola 15 mm w dół</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Bezpieczna prędkość zamykania</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Kontrola 15 mm w górę</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Wartość podstawowa</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Ciśnienie docisku</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Kierunek bazowania</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Pozycja minimalna</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Pozycja maksymalna</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Przestawienie belki dociskowej dla zawinięcia</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maksymalna długość wprowadzania</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Programowy wyłącznik krańcowy z przodu</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Programowy wyłącznik krańcowy z tyłu</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Odjazd do tyłu</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maksymalna droga przesuwu</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Zderzak tylny wyłączony</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maksymalne obroty silnika</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Skok wrzeciona lewy</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Wysokość zderzaka tylnego u góry</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Wysokość zderzaka tylnego u dołu</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Skok wrzeciona prawy</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Odległość zderzak – środek wrzeciona lewy</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Odległość zderzak – środek wrzeciona prawy</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Odległość środków wrzecion</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maksymalne przesunięcie zderzaka tylnego</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Typ zderzaka tylnego</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Opuszczanie aktywne</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Normalny programowy wyłącznik krańcowy dla palca specjalnego</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Punkt opuszczenia</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Opuszczanie ręczne</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Długość palca</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Wybrany palec</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Różnica palca specjalnego</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatyczne zatrzymanie awaryjne</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Zezwolenie na gięcie krokowe</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Typ maszyny</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Nożyce zainstalowane</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Przesunięcie krawędzi gięcia</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Długość maszyny</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numer maszyny</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Rok produkcji</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Punkt obrotu belki gnącej</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Napięcie przyłączeniowe</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Limit czasu maszyny</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Typ wrzeciona / paska zderzaka tylnego</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Stożkowy zderzak tylny</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Warstwa neutralna</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>Współczynnik K</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Kurtyna świetlna zainstalowana</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Konfiguracja maszyny</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Konfiguracja zderzaka tylnego</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Odsunięcie</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Odsunięcie przy zawinięciach</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Tryb ustawiania kurtyny świetlnej</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Przesunięcie zderzaka bocznego</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Diagnostyka przebiegu</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguracja osi elektrycznych</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>Doposażenie KT52</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>Doposażenie ZEM30</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Tryb wystawowy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Wyłącznik bezpieczeństwa 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Wyłącznik krańcowy belki gnącej na dole</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Wyłącznik referencyjny zderzaka tylnego z lewej</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Wyłącznik referencyjny zderzaka tylnego z prawej</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Wyłącznik krańcowy zderzaka tylnego na dole</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Przycisk zderzaka tylnego do przodu</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Przycisk zderzaka tylnego do tyłu</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Przycisk szybkiego ruchu zderzaka tylnego</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Przełącznik kluczykowy włączenia maszyny</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Przycisk reset</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Wyłącznik krańcowy nożyc</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>Zamykanie belki dociskowej</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Otwieranie belki gnącej</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Otwieranie belki dociskowej</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Belka dociskowa z lewej</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Belka dociskowa z prawej</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Przestawienie belki dociskowej z lewej</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Przestawienie belki dociskowej z prawej</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Belka gnąca z lewej</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Belka gnąca z prawej</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Przestawienie belki gnącej z lewej</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Przestawienie belki gnącej z prawej</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Zderzak tylny z lewej</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Zderzak tylny z prawej</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Przestawienie punktu obrotu lewe</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Przestawienie punktu obrotu prawe</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedał</translation>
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
        <translation>Przywrócić ustawienia fabryczne aplikacji może tylko kierownik lub programista.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Ścieżka pliku modeli 3D</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Wybierz plik ZIP</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Rozpocznij import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importowane pliki zastąpią istniejące. Kontynuować?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Trwa importowanie plików.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import zakończony.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Eksportuj dane użytkownika</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Plik dziennika</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Rozpocznij eksport</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Trwa eksportowanie plików.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Eksport zakończony.</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Rozpocznij import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Importowane pliki zastąpią istniejące. Kontynuować?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Trwa importowanie plików.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import zakończony.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Montaż</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Numer kontrolny</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>Numer etykiety UL</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Silnik belki gnącej / belki dociskowej</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Silnik zderzaka tylnego</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>Nr seryjny HMI</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Nr silnika belki dociskowej z lewej</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Nr enkodera belki dociskowej z lewej</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Nr napędu belki dociskowej z lewej</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Nr silnika belki dociskowej z prawej</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Nr enkodera belki dociskowej z prawej</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Nr napędu belki dociskowej z prawej</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Nr silnika przestawienia belki dociskowej z lewej</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Nr silnika przestawienia belki dociskowej z prawej</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Nr silnika belki gnącej z lewej</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Nr enkodera belki gnącej z lewej</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Nr napędu belki gnącej z lewej</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Nr silnika belki gnącej z prawej</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Nr enkodera belki gnącej z prawej</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Nr napędu belki gnącej z prawej</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Nr silnika przestawienia belki gnącej z lewej</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Nr silnika przestawienia belki gnącej z prawej</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Nr silnika zderzaka tylnego z lewej</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Nr silnika zderzaka tylnego z prawej</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Eksportuj kartę danych</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informacje dodatkowe</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Napędy</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Napięcie robocze</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Schemat elektryczny</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Instrukcja maszyny</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Instrukcja Pavrik</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Nie ustawiono numeru maszyny (parametr 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Nie ustawiono roku produkcji (parametr 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Nie ustawiono napięcia przyłączeniowego (parametr 911), dlatego karta danych nie zawiera danych z katalogu maszyn.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Brak katalogu maszyn &quot;%1&quot; lub nie można go odczytać, dlatego karta danych nie zawiera z niego danych.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Katalog maszyn &quot;%1&quot; nie zawiera wpisu dla tej maszyny, dlatego karta danych nie zawiera z niego danych.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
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
        <translation>rozwierny</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>zwierny</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>kanał A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Przełącznik nożny</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Wyłącznik krańcowy</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Obsługa</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Belka gnąca w górę</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Belka dociskowa w dół</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Belka dociskowa w górę</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Belka gnąca na dole</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Zderzak tylny na dole (stopień)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Wyłącznik referencyjny zderzaka tylnego lewy/prawy</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Belka dociskowa na dole/na górze</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Nożyce</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Wielostopniowy zderzak tylny</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Elektrozawór</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Maszyna włączona</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Obsługa 1/2-osobowa</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Przycisk reset</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Wyłącznik bezpieczeństwa belki dociskowej, zakres 15 mm</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO zderzaka tylnego</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO falownika belki gnącej</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO falownika belki dociskowej</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Wyłącznik awaryjny / przełącznik nożny</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Przestawienie belki gnącej lewe/prawe</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Belka gnąca lewa/prawa</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Zderzak tylny lewy/prawy</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Przestawienie belki dociskowej lewe/prawe</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Belka dociskowa lewa/prawa</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Przestawienie punktu obrotu lewe/prawe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Obsługa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Kod błędu</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Kod przyczyny 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Kod przyczyny 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>opuszczania</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Maszyna nie ma parametrów w tej grupie.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Eksport i import</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Eksport danych użytkownika</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Import danych użytkownika</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>Import modeli 3D</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Eksport Torvanek</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Parametry ogólne</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Przełączniki</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Konfiguracja osi elektrycznych</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Belka gnąca</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Belka dociskowa</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Wielostopniowy zderzak tylny</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Regulacja belki gnącej</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Regulacja belki dociskowej</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Regulacja punktu obrotu</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Eksplorator</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wprowadzanie</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Dane zleceń</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Zmień rolę</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Resetuj aplikację</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Wersje</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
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
        <translation>System jednostek</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Jednostki metryczne [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Jednostki calowe [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Przywrócić ustawienia fabryczne aplikacji? Proszę potwierdzić!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Gesty dotykowe</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Kąt przyciągania przy obracaniu</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Ustawienia rysowania</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rozstaw siatki</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Zaokrąglenie wykroju</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Pokazuj wartości jako 0, jeśli mniejsze niż</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Wykrój</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profile: tryb Easy</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Zawinięcia w jednym wierszu procesu</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Wybór palca zderzaka tylnego</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Aktywny palec zderzaka tylnego</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maska sieci</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Ścieżka sieciowa</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>Adresy IP</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>Adresy MAC</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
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
        <translation>automatycznie (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>ręcznie</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Wartość bieżąca</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Resetuj połączenia</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Dyski sieciowe</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udział</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Eksport danych</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Eksportuj dane zleceń do XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Katalog eksportu</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Ustawianie czasu</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatycznie</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 godzin</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Nieznany stan</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Proszę podać hasło do połączenia. Zostanie ono zapisane do dalszego użytku.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Brak sieci Wi-Fi w zasięgu.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>sterownika bezpieczeństwa</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Czas pracy maszyny</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Belka dociskowa</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Narzędzia belki dociskowej</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Belka gnąca</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Narzędzia belki gnącej</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Belka dolna</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Narzędzia belki dolnej</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Uwaga: maksymalny kąt gięcia uległ zmianie!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Plik &apos;%1&apos; nie zawiera narzędzia z identyfikatorem i nie został zaimportowany.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Narzędzie o nazwie &apos;%1&apos; już istnieje.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Nadpisać?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Nie znaleziono plików</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Wybierz aktualizację</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Bieżące wersje</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Wersje aktualizacji</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Wersja Lasal OS</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Zastosuj aktualizację</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Ładowanie plików</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Archiwum aktualizacji nie jest prawidłowo podpisane i nie zostało załadowane.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Nie można rozpakować archiwum aktualizacji.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Nie można odczytać opisu aktualizacji.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Zastosować aktualizację teraz? Do jej zakończenia nie można używać maszyny.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Aktualizacja zakończona pomyślnie. Uruchomić ponownie aplikację.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Aktualizacja nie powiodła się przy</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Archiwum aktualizacji wymaga %1 MB na dysku panelu, na którym wolne jest %2 MB: na dane programu zostałoby za mało miejsca. Nie zostało załadowane.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Archiwum aktualizacji po rozpakowaniu jest większe, niż deklaruje, i nie zostało załadowane.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Katalog &quot;%1&quot; obok programu już istnieje; archiwum aktualizacji nie zostało załadowane.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>sterownika bezpieczeństwa</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Aktualizacja oprogramowania zakończona pomyślnie. Uruchomić ponownie aplikację.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Zestawy doposażenia</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Osiami na tej stronie może przesuwać tylko kierownik lub programista.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Oś porusza się, dopóki jej przycisk jest przytrzymany. Upewnić się, że nic nie stoi na drodze: maszyna może zostać uszkodzona.

Przesuwać osie maszyny?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Proszę podać bieżące hasło!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Proszę podać nowe hasło!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Wprowadzone hasło jest nieprawidłowe!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Proszę potwierdzić nowe hasło!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Katalogu domyślnego i zawartych w nim profili nie można zmieniać.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Kopiować czy przenieść?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Trwale usunąć %n profil?</numerusform>
            <numerusform>Trwale usunąć %n profile?</numerusform>
            <numerusform>Trwale usunąć %n profili?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Nazwa zawiera nieobsługiwane znaki lub jest zastrzeżona.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Nie można zapisać profilu.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Nie można usunąć katalogu domyślnego.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Opróżnić kosz i trwale usunąć jego zawartość?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Trwale usunąć katalog?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Otwarcie pliku odrzuci bieżący profil! Kontynuować?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Eksport profilu przerwany. Nazwa pliku zawiera nieobsługiwane znaki. Proszę zmienić nazwę.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Rozpakuj plik ZIP</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Usunąć katalog &quot;%1&quot; wraz z całą zawartością?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Usunąć %n plik?</numerusform>
            <numerusform>Usunąć %n pliki?</numerusform>
            <numerusform>Usunąć %n plików?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Rozpakowanie archiwum nie powiodło się.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Katalog &quot;%1&quot; zostanie zastąpiony zawartością archiwum. Kontynuować?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Baza danych parametrów jest nowsza, niż obsługuje ten program.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Baza danych materiałów jest nowsza, niż obsługuje ten program.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Bazy danych profili nie można używać z tą wersją programu.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Nie można skopiować zapisanych danych do %1, dlatego nie zostały zresetowane.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Kopię poprzednich danych zachowano w %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Nie można zapisać ustawień w %1. Każde uruchomienie rozpocznie się od konfiguracji początkowej, dopóki zapis do katalogu nie będzie możliwy.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>Baza danych profili %1 jest uszkodzona i nie można jej odczytać. Pozostawiono ją bez zmian; profili nie można ani otwierać, ani zapisywać.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Nie można przywrócić profili używanych przed przerwanym importem; są przechowywane w %1. Proszę wezwać serwis.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Nie można przywrócić materiałów używanych przed przerwanym importem; są przechowywane w %1. Proszę wezwać serwis.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Nie można przywrócić narzędzi używanych przed przerwanym importem; są przechowywane w %1. Proszę wezwać serwis.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Wykrój</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niezdefiniowany</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Prostokątny</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Stożkowy</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Stały wykrój dla wszystkich części</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Stały wykrój</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Określ z profilu bazowego</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Numer kroku</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Opuszczenie belki gnącej</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Korekta belki dociskowej</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Odjazd zderzaka tylnego</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Nie wybrano narzędzi!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Nie ustawiono prawidłowego materiału. Proszę wybrać materiał.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Grubość materiału ponad %1 %2: tryb siłowy belki gnącej jest aktywny. Zalecane szersze narzędzie belki gnącej.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Utworzyć nowy profil czy wczytać istniejący?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Utwórz nowy</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Wczytaj istniejący</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Bieżący profil zostanie usunięty. Zapisać go?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Nie można zapisać profilu.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Eksport profilu zakończony!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Eksport profilu zakończony z błędami:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Podczas importowania profilu wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import zakończony!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import zakończony z błędami:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Importowany rodzaj materiału &apos;%1&apos; ma tę samą nazwę, ale inną wartość bazową sprężynowania (%2) niż istniejący rodzaj materiału (&apos;%3&apos;, %4).

Zmienić nazwę importowanego rodzaju czy użyć istniejącego?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Użyj istniejącego</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Podczas zapisywania materiału &apos;%1&apos; zaimportowanego z profilem &apos;%2&apos; wystąpił błąd.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Podczas zapisywania profilu &apos;%1&apos; wystąpił błąd.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Wykrój</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niezdefiniowany</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Prostokątny</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Stożkowy</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Stały wykrój dla wszystkich części</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Stały wykrój</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Określ z profilu bazowego</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Cała długość</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Zakładka</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rozstaw</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Podział</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Pierwsza (lewa)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Ostatnia (prawa)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 części</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Niemożliwe</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n część po %1 %2</numerusform>
            <numerusform>%n części po %1 %2</numerusform>
            <numerusform>%n części po %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 część po %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>z resztą %1 %2</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Dane profilu</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Nie można wyeksportować stożkowego i/lub wsuwanego profilu &apos;%1&apos; do wersji %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Nieprawidłowy materiał w eksportowanym profilu &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Nieznana wersja profilu do eksportu!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Nie można otworzyć pliku &apos;%1&apos; do zapisu!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Plik &apos;%1&apos; jest dowiązaniem i nie został nadpisany!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Plik &apos;%1&apos; nie został zapisany: katalog w jego ścieżce jest dowiązaniem!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Nie można odczytać pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Plik &apos;%1&apos; nie zawiera danych.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Nie można przetworzyć pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Plik &apos;%1&apos; zawiera w &apos;%2&apos; nieprawidłową liczbę w wierszu %3, kolumnie %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Plik &apos;%1&apos; nie zawiera danych profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>W pliku &apos;%1&apos; brak nazwy profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Plik &apos;%1&apos; zawiera w wierszu %2, kolumnie %3 nieprawidłową liczbę części.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Plik &apos;%1&apos; zawiera ponad %2 punktów.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Plik &apos;%1&apos; zawiera w wierszu %2, kolumnie %3 punkt poza częściami profilu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Plik &apos;%1&apos; zawiera ponad %2 gięć.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Plik &apos;%1&apos; zawiera w wierszu %2, kolumnie %3 gięcie poza częściami profilu.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>częściowo</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>całkowicie</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>określony z profilu</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>stały</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Wykrój</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>określony z części</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Cała długość</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Zakładka</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rozstaw</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Podział</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Cały profil</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Część %1 z %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Zastosować zmianę do wszystkich części (jako zmianę względną lub jako dokładną wartość) czy tylko do bieżącej części?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Wszystkie (względnie)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Wszystkie (dokładnie)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Tylko bieżąca</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Zastosować zmianę do wszystkich części czy tylko do bieżącej części?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Nie można przetworzyć danych:
Wybrane dane prowadziłyby do niemożliwych wyników.</translation>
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
        <translation>Niewsuwany</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Wsuwany</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Niestożkowy</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Stożkowy</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągły</translation>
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
        <translation>Kurtyna świetlna</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>niestożkowy, niewsuwany</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>stożkowy, niewsuwany</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>niestożkowy, wsuwany</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>stożkowy, wsuwany</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>ciągły</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>niezdefiniowany</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>prostokątny</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>stożkowy</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>nieprawidłowy</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Belka dociskowa niedostatecznie otwarta</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Belka dociskowa niedostatecznie zamknięta</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Belka gnąca otwarta</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Pozycja zmieniona w stanie wyłączonym (lewa)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Pozycja zmieniona w stanie wyłączonym (prawa)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>Błąd CAN</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Błąd kontroli wyłącznika 15 mm</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Błąd żądania hamulca</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Zatrzymanie awaryjne aktywne!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Nożyce nie są w pozycji parkowania</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Nie wczytano konfiguracji</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Niekontrolowany ruch belki dociskowej</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Błąd sprzętu bezpieczeństwa</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Zderzak tylny niesynchroniczny</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Przestawienie belki gnącej niesynchroniczne</translation>
    </message>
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
        <translation>Kinematyka</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Przestawienie</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Obliczenie niemożliwe</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n część po %1 %2</numerusform>
            <numerusform>%n części po %1 %2</numerusform>
            <numerusform>%n części po %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>i 1 część po %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>z resztą %1 %2</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Ustaw pozycję</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Przesuń ręcznie</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regulacja</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Ustawić pozycję %1 z %2 na %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Regulacja belki gnącej</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>lewej belki gnącej</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>prawej belki gnącej</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Do tyłu</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Regulacja belki dociskowej</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>lewej belki dociskowej</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>prawej belki dociskowej</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Wymień narzędzie belki dociskowej</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Ustaw pozycję</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Krok%1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Zdjąć stare narzędzie. Następnie zamontować nowe narzędzie.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Krok 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Ustawić belkę dociskową w pozycji umożliwiającej zdjęcie starego narzędzia i zamontowanie nowego.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Krok 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Potwierdzić wymianę narzędzia przyciskiem OK.</translation>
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
        <translation>Zresetować punkt referencyjny belki dociskowej? Proszę potwierdzić!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Zresetować punkt referencyjny belki gnącej? Proszę potwierdzić!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Zresetować punkt referencyjny zderzaka tylnego? Proszę potwierdzić!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Stan bazowania</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Belka dociskowa</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Belka gnąca</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Rozpocznij bazowanie belki gnącej</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Bazowanie belki gnącej (przytrzymać)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Rozpocznij bazowanie belki dociskowej</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Bazowanie belki dociskowej (przytrzymać)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Rozpocznij bazowanie zderzaka tylnego</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Zamknij belkę gnącą</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Przebieg bazowania</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtórz</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Regulacja punktu obrotu</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>lewego punktu obrotu</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>prawego punktu obrotu</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Bazowanie</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Belka dociskowa</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Belka gnąca</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Punkt obrotu</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Kierownik</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Programista</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Proszę podać bieżące hasło!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Wprowadzone hasło jest nieprawidłowe!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Kierownik</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Programista</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Proszę podać bieżące hasło!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Wprowadzone hasło jest nieprawidłowe!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Zresetować połączenia (Wi-Fi i dyski sieciowe)? Spowoduje to usunięcie danych zapisanych w bezpiecznym magazynie.

Na pewno zresetować?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Tryb nożyc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Edytuj profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Część %1 z %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Tryb Start-Touch</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Profil trybu Easy ma zbyt wiele kroków, aby go wczytać.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Wczytanie profilu trybu Easy odrzuca wartości zderzaka tylnego.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edytuj profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cięcie</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Pozostałe cięcie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Powłoką do góry</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Powłoką do dołu</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć i obróć</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Niestożkowy, niewsuwany</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Stożkowy, niewsuwany</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Niestożkowy, wsuwany</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Stożkowy, wsuwany</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Wykonany profil będzie się różnił od zdefiniowanego profilu.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Co najmniej jedna wartość zderzaka tylnego jest za mała!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Wartość zderzaka tylnego poza zakresem!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Wartość kąta gięcia poza zakresem!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Wartość skoku belki dociskowej poza zakresem!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Wartość szczeliny zawinięcia poza zakresem!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Brak połączenia z maszyną.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Maszyna nie jest zbazowana.</translation>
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
        <translation>Kinematyka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Przygotowanie aktualizacji</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Aktualizacja systemu operacyjnego</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Bez aktualizacji systemu operacyjnego</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Usuwanie starej konfiguracji</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Tworzenie nowej konfiguracji</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Usuwanie starych plików idx i lob</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Tworzenie nowych plików idx i lob</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Bez aktualizacji konfiguracji</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Bez aktualizacji firmware</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Bez aktualizacji oprogramowania</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Wykonywanie aktualizacji</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Pokaż drugą stronę bieżącej części</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Pokaż część wsuniętą w bieżącą część</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Pokaż punkt początkowy na dole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (połączono)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (łączenie)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (rozłączanie)</translation>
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
        <translation>Zderzak tylny (lewy)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Wartość podstawowa (lewa)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Wartość podstawowa</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Zderzak tylny (prawy)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Wartość podstawowa (prawa)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Odjazd do tyłu</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Belka gnąca</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Sprężynowanie</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Opuszczenie</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Skok belki dociskowej</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Docisk</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Szczelina zawinięcia</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Powtórzenia</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Kierownik</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Programista</translation>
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
        <translation>niedostępna</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Kąt segmentu</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Kąt gięcia</translation>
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
        <translation>Promień</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Kąt łuku</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Strzałka przekracza granice tego łuku.

Strzałkę ustawiono na największą możliwą wartość.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Strzałka przekracza granice tego łuku.

Strzałkę ustawiono na maksymalną możliwą wartość.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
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
        <translation>Przyciąganie</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Długość segmentu</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Przypnij punkt</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Strona wsuwania</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Kierunek wsuwania</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Strona górna</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Wykrój</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Powłoka</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Wyrównaj</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Zmień wykrój</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Przesuń profil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Wyrównaj wykrój</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Przyciągaj do punktów</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Bez przyciągania</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Eksport/import</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Doposażenie</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Usuń sekwencję</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Usuń ostatni krok</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekwencja</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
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
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Zderzak tylny</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Kąt gięcia</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Skok belki dociskowej</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Szczelina zawinięcia</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Moje profile</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Nie można zmienić nazwy katalogu.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Nie można zmienić katalogu domyślnego.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Nie można przenieść kosza.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Katalog jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Nie można przenieść katalogu do niego samego.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Plik &apos;%1&apos; jest większy niż %2 bajtów.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Nie można odczytać pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Plik &apos;%1&apos; zawiera elementy zagnieżdżone głębiej niż %2 poziomów (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Plik &apos;%1&apos; zawiera element z ponad %2 atrybutami (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Plik &apos;%1&apos; zawiera ponad %2 węzłów XML (%3).</translation>
    </message>
</context>
</TS>
