<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSheetDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeManager</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandMode</name>
    <message>
        <source>Manual Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDialogBase</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Springback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialEditorDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Springback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialSelectionDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberInputDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tjerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VKV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VVU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contouring tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDI 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDI 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrecutDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataWizard</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileTypeWidget</name>
    <message>
        <source>Not Pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressSideMenu</name>
    <message>
        <source>Light barrier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tapered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolDescriptor</name>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Springback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
