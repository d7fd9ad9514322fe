<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parámetros exportados correctamente.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Error al exportar los parámetros.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Ajustes exportados correctamente.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Error al exportar los ajustes.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Archivo de registro exportado correctamente.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Error al exportar el archivo de registro.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Herramientas exportadas correctamente.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Error al exportar las herramientas.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Materiales exportados correctamente.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Error al exportar los materiales.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Perfiles exportados correctamente.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Error al exportar los perfiles.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>¡No se pudo crear el archivo comprimido!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>¡El archivo &apos;%1&apos; es un enlace y no se ha sobrescrito!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Se llega a la carpeta &apos;%1&apos; a través de un enlace; no se ha exportado nada.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Base de datos de parámetros importada correctamente.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Error al importar los parámetros.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Ajustes importados correctamente.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Error al importar los ajustes.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Base de datos de herramientas importada correctamente.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Error al importar las herramientas.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Base de datos de materiales importada correctamente.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Error al importar los materiales.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Base de datos de perfiles importada correctamente.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Error al importar los perfiles.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Modelos 3D de la máquina importados correctamente.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Error al importar los modelos 3D de la máquina.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Solo un supervisor o un desarrollador puede importar los datos de la aplicación.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>El archivo procede de una versión más reciente del programa y esta versión no puede leerlo.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>El archivo procede de una versión del programa demasiado antigua para que esta la actualice.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>El archivo comprimido necesita %1 MB en el disco del panel, que tiene %2 MB libres: quedaría muy poco espacio para los datos del programa.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Al descomprimirse, el archivo comprimido ocupa más de lo que declara.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>El archivo necesita %1 MB en el disco del panel, que tiene %2 MB libres: quedaría muy poco espacio para los datos del programa.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Se han conservado los datos anteriores.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>No se pudieron restaurar los datos anteriores: se utilizan los datos suministrados con el programa.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>No se pudo hacer antes una copia de seguridad de los datos en uso, por lo que no se ha sustituido nada.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>El archivo está incompleto: le falta la tabla %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>El archivo está incompleto: a su tabla %1 le falta la columna %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>El archivo contiene disparadores o vistas de base de datos que modificarían los datos por sí solos.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Unidades métricas [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Unidades imperiales [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Tipo de máquina</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cizalla</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Tope trasero cónico</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>No se pudo completar la configuración:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>No se pudieron crear los parámetros por defecto de esta máquina.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de parámetros: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudieron guardar los ajustes.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>No se pudieron guardar los parámetros en la base de datos.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>¿Desea realmente apagar el sistema?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Viga de plegado</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>ADVERTENCIA: ¡Compruebe la posición de la viga de plegado!
Atención, la máquina puede sufrir daños.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Si la viga de plegado puede subir, pulse la tecla:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La posición debe aumentar:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Si la viga de plegado puede bajar, pulse la tecla:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La posición debe disminuir:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>ADVERTENCIA: ¡Compruebe la posición del tope trasero!
Atención, la máquina puede sufrir daños.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Si el tope trasero puede avanzar, pulse la tecla:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La posición debe disminuir:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Si el tope trasero puede retroceder, pulse la tecla:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La posición debe aumentar:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Viga superior</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>ADVERTENCIA: ¡Compruebe la posición de la viga superior!
Atención, la máquina puede sufrir daños.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Si la viga superior puede subir, pulse la tecla:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La posición debe aumentar:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Si la viga superior puede bajar, pulse la tecla:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La posición debe disminuir:</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Corrección de ángulo</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Corrección del tope trasero</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Elevación de la viga superior</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Corrección de sujeción</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Abertura del dobladillo</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>Parámetros &apos;TORVANEK&apos; exportados. ¡Correcto!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Parámetros &apos;TORVANEK&apos; exportados. ¡Error!</translation>
    </message>
</context>
<context>
    <name>DataSheetDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>%1 de %2 de %3</translation>
    </message>
    <message>
        <source>January</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>El perfil no contiene valores del tope trasero; añádalos, por favor.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modo Easy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>La carpeta estándar y los perfiles que contiene no se pueden modificar.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>El perfil no se puede guardar en la papelera.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importar materiales</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Exportar a la versión 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Exportar a la versión 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Exportar a la versión 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Error al crear la carpeta: carpeta superior o nombre no válidos.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Error al crear la carpeta: carpeta superior no válida.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Error al crear la carpeta.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Error al eliminar la carpeta: carpeta no válida.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Error al eliminar la carpeta.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Error al cambiar el nombre de la carpeta: carpeta o nombre no válidos.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Error al cambiar el nombre de la carpeta: carpeta no válida.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Error al cambiar el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Error al recargar la carpeta: carpeta no válida.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Error al eliminar los archivos de la carpeta: carpeta no válida.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Error al eliminar los archivos: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>¿Borrar la secuencia?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Acotar</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Cónico</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Encaje</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>¡Compruebe si el lado de encaje está ajustado correctamente!

Si es necesario, cambie de lado con la tecla &apos;Lado de encaje&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Modo gráfico</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Boceto</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Acotación</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>La longitud del perfil cargado supera la longitud de la máquina. Adapte los datos del perfil en consecuencia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Todavía no hay ningún pliegue secuenciado.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>¡El desarrollo no incluye todos los pliegues!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Ángulo máximo del tope trasero superado</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Límites de recorrido del tope trasero superados</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>El tope lateral del paso actual no es válido:

%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HandMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Bajar viga de plegado</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Subir viga de plegado</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Bajar viga superior</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Subir viga superior</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Retroceso rápido</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Viga de plegado</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Viga superior</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>La máquina ha rechazado el movimiento. El eje permanece donde está.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modo Easy</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Modo Start Touch</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Modo cizalla</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Modo gráfico</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenciar</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>InputDialogBase</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>No se pudo enviar el trabajo a la máquina.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>La máquina no ha iniciado el trabajo.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>No se pudieron calcular los pasos de plegado, por lo que el trabajo no puede iniciarse. Compruebe los parámetros de la máquina.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Información de la máquina</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Información legal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Versión de Lasal OS</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Tipo de máquina</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Longitud de la máquina</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Número de máquina</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Año de fabricación</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>del control de seguridad</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Ángulo de plegado</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Viga superior</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Estos materiales tienen el mismo nombre pero valores diferentes.

¿Cambiar el nombre del material importado o asignar el material existente al perfil importado?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Renombrar material importado</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Asignar material existente</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Material importado</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Material existente</translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation>Aluminio</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acero inoxidable</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acero</translation>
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
        <translation>Recuperación elástica</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Valor base</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>¡Ya existe una categoría de material con este nombre!</translation>
    </message>
</context>
<context>
    <name>MaterialEditorDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>No se pudo guardar el material.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Se ha modificado el valor base de recuperación elástica de la categoría de material seleccionada.

Esto modificará los valores base de recuperación elástica de TODOS los materiales de esta categoría.

¿Guardar los cambios?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>¿Eliminar el material seleccionado?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Valor base</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suplemento</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Recuperación elástica</translation>
    </message>
</context>
<context>
    <name>MaterialSelectionDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Añadir unidad</translation>
    </message>
</context>
<context>
    <name>NumberInputDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>¡Los parámetros de la máquina y los del terminal no coinciden! Usar los parámetros de:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>La máquina no ha aceptado los parámetros. No se ha modificado nada.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Se van a añadir los siguientes parámetros: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Se van a actualizar los siguientes parámetros: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>No se pudieron guardar los siguientes parámetros: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation>Valor bloqueado</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punto de referencia</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Ángulo de plegado máximo</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manual</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Velocidad en modo automático</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Modo de fuerza automático</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V en modo de fuerza</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Deceleración</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Tiempo de permanencia</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Tolerancia del punto cero</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Velocidad mínima del motor</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Resolución del encoder</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Velocidad de salida del reductor</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Velocidad de salida del engranaje</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Velocidad nominal del motor</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Velocidad máxima del motor</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Incrementos por vuelta del motor</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Tiempo muerto</translation>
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
        <translation>Tolerancia de error de seguimiento</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Tolerancia de posicionamiento</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Sentido del referenciado</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Prueba de larga duración</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Punto de referencia izquierdo</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Punto de referencia derecho</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Posición mínima</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Posición máxima</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Descenso dinámico de la viga de plegado</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Paso del husillo</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Tolerancia de encendido</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regulación activa</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Altura máxima</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Parada de seguridad</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Subida automática</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Subida para la abertura del dobladillo</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Ángulo para el despeje automático de la viga superior</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Distancia entre taladros</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Carrera de la excéntrica</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Desfase del punto de giro de la excéntrica</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Desfase de la excéntrica</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Altura de herramienta</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Vigilancia de 15&#xa0;mm en bajada</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Velocidad de cierre segura</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Vigilancia de 15&#xa0;mm en subida</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Valor base</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Presión de sujeción</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Sentido del referenciado</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Posición mínima</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Posición máxima</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Ajuste de la viga superior para dobladillo</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Longitud máxima de entrada</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Final de carrera por software delantero</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Final de carrera por software trasero</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Recorrido máximo</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Tope trasero desactivado</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Velocidad máxima del motor</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Paso del husillo izquierdo</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Altura superior del tope trasero</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Altura inferior del tope trasero</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Paso del husillo derecho</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Distancia del tope al centro del husillo izquierdo</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Distancia del tope al centro del husillo derecho</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Distancia entre centros de husillos</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Desfase máximo del tope trasero</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Tipo de tope trasero</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Descenso activo</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Final de carrera por software normal para el dedo especial</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Punto de descenso</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Descenso manual</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Longitud del dedo</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Dedo seleccionado</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Diferencia del dedo especial</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Parada de emergencia automática</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Habilitar el curvado por pasos</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Tipo de máquina</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Cizalla instalada</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Desfase del canto de plegado</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Longitud de la máquina</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Número de máquina</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Año de fabricación</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Punto de giro de la viga de plegado</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Tensión de conexión</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Tiempo límite de la máquina</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Tipo de husillo / correa del tope trasero</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Tope trasero cónico</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Fibra neutra</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Barrera fotoeléctrica instalada</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Configuración de la máquina</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Configuración del tope trasero</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Despeje</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Despeje de dobladillos</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Modo de ajuste de la barrera fotoeléctrica</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Desfase del tope lateral</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Diagnóstico de secuencia</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configuración de ejes eléctricos</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>Reequipamiento KT52</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>Reequipamiento ZEM30</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Modo feria</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Interruptor de seguridad de 15&#xa0;mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Final de carrera inferior de la viga de plegado</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Interruptor de referencia izquierdo del tope trasero</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Interruptor de referencia derecho del tope trasero</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Final de carrera inferior del tope trasero</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Pulsador de avance del tope trasero</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Pulsador de retroceso del tope trasero</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Pulsador de marcha rápida del tope trasero</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Interruptor de llave de encendido de la máquina</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Pulsador de rearme</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Final de carrera de la cizalla</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>cerrar la viga superior</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>abrir la viga de plegado</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>abrir la viga superior</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Viga superior izquierda</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Viga superior derecha</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Ajuste izquierdo de la viga superior</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Ajuste derecho de la viga superior</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Viga de plegado izquierda</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Viga de plegado derecha</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Ajuste izquierdo de la viga de plegado</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Ajuste derecho de la viga de plegado</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Tope trasero izquierdo</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Tope trasero derecho</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Ajuste izquierdo del punto de giro</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Ajuste derecho del punto de giro</translation>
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
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Solo un supervisor o un desarrollador puede restablecer la aplicación a los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Ruta del archivo de modelos 3D</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Seleccionar archivo ZIP</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Iniciar importación</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Los archivos importados sobrescriben los existentes. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Importando archivos.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Importación finalizada.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Exportar datos de usuario</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Iniciar exportación</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Exportando archivos.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Exportación finalizada.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Iniciar importación</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Los archivos importados sobrescriben los existentes. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Importando archivos.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Importación finalizada.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Número de verificación</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>Número de etiqueta UL</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Motor de la viga de plegado / viga superior</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Motor del tope trasero</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>N.º de serie HMI</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Viga superior izquierda, n.º de motor</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Viga superior izquierda, n.º de encoder</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Viga superior izquierda, n.º de accionamiento</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Viga superior derecha, n.º de motor</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Viga superior derecha, n.º de encoder</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Viga superior derecha, n.º de accionamiento</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Ajuste izquierdo de la viga superior, n.º de motor</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Ajuste derecho de la viga superior, n.º de motor</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Viga de plegado izquierda, n.º de motor</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Viga de plegado izquierda, n.º de encoder</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Viga de plegado izquierda, n.º de accionamiento</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Viga de plegado derecha, n.º de motor</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Viga de plegado derecha, n.º de encoder</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Viga de plegado derecha, n.º de accionamiento</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Ajuste izquierdo de la viga de plegado, n.º de motor</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Ajuste derecho de la viga de plegado, n.º de motor</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Tope trasero izquierdo, n.º de motor</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Tope trasero derecho, n.º de motor</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Exportar hoja de datos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Accionamientos</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Manuales</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Tensión de servicio</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Esquema eléctrico</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Manual de la máquina</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Manual de Pavrik</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Número de máquina no configurado (parámetro 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Año de fabricación no configurado (parámetro 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Tensión de conexión no configurada (parámetro 911), por lo que la hoja de datos no contiene datos del catálogo de máquinas.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>El catálogo de máquinas &quot;%1&quot; falta o no se puede leer, por lo que la hoja de datos no contiene datos de él.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>El catálogo de máquinas &quot;%1&quot; no contiene ninguna entrada para esta máquina, por lo que la hoja de datos no contiene datos de él.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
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
        <translation>Contacto NC</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Contacto NA</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Canal A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Pedal de mando</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Final de carrera</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Manejo</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Subir viga de plegado</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Bajar viga superior</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Subir viga superior</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Viga de plegado abajo</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Tope trasero abajo (nivel)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Interruptor de referencia del tope trasero izquierdo/derecho</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Viga superior abajo/arriba</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cizalla</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Tope trasero de varios niveles</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Electroválvula</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Máquina encendida</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Máquina 1/2 operarios</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Pulsador de rearme</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Final de carrera de seguridad de la viga superior, zona de 15&#xa0;mm</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO del tope trasero</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO del convertidor de frecuencia de la viga de plegado</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO del convertidor de frecuencia de la viga superior</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Pulsador de parada de emergencia / pedal de mando</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Ajuste de la viga de plegado izquierda/derecha</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Viga de plegado izquierda/derecha</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Tope trasero izquierdo/derecho</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Ajuste de la viga superior izquierda/derecha</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Viga superior izquierda/derecha</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Ajuste del punto de giro izquierdo/derecho</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Manejo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dcha.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izda.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Control</translation>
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
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Código de causa 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Código de causa 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>de descenso</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>La máquina no tiene parámetros en este grupo.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Exportación e importación</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Exportación de usuario</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Importación de usuario</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>Importación de modelos 3D</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Exportación Torvanek</translation>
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
        <translation>Parámetros generales</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interruptores</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configuración de ejes eléctricos</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Viga de plegado</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Viga superior</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Tope trasero de varios niveles</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Ajuste de la viga de plegado</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Ajuste de la viga superior</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Ajuste del punto de giro</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Ajustes del programa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Datos de trabajo</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Cambiar rol</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Restablecer aplicación</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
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
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Unidades métricas [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Unidades imperiales [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>¿Restablecer la aplicación a los ajustes de fábrica? ¡Confirme, por favor!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Gestos táctiles</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Ángulo de captura al girar</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Ajustes de dibujo</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Paso de la cuadrícula</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Redondeo del desarrollo</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Mostrar como 0 los valores menores que</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Perfiles: modo Easy</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Dobladillos en una línea de proceso</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Selección del dedo del tope trasero</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Dedo activo del tope trasero</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Ruta de red</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>Direcciones IP</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>Direcciones MAC</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automático (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Restablecer conexiones</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Unidades de red</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Recurso compartido</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Exportación de datos</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Exportar datos de trabajo a XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Carpeta de exportación</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Ajustes de fecha/hora</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Fecha/hora automática</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Introduzca la contraseña de la conexión. Se guardará para usos posteriores.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>No hay ninguna red wifi al alcance.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>del control de seguridad</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Funcionamiento de la máquina</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Viga superior</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Herramientas de la viga superior</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Viga de plegado</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Herramientas de la viga de plegado</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Viga inferior</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Herramientas de la viga inferior</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>¡Tenga en cuenta que el ángulo de plegado máximo ha cambiado!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>El archivo &apos;%1&apos; no contiene ninguna herramienta con ID y no se ha importado.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Ya existe una herramienta con el nombre &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>No se han encontrado archivos</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Seleccionar actualización</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Versiones actuales</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Versiones de la actualización</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Versión de Lasal OS</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Aplicar actualización</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Cargando archivos</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>El archivo de actualización no está firmado correctamente y no se ha cargado.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>No se pudo descomprimir el archivo de actualización.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>No se pudo leer la descripción de la actualización.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>¿Aplicar la actualización ahora? La máquina no se podrá utilizar hasta que finalice.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Actualización finalizada correctamente. Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Error de actualización en</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>El archivo de actualización necesita %1 MB en el disco del panel, que tiene %2 MB libres: quedaría muy poco espacio para los datos del programa. No se ha cargado.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Al descomprimirse, el archivo de actualización ocupa más de lo que declara y no se ha cargado.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>La carpeta &quot;%1&quot; junto al programa ya existe; el archivo de actualización no se ha cargado.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>del control de seguridad</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Actualización del software finalizada correctamente. Reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Kits de reequipamiento</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Solo un supervisor o un desarrollador puede mover los ejes en esta página.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>El eje se mueve mientras se mantenga pulsada su tecla. Asegúrese de que no haya nada en su camino: la máquina puede sufrir daños.

¿Mover los ejes de la máquina?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>¡Introduzca la contraseña actual!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>¡Introduzca su nueva contraseña!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>¡La contraseña introducida es incorrecta!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>¡Confirme la nueva contraseña!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>La carpeta estándar y los perfiles que contiene no se pueden modificar.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>¿Copiar o mover?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>¿Eliminar definitivamente %n perfil?</numerusform>
            <numerusform>¿Eliminar definitivamente %n perfiles?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>El nombre contiene caracteres no admitidos o está reservado.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>La carpeta estándar no se puede eliminar.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>¿Vaciar la papelera y eliminar definitivamente su contenido?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>¿Eliminar definitivamente la carpeta?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>¡Al abrir un archivo se descartará el perfil actual! ¿Continuar?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Exportación del perfil cancelada. El nombre del archivo contiene caracteres no admitidos. Cámbielo, por favor.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Extraer archivo ZIP</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>¿Eliminar la carpeta &quot;%1&quot; y todo su contenido?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>¿Eliminar %n archivo?</numerusform>
            <numerusform>¿Eliminar %n archivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Error al extraer el archivo comprimido.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>La carpeta &quot;%1&quot; se sustituirá por el contenido del archivo comprimido. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>La base de datos de parámetros es demasiado reciente para este programa.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>La base de datos de materiales es demasiado reciente para este programa.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Esta versión del programa no puede utilizar la base de datos de perfiles.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Los datos guardados no se pudieron copiar en %1, por lo que no se han restablecido.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Se ha conservado una copia de los datos anteriores en %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Los ajustes no se pueden guardar en %1. Cada inicio comenzará con la configuración inicial hasta que se pueda escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>La base de datos de perfiles %1 está dañada y no se puede leer. Se ha dejado tal como está; los perfiles no se pueden abrir ni guardar.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>No se pudieron restaurar los perfiles en uso antes de una importación interrumpida; se conservan en %1. Llame al servicio técnico.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>No se pudieron restaurar los materiales en uso antes de una importación interrumpida; se conservan en %1. Llame al servicio técnico.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>No se pudieron restaurar las herramientas en uso antes de una importación interrumpida; se conservan en %1. Llame al servicio técnico.</translation>
    </message>
</context>
<context>
    <name>PrecutDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Cónico</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Desarrollo fijo para todas las piezas</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Desarrollo fijo</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Determinar a partir del perfil base</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Número de paso</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Descenso de la viga de plegado</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Corrección de la viga superior</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Retroceso del tope trasero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>¡No hay herramientas seleccionadas!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>No hay ningún material válido. Seleccione un material.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Espesor del material superior a %1 %2: el modo de fuerza de la viga de plegado está activo. Se recomienda cambiar a una herramienta de viga de plegado más ancha.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>¿Crear un perfil nuevo o cargar uno existente?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crear nuevo</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Cargar existente</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>El perfil actual se va a eliminar. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>¡Exportación del perfil finalizada!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Exportación del perfil finalizada con errores:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Se ha producido un error desconocido al importar un perfil.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>¡Importación finalizada!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Importación finalizada con errores:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>El tipo de material importado &apos;%1&apos; tiene el mismo nombre que un tipo de material existente (&apos;%3&apos;, %4), pero otro valor base de recuperación elástica (%2).

¿Cambiar el nombre del tipo importado o usar el existente?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Usar existente</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Se ha producido un error al guardar el material &apos;%1&apos; importado con el perfil &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Se ha producido un error al guardar el perfil &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Cónico</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Desarrollo fijo para todas las piezas</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Desarrollo fijo</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Determinar a partir del perfil base</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longitud total</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Solape</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>División</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Primera (izquierda)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Última (derecha)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 piezas</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>No es posible</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n pieza de %1 %2</numerusform>
            <numerusform>%n piezas de %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 pieza de %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>con %1 %2 de resto</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataWizard</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Datos del perfil</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Perfil nuevo</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>¡El perfil cónico y/o encajable &apos;%1&apos; no se puede exportar a la versión %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>¡Material no válido en el perfil exportado &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>¡Versión de perfil desconocida para la exportación!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>¡No se pudo abrir el archivo &apos;%1&apos; para escritura!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>¡El archivo &apos;%1&apos; es un enlace y no se ha sobrescrito!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>¡El archivo &apos;%1&apos; no se ha escrito: una carpeta de su ruta es un enlace!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>El archivo &apos;%1&apos; no se puede leer.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>El archivo &apos;%1&apos; no contiene datos.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>No se pudo analizar el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>El archivo &apos;%1&apos; contiene un número no válido en &apos;%2&apos; en la línea %3, columna %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>El archivo &apos;%1&apos; no contiene datos de perfil.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>El archivo &apos;%1&apos; no indica ningún nombre de perfil.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>El archivo &apos;%1&apos; contiene un número de piezas no válido en la línea %2, columna %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>El archivo &apos;%1&apos; contiene más de %2 puntos.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>El archivo &apos;%1&apos; contiene un punto fuera de las piezas del perfil en la línea %2, columna %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>El archivo &apos;%1&apos; contiene más de %2 pliegues.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>El archivo &apos;%1&apos; contiene un pliegue fuera de las piezas del perfil en la línea %2, columna %3.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>parcialmente</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>completamente</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>determinado a partir del perfil</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Secuenciado</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>determinado a partir de la pieza</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longitud total</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Solape</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Perfil completo</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Pieza %1 de %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>¿Aplicar el cambio a todas las piezas (como cambio relativo o como valor exacto) o solo a la pieza actual?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Todas (relativo)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Todas (exacto)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Solo la actual</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>¿Aplicar el cambio a todas las piezas o solo a la pieza actual?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>No se puede procesar la entrada:
La entrada seleccionada daría resultados imposibles.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ProfileTypeWidget</name>
    <message>
        <source>Not Pluggable</source>
        <translation>No encajable</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Encajable</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>No cónico</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Cónico</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ProgressSideMenu</name>
    <message>
        <source>Light barrier</source>
        <translation>Barrera fotoeléctrica</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>no cónico, no encajable</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>cónico, no encajable</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>no cónico, encajable</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>cónico, encajable</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continuo</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>cónico</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>no válido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Viga superior insuficientemente abierta</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Viga superior insuficientemente cerrada</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Viga de plegado abierta</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Posición modificada con la máquina apagada (izquierda)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Posición modificada con la máquina apagada (derecha)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>Error CAN</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Error en la vigilancia del interruptor de 15&#xa0;mm</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Error en la solicitud de freno</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>¡La parada de emergencia está activada!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Cizalla fuera de la posición de reposo</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Ninguna configuración cargada</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Movimiento no vigilado de la viga superior</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Error del hardware de seguridad</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Tope trasero no sincronizado</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Ajuste de la viga de plegado no sincronizado</translation>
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
        <translation>Cinemática</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Cálculo imposible</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n pieza de %1 %2</numerusform>
            <numerusform>%n piezas de %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>y 1 pieza de %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>con %1 %2 de resto</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Fijar posición</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Mover manualmente</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>¿Fijar la posición %1 de %2 a %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Ajuste de la viga de plegado</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>de la viga de plegado izquierda</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>de la viga de plegado derecha</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Ajuste de la viga superior</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>de la viga superior izquierda</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>de la viga superior derecha</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Cambiar herramienta de la viga superior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Fijar posición</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Retire la herramienta antigua. A continuación, monte la nueva.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Paso 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Coloque la viga superior de forma que se pueda retirar la herramienta antigua y montar la nueva.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Paso 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Confirme el cambio de herramienta con Aceptar.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Paso 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>¿Restablecer el punto de referencia de la viga superior? ¡Confirme, por favor!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>¿Restablecer el punto de referencia de la viga de plegado? ¡Confirme, por favor!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>¿Restablecer el punto de referencia del tope trasero? ¡Confirme, por favor!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Estado del referenciado</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Viga superior</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Viga de plegado</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Iniciar el referenciado de la viga de plegado</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Mantener para referenciar la viga de plegado</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Iniciar el referenciado de la viga superior</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Mantener para referenciar la viga superior</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Iniciar el referenciado del tope trasero</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Cerrar la viga de plegado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Pasos del referenciado</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Ajuste del punto de giro</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>del punto de giro izquierdo</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>del punto de giro derecho</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referenciar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Viga superior</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Viga de plegado</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Punto de giro</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>¡Introduzca la contraseña actual!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>¡La contraseña introducida es incorrecta!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>¡Introduzca la contraseña actual!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>¡La contraseña introducida es incorrecta!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>¿Desea restablecer las conexiones (wifi y unidades de red)? Se eliminarán los datos guardados en la memoria segura.

¿Seguro que desea restablecerlas?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Modo cizalla</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Pieza %1 de %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Modo Start Touch</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>El perfil Easy tiene demasiados pasos para cargarse.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Al cargar el perfil Easy se descartan los valores del tope trasero.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Corte restante</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Cara recubierta arriba</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Cara recubierta abajo</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear y girar</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>No cónico, no encajable</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Cónico, no encajable</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>No cónico, encajable</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Cónico, encajable</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>El perfil fabricado será diferente del perfil definido.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>¡Al menos un valor del tope trasero es demasiado pequeño!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>¡Valor del tope trasero fuera de rango!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>¡Ángulo de plegado fuera de rango!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>¡Elevación de la viga superior fuera de rango!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>¡Abertura del dobladillo fuera de rango!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Sin conexión con la máquina.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>La máquina no está referenciada.</translation>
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
        <translation>Cinemática</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Preparando la actualización</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Actualización del sistema operativo</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Sin actualización del sistema operativo</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Eliminando la configuración antigua</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Creando la nueva configuración</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Eliminando los archivos idx y lob antiguos</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Creando los nuevos archivos idx y lob</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Sin actualización de la configuración</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Sin actualización del firmware</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Sin actualización del software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Aplicando la actualización</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Actualización finalizada</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Mostrar la otra cara de la pieza actual</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Mostrar la pieza encajada en la pieza actual</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Mostrar el punto inicial abajo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (conectado)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (conectando)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (desconectando)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Tope trasero (izquierdo)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Valor base (izquierdo)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Valor base</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Tope trasero (derecho)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Valor base (derecho)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Viga de plegado</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Recuperación elástica</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Descenso</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Elevación de la viga superior</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Sujeción</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Abertura del dobladillo</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Repeticiones</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>no disponible</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Ángulo de segmento</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Ángulo de plegado</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Ángulo del arco</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>La flecha supera los límites de este arco.

La flecha se ha restablecido al mayor valor posible.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>La flecha supera los límites de este arco.

La flecha se ha restablecido al valor máximo posible.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Longitud de segmento</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Fijar punto</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Lado de encaje</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Sentido de encaje</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Cara superior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Recubrimiento</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Cambiar desarrollo</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Desplazar perfil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Alinear desarrollo</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Capturar puntos</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Sin captura</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Exportar/Importar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Reequipamiento</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Punto inicial</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Borrar secuencia</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Borrar último paso</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Tope trasero</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Ángulo de plegado</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Elevación de la viga superior</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Abertura del dobladillo</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Mis perfiles</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>La carpeta no se puede renombrar.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>La carpeta estándar no se puede modificar.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>La papelera no se puede mover.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>La carpeta no es válida.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>La carpeta no se puede mover dentro de sí misma.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>El archivo &apos;%1&apos; supera los %2 bytes.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>El archivo &apos;%1&apos; no se puede leer.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>El archivo &apos;%1&apos; contiene en %3 elementos anidados a más de %2 niveles.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>El archivo &apos;%1&apos; contiene en %3 un elemento con más de %2 atributos.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>El archivo &apos;%1&apos; contiene en %3 más de %2 nodos XML.</translation>
    </message>
</context>
</TS>
