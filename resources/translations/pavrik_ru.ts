<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Параметры успешно экспортированы.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Ошибка экспорта параметров.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Настройки успешно экспортированы.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Ошибка экспорта настроек.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Файлы журнала успешно экспортированы.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Ошибка экспорта файлов журнала.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Инструменты успешно экспортированы.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Ошибка экспорта инструментов.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Материалы успешно экспортированы.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Ошибка экспорта материалов.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Профили успешно экспортированы.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Ошибка экспорта профилей.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Не удалось создать архив!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Файл &apos;%1&apos; является ссылкой и не был перезаписан!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>Папка &apos;%1&apos; доступна только через ссылку; ничего не экспортировано.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>База данных параметров успешно импортирована.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Ошибка импорта параметров.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Настройки успешно импортированы.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Ошибка импорта настроек.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>База данных инструментов успешно импортирована.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Ошибка импорта инструментов.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>База данных материалов успешно импортирована.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Ошибка импорта материалов.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>База данных профилей успешно импортирована.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Ошибка импорта профилей.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>3D-модели станка успешно импортированы.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Ошибка импорта 3D-моделей станка.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Импортировать данные приложения может только супервизор или разработчик.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Файл создан более новой версией программы, и эта версия не может его прочитать.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Файл создан слишком старой версией программы, и эта версия не может его обновить.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Архиву требуется %1 MB на диске панели, где свободно %2 MB: для данных программы осталось бы слишком мало места.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Архив при распаковке занимает больше, чем в нем указано.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Файлу требуется %1 MB на диске панели, где свободно %2 MB: для данных программы осталось бы слишком мало места.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Прежние данные сохранены.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Не удалось восстановить прежние данные: используются данные, поставляемые с программой.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Не удалось заранее создать резервную копию используемых данных, поэтому ничего не заменено.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Файл неполный: в нём нет таблицы %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Файл неполный: в его таблице %1 нет столбца %2.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Файл содержит триггеры или представления базы данных, которые сами изменяли бы данные.</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Система единиц</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Метрические единицы [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Дюймовые единицы [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Тип станка</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Принадлежности</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Ножницы</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Конический задний упор</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Не удалось завершить конфигурацию:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Не удалось создать стандартные параметры этого станка.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Не удалось записать файл параметров: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Не удалось сохранить параметры в базе данных.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Действительно выключить систему?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Гибочная балка</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ: Проверьте положение гибочной балки!
Внимание, возможно повреждение станка.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Если гибочная балка может двигаться вверх, нажмите кнопку:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Позиция должна увеличиваться:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Если гибочная балка может двигаться вниз, нажмите кнопку:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Позиция должна уменьшаться:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ: Проверьте положение заднего упора!
Внимание, возможно повреждение станка.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Если задний упор может двигаться вперед, нажмите кнопку:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Позиция должна уменьшаться:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Если задний упор может двигаться назад, нажмите кнопку:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Позиция должна увеличиваться:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Прижимная балка</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ: Проверьте положение прижимной балки!
Внимание, возможно повреждение станка.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Если прижимная балка может двигаться вверх, нажмите кнопку:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Позиция должна увеличиваться:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Если прижимная балка может двигаться вниз, нажмите кнопку:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Позиция должна уменьшаться:</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Коррекция угла</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Коррекция заднего упора</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Подъем прижимной балки</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Коррекция прижима</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Зазор фальца</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>Параметры &apos;TORVANEK&apos; экспортированы. OK!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>Экспорт параметров &apos;TORVANEK&apos;: ошибка!</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>января</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>февраля</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>марта</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>апреля</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>мая</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>июня</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>июля</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>августа</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>сентября</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>октября</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>ноября</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>декабря</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Профиль не содержит значений заднего упора, добавьте их.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Режим Easy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Редактировать профиль</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Стандартную папку и профили в ней изменять нельзя.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Профиль нельзя сохранить в корзину.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Импорт материалов</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>Экспорт в версию 4.3</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>Экспорт в версию 4</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>Экспорт в версию 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Не удалось создать папку: недопустимая родительская папка или имя.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Не удалось создать папку: недопустимая родительская папка.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Не удалось создать папку.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Не удалось удалить папку: недопустимая папка.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Не удалось удалить папку.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Не удалось переименовать папку: недопустимая папка или имя.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Не удалось переименовать папку: недопустимая папка.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Не удалось переименовать папку.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Не удалось перезагрузить папку: недопустимая папка.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Не удалось удалить файлы в папке: недопустимая папка.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Не удалось удалить файлы: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Удалить последовательность?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Редактировать профиль</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Конический</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Стыковка</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Заготовка</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Проверьте, правильно ли задана сторона стыковки!

При необходимости смените сторону кнопкой &apos;Сторона стыковки&apos;.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Графический режим</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Редактировать профиль</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Эскиз</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Образмеривание</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Последовательность</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Длина загруженного профиля превышает длину станка. Измените данные профиля соответствующим образом.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Ни один гиб ещё не включён в последовательность.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Заготовка охватывает не все гибы!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Превышен максимальный угол заднего упора</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Превышены пределы перемещения заднего упора</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Боковой упор для текущего шага недопустим:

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
        <translation>Ручной режим</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Гибочная балка вниз</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Гибочная балка вверх</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Прижимная балка вниз</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Прижимная балка вверх</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Быстро назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Быстро вперед</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Гибочная балка</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Прижимная балка</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Станок отклонил перемещение. Ось остается на месте.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Ручной режим</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Режим Easy</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Режим Start-Touch</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Режим ножниц</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Графический режим</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Референцирование</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>Не удалось отправить задание на станок.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Станок не запустил задание.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Не удалось рассчитать шаги гибки, поэтому задание не может быть запущено. Проверьте параметры станка.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Информация о станке</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Версия Lasal OS</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Тип станка</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Длина станка</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Номер станка</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Год выпуска</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>контроллера безопасности</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Угол гиба</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Прижимная балка</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Эти материалы имеют одинаковое имя, но разные значения.

Переименовать импортированный материал или назначить импортированному профилю существующий материал?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>Переименовать импортированный материал</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Назначить существующий материал</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>Импортированный материал</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Существующий материал</translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Нержавеющая сталь</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Сталь</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Цинк</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Пружинение</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Базовое значение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранный</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Категория материала с таким именем уже существует!</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Не удалось сохранить материал.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Базовое значение пружинения выбранной категории материала изменено.

Это изменит базовые значения пружинения ВСЕХ материалов этой категории.

Сохранить изменения?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Удалить выбранный материал?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Тип материала</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Базовое значение</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Добавка</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Пружинение</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Добавить диск</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Параметры станка и терминала не совпадают! Использовать параметры из:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Станок не принял параметры. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Будут добавлены следующие параметры: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Будут обновлены следующие параметры: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Не удалось сохранить следующие параметры: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation>Значение заблокировано</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Референтная точка</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Максимальный угол гиба</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V в ручном режиме</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Скорость в автоматическом режиме</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Автоматический силовой режим</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V в силовом режиме</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Замедление</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Время выдержки</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Допуск нулевой точки</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Минимальные обороты двигателя</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Разрешение энкодера</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Выходные обороты редуктора</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Выходные обороты шестерни</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Номинальные обороты двигателя</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Максимальные обороты двигателя</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Инкрементов на оборот двигателя</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Время задержки</translation>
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
        <translation>Допуск ошибки рассогласования</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Допуск позиционирования</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Направление референцирования</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Длительный тест</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Референтная точка слева</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Референтная точка справа</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Минимальная позиция</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Максимальная позиция</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Динамическое опускание гибочной балки</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Шаг шпинделя</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Допуск при включении</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Регулирование активно</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Максимальная высота</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Защитный останов</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Автоматически вверх</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Зазор фальца вверх</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Угол автоматического отвода прижимной балки</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Расстояние между отверстиями</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Диапазон хода эксцентрика</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Смещение точки поворота эксцентрика</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Смещение эксцентрика</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Минимальная скорость</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Высота инструмента</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>Контроль 15 mm вниз</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Безопасная скорость закрытия</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>Контроль 15 mm вверх</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Базовое значение</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Давление прижима</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Направление референцирования</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Минимальная позиция</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Максимальная позиция</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Регулировка прижимной балки для фальца</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Максимальная длина ввода</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Программный предел хода спереди</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Программный предел хода сзади</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Отвод назад</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Максимальный путь перемещения</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Задний упор выключен</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Максимальные обороты двигателя</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Шаг шпинделя слева</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Высота заднего упора вверху</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Высота заднего упора внизу</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Шаг шпинделя справа</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Расстояние упор – середина шпинделя слева</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Расстояние упор – середина шпинделя справа</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Расстояние между шпинделями</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Максимальное смещение заднего упора</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Тип заднего упора</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>Опускание активно</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Обычный программный предел хода для специального пальца</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>Точка опускания</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Опускание вручную</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Длина пальца</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Выбранный палец</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Разница специального пальца</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Автоматический аварийный останов</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Разрешить ступенчатую гибку</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Тип станка</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Ножницы установлены</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Смещение кромки гиба</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Длина станка</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Номер станка</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Год выпуска</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Точка поворота гибочной балки</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Напряжение подключения</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Тайм-аут станка</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Тип шпинделя / ремня заднего упора</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Конический задний упор</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Нейтральный слой</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Световой барьер установлен</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Конфигурация станка</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Конфигурация заднего упора</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Отвод</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Отвод для фальцев</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Режим наладки светового барьера</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Смещение бокового упора</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Диагностика цикла</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Конфигурация электрических осей</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>Дооснащение KT52</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>Дооснащение ZEM30</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Выставочный режим</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Предохранительный выключатель 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Концевой выключатель гибочной балки внизу</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Референтный выключатель заднего упора слева</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Референтный выключатель заднего упора справа</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Концевой выключатель заднего упора внизу</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Кнопка перемещения заднего упора вперед</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Кнопка перемещения заднего упора назад</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Кнопка быстрого хода заднего упора</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Ключевой выключатель включения станка</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Кнопка сброса</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Концевой выключатель ножниц</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>Закрытие прижимной балки</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Открытие гибочной балки</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Открытие прижимной балки</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Прижимная балка слева</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Прижимная балка справа</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Регулировка прижимной балки слева</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Регулировка прижимной балки справа</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Гибочная балка слева</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Гибочная балка справа</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Регулировка гибочной балки слева</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Регулировка гибочной балки справа</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Задний упор слева</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Задний упор справа</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Регулировка точки поворота слева</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Регулировка точки поворота справа</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Педаль</translation>
    </message>
</context>
<context>
    <name>ParameterMode</name>
    <message>
        <source>Parameter</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Сбросить приложение к заводским настройкам может только супервизор или разработчик.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>Путь к файлу 3D-моделей</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>Выбрать файл ZIP</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Начать импорт</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Импортируемые файлы заменят существующие. Продолжить?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Файлы импортируются.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Импорт завершен.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Экспорт данных пользователя</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Начать экспорт</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Файлы экспортируются.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Экспорт завершен.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>Начать импорт</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>Импортируемые файлы заменят существующие. Продолжить?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Файлы импортируются.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>Импорт завершен.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Контрольный номер</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>Номер этикетки UL</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Участок</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Двигатель гибочной / прижимной балки</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Двигатель заднего упора</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>Серийный № HMI</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>№ двигателя прижимной балки слева</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>№ энкодера прижимной балки слева</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>№ привода прижимной балки слева</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>№ двигателя прижимной балки справа</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>№ энкодера прижимной балки справа</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>№ привода прижимной балки справа</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>№ двигателя регулировки прижимной балки слева</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>№ двигателя регулировки прижимной балки справа</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>№ двигателя гибочной балки слева</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>№ энкодера гибочной балки слева</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>№ привода гибочной балки слева</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>№ двигателя гибочной балки справа</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>№ энкодера гибочной балки справа</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>№ привода гибочной балки справа</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>№ двигателя регулировки гибочной балки слева</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>№ двигателя регулировки гибочной балки справа</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>№ двигателя заднего упора слева</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>№ двигателя заднего упора справа</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Экспорт паспорта</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Приводы</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Руководства</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Рабочее напряжение</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Электрическая схема</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Руководство по станку</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Руководство Pavrik</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Номер станка не задан (параметр 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Год выпуска не задан (параметр 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Напряжение подключения не задано (параметр 911), поэтому паспорт не содержит данных из каталога станков.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>Каталог станков &quot;%1&quot; отсутствует или не читается, поэтому паспорт не содержит данных из него.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>Каталог станков &quot;%1&quot; не содержит записи об этом станке, поэтому паспорт не содержит данных из него.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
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
        <translation>размыкающий</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>замыкающий</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>канал A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Педальный выключатель</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Концевой выключатель</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Органы управления</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратура</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Контроллер</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Гибочная балка вверх</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Прижимная балка вниз</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Прижимная балка вверх</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Гибочная балка внизу</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Задний упор внизу (ступень)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Референтный выключатель заднего упора слева/справа</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Прижимная балка внизу/вверху</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Ножницы</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Многоступенчатый задний упор</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Электроклапан</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Станок включен</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Станок на 1/2 оператора</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Кнопка сброса</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Предохранительный концевой выключатель прижимной балки, зона 15 mm</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>STO заднего упора</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>STO преобразователя частоты гибочной балки</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>STO преобразователя частоты прижимной балки</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Кнопка аварийного останова / педаль</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Регулировка гибочной балки слева/справа</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Гибочная балка слева/справа</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Задний упор слева/справа</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Регулировка прижимной балки слева/справа</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Прижимная балка слева/справа</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Регулировка точки поворота слева/справа</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Органы управления</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Аппаратура</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Код причины 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Код причины 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>опускания</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>У станка нет параметров в этой группе.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Экспорт и импорт</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Экспорт данных пользователя</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Импорт данных пользователя</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>Импорт 3D-моделей</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Экспорт Torvanek</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Выключатели</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Конфигурация электрических осей</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Гибочная балка</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Прижимная балка</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Многоступенчатый задний упор</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Юстировка гибочной балки</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Юстировка прижимной балки</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Юстировка точки поворота</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>Данные заданий</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Изменить роль</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Сбросить приложение</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Версии</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Система единиц</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Метрические единицы [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>Дюймовые единицы [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Сбросить приложение к заводским настройкам? Подтвердите!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Сенсорные жесты</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Угол привязки при повороте</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Настройки рисования</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Шаг сетки</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Округление заготовки</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Показывать значения как 0, если меньше</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Заготовка</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Профили: режим Easy</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Фальцы в одной строке процесса</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Выбор пальца заднего упора</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Активный палец заднего упора</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Сетевой путь</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC-адреса</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>автоматически (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>вручную</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Сбросить подключения</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Сетевые диски</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Общий ресурс</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>Экспорт данных заданий в XML</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Папка экспорта</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Дата / время</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Установка времени</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>автоматически</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Неизвестное состояние</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Введите пароль для подключения. Он будет сохранен для дальнейшего использования.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Нет сетей Wi-Fi в зоне действия.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>контроллера безопасности</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Время работы станка</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Прижимная балка</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Инструменты прижимной балки</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Гибочная балка</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Инструменты гибочной балки</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Нижняя балка</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Инструменты нижней балки</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Внимание: максимальный угол гиба изменился!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>Файл &apos;%1&apos; не содержит инструмента с ID и не был импортирован.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>Инструмент с именем &apos;%1&apos; уже существует.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Файлы не найдены</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Выбрать обновление</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Текущие версии</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Версии обновления</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Версия Lasal OS</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Применить обновление</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Загрузка файлов</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Архив обновления подписан неправильно и не был загружен.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Не удалось распаковать архив обновления.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Не удалось прочитать описание обновления.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Применить обновление сейчас? Станок нельзя использовать до его завершения.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Обновление успешно завершено. Перезапустите приложение.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Ошибка обновления на этапе</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Архиву обновления требуется %1 MB на диске панели, где свободно %2 MB: для данных программы осталось бы слишком мало места. Он не был загружен.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Архив обновления при распаковке занимает больше, чем в нем указано, и не был загружен.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Папка &quot;%1&quot; рядом с программой уже существует; архив обновления не был загружен.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>контроллера безопасности</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Обновление ПО успешно завершено. Перезапустите приложение.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Комплекты дооснащения</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Перемещать оси на этой странице может только супервизор или разработчик.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Ось движется, пока удерживается ее кнопка. Убедитесь, что ничто не мешает движению: возможно повреждение станка.

Перемещать оси станка?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Введите текущий пароль!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Введите новый пароль!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Введен неверный пароль!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Подтвердите новый пароль!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Стандартную папку и профили в ней изменять нельзя.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Копировать или переместить?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>Окончательно удалить %n профиль?</numerusform>
            <numerusform>Окончательно удалить %n профиля?</numerusform>
            <numerusform>Окончательно удалить %n профилей?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Имя содержит недопустимые символы или зарезервировано.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Стандартную папку нельзя удалить.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Очистить корзину и окончательно удалить ее содержимое?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Окончательно удалить папку?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>При открытии файла текущий профиль будет отброшен! Продолжить?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Экспорт профиля прерван. Имя файла содержит недопустимые символы. Переименуйте его.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>Распаковать файл ZIP</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>Удалить папку &quot;%1&quot; со всем содержимым?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Удалить %n файл?</numerusform>
            <numerusform>Удалить %n файла?</numerusform>
            <numerusform>Удалить %n файлов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Не удалось распаковать архив.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>Папка &quot;%1&quot; будет заменена содержимым архива. Продолжить?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>База данных параметров новее, чем поддерживает эта программа.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>База данных материалов новее, чем поддерживает эта программа.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Базу данных профилей нельзя использовать с этой версией программы.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Не удалось скопировать сохраненные данные в %1, поэтому они не были сброшены.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Копия прежних данных сохранена в %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Не удается сохранить настройки в %1. Каждый запуск будет начинаться с первичной настройки, пока запись в папку невозможна.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>База данных профилей %1 повреждена и не может быть прочитана. Она оставлена без изменений; профили нельзя ни открывать, ни сохранять.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Не удалось восстановить профили, использовавшиеся до прерванного импорта; они хранятся в %1. Вызовите сервисную службу.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Не удалось восстановить материалы, использовавшиеся до прерванного импорта; они хранятся в %1. Вызовите сервисную службу.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Не удалось восстановить инструменты, использовавшиеся до прерванного импорта; они хранятся в %1. Вызовите сервисную службу.</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Заготовка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определен</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Прямоугольный</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Конический</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Фиксированная заготовка для всех частей</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Фиксированная заготовка</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Определить по базовому профилю</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Номер шага</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Опускание гибочной балки</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Коррекция прижимной балки</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Отвод заднего упора</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Инструменты не выбраны!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Не задан допустимый материал. Выберите материал.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Толщина материала более %1 %2: силовой режим гибочной балки активен. Рекомендуется более широкий инструмент гибочной балки.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Создать новый профиль или загрузить существующий?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Создать новый</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Загрузить существующий</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Текущий профиль будет удален. Сохранить его?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Экспорт профиля завершен!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Экспорт профиля завершен с ошибками:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>При импорте профиля произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>Импорт завершен!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>Импорт завершен с ошибками:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>Импортированный тип материала &apos;%1&apos; имеет то же имя, но другое базовое значение пружинения (%2), чем существующий тип материала (&apos;%3&apos;, %4).

Переименовать импортированный тип или использовать существующий?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Использовать существующий</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>При сохранении материала &apos;%1&apos;, импортированного с профилем &apos;%2&apos;, произошла ошибка.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>При сохранении профиля &apos;%1&apos; произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Заготовка</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определен</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Прямоугольный</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Конический</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Фиксированная заготовка для всех частей</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Фиксированная заготовка</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Определить по базовому профилю</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Общая длина</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Нахлест</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Разбивка</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>Первая (слева)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Крайняя справа</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 частей</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Невозможно</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n часть по %1 %2</numerusform>
            <numerusform>%n части по %1 %2</numerusform>
            <numerusform>%n частей по %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 часть по %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>с остатком %1 %2</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Данные профиля</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Новый профиль</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>Конический и/или составной профиль &apos;%1&apos; нельзя экспортировать в версию %2!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Недопустимый материал в экспортируемом профиле &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Неизвестная версия профиля для экспорта!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>Не удалось открыть файл &apos;%1&apos; для записи!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>Файл &apos;%1&apos; является ссылкой и не был перезаписан!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>Файл &apos;%1&apos; не записан: папка в его пути является ссылкой!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Файл &apos;%1&apos; не читается.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>Файл &apos;%1&apos; не содержит данных.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>Не удалось разобрать файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>Файл &apos;%1&apos; содержит в &apos;%2&apos; недопустимое число в строке %3, столбце %4.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>Файл &apos;%1&apos; не содержит данных профиля.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>В файле &apos;%1&apos; отсутствует имя профиля.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>Файл &apos;%1&apos; содержит в строке %2, столбце %3 недопустимое количество частей.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>Файл &apos;%1&apos; содержит более %2 точек.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Файл &apos;%1&apos; содержит в строке %2, столбце %3 точку вне частей профиля.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>Файл &apos;%1&apos; содержит более %2 гибов.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>Файл &apos;%1&apos; содержит в строке %2, столбце %3 гиб вне частей профиля.</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>частично</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>полностью</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>определено по профилю</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>фиксировано</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Заготовка</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Последовательность</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>определено по части</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Общая длина</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Нахлест</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Разбивка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Весь профиль</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Часть %1 из %2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Применить изменение ко всем частям (как относительное изменение или как точное значение) или только к текущей части?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Все (относительно)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Все (точно)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Только текущую</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Применить изменение ко всем частям или только к текущей части?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Невозможно обработать ввод:
Выбранный ввод привел бы к невозможным результатам.</translation>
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
        <translation>Несоставной</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Составной</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Неконический</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Конический</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Сплошной</translation>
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
        <translation>Световой барьер</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>неконический, несоставной</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>конический, несоставной</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>неконический, составной</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>конический, составной</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>сплошной</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>не определен</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>прямоугольный</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>конический</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>недопустимый</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Прижимная балка открыта недостаточно</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Прижимная балка закрыта недостаточно</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Гибочная балка открыта</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Позиция изменена в выключенном состоянии (слева)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Позиция изменена в выключенном состоянии (справа)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>Ошибка CAN</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>Ошибка контроля выключателя 15 mm</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Ошибка запроса тормоза</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Аварийный останов активирован!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Ножницы не в парковочной позиции</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Конфигурация не загружена</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>Неконтролируемое движение прижимной балки</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Ошибка аппаратуры безопасности</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Задний упор не синхронен</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Регулировка гибочной балки не синхронна</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Кинематика</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Регулировка</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Расчет невозможен</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n часть по %1 %2</numerusform>
            <numerusform>%n части по %1 %2</numerusform>
            <numerusform>%n частей по %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>и 1 часть по %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>с остатком %1 %2</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Задать позицию</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Переместить вручную</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Юстировка</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>Изменить позицию %1 с %2 на %3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Юстировка гибочной балки</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>левой гибочной балки</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>правой гибочной балки</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Юстировка прижимной балки</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>левой прижимной балки</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>правой прижимной балки</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Замена инструмента прижимной балки</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Задать позицию</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Шаг%1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Снимите старый инструмент. Затем установите новый инструмент.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Шаг 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Установите прижимную балку в положение, при котором можно снять старый инструмент и установить новый.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Шаг 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Подтвердите замену инструмента кнопкой OK.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Шаг 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Сбросить референтную точку прижимной балки? Подтвердите!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Сбросить референтную точку гибочной балки? Подтвердите!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Сбросить референтную точку заднего упора? Подтвердите!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Состояние референцирования</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Прижимная балка</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Гибочная балка</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Пуск референцирования гибочной балки</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Референцирование гибочной балки (удерживать)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Пуск референцирования прижимной балки</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Референцирование прижимной балки (удерживать)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Пуск референцирования заднего упора</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Закрыть гибочную балку</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Шаги референцирования</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Юстировка точки поворота</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>левой точки поворота</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>правой точки поворота</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Референцирование</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Прижимная балка</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Гибочная балка</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Точка поворота</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Супервизор</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Введите текущий пароль!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Введен неверный пароль!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Супервизор</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Введите текущий пароль!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Введен неверный пароль!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Сбросить подключения (Wi-Fi и сетевые диски)? Будут удалены данные, хранящиеся в защищенном хранилище.

Действительно сбросить?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Режим ножниц</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Редактировать профиль</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Часть %1 из %2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Режим Start-Touch</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Профиль режима Easy содержит слишком много шагов для загрузки.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>При загрузке профиля режима Easy значения заднего упора отбрасываются.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Редактировать профиль</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Рез</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Оставшийся рез</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Контроллер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Покрытием вверх</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Покрытием вниз</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Перевернуть</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Перевернуть и повернуть</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Неконический, несоставной</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Конический, несоставной</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Неконический, составной</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Конический, составной</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Сплошной</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Изготовленный профиль будет отличаться от заданного профиля.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>Как минимум одно значение заднего упора слишком мало!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Значение заднего упора вне диапазона!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Значение угла гиба вне диапазона!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Значение подъема прижимной балки вне диапазона!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Значение зазора фальца вне диапазона!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Нет связи со станком.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Станок не реферирован.</translation>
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
        <translation>Система</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Кинематика</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Подготовка обновления</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>Обновление операционной системы</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>Без обновления операционной системы</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Удаление старой конфигурации</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Создание новой конфигурации</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Удаление старых файлов idx и lob</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Создание новых файлов idx и lob</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Без обновления конфигурации</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Без обновления прошивки</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Без обновления ПО</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Выполнение обновления</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Обновление завершено</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Показать другую сторону текущей части</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Показать часть, вставленную в текущую часть</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Показать начальную точку внизу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (подключено)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (подключение)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (отключение)</translation>
    </message>
</context>
<context>
    <name>bend::BendModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Backgauge (left)</source>
        <translation>Задний упор (слева)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Базовое значение (слева)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Базовое значение</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Задний упор (справа)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Базовое значение (справа)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Отвод назад</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Гибочная балка</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Пружинение</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Опускание</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Подъем прижимной балки</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Прижим</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Зазор фальца</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Повторения</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Супервизор</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Разработчик</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>недоступна</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Угол сегмента</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Угол гиба</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Сегменты</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Угол дуги</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Стрелка превышает пределы этой дуги.

Стрелка сброшена до наибольшего возможного значения.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Стрелка превышает пределы этой дуги.

Стрелка сброшена до максимально возможного значения.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Привязка</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Длина сегмента</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Закрепить точку</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Сторона стыковки</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Направление стыковки</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Верхняя сторона</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Заготовка</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Покрытие</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Изменить заготовку</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Переместить профиль</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Выровнять заготовку</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Привязка к точкам</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Без привязки</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Экспорт/импорт</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Дооснащение</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Удалить последовательность</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Удалить последний шаг</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Последовательность</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Сегменты</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Задний упор</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Угол гиба</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Подъем прижимной балки</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Зазор фальца</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Мои профили</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Папку нельзя переименовать.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Стандартную папку нельзя изменить.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Корзину нельзя переместить.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Папка недопустима.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Папку нельзя переместить в саму себя.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>Файл &apos;%1&apos; больше %2 байт.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>Файл &apos;%1&apos; не читается.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>Файл &apos;%1&apos; содержит элементы с вложенностью глубже %2 уровней (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>Файл &apos;%1&apos; содержит элемент с более чем %2 атрибутами (%3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>Файл &apos;%1&apos; содержит более %2 узлов XML (%3).</translation>
    </message>
</context>
</TS>
