<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parameters exported successfully.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Parameter export failed.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Settings exported successfully.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Settings export failed.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Log files exported successfully.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Log file export failed.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Tools exported successfully.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Tools export failed.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materials exported successfully.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Materials export failed.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profiles exported successfully.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Profiles export failed.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Failed to create archive!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>File &apos;%1&apos; is a link and was not overwritten!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>The folder &apos;%1&apos; is reached through a link; nothing was exported.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parameter database imported successfully.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Parameter import failed.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Settings imported successfully.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Settings import failed.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Tool database imported successfully.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Tool import failed.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Material database imported successfully.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Material import failed.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profile database imported successfully.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Profile import failed.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Machine 3D assets imported successfully.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Machine 3D assets import failed.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Only a supervisor or a developer may import application data.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>The file comes from a newer program version, which this version cannot read.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>The file comes from a program version too old to be updated by this one.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>The archive unpacks to more than it declares.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>The previous data were kept.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>The previous data could not be put back: the data shipped with the program are in use.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>The data in use could not be copied aside first, so nothing was replaced.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>The file is incomplete: it lacks the table %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>The file is incomplete: its table %1 lacks the column %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>The file holds database triggers or views, which would change the data by themselves.</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Unit system</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metric measurement units [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Imperial measurement units [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Machine type</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Tapered backgauge</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>The configuration could not be completed:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>The default parameters of this machine could not be built.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>The parameter file could not be written: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>The parameters could not be saved in the store.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Do you really want to shut down the system?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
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
        <translation>Bending beam</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>WARNING: Check the position of the bending beam!
Caution: the machine can be damaged.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>When the bending beam can move up, press the button:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>The position must increase:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>When the bending beam can move down, press the button:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>The position must decrease:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>WARNING: Check the position of the backgauge!
Caution: the machine can be damaged.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>When the backgauge can move forward, press the button:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>The position must decrease:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>When the backgauge can move backward, press the button:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>The position must increase:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Clamping beam</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>WARNING: Check the position of the clamping beam!
Caution: the machine can be damaged.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>When the clamping beam can move up, press the button:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>The position must increase:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>When the clamping beam can move down, press the button:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>The position must decrease:</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Angle correction</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Backgauge correction</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Clamping beam lift-up</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Clamping correction</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Hem gap</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos; Parameter exported. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>&apos;TORVANEK&apos; Parameter exported. Failure!</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DateTimeManager</name>
    <message>
        <source>05</source>
        <comment>date: the fifth day of a month as this language writes it in a date with the name of the month, 05 or 5</comment>
        <translation>05</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>date: %1 the day of the month, %2 the name of the month, %3 the year</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>January</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>The profile contains no backgauge values. Please add them.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>The default folder and the profiles in it cannot be changed.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>The profile cannot be saved to the recycle bin.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Export to version 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Export to version 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Export to version 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Creating the folder failed: invalid parent folder or name.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Creating the folder failed: invalid parent folder.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Creating the folder failed.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Deleting the folder failed: invalid folder.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Deleting the folder failed.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Renaming the folder failed: invalid folder or name.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Renaming the folder failed: invalid folder.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Renaming the folder failed.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Reloading the folder failed: invalid folder.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Deleting the files in the folder failed: invalid folder.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Deleting the files failed: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Delete the bending sequence?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Tapered</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Flow/Plug</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Precut</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Please check whether the plug side is set correctly!

If necessary, switch sides with the &apos;Plug side&apos; button.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Graphic Mode</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Dimensioning</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>The length of the loaded profile exceeds the machine length. Please adjust the profile data accordingly.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>No bend is sequenced yet.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>The precut does not include all bends!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Maximum backgauge angle exceeded</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Backgauge travel limits exceeded</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>The side stop for the current step is invalid:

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
        <translation>Manual Mode</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Bending beam down</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bending beam up</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Clamping beam down</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Clamping beam up</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Fast backward</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bending beam</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Clamping beam</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>The machine refused the move. The axis stays where it is.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Manual Mode</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch Mode</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Shear Mode</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Graphic Mode</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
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
        <translation>Shut down</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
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
        <translation>Cancel</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>The job could not be sent to the machine.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>The machine did not start the job.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Machine information</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Legal information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS version</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Machine type</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Machine length</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Year of manufacture</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 of the %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>safety controller</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bending angle</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Upper beam</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Imported material</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Existing material</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Rename imported material</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Assign existing material</translation>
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
        <translation>Copper</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Stainless steel</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Springback</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Base value</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>New category</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>A material category with this name already exists!</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>The material could not be saved.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>The springback base value of the selected material category was changed.

This will change the springback base values of ALL materials in this category.

Save the changes?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Delete the selected material?</translation>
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
        <translation>Material category</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Base value</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Springback</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Add drive</translation>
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
        <translation>Cancel</translation>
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
        <translation>Machine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>The machine did not take the parameters. Nothing was changed.</translation>
    </message>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>The machine&apos;s parameters and the panel&apos;s parameters differ! Use the parameters from:</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>The following parameters are being added: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>The following parameters are being updated: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>The following parameters could not be saved: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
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
        <translation>Value locked</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Reference point</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maximum bending angle</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manual</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Speed automatic</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Automatic power mode</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V power mode</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Deceleration</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Dwell time</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Zero-point tolerance</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimum motor speed</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Encoder resolution</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Gearbox output speed</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Gear output speed</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Nominal motor speed</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maximum motor speed</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Increments per motor rotation</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Dead time</translation>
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
        <translation>Following error tolerance</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Positioning tolerance</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Direction of referencing</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Long-term test</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Reference point left</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Reference point right</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimum position</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maximum position</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dynamic bending beam lowering</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Spindle pitch</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Power-on tolerance</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Control active</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maximum height</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Safety stop</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Automatic up</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Hem gap up</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Angle for automatic clamping beam clearance</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Drilling hole distance</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Eccentric lifting range</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Eccentric pivot offset</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Eccentric offset</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Tool height</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Monitoring 15 mm down</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Safety closing speed</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Monitoring 15 mm up</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Base value</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Clamping pressure</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Direction of referencing</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimum position</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maximum position</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Clamping beam adjustment for hem</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maximum input length</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Software limit switch front</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Software limit switch rear</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Move back</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maximum travel distance</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Backgauge off</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maximum motor speed</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Spindle pitch left</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Backgauge height top</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Backgauge height bottom</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Spindle pitch right</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Distance from stop to spindle centre, left</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Distance from stop to spindle centre, right</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Spindle centre distance</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maximum backgauge offset</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Backgauge type</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Lowering active</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Software limit switch normal for special finger</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Lowering point</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Lowering manual</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Finger length</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Finger selected</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Special finger difference</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Automatic emergency stop</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Enable stamping</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Machine type</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Shear installed</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Bending edge offset</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Machine length</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Year of manufacture</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Bending beam pivot</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Connection voltage</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Machine timeout</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Backgauge spindle / belt type</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Tapered backgauge</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Neutral plane</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Light barrier installed</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Machine configuration</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Backgauge configuration</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Clearance</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Clearance hems</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Light barrier set-up mode</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Side stop offset</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Sequence diagnostics</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Electrical axis configuration</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>KT52 upgrade</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>ZEM30 upgrade</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Exhibition mode</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Safety switch 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Limit switch bending beam bottom</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Reference switch backgauge left</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Reference switch backgauge right</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Limit switch backgauge bottom</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Push button backgauge forwards</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Push button backgauge backwards</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Push button backgauge fast</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Key switch machine on</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Push button reset</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Limit switch shear</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>Clamping beam close</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Bending beam open</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Clamping beam open</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Clamping beam left</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Clamping beam right</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Clamping beam adjustment left</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Clamping beam adjustment right</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Bending beam left</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Bending beam right</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Bending beam adjustment left</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Bending beam adjustment right</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Backgauge left</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Backgauge right</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Pivot adjustment left</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Pivot adjustment right</translation>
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
        <translation>Only a supervisor or a developer may reset the application to its factory settings.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Path of the 3D model file</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Select ZIP file</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Start import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Imported files overwrite existing ones. Do you want to continue?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Files are being imported.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import finished.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Export user data</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Log files</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Start export</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Files are being exported.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Export finished.</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Start import</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Imported files overwrite existing ones. Do you want to continue?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Files are being imported.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Import finished.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Assembly</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Verification number</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>UL label number</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor BB/CB</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor BG</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-S/N</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>CB left motor no.</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>CB left encoder no.</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>CB left drive no.</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>CB right motor no.</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>CB right encoder no.</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>CB right drive no.</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>CB adjustment left motor no.</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>CB adjustment right motor no.</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>BB left motor no.</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>BB left encoder no.</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>BB left drive no.</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>BB right motor no.</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>BB right encoder no.</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>BB right drive no.</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>BB adjustment left motor no.</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>BB adjustment right motor no.</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>BG left motor no.</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>BG right motor no.</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Export data sheet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Manuals</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Operating voltage</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Machine manual</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik manual</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>No machine number is set (parameter 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>No year of manufacture is set (parameter 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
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
        <translation>break</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>make</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>channel A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Foot switch</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Limit switch</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Bending beam up</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Clamping beam down</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Clamping beam up</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Bending beam bottom</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Backgauge bottom (stage)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Reference switch backgauge left/right</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Clamping beam bottom/top</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Multistage backgauge</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Solenoid valve</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Machine on</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Machine 1/2-man</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Reset button</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Safety limit switch clamping beam 15 mm range</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO backgauge</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO bending beam frequency converter</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO clamping beam frequency converter</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Emergency stop button / foot switch</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Bending beam adjustment left/right</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Bending beam left/right</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Backgauge left/right</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Clamping beam adjustment left/right</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Clamping beam left/right</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Pivot adjustment left/right</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controller</translation>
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
        <translation>Serial number</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Reason code 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Reason code 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 for %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>lowering</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>The machine has no parameters in this group.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Export and import</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>User export</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>User import</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D model import</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Torvanek export</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>General parameters</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Electrical axis configuration</translation>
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
        <translation>Bending beam</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Clamping beam</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Multistage backgauge</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Bending beam adjustment</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Clamping beam adjustment</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Pivot adjustment</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Job data</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>User interface</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Change role</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Reset application</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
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
        <translation>Unit system</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metric measurement units [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Imperial measurement units [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Reset the application to its factory settings? Please confirm!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Touch gestures</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Snap angle of two-finger rotation</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Drawing settings</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Grid spacing</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Precut rounding</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Show values as 0 if less than</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Precut</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profiles: Easy Mode</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Hems in one process line</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Backgauge finger selection</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Active backgauge finger</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Subnet mask</translation>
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
        <translation>Network path</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Connection failure</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP addresses</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC addresses</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automatic (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Reset connections</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Network drives</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Data export</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Export job data as XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Export folder</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Automatic date/time</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24-hour clock</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12-hour clock</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Unknown state</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Please provide the password for the connection. It will be saved for future use.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>No WiFi network within range.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 of the %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>safety controller</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Machine runtime</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Runtime</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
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
        <translation>Tools</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Clamping beam</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Clamping beam tools</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bending beam</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Bending beam tools</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Lower beam</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Lower beam tools</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Please note that the maximum bending angle has changed!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>The file &apos;%1&apos; holds no tool with an ID and was not imported.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>A tool named &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Overwrite?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>No files found</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Select update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Current versions</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Update versions</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS version</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Apply update</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Loading files</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>The update archive is not signed correctly and was not loaded.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>The update archive could not be unpacked.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>The update description could not be read.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Apply the update now? The machine cannot be used until it has finished.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>The update finished successfully. Please restart the application.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>The update failed for</translation>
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
        <translation>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>The update archive unpacks to more than it declares and was not loaded.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 of the %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>safety controller</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>The software update finished successfully. Please restart the application.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Upgrade kits</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Only a supervisor or a developer may move the axes on this page.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Please enter the current password!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Please enter your new password!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Please confirm the new password!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>The password you entered is incorrect!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>The default folder and the profiles in it cannot be changed.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Copy or move?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Permanently delete %n profile?</numerusform>
            <numerusform>Permanently delete %n profiles?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>The name contains unsupported characters or is reserved.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>The profile could not be saved.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>The default folder cannot be deleted.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Empty the recycle bin and permanently delete its contents?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Permanently delete the folder?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Opening a file will discard the current profile! Continue?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profile export aborted. The file name contains unsupported characters. Please rename it.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Extract ZIP file</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Delete the folder &quot;%1&quot; and all its contents?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Delete %n file?</numerusform>
            <numerusform>Delete %n files?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Extracting the archive failed.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>The parameter database is newer than this program supports.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>The material database is newer than this program supports.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>The profile database cannot be used by this program version.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>The stored data could not be copied to %1, so they were not reset.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>A copy of the previous data was kept in %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Precut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Tapered</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Fixed precut for all pieces</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fixed precut</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Determine from base profile</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Step number</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Bending beam drop</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Clamping beam correction</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Backgauge moveback</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>No tools selected!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>No valid material set. Please select a material.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Material thickness over %1 %2: the bending beam&apos;s power mode is active. A wider bending beam tool is recommended.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Create a new profile or load an existing one?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Create new</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Load existing</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>The current profile will be discarded. Do you want to save it?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>The profile could not be saved.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profile export finished!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profile export finished with errors:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>An unknown error occurred while importing a profile.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Import finished!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Import finished with errors:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>The imported material category &apos;%1&apos; has the same name as an existing material category (&apos;%3&apos;, %4) but a different springback base value (%2).

Rename the imported category or use the existing one?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Use existing</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>An error occurred while saving profile &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Precut</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Tapered</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Fixed precut for all pieces</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Fixed precut</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Determine from base profile</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Total length</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>First (left)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Last (right)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 pieces</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Not possible</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n piece at %1 %2</numerusform>
            <numerusform>%n pieces at %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 piece at %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>with %1 %2 remaining</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Profile data</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>The tapered or pluggable profile &apos;%1&apos; cannot be exported to version %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Invalid material in exported profile &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Unknown profile version to export to!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>File &apos;%1&apos; could not be opened for writing!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>File &apos;%1&apos; is a link and was not overwritten!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>File &apos;%1&apos; was not written: a folder of its path is a link!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>File &apos;%1&apos; is not readable.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>File &apos;%1&apos; contains no data.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>File &apos;%1&apos; could not be parsed.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>File &apos;%1&apos; does not contain profile data.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>File &apos;%1&apos; does not name a profile.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>File &apos;%1&apos; holds more than %2 points.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>File &apos;%1&apos; holds more than %2 bends.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>partly</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>fully</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>determined from profile</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Precut</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Sequenced</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>determined from piece</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Total length</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Whole profile</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Piece %1 of %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Apply the change to all pieces (as a relative change or as an exact value) or only to the current piece?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>All (relative)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>All (exact)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Current only</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Apply the change to all pieces or only to the current piece?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Cannot process input:
The selected input would lead to impossible results.</translation>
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
        <translation>Not pluggable</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Pluggable</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Not tapered</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Tapered</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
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
        <translation>Light barrier</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>not tapered, not pluggable</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>tapered, not pluggable</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>not tapered, pluggable</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>tapered, pluggable</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continuous</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>tapered</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalid</translation>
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
        <translation>Kinematics</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Clamping beam insufficiently opened</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Clamping beam insufficiently closed</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Bending beam open</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Position changed while switched off (left)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Position changed while switched off (right)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN error</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Error in 15 mm switch monitoring</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Brake request error</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Emergency stop is activated!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Shear not in parking position</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>No configuration loaded</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Unmonitored clamping beam movement</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Safety hardware error</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Backgauge not synchronous</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Bending beam adjustment not synchronous</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Calculation not possible</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n piece at %1 %2</numerusform>
            <numerusform>%n pieces at %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>and 1 piece at %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>with %1 %2 remaining</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Set position</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Move manually</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Set %1 position from %2 to %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Bending beam adjustment</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>left bending beam</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>right bending beam</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Clamping beam adjustment</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>left clamping beam</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>right clamping beam</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Change clamping beam tool</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Set position</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Remove the old tool. Then install the new tool.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Step 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Position the clamping beam in a way that allows the old tool to be removed and the new one to be installed.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Step 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Confirm the tool change with OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Step 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Reset clamping beam reference point? Please confirm!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Reset bending beam reference point? Please confirm!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Reset backgauge reference point? Please confirm!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Referencing status</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Bending beam referencing</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Bending beam referencing (hold)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Clamping beam referencing</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Clamping beam referencing (hold)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Backgauge referencing</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Close bending beam</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Referencing workflow steps</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Pivot adjustment</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>left pivot</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>right pivot</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Clamping beam</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bending beam</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Pivot</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Please enter the current password!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>The password you entered is incorrect!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Please enter the current password!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>The password you entered is incorrect!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Do you want to reset the connections (WiFi and network drives)? This removes the data kept in the secure storage.

Do you really want to reset them?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Shear Mode</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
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
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Piece %1 of %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch Mode</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>The Easy Mode profile has too many steps to be loaded.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Loading the Easy Mode profile discards the backgauge values.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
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
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Remaining cut</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Coated side up</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Coated side down</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Not tapered, not pluggable</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Tapered, not pluggable</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Not tapered, pluggable</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Tapered, pluggable</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>The bent profile will differ from the defined profile.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>At least one backgauge value is too small!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Backgauge value out of range!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Bending angle value out of range!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Clamping beam lift-up value out of range!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Hem gap value out of range!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>No connection to the machine.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>The machine is not referenced.</translation>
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
        <translation>Kinematics</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Preparing update</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Applying update</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Update finished</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Operating system update</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>No operating system update applied</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Deleting old configuration</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>No configuration update applied</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Creating new configuration</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>No firmware update applied</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Deleting old idx and lob files</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Creating new idx and lob files</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>No software update applied</translation>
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
        <translation>Show the other side of the current piece</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Show the piece plugged into the current piece</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Show start point at bottom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (connected)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (connecting)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (disconnecting)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Backgauge (left)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Base value (left)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Base value</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Backgauge (right)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Base value (right)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Move back</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Bending beam</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Springback</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Clamping beam lift-up</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Clamping</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Hem gap</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Repetitions</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Developer</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>not available</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Segment angle</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bending angle</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Arc angle</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>The rise exceeds the limits of this arc.

The rise was reset to the largest possible value.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>The rise exceeds the limits of this arc.

The rise was reset to the largest possible value.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snap</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segment length</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Pin point</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Plug side</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Top side</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Precut</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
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
        <translation>Align</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Change precut</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Move profile</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Align precut</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Snap to points</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Snapping off</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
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
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Mirror vertically</translation>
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
        <translation>Clear sequence</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Clear last step</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequence</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Backgauge</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Bending angle</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Clamping beam lift-up</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Hem gap</translation>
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
        <translation>Recycle bin</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>My profiles</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>The folder cannot be renamed.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>The default folder cannot be changed.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>The recycle bin cannot be moved.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>The folder is invalid.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>The folder cannot be moved into itself.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>File &apos;%1&apos; is larger than %2 bytes.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>File &apos;%1&apos; is not readable.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>File &apos;%1&apos; holds more than %2 XML nodes at %3.</translation>
    </message>
</context>
</TS>
