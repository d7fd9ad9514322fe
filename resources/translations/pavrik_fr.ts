<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Paramètres exportés avec succès.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Échec de l&apos;exportation des paramètres.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Réglages exportés avec succès.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Échec de l&apos;exportation des réglages.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Fichier journal exporté avec succès.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Échec de l&apos;exportation du fichier journal.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Outils exportés avec succès.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Échec de l&apos;exportation des outils.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Matériaux exportés avec succès.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Échec de l&apos;exportation des matériaux.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profils exportés avec succès.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Échec de l&apos;exportation des profils.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Impossible de créer l&apos;archive&#xa0;!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Le fichier &apos;%1&apos; est un lien et n&apos;a pas été écrasé&#xa0;!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Le dossier &apos;%1&apos; est atteint par un lien&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Base de données des paramètres importée avec succès.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Échec de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Réglages importés avec succès.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Échec de l&apos;importation des réglages.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Base de données des outils importée avec succès.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Échec de l&apos;importation des outils.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Base de données des matériaux importée avec succès.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Échec de l&apos;importation des matériaux.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Base de données des profils importée avec succès.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Échec de l&apos;importation des profils.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Modèles 3D de la machine importés avec succès.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Échec de l&apos;importation des modèles 3D de la machine.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Seul un superviseur ou un développeur peut importer les données de l&apos;application.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Le fichier provient d&apos;une version plus récente du programme et cette version ne peut pas le lire.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Le fichier provient d&apos;une version du programme trop ancienne pour être mise à jour par celle-ci.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>L&apos;archive nécessite %1 Mo sur le disque du panneau, qui dispose de %2 Mo libres&#xa0;: il resterait trop peu de place pour les données du programme.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>L&apos;archive décompressée est plus volumineuse qu&apos;elle ne l&apos;indique.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Le fichier nécessite %1 Mo sur le disque du panneau, qui dispose de %2 Mo libres&#xa0;: il resterait trop peu de place pour les données du programme.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Les données précédentes ont été conservées.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Les données précédentes n&apos;ont pas pu être restaurées&#xa0;: les données livrées avec le programme sont utilisées.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Les données utilisées n&apos;ont pas pu être sauvegardées au préalable, rien n&apos;a donc été remplacé.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Le fichier est incomplet&#xa0;: la table %1 manque.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Le fichier est incomplet&#xa0;: la colonne %2 manque dans sa table %1.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Le fichier contient des déclencheurs ou des vues de base de données qui modifieraient les données d&apos;eux-mêmes.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Unités métriques [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Unités impériales [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Type de machine</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cisaille</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Butée arrière conique</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>La configuration n&apos;a pas pu être terminée&#xa0;:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Les paramètres par défaut de cette machine n&apos;ont pas pu être créés.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Le fichier de paramètres n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans la base de données.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Voulez-vous vraiment arrêter le système&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Tablier de pliage</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>AVERTISSEMENT&#xa0;: vérifiez la position du tablier de pliage&#xa0;!
Attention, la machine peut être endommagée.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Si le tablier de pliage peut monter, appuyez sur la touche&#xa0;:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La position doit augmenter&#xa0;:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Si le tablier de pliage peut descendre, appuyez sur la touche&#xa0;:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La position doit diminuer&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>AVERTISSEMENT&#xa0;: vérifiez la position de la butée arrière&#xa0;!
Attention, la machine peut être endommagée.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Si la butée arrière peut avancer, appuyez sur la touche&#xa0;:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La position doit diminuer&#xa0;:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Si la butée arrière peut reculer, appuyez sur la touche&#xa0;:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La position doit augmenter&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Tablier supérieur</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>AVERTISSEMENT&#xa0;: vérifiez la position du tablier supérieur&#xa0;!
Attention, la machine peut être endommagée.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Si le tablier supérieur peut monter, appuyez sur la touche&#xa0;:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>La position doit augmenter&#xa0;:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Si le tablier supérieur peut descendre, appuyez sur la touche&#xa0;:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>La position doit diminuer&#xa0;:</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Correction d&apos;angle</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Correction de la butée arrière</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Levée du tablier supérieur</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Correction de serrage</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Ouverture d&apos;ourlet</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>Exportation des paramètres &apos;TORVANEK&apos;. OK&#xa0;!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Exportation des paramètres &apos;TORVANEK&apos;. Échec&#xa0;!</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Le profil ne contient pas de valeurs de butée arrière, veuillez les compléter.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Mode Easy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Le dossier standard et les profils qu&apos;il contient ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Le profil ne peut pas être placé dans la corbeille.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Importer des matériaux</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Exporter en version 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Exporter en version 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Exporter en version 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Échec de la création du dossier&#xa0;: dossier parent ou nom non valide.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Échec de la création du dossier&#xa0;: dossier parent non valide.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Échec de la création du dossier.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Échec de la suppression du dossier&#xa0;: dossier non valide.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Échec de la suppression du dossier.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Échec du renommage du dossier&#xa0;: dossier ou nom non valide.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Échec du renommage du dossier&#xa0;: dossier non valide.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Échec du renommage du dossier.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Échec du rechargement du dossier&#xa0;: dossier non valide.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Échec de la suppression des fichiers du dossier&#xa0;: dossier non valide.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Échec de la suppression des fichiers&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Supprimer la séquence&#xa0;?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Cotation</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conique</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Emboîtement</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Flan</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Veuillez vérifier que le côté d&apos;emboîtement est correctement réglé&#xa0;!

Si nécessaire, changez de côté avec la touche &apos;Côté emboîtement&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Mode graphique</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Cotation</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>La longueur du profil chargé dépasse la longueur de la machine. Veuillez adapter les données du profil en conséquence.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Aucun pli n&apos;est encore séquencé.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Le flan ne comprend pas tous les plis&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Angle maximal de la butée arrière dépassé</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Limites de course de la butée arrière dépassées</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>La butée latérale de l&apos;étape en cours n&apos;est pas valide&#xa0;:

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
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Descendre le tablier de pliage</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Monter le tablier de pliage</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Descendre le tablier supérieur</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Monter le tablier supérieur</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Recul rapide</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Tablier de pliage</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Tablier supérieur</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>La machine a refusé le déplacement. L&apos;axe reste à sa place.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Mode Easy</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Mode Start Touch</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Mode cisaille</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Mode graphique</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Prise d&apos;origine</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Le travail n&apos;a pas pu être envoyé à la machine.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>La machine n&apos;a pas démarré le travail.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Les étapes de pliage n&apos;ont pas pu être calculées, le travail ne peut donc pas démarrer. Veuillez vérifier les paramètres machine.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Informations sur la machine</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Version de Lasal OS</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Type de machine</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Longueur de la machine</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numéro de machine</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Année de fabrication</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>de l&apos;automate de sécurité</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Angle de pliage</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Tablier supérieur</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Ces matériaux portent le même nom mais ont des valeurs différentes.

Renommer le matériau importé ou attribuer le matériau existant au profil importé&#xa0;?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Renommer le matériau importé</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Attribuer le matériau existant</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Matériau importé</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Matériau existant</translation>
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
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acier inoxydable</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acier</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Retour élastique</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Valeur de base</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Une catégorie de matériau portant ce nom existe déjà&#xa0;!</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Le matériau n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>La valeur de base du retour élastique de la catégorie de matériau sélectionnée a été modifiée.

Cela modifie les valeurs de base du retour élastique de TOUS les matériaux de cette catégorie.

Enregistrer les modifications&#xa0;?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Supprimer le matériau sélectionné&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Type de matériau</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Valeur de base</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Retour élastique</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Ajouter un lecteur</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Les paramètres de la machine et ceux du terminal ne concordent pas&#xa0;! Reprendre les paramètres de&#xa0;:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>La machine n&apos;a pas accepté les paramètres. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Les paramètres suivants vont être ajoutés&#xa0;: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Les paramètres suivants vont être mis à jour&#xa0;: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Les paramètres suivants n&apos;ont pas pu être enregistrés&#xa0;: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation>Valeur verrouillée</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Point de référence</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Angle de pliage maximal</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manuel</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Vitesse automatique</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Mode force automatique</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V mode force</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Décélération</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Temps de maintien</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Tolérance du point zéro</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Vitesse minimale du moteur</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Résolution du codeur</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Vitesse de sortie du réducteur</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Vitesse de sortie du pignon</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Vitesse nominale du moteur</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Vitesse maximale du moteur</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Incréments par tour de moteur</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Temps mort</translation>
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
        <translation>Tolérance d&apos;erreur de poursuite</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Tolérance de positionnement</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Sens de prise d&apos;origine</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Test d&apos;endurance</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Point de référence gauche</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Point de référence droit</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Position minimale</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Position maximale</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Abaissement dynamique du tablier de pliage</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Pas de vis</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Tolérance à la mise sous tension</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Régulation active</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Hauteur maximale</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Arrêt de sécurité</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Montée automatique</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Montée pour l&apos;ouverture d&apos;ourlet</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Angle du dégagement automatique du tablier supérieur</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Entraxe des perçages</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Course de l&apos;excentrique</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Décalage du pivot de l&apos;excentrique</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Décalage de l&apos;excentrique</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Vitesse minimale</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Hauteur d&apos;outil</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Surveillance 15 mm en descente</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Vitesse de fermeture de sécurité</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Surveillance 15 mm en montée</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Valeur de base</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Pression de serrage</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Sens de prise d&apos;origine</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Position minimale</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Position maximale</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Réglage du tablier supérieur pour ourlet</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Longueur de saisie maximale</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Fin de course logiciel avant</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Fin de course logiciel arrière</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Recul</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Course maximale</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Butée arrière désactivée</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Vitesse maximale du moteur</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Pas de vis gauche</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Hauteur de la butée arrière en haut</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Hauteur de la butée arrière en bas</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Pas de vis droit</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Distance butée – milieu vis gauche</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Distance butée – milieu vis droite</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Distance milieu des vis</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Décalage maximal de la butée arrière</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Type de butée arrière</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Abaissement actif</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Fin de course logiciel normal pour le doigt spécial</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Point d&apos;abaissement</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Abaissement manuel</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Longueur du doigt</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Doigt sélectionné</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Différence du doigt spécial</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Arrêt d&apos;urgence automatique</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Autoriser le cintrage par pas</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Type de machine</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Cisaille installée</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Décalage de l&apos;arête de pliage</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Longueur de la machine</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Numéro de machine</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Année de fabrication</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Pivot du tablier de pliage</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Tension de raccordement</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Temporisation de la machine</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Butée arrière à vis / à courroie</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Butée arrière conique</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Fibre neutre</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>Facteur K</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Barrière lumineuse installée</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Configuration de la machine</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Configuration de la butée arrière</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Dégagement</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Dégagement des ourlets</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Mode de réglage de la barrière lumineuse</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Décalage de la butée latérale</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Diagnostic de séquence</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configuration des axes électriques</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>Mise à niveau KT52</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>Mise à niveau ZEM30</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Mode salon</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Interrupteur de sécurité 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Fin de course du tablier de pliage en bas</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Contact de référence de la butée arrière gauche</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Contact de référence de la butée arrière droite</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Fin de course de la butée arrière en bas</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Bouton d&apos;avance de la butée arrière</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Bouton de recul de la butée arrière</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Bouton rapide de la butée arrière</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Commutateur à clé de mise en marche</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Bouton de réarmement</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Fin de course de la cisaille</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>Fermer le tablier supérieur</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Ouvrir le tablier de pliage</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Ouvrir le tablier supérieur</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Tablier supérieur gauche</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Tablier supérieur droit</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Réglage du tablier supérieur gauche</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Réglage du tablier supérieur droit</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Tablier de pliage gauche</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Tablier de pliage droit</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Réglage du tablier de pliage gauche</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Réglage du tablier de pliage droit</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Butée arrière gauche</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Butée arrière droite</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Réglage du pivot gauche</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Réglage du pivot droit</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pédale</translation>
    </message>
</context>
<context>
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Seul un superviseur ou un développeur peut rétablir les réglages d&apos;usine de l&apos;application.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Chemin du fichier de modèles 3D</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Sélectionner un fichier ZIP</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Démarrer l&apos;importation</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Les fichiers importés remplacent les fichiers existants. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Importation des fichiers en cours.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Importation terminée.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Exporter les données utilisateur</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Démarrer l&apos;exportation</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Exportation des fichiers en cours.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Exportation terminée.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Démarrer l&apos;importation</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Les fichiers importés remplacent les fichiers existants. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Importation des fichiers en cours.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Importation terminée.</translation>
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
        <translation>Numéro de contrôle</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>Numéro d&apos;étiquette UL</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Moteur du tablier de pliage/supérieur</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Moteur de la butée arrière</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>N° série IHM</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>N° du moteur du tablier supérieur gauche</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>N° du codeur du tablier supérieur gauche</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>N° du variateur du tablier supérieur gauche</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>N° du moteur du tablier supérieur droit</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>N° du codeur du tablier supérieur droit</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>N° du variateur du tablier supérieur droit</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>N° du moteur de réglage du tablier supérieur gauche</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>N° du moteur de réglage du tablier supérieur droit</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>N° du moteur du tablier de pliage gauche</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>N° du codeur du tablier de pliage gauche</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>N° du variateur du tablier de pliage gauche</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>N° du moteur du tablier de pliage droit</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>N° du codeur du tablier de pliage droit</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>N° du variateur du tablier de pliage droit</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>N° du moteur de réglage du tablier de pliage gauche</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>N° du moteur de réglage du tablier de pliage droit</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>N° du moteur de la butée arrière gauche</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>N° du moteur de la butée arrière droite</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Exporter la fiche technique</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Entraînements</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Manuels</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Tension de service</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Schéma électrique</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Manuel de la machine</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Manuel Pavrik</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Aucun numéro de machine défini (paramètre 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Aucune année de fabrication définie (paramètre 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Aucune tension de raccordement définie (paramètre 911), la fiche technique ne contient donc aucune donnée du catalogue des machines.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Le catalogue des machines &quot;%1&quot; est absent ou illisible, la fiche technique ne contient donc aucune de ses données.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Le catalogue des machines &quot;%1&quot; ne contient aucune entrée pour cette machine, la fiche technique ne contient donc aucune de ses données.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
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
        <translation>Contact NF</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Contact NO</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Canal A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Pédale de commande</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Fin de course</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Automate</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Monter le tablier de pliage</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Descendre le tablier supérieur</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Monter le tablier supérieur</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Tablier de pliage en bas</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Butée arrière en bas (niveau)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Contact de référence de la butée arrière gauche/droite</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Tablier supérieur en bas/en haut</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cisaille</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Butée arrière à plusieurs niveaux</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Électrovanne</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Machine en marche</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Machine 1/2 opérateurs</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Bouton de réarmement</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Fin de course de sécurité du tablier supérieur, plage de 15 mm</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO de la butée arrière</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO du variateur de fréquence du tablier de pliage</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO du variateur de fréquence du tablier supérieur</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Bouton d&apos;arrêt d&apos;urgence / pédale de commande</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Réglage du tablier de pliage gauche/droite</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Tablier de pliage gauche/droite</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Butée arrière gauche/droite</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Réglage du tablier supérieur gauche/droite</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Tablier supérieur gauche/droite</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Réglage du pivot gauche/droite</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Automate</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Code de cause 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Code de cause 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>d&apos;abaissement</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>La machine n&apos;a aucun paramètre dans ce groupe.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Exportation et importation</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Export utilisateur</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Import utilisateur</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>Import de modèles 3D</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interrupteurs</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Configuration des axes électriques</translation>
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
        <translation>Tablier de pliage</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Tablier supérieur</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Butée arrière à plusieurs niveaux</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Réglage du tablier de pliage</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Réglage du tablier supérieur</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Réglage du pivot</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Réglages du programme</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Données de travail</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Changer de rôle</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Réinitialiser l&apos;application</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Unités métriques [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Unités impériales [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Rétablir les réglages d&apos;usine de l&apos;application&#xa0;? Veuillez confirmer&#xa0;!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Gestes tactiles</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Angle d&apos;accrochage à la rotation</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Réglages du dessin</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Pas de la grille</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Arrondi du flan</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Afficher 0 pour les valeurs inférieures à</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Flan</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profils&#xa0;: mode Easy</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Ourlets sur une seule ligne de processus</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Sélection du doigt de butée arrière</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Doigt de butée arrière actif</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Masque de réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Chemin réseau</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>Adresses IP</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>Adresses MAC</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN&#xa0;: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>automatique (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuelle</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Réinitialiser les connexions</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Lecteurs réseau</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Exportation des données</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Exporter les données de travail en XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Dossier d&apos;exportation</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Réglage de la date et de l&apos;heure</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Mise à l&apos;heure</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Veuillez saisir le mot de passe de la connexion. Il sera enregistré pour les prochaines connexions.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Aucun réseau Wi-Fi à portée.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>de l&apos;automate de sécurité</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Durée de marche de la machine</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Durée de marche</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Tablier supérieur</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Outils du tablier supérieur</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Tablier de pliage</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Outils du tablier de pliage</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Tablier inférieur</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Outils du tablier inférieur</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Attention&#xa0;: l&apos;angle de pliage maximal a changé&#xa0;!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Le fichier &apos;%1&apos; ne contient aucun outil avec un ID et n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Un outil nommé &apos;%1&apos; existe déjà.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Aucun fichier trouvé</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Sélectionner la mise à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Versions actuelles</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Versions de la mise à jour</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Version de Lasal OS</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Appliquer la mise à jour</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Chargement des fichiers</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>L&apos;archive de mise à jour n&apos;est pas correctement signée et n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>L&apos;archive de mise à jour n&apos;a pas pu être décompressée.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>La description de la mise à jour n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Appliquer la mise à jour maintenant&#xa0;? La machine ne peut pas être utilisée avant la fin de la mise à jour.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Mise à jour terminée avec succès. Redémarrez l&apos;application.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Échec de la mise à jour pour</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>L&apos;archive de mise à jour nécessite %1 Mo sur le disque du panneau, qui dispose de %2 Mo libres&#xa0;: il resterait trop peu de place pour les données du programme. Elle n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>L&apos;archive de mise à jour décompressée est plus volumineuse qu&apos;elle ne l&apos;indique et n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Le dossier &quot;%1&quot; à côté du programme existe déjà&#xa0;; l&apos;archive de mise à jour n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>de l&apos;automate de sécurité</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Mise à jour du logiciel terminée avec succès. Redémarrez l&apos;application.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Kits de mise à niveau</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Seul un superviseur ou un développeur peut déplacer les axes sur cette page.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>L&apos;axe se déplace tant que sa touche est maintenue. Assurez-vous que rien ne gêne son déplacement&#xa0;: la machine peut être endommagée.

Déplacer les axes de la machine&#xa0;?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Veuillez saisir le mot de passe actuel&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Veuillez saisir votre nouveau mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Le mot de passe saisi est incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Veuillez confirmer le nouveau mot de passe&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Le dossier standard et les profils qu&apos;il contient ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Copier ou déplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Supprimer définitivement %n profil&#xa0;?</numerusform>
            <numerusform>Supprimer définitivement %n profils&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Le nom contient des caractères non pris en charge ou est réservé.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Le profil n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Le dossier standard ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Vider la corbeille et supprimer définitivement son contenu&#xa0;?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Supprimer définitivement le dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>L&apos;ouverture d&apos;un fichier abandonne le profil en cours&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Exportation du profil interrompue. Le nom de fichier contient des caractères non pris en charge. Veuillez le renommer.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Extraire le fichier ZIP</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Supprimer le dossier &quot;%1&quot; et tout son contenu&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Supprimer %n fichier&#xa0;?</numerusform>
            <numerusform>Supprimer %n fichiers&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Échec de l&apos;extraction de l&apos;archive.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Le dossier &quot;%1&quot; sera remplacé par le contenu de l&apos;archive. Continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>La base de données des paramètres est trop récente pour ce programme.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>La base de données des matériaux est trop récente pour ce programme.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>La base de données des profils ne peut pas être utilisée par cette version du programme.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Les données enregistrées n&apos;ont pas pu être copiées dans %1, elles n&apos;ont donc pas été réinitialisées.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Une copie des données précédentes a été conservée dans %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Les réglages ne peuvent pas être enregistrés dans %1. Chaque démarrage commence par la configuration initiale tant que le dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>La base de données des profils %1 est endommagée et illisible. Elle a été laissée telle quelle&#xa0;; les profils ne peuvent être ni ouverts ni enregistrés.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Les profils utilisés avant une importation interrompue n&apos;ont pas pu être restaurés&#xa0;; ils sont conservés dans %1. Veuillez appeler le service après-vente.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Les matériaux utilisés avant une importation interrompue n&apos;ont pas pu être restaurés&#xa0;; ils sont conservés dans %1. Veuillez appeler le service après-vente.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Les outils utilisés avant une importation interrompue n&apos;ont pas pu être restaurés&#xa0;; ils sont conservés dans %1. Veuillez appeler le service après-vente.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Flan</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangulaire</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conique</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Flan fixe pour toutes les pièces</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Flan fixe</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Déterminer à partir du profil de base</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Numéro d&apos;étape</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Abaissement du tablier de pliage</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Correction du tablier supérieur</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Recul de la butée arrière</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Aucun outil sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Aucun matériau valide défini. Veuillez sélectionner un matériau.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Épaisseur du matériau supérieure à %1 %2&#xa0;: le mode force du tablier de pliage est actif. Il est recommandé de passer à un outil de tablier de pliage plus large.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Créer un nouveau profil ou charger un profil existant&#xa0;?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Charger existant</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Le profil actuel va être supprimé. Voulez-vous l&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Le profil n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Exportation du profil terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Exportation du profil terminée avec des erreurs&#xa0;:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;importation d&apos;un profil.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Importation terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Importation terminée avec des erreurs&#xa0;:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Le type de matériau importé &apos;%1&apos; porte le même nom qu&apos;un type de matériau existant (&apos;%3&apos;, %4), mais avec une autre valeur de base du retour élastique (%2).

Renommer le type importé ou utiliser le type existant&#xa0;?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Utiliser existant</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du matériau &apos;%1&apos; importé avec le profil &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du profil &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Flan</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangulaire</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conique</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Flan fixe pour toutes les pièces</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Flan fixe</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Déterminer à partir du profil de base</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longueur totale</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 pièce</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Impossible</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n pièce de %1 %2</numerusform>
            <numerusform>%n pièces de %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 pièce de %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>avec un reste de %1 %2</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Données du profil</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Impossible d&apos;exporter le profil conique et/ou emboîtable &apos;%1&apos; en version %2&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Matériau non valide dans le profil exporté &apos;%1&apos;&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Version de profil inconnue pour l&apos;exportation&#xa0;!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Le fichier &apos;%1&apos; n&apos;a pas pu être ouvert en écriture&#xa0;!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Le fichier &apos;%1&apos; est un lien et n&apos;a pas été écrasé&#xa0;!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Le fichier &apos;%1&apos; n&apos;a pas été écrit&#xa0;: un dossier de son chemin est un lien&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Le fichier &apos;%1&apos; n&apos;est pas lisible.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Le fichier &apos;%1&apos; ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Le fichier &apos;%1&apos; n&apos;a pas pu être analysé.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Le fichier &apos;%1&apos; contient un nombre non valide dans &apos;%2&apos; à la ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Le fichier &apos;%1&apos; ne contient pas de données de profil.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>Le fichier &apos;%1&apos; n&apos;indique pas de nom de profil.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Le fichier &apos;%1&apos; contient un nombre de pièces non valide à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Le fichier &apos;%1&apos; contient plus de %2 points.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Le fichier &apos;%1&apos; contient un point en dehors des pièces du profil à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Le fichier &apos;%1&apos; contient plus de %2 plis.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Le fichier &apos;%1&apos; contient un pli en dehors des pièces du profil à la ligne %2, colonne %3.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>partiellement</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>entièrement</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>déterminé à partir du profil</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Flan</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Séquencé</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>déterminé à partir de la pièce</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longueur totale</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Profil complet</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Pièce %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Appliquer la modification à toutes les pièces (en relatif ou en valeur exacte) ou seulement à la pièce actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Toutes (relatif)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Toutes (exact)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Actuelle seulement</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Appliquer la modification à toutes les pièces ou seulement à la pièce actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Impossible de traiter la saisie&#xa0;:
La saisie choisie conduirait à des résultats impossibles.</translation>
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
        <translation>Non emboîtable</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Emboîtable</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Non conique</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Conique</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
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
        <translation>Barrière lumineuse</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>non conique, non emboîtable</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>conique, non emboîtable</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>non conique, emboîtable</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>conique, emboîtable</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continu</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rectangulaire</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>conique</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>non valide</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Tablier supérieur insuffisamment ouvert</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Tablier supérieur insuffisamment fermé</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Tablier de pliage ouvert</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Position modifiée hors tension (gauche)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Position modifiée hors tension (droite)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>Erreur CAN</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Erreur de surveillance de l&apos;interrupteur 15 mm</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Erreur de demande de frein</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>L&apos;arrêt d&apos;urgence est activé&#xa0;!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Cisaille hors de sa position de repos</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Aucune configuration chargée</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Mouvement non surveillé du tablier supérieur</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Erreur du matériel de sécurité</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Butée arrière non synchrone</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Réglage du tablier de pliage non synchrone</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Cinématique</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Calcul impossible</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n pièce de %1 %2</numerusform>
            <numerusform>%n pièces de %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>et 1 pièce de %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>avec un reste de %1 %2</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Définir la position</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Déplacer manuellement</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Définir la position du %1 de %2 à %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Réglage du tablier de pliage</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>tablier de pliage gauche</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>tablier de pliage droit</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Reculer</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Réglage du tablier supérieur</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>tablier supérieur gauche</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>tablier supérieur droit</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Changer l&apos;outil du tablier supérieur</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Définir la position</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Retirer l&apos;ancien outil. Puis monter le nouvel outil.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Étape 1&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Positionner le tablier supérieur de façon à pouvoir retirer l&apos;ancien outil et monter le nouveau.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Étape 2&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Confirmer le changement d&apos;outil avec OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Étape 3&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Réinitialiser le point de référence du tablier supérieur&#xa0;? Veuillez confirmer&#xa0;!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Réinitialiser le point de référence du tablier de pliage&#xa0;? Veuillez confirmer&#xa0;!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Réinitialiser le point de référence de la butée arrière&#xa0;? Veuillez confirmer&#xa0;!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>État de la prise d&apos;origine</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Tablier supérieur</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Tablier de pliage</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Lancer la prise d&apos;origine du tablier de pliage</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Prise d&apos;origine du tablier de pliage (maintenir)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Lancer la prise d&apos;origine du tablier supérieur</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Prise d&apos;origine du tablier supérieur (maintenir)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Lancer la prise d&apos;origine de la butée arrière</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Fermer le tablier de pliage</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Étapes de la prise d&apos;origine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Réglage du pivot</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>pivot gauche</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>pivot droit</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Prise d&apos;origine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Tablier supérieur</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Tablier de pliage</translation>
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
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Veuillez saisir le mot de passe actuel&#xa0;!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Le mot de passe saisi est incorrect&#xa0;!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Veuillez saisir le mot de passe actuel&#xa0;!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Le mot de passe saisi est incorrect&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Voulez-vous réinitialiser les connexions (Wi-Fi et lecteurs réseau)&#xa0;? Les données enregistrées dans la mémoire sécurisée seront supprimées.

Vraiment réinitialiser&#xa0;?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Mode cisaille</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Pièce %1 sur %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Mode Start Touch</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Le profil Easy comporte trop d&apos;étapes pour être chargé.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Le chargement du profil Easy supprime les valeurs de butée arrière.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Coupe restante</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Automate</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Face revêtue en haut</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Face revêtue en bas</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner et tourner</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Non conique, non emboîtable</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Conique, non emboîtable</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Non conique, emboîtable</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Conique, emboîtable</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Le profil réalisé différera du profil défini.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Au moins une valeur de butée arrière est trop petite&#xa0;!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Valeur de butée arrière hors plage&#xa0;!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Angle de pliage hors plage&#xa0;!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Levée du tablier supérieur hors plage&#xa0;!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Ouverture d&apos;ourlet hors plage&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Pas de connexion avec la machine.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>La prise d&apos;origine de la machine n&apos;est pas faite.</translation>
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
        <translation>Système</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Cinématique</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Préparation de la mise à jour</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Mise à jour du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Aucune mise à jour du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Suppression de l&apos;ancienne configuration</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Création de la nouvelle configuration</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Suppression des anciens fichiers idx et lob</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Création des nouveaux fichiers idx et lob</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Aucune mise à jour de la configuration</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Aucune mise à jour du firmware</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Aucune mise à jour du logiciel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Mise à jour terminée</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Afficher l&apos;autre face de la pièce actuelle</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Afficher la pièce emboîtée dans la pièce actuelle</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Afficher le point de départ en bas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (connecté)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (connexion en cours)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (déconnexion en cours)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Butée arrière (gauche)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Valeur de base (gauche)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Valeur de base</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Butée arrière (droite)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Valeur de base (droite)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Recul</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Tablier de pliage</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Retour élastique</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Abaissement</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Levée du tablier supérieur</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Serrage</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Ouverture d&apos;ourlet</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Répétitions</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Angle de segment</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Angle de pliage</translation>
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
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Angle d&apos;arc</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>La flèche dépasse les limites de cet arc.

La flèche a été ramenée à la plus grande valeur possible.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>La flèche dépasse les limites de cet arc.

La flèche a été ramenée à la valeur maximale possible.</translation>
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
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Accrochage</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Longueur de segment</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Fixer le point</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Côté emboîtement</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Sens d&apos;emboîtement</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Face supérieure</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Flan</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Revêtement</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Modifier le flan</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Déplacer le profil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Aligner le flan</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Accrocher aux points</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Sans accrochage</translation>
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
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Export/Import</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à niveau</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Effacer la séquence</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Effacer la dernière étape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Butée arrière</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Angle de pliage</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Levée du tablier supérieur</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Ouverture d&apos;ourlet</translation>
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
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Mes profils</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Le dossier ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Le dossier standard ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>La corbeille ne peut pas être déplacée.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Le dossier n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Le dossier ne peut pas être déplacé dans lui-même.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Le fichier &apos;%1&apos; dépasse %2 octets.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Le fichier &apos;%1&apos; n&apos;est pas lisible.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Le fichier &apos;%1&apos; contient à %3 des éléments imbriqués sur plus de %2 niveaux.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Le fichier &apos;%1&apos; contient à %3 un élément avec plus de %2 attributs.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Le fichier &apos;%1&apos; contient à %3 plus de %2 nœuds XML.</translation>
    </message>
</context>
</TS>
