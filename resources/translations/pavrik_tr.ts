<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ApplicationDataExporter</name>
    <message>
        <source>Parameter exported successfully.</source>
        <translation>Parametreler başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Parameter export failed.</source>
        <translation>Parametrelerin dışa aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Ayarlar başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Ayarların dışa aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Logfile exported successfully.</source>
        <translation>Günlük dosyası başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Logfile export failed.</source>
        <translation>Günlük dosyasının dışa aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Tools exported successfully.</source>
        <translation>Kalıplar başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Tools export failed.</source>
        <translation>Kalıpların dışa aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Materials exported successfully.</source>
        <translation>Malzemeler başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Materials export failed.</source>
        <translation>Malzemelerin dışa aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Profiles exported successfully.</source>
        <translation>Profiller başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Profiles export failed.</source>
        <translation>Profillerin dışa aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Failed to create archive!</source>
        <translation>Arşiv oluşturulamadı!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>&apos;%1&apos; dosyası bir bağlantı olduğundan üzerine yazılmadı!</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; is reached through a link; nothing was exported.</source>
        <translation>&apos;%1&apos; klasörüne bir bağlantı üzerinden ulaşılıyor; hiçbir şey dışa aktarılmadı.</translation>
    </message>
</context>
<context>
    <name>ApplicationDataReplacer</name>
    <message>
        <source>Parameter database imported successfully.</source>
        <translation>Parametre veritabanı başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Parameter import failed.</source>
        <translation>Parametrelerin içe aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Ayarlar başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Ayarların içe aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Tool database imported successfully.</source>
        <translation>Kalıp veritabanı başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Tool import failed.</source>
        <translation>Kalıpların içe aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Material database imported successfully.</source>
        <translation>Malzeme veritabanı başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Material import failed.</source>
        <translation>Malzemelerin içe aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Profile database imported successfully.</source>
        <translation>Profil veritabanı başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Profillerin içe aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Machine 3D assets imported successfully.</source>
        <translation>Makinenin 3D modelleri başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Machine 3D assets import failed.</source>
        <translation>Makinenin 3D modellerinin içe aktarılması başarısız oldu.</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may import application data.</source>
        <translation>Uygulama verilerini yalnızca bir süpervizör veya geliştirici içe aktarabilir.</translation>
    </message>
    <message>
        <source>The file comes from a newer program version, which this version cannot read.</source>
        <translation>Dosya, bu sürümün okuyamadığı daha yeni bir program sürümünden geliyor.</translation>
    </message>
    <message>
        <source>The file comes from a program version too old to be updated by this one.</source>
        <translation>Dosya, bu sürüm tarafından güncellenemeyecek kadar eski bir program sürümünden geliyor.</translation>
    </message>
    <message>
        <source>The archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Arşiv, panelin diskinde %1 MB gerektiriyor, diskte %2 MB boş alan var: Programın verileri için çok az yer kalır.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than it declares.</source>
        <translation>Arşiv açıldığında belirttiğinden daha fazla yer kaplıyor.</translation>
    </message>
    <message>
        <source>The file needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data.</source>
        <translation>Dosya, panelin diskinde %1 MB gerektiriyor, diskte %2 MB boş alan var: Programın verileri için çok az yer kalır.</translation>
    </message>
    <message>
        <source>The previous data were kept.</source>
        <translation>Önceki veriler korundu.</translation>
    </message>
    <message>
        <source>The previous data could not be put back: the data shipped with the program are in use.</source>
        <translation>Önceki veriler geri yüklenemedi: Programla birlikte gelen veriler kullanılıyor.</translation>
    </message>
    <message>
        <source>The data in use could not be copied aside first, so nothing was replaced.</source>
        <translation>Kullanılan veriler önceden yedeklenemedi, bu nedenle hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks the table %1.</source>
        <translation>Dosya eksik: %1 tablosu yok.</translation>
    </message>
    <message>
        <source>The file is incomplete: its table %1 lacks the column %2.</source>
        <translation>Dosya eksik: %1 tablosunda %2 sütunu yok.</translation>
    </message>
    <message>
        <source>The file holds database triggers or views, which would change the data by themselves.</source>
        <translation>Dosyada, verileri kendiliğinden değiştirecek veritabanı tetikleyicileri veya görünümleri var.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ConfigurationMode</name>
    <message>
        <source>Unit system</source>
        <translation>Birim sistemi</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrik ölçü birimleri [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>İnç ölçü birimleri [inch]</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Makine tipi</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Aksesuarlar</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Makas</translation>
    </message>
    <message>
        <source>Tapered backgauge</source>
        <translation>Konik arka dayama</translation>
    </message>
    <message>
        <source>The configuration could not be completed:</source>
        <translation>Yapılandırma tamamlanamadı:</translation>
    </message>
    <message>
        <source>The default parameters of this machine could not be built.</source>
        <translation>Bu makinenin varsayılan parametreleri oluşturulamadı.</translation>
    </message>
    <message>
        <source>The parameter file could not be written: %1</source>
        <translation>Parametre dosyası yazılamadı: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>The parameters could not be saved in the store.</source>
        <translation>Parametreler veritabanına kaydedilemedi.</translation>
    </message>
    <message>
        <source>Do you really want to shut down the system?</source>
        <translation>Sistemi gerçekten kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
</context>
<context>
    <name>ConfigureBb</name>
    <message>
        <source>Bending beam</source>
        <translation>Büküm kirişi</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the bending beam!
Attention, machine can get damaged.</source>
        <translation>UYARI: Büküm kirişinin konumunu kontrol edin!
Dikkat, makine hasar görebilir.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>When moving of bending beam upwards is possible, press button:</source>
        <translation>Büküm kirişi yukarı hareket edebiliyorsa düğmeye basın:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Konum artmalıdır:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>When moving of bending beam downwards is possible, press button:</source>
        <translation>Büküm kirişi aşağı hareket edebiliyorsa düğmeye basın:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Konum azalmalıdır:</translation>
    </message>
</context>
<context>
    <name>ConfigureBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the backgauge!
Attention, machine can get damaged.</source>
        <translation>UYARI: Arka dayamanın konumunu kontrol edin!
Dikkat, makine hasar görebilir.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>When moving of backgauge forward is possible, press button:</source>
        <translation>Arka dayama ileri hareket edebiliyorsa düğmeye basın:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Konum azalmalıdır:</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>When moving of backgauge backward is possible, press button:</source>
        <translation>Arka dayama geri hareket edebiliyorsa düğmeye basın:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Konum artmalıdır:</translation>
    </message>
</context>
<context>
    <name>ConfigureCb</name>
    <message>
        <source>Clamping beam</source>
        <translation>Üst kiriş</translation>
    </message>
    <message>
        <source>WARNING: Verify the position of the clamping beam!
Attention, machine can get damaged.</source>
        <translation>UYARI: Üst kirişin konumunu kontrol edin!
Dikkat, makine hasar görebilir.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>When moving of clamping beam upwards is possible, press button:</source>
        <translation>Üst kiriş yukarı hareket edebiliyorsa düğmeye basın:</translation>
    </message>
    <message>
        <source>Position has to increase:</source>
        <translation>Konum artmalıdır:</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>When moving of clamping beam downwards is possible, press button:</source>
        <translation>Üst kiriş aşağı hareket edebiliyorsa düğmeye basın:</translation>
    </message>
    <message>
        <source>Position has to decrease:</source>
        <translation>Konum azalmalıdır:</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CorrectionValueWidget</name>
    <message>
        <source>Angle correction</source>
        <translation>Açı düzeltmesi</translation>
    </message>
    <message>
        <source>Backgauge correction</source>
        <translation>Arka dayama düzeltmesi</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Üst kiriş açıklığı</translation>
    </message>
    <message>
        <source>Clamping correction</source>
        <translation>Sıkıştırma düzeltmesi</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Kıvırma aralığı</translation>
    </message>
</context>
<context>
    <name>DataSheetAssembly</name>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. OK!</source>
        <translation>&apos;TORVANEK&apos; parametreleri dışa aktarıldı. Tamam!</translation>
    </message>
    <message>
        <source>&apos;TORVANEK&apos; Parameter exported. Failure!</source>
        <translation>&apos;TORVANEK&apos; parametreleri dışa aktarıldı. Hata!</translation>
    </message>
</context>
<context>
    <name>DataSheetDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <comment>the month&apos;s name as a date writes it</comment>
        <translation>Aralık</translation>
    </message>
</context>
<context>
    <name>EasyMode</name>
    <message>
        <source>Profile does not contain backgauge values, please add them.</source>
        <translation>Profil arka dayama değerleri içermiyor, lütfen ekleyin.</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Modu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profili düzenle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
</context>
<context>
    <name>ExplorerDialog</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Varsayılan klasör ve içindeki profiller değiştirilemez.</translation>
    </message>
    <message>
        <source>The profile cannot be saved to the recycle bin.</source>
        <translation>Profil geri dönüşüm kutusuna kaydedilemez.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Import Materials</source>
        <translation>Malzemeleri içe aktar</translation>
    </message>
    <message>
        <source>Export to version 4.3</source>
        <translation>4.3 sürümüne dışa aktar</translation>
    </message>
    <message>
        <source>Export to version 4</source>
        <translation>4 sürümüne dışa aktar</translation>
    </message>
    <message>
        <source>Export to version 3</source>
        <translation>3 sürümüne dışa aktar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory or name.</source>
        <translation>Klasör oluşturulamadı: Geçersiz üst klasör veya ad.</translation>
    </message>
    <message>
        <source>Creating directory failed: Invalid parent directory.</source>
        <translation>Klasör oluşturulamadı: Geçersiz üst klasör.</translation>
    </message>
    <message>
        <source>Creating directory failed.</source>
        <translation>Klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>Deleting directory failed: Invalid directory.</source>
        <translation>Klasör silinemedi: Geçersiz klasör.</translation>
    </message>
    <message>
        <source>Deleting directory failed.</source>
        <translation>Klasör silinemedi.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory or name.</source>
        <translation>Klasör yeniden adlandırılamadı: Geçersiz klasör veya ad.</translation>
    </message>
    <message>
        <source>Renaming directory failed: Invalid directory.</source>
        <translation>Klasör yeniden adlandırılamadı: Geçersiz klasör.</translation>
    </message>
    <message>
        <source>Renaming directory failed.</source>
        <translation>Klasör yeniden adlandırılamadı.</translation>
    </message>
    <message>
        <source>Reloading directory failed: Invalid directory.</source>
        <translation>Klasör yeniden yüklenemedi: Geçersiz klasör.</translation>
    </message>
    <message>
        <source>Deleting files in directory failed: Invalid directory.</source>
        <translation>Klasördeki dosyalar silinemedi: Geçersiz klasör.</translation>
    </message>
    <message>
        <source>Deleting files failed: %1</source>
        <translation>Dosyalar silinemedi: %1</translation>
    </message>
</context>
<context>
    <name>GraphicDraw</name>
    <message>
        <source>Delete sequencing?</source>
        <translation>Büküm sırası silinsin mi?</translation>
    </message>
</context>
<context>
    <name>GraphicMeasure</name>
    <message>
        <source>Edit Profile</source>
        <translation>Profili düzenle</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ölçülendir</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konik</translation>
    </message>
    <message>
        <source>Flow/Plug</source>
        <translation>Geçme</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Açınım</translation>
    </message>
    <message>
        <source>Please check whether the plug side was set correctly!

If necessary use the button &apos;Plug Side&apos; to switch sides.</source>
        <translation>Lütfen geçme tarafının doğru ayarlanıp ayarlanmadığını kontrol edin!

Gerekirse &apos;Geçme tarafı&apos; düğmesiyle tarafı değiştirin.</translation>
    </message>
</context>
<context>
    <name>GraphicMode</name>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafik Modu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profili düzenle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Çizim</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Ölçülendirme</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Büküm sırası</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.</source>
        <translation>Yüklenen profilin uzunluğu makine uzunluğunu aşıyor. Lütfen profil verilerini buna göre düzenleyin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No bend is sequenced yet.</source>
        <translation>Henüz büküm sırası oluşturulmadı.</translation>
    </message>
</context>
<context>
    <name>GraphicSequence</name>
    <message>
        <source>Precut does not include all bends!</source>
        <translation>Açınım tüm bükümleri kapsamıyor!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Maximum backgauge angle exceeded</source>
        <translation>Maksimum arka dayama açısı aşıldı</translation>
    </message>
    <message>
        <source>Backgauge travel limits exceeded</source>
        <translation>Arka dayama hareket sınırları aşıldı</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>The side stop for the current step is invalid:

%1</source>
        <translation>Aktif adım için yan dayama geçersiz:

%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>HandMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Manuel Mod</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Bending beam down</source>
        <translation>Büküm kirişi aşağı</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Büküm kirişi yukarı</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Üst kiriş aşağı</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Üst kiriş yukarı</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Hızlı geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Hızlı ileri</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Büküm kirişi</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Üst kiriş</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>The machine refused the move. The axis stays where it is.</source>
        <translation>Makine hareketi reddetti. Eksen olduğu yerde kalıyor.</translation>
    </message>
</context>
<context>
    <name>HomeMode</name>
    <message>
        <source>Manual Mode</source>
        <translation>Manuel Mod</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Modu</translation>
    </message>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch Modu</translation>
    </message>
    <message>
        <source>Shear Mode</source>
        <translation>Makas Modu</translation>
    </message>
    <message>
        <source>Graphic Mode</source>
        <translation>Grafik Modu</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanslama</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
</context>
<context>
    <name>InputDialogBase</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>JobStartCheck</name>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The job could not be sent to the machine.</source>
        <translation>İş makineye gönderilemedi.</translation>
    </message>
    <message>
        <source>The machine did not start the job.</source>
        <translation>Makine işi başlatmadı.</translation>
    </message>
    <message>
        <source>The bending steps could not be calculated, so the job cannot start. Please check the machine parameters.</source>
        <translation>Büküm adımları hesaplanamadı, bu nedenle iş başlatılamıyor. Lütfen makine parametrelerini kontrol edin.</translation>
    </message>
</context>
<context>
    <name>LegalMode</name>
    <message>
        <source>Machine information</source>
        <translation>Makine bilgileri</translation>
    </message>
    <message>
        <source>Legal information</source>
        <translation>Yasal bilgiler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Yazılım sürümü</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS sürümü</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Makine tipi</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Makine uzunluğu</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Makine numarası</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Üretim yılı</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>güvenlik kontrolörü</translation>
    </message>
</context>
<context>
    <name>MachinePositionsLabel</name>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Büküm açısı</translation>
    </message>
    <message>
        <source>Upper beam</source>
        <translation>Üst kiriş</translation>
    </message>
</context>
<context>
    <name>MaterialComparisonDialog</name>
    <message>
        <source>These materials have the same name but different values.

Rename the imported material or assign the existing material to the imported profile?</source>
        <translation>Bu malzemeler aynı ada ancak farklı değerlere sahip.

İçe aktarılan malzeme yeniden adlandırılsın mı, yoksa mevcut malzeme içe aktarılan profile mi atansın?</translation>
    </message>
    <message>
        <source>Rename Imported Material</source>
        <translation>İçe aktarılan malzemeyi yeniden adlandır</translation>
    </message>
    <message>
        <source>Assign Existing Material</source>
        <translation>Mevcut malzemeyi ata</translation>
    </message>
    <message>
        <source>Imported Material</source>
        <translation>İçe aktarılan malzeme</translation>
    </message>
    <message>
        <source>Existing Material</source>
        <translation>Mevcut malzeme</translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation>Alüminyum</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Bakır</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Paslanmaz çelik</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Çelik</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Çinko</translation>
    </message>
</context>
<context>
    <name>MaterialEditor</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Geri yaylanma</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Temel değer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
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
        <translation>Yeni kategori</translation>
    </message>
    <message>
        <source>A material category by this name already exists!</source>
        <translation>Bu adda bir malzeme kategorisi zaten var!</translation>
    </message>
</context>
<context>
    <name>MaterialEditorDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MaterialMode</name>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Malzeme kaydedilemedi.</translation>
    </message>
    <message>
        <source>The springback base value of the selected material category was changed.

This will change the springback base values for ALL materials associated to this category.

Save changes?
</source>
        <comment>MaterialMode</comment>
        <translation>Seçilen malzeme kategorisinin geri yaylanma temel değeri değiştirildi.

Bu, bu kategoriye ait TÜM malzemelerin geri yaylanma temel değerlerini değiştirir.

Değişiklikler kaydedilsin mi?
</translation>
    </message>
    <message>
        <source>Delete the selected material?</source>
        <translation>Seçilen malzeme silinsin mi?</translation>
    </message>
</context>
<context>
    <name>MaterialProperties</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Malzeme türü</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Temel değer</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>İlave</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Geri yaylanma</translation>
    </message>
</context>
<context>
    <name>MaterialSelectionDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
</context>
<context>
    <name>NetworkDriveModel</name>
    <message>
        <source>Add Drive</source>
        <translation>Sürücü ekle</translation>
    </message>
</context>
<context>
    <name>NumberInputDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyChecker</name>
    <message>
        <source>Mismatch between machine parameters and terminal parameters! Use parameters from:</source>
        <translation>Makine parametreleri ile terminal parametreleri uyuşmuyor! Kullanılacak parametreler:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The machine did not take the parameters. Nothing was changed.</source>
        <translation>Makine parametreleri kabul etmedi. Hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation>Aşağıdaki parametreler ekleniyor: 
</translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation>Aşağıdaki parametreler güncelleniyor: 
</translation>
    </message>
    <message>
        <source>The following parameters could not be saved: 
</source>
        <translation>Aşağıdaki parametreler kaydedilemedi: 
</translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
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
        <translation>Değer kilitli</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referans noktası</translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation>Maksimum büküm açısı</translation>
    </message>
    <message>
        <source>V manual</source>
        <translation>V manuel</translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation>Otomatik hız</translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation>Otomatik kuvvet modu</translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation>V kuvvet modu</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>İvmelenme</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Yavaşlama</translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation>Bekleme süresi</translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation>Sıfır noktası toleransı</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimum motor devri</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>Enkoder çözünürlüğü</translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation>Redüktör çıkış devri</translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation>Dişli çıkış devri</translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation>Nominal motor devri</translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation>Maksimum motor devri</translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation>Motor turu başına artım</translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation>Ölü zaman</translation>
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
        <translation>Takip hatası toleransı</translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation>Konumlandırma toleransı</translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation>Referanslama yönü</translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation>Uzun süreli test</translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation>Sol referans noktası</translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation>Sağ referans noktası</translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation>Minimum konum</translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation>Maksimum konum</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zaman aşımı</translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation>Dinamik büküm kirişi indirme</translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation>Mil adımı</translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation>Açılış toleransı</translation>
    </message>
    <message>
        <source>Control active</source>
        <translation>Regülasyon etkin</translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation>Maksimum yükseklik</translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation>Güvenlik durdurması</translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation>Otomatik yukarı</translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation>Kıvırma aralığı yukarı</translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation>Otomatik üst kiriş boşluğu için açı</translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation>Delik mesafesi</translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation>Eksantrik kaldırma aralığı</translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation>Eksantrik dönme noktası kaçıklığı</translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation>Eksantrik kaçıklığı</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Minimum hız</translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation>Kalıp yüksekliği</translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation>İzleme 15 mm aşağı</translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation>Güvenli kapanma hızı</translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation>İzleme 15 mm yukarı</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Temel değer</translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation>Sıkıştırma basıncı</translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation>Referanslama yönü</translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation>Minimum konum</translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation>Maksimum konum</translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation>Kıvırma için üst kiriş ayarı</translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation>Maksimum giriş uzunluğu</translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation>Ön yazılım limit şalteri</translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation>Arka yazılım limit şalteri</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Geri çekme</translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation>Maksimum hareket mesafesi</translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation>Arka dayama kapalı</translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation>Maksimum motor devri</translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation>Sol mil adımı</translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation>Arka dayama yüksekliği (üst)</translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation>Arka dayama yüksekliği (alt)</translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation>Sağ mil adımı</translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation>Sol dayama–mil ortası mesafesi</translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation>Sağ dayama–mil ortası mesafesi</translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation>Mil ortası mesafesi</translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation>Maksimum arka dayama kaçıklığı</translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation>Arka dayama tipi</translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation>İndirme etkin</translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation>Özel parmak için normal yazılım limit şalteri</translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation>İndirme noktası</translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation>Manuel indirme</translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation>Parmak uzunluğu</translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation>Parmak seçildi</translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation>Özel parmak farkı</translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation>Otomatik acil durdurma</translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation>Adımlı bükümü etkinleştir</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Makine tipi</translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation>Makas takılı</translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation>Büküm kenarı kaçıklığı</translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation>Makine uzunluğu</translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation>Makine numarası</translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation>Üretim yılı</translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation>Büküm kirişi dönme noktası</translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation>Bağlantı gerilimi</translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation>Makine zaman aşımı</translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation>Arka dayama mil/kayış tipi</translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation>Konik arka dayama</translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation>Nötr eksen</translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation>Işık bariyeri takılı</translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation>Makine yapılandırması</translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation>Arka dayama yapılandırması</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation>Kıvırma boşluğu</translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation>Işık bariyeri ayar modu</translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation>Yan dayama kaçıklığı</translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation>Akış teşhisi</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Elektrikli eksen yapılandırması</translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation>KT52 yükseltmesi</translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation>ZEM30 yükseltmesi</translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation>Fuar modu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation>Güvenlik şalteri 15 mm</translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation>Büküm kirişi alt limit şalteri</translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation>Arka dayama sol referans şalteri</translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation>Arka dayama sağ referans şalteri</translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation>Arka dayama alt limit şalteri</translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation>Arka dayama ileri düğmesi</translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation>Arka dayama geri düğmesi</translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation>Arka dayama hızlı düğmesi</translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation>Makine açma anahtarlı şalteri</translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation>Reset düğmesi</translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation>Makas limit şalteri</translation>
    </message>
    <message>
        <source>CB close</source>
        <translation>Üst kiriş kapatma</translation>
    </message>
    <message>
        <source>BB open</source>
        <translation>Büküm kirişi açma</translation>
    </message>
    <message>
        <source>CB open</source>
        <translation>Üst kiriş açma</translation>
    </message>
    <message>
        <source>CB left</source>
        <translation>Sol üst kiriş</translation>
    </message>
    <message>
        <source>CB right</source>
        <translation>Sağ üst kiriş</translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation>Sol üst kiriş ayarı</translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation>Sağ üst kiriş ayarı</translation>
    </message>
    <message>
        <source>BB left</source>
        <translation>Sol büküm kirişi</translation>
    </message>
    <message>
        <source>BB right</source>
        <translation>Sağ büküm kirişi</translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation>Sol büküm kirişi ayarı</translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation>Sağ büküm kirişi ayarı</translation>
    </message>
    <message>
        <source>BG left</source>
        <translation>Sol arka dayama</translation>
    </message>
    <message>
        <source>BG right</source>
        <translation>Sağ arka dayama</translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation>Sol dönme noktası ayarı</translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation>Sağ dönme noktası ayarı</translation>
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
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may reset the application to its factory settings.</source>
        <translation>Uygulamayı fabrika ayarlarına yalnızca bir süpervizör veya geliştirici sıfırlayabilir.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
</context>
<context>
    <name>ParamsAssetImport</name>
    <message>
        <source>Asset Import File Path</source>
        <translation>3D model dosyası yolu</translation>
    </message>
    <message>
        <source>Select ZIP file</source>
        <translation>ZIP dosyası seç</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>İçe aktarmayı başlat</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>İçe aktarılan dosyalar mevcut dosyaların üzerine yazılır. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Dosyalar içe aktarılıyor.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>İçe aktarma tamamlandı.</translation>
    </message>
</context>
<context>
    <name>ParamsDataExport</name>
    <message>
        <source>Export user data</source>
        <translation>Kullanıcı verilerini dışa aktar</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Logfile</source>
        <translation>Günlük dosyası</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Kalıplar</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Malzemeler</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Dışa aktarmayı başlat</translation>
    </message>
    <message>
        <source>Files are being exported.</source>
        <translation>Dosyalar dışa aktarılıyor.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Dışa aktarma tamamlandı.</translation>
    </message>
</context>
<context>
    <name>ParamsDataImport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Kalıplar</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Malzemeler</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Start import</source>
        <translation>İçe aktarmayı başlat</translation>
    </message>
    <message>
        <source>Imported files overwrite existing ones. Do you want to continue?</source>
        <translation>İçe aktarılan dosyalar mevcut dosyaların üzerine yazılır. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Files are being imported.</source>
        <translation>Dosyalar içe aktarılıyor.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>İçe aktarma tamamlandı.</translation>
    </message>
</context>
<context>
    <name>ParamsDatasheetExport</name>
    <message>
        <source>Assembly</source>
        <translation>Montaj</translation>
    </message>
    <message>
        <source>Verification number</source>
        <translation>Kontrol numarası</translation>
    </message>
    <message>
        <source>UL label number</source>
        <translation>UL etiket numarası</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>İstasyon</translation>
    </message>
    <message>
        <source>Engine BB/CB</source>
        <translation>Büküm kirişi/üst kiriş motoru</translation>
    </message>
    <message>
        <source>Engine BG</source>
        <translation>Arka dayama motoru</translation>
    </message>
    <message>
        <source>HMI-S/N</source>
        <translation>HMI-S/N</translation>
    </message>
    <message>
        <source>CB Left Engine-no.</source>
        <translation>Sol üst kiriş motor no.</translation>
    </message>
    <message>
        <source>CB Left Encoder-no.</source>
        <translation>Sol üst kiriş enkoder no.</translation>
    </message>
    <message>
        <source>CB Left Drive-no.</source>
        <translation>Sol üst kiriş sürücü no.</translation>
    </message>
    <message>
        <source>CB Right Engine-no.</source>
        <translation>Sağ üst kiriş motor no.</translation>
    </message>
    <message>
        <source>CB Right Encoder-no.</source>
        <translation>Sağ üst kiriş enkoder no.</translation>
    </message>
    <message>
        <source>CB Right Drive-no.</source>
        <translation>Sağ üst kiriş sürücü no.</translation>
    </message>
    <message>
        <source>CB Adjustment Left Engine-no.</source>
        <translation>Sol üst kiriş ayar motoru no.</translation>
    </message>
    <message>
        <source>CB Adjustment Right Engine-no.</source>
        <translation>Sağ üst kiriş ayar motoru no.</translation>
    </message>
    <message>
        <source>BB Left Engine-no.</source>
        <translation>Sol büküm kirişi motor no.</translation>
    </message>
    <message>
        <source>BB Left Encoder-no.</source>
        <translation>Sol büküm kirişi enkoder no.</translation>
    </message>
    <message>
        <source>BB Left Drive-no.</source>
        <translation>Sol büküm kirişi sürücü no.</translation>
    </message>
    <message>
        <source>BB Right Engine-no.</source>
        <translation>Sağ büküm kirişi motor no.</translation>
    </message>
    <message>
        <source>BB Right Encoder-no.</source>
        <translation>Sağ büküm kirişi enkoder no.</translation>
    </message>
    <message>
        <source>BB Right Drive-no.</source>
        <translation>Sağ büküm kirişi sürücü no.</translation>
    </message>
    <message>
        <source>BB Adjustment Left Engine-no.</source>
        <translation>Sol büküm kirişi ayar motoru no.</translation>
    </message>
    <message>
        <source>BB Adjustment Right Engine-no.</source>
        <translation>Sağ büküm kirişi ayar motoru no.</translation>
    </message>
    <message>
        <source>BG Left Engine-no.</source>
        <translation>Sol arka dayama motor no.</translation>
    </message>
    <message>
        <source>BG Right Engine-no.</source>
        <translation>Sağ arka dayama motor no.</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Export datasheet</source>
        <translation>Veri sayfasını dışa aktar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ek bilgiler</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontrol sistemi</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürücüler</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Kılavuzlar</translation>
    </message>
    <message>
        <source>Operating voltage</source>
        <translation>Çalışma gerilimi</translation>
    </message>
    <message>
        <source>Circuit Diagram</source>
        <translation>Devre şeması</translation>
    </message>
    <message>
        <source>Machine Manual</source>
        <translation>Makine kılavuzu</translation>
    </message>
    <message>
        <source>Pavrik Manual</source>
        <translation>Pavrik kılavuzu</translation>
    </message>
    <message>
        <source>No machine number is set (parameter 908).</source>
        <translation>Makine numarası ayarlanmamış (parametre 908).</translation>
    </message>
    <message>
        <source>No year of manufacture is set (parameter 909).</source>
        <translation>Üretim yılı ayarlanmamış (parametre 909).</translation>
    </message>
    <message>
        <source>No connection voltage is set (parameter 911), so the sheet holds no data from the machine catalogue.</source>
        <translation>Bağlantı gerilimi ayarlanmamış (parametre 911), bu nedenle veri sayfası makine kataloğundan veri içermiyor.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; is missing or cannot be read, so the sheet holds no data from it.</source>
        <translation>&quot;%1&quot; makine kataloğu eksik veya okunamıyor, bu nedenle veri sayfası bu katalogdan veri içermiyor.</translation>
    </message>
    <message>
        <source>The machine catalogue &quot;%1&quot; holds no record of this machine, so the sheet holds no data from it.</source>
        <translation>&quot;%1&quot; makine kataloğunda bu makineye ait kayıt yok, bu nedenle veri sayfası bu katalogdan veri içermiyor.</translation>
    </message>
</context>
<context>
    <name>ParamsDiagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Teşhis</translation>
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
        <translation>Açan kontak</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Kapayan kontak</translation>
    </message>
    <message>
        <source>Channel A/B</source>
        <translation>Kanal A/B</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Ayak şalteri</translation>
    </message>
    <message>
        <source>Limit switch</source>
        <translation>Limit şalteri</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Kontrolör</translation>
    </message>
    <message>
        <source>Bending beam up</source>
        <translation>Büküm kirişi yukarı</translation>
    </message>
    <message>
        <source>Clamping beam down</source>
        <translation>Üst kiriş aşağı</translation>
    </message>
    <message>
        <source>Clamping beam up</source>
        <translation>Üst kiriş yukarı</translation>
    </message>
    <message>
        <source>Bending beam bottom</source>
        <translation>Büküm kirişi altta</translation>
    </message>
    <message>
        <source>Backgauge bottom (stage)</source>
        <translation>Arka dayama altta (kademe)</translation>
    </message>
    <message>
        <source>Reference switch backgauge left/right</source>
        <translation>Arka dayama sol/sağ referans şalteri</translation>
    </message>
    <message>
        <source>Clamping beam bottom/top</source>
        <translation>Üst kiriş altta/üstte</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Makas</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Çok kademeli arka dayama</translation>
    </message>
    <message>
        <source>Magnetic valve</source>
        <translation>Manyetik valf</translation>
    </message>
    <message>
        <source>Machine on</source>
        <translation>Makine açık</translation>
    </message>
    <message>
        <source>Machine 1/2-man</source>
        <translation>Makine 1/2 kişilik</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Reset düğmesi</translation>
    </message>
    <message>
        <source>Safety limit switch Clamping beam 15 mm range</source>
        <translation>Üst kiriş 15 mm bölgesi güvenlik limit şalteri</translation>
    </message>
    <message>
        <source>STO Backgauge</source>
        <translation>Arka dayama STO</translation>
    </message>
    <message>
        <source>STO Frequency converter bending beam</source>
        <translation>Büküm kirişi frekans konvertörü STO</translation>
    </message>
    <message>
        <source>STO Frequency converter clamping beam</source>
        <translation>Üst kiriş frekans konvertörü STO</translation>
    </message>
    <message>
        <source>Emergency Stop button / foot switch</source>
        <translation>Acil durdurma düğmesi / ayak şalteri</translation>
    </message>
    <message>
        <source>Bending beam adjustment left/right</source>
        <translation>Büküm kirişi ayarı sol/sağ</translation>
    </message>
    <message>
        <source>Bending beam left/right</source>
        <translation>Büküm kirişi sol/sağ</translation>
    </message>
    <message>
        <source>Backgauge left/right</source>
        <translation>Arka dayama sol/sağ</translation>
    </message>
    <message>
        <source>Clamping beam adjustment left/right</source>
        <translation>Üst kiriş ayarı sol/sağ</translation>
    </message>
    <message>
        <source>Clamping beam left/right</source>
        <translation>Üst kiriş sol/sağ</translation>
    </message>
    <message>
        <source>Pivot point adjustment left/right</source>
        <translation>Dönme noktası ayarı sol/sağ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontrolör</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>ERRORCODE</source>
        <translation>Hata kodu</translation>
    </message>
    <message>
        <source>REASONCODE 0</source>
        <translation>Neden kodu 0</translation>
    </message>
    <message>
        <source>REASONCODE 1</source>
        <translation>Neden kodu 1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label: the magnetic valve that drops the multistage backgauge; %1 &quot;Drop down&quot;, %2 &quot;Magnetic valve&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Drop down</source>
        <comment>the drop-down of the multistage backgauge, in the form the label of its magnetic valve needs</comment>
        <translation>indirme</translation>
    </message>
</context>
<context>
    <name>ParamsDisplayBase</name>
    <message>
        <source>The machine has no parameters in this group.</source>
        <translation>Makinenin bu grupta parametresi yok.</translation>
    </message>
</context>
<context>
    <name>ParamsExport</name>
    <message>
        <source>Export and import</source>
        <translation>Dışa ve içe aktarma</translation>
    </message>
    <message>
        <source>User Export</source>
        <translation>Kullanıcı dışa aktarma</translation>
    </message>
    <message>
        <source>User Import</source>
        <translation>Kullanıcı içe aktarma</translation>
    </message>
    <message>
        <source>3D Model Import</source>
        <translation>3D model içe aktarma</translation>
    </message>
    <message>
        <source>Torvanek Export</source>
        <translation>Torvanek dışa aktarma</translation>
    </message>
</context>
<context>
    <name>ParamsGeneral</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Genel parametreler</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Şalterler</translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation>Elektrikli eksen yapılandırması</translation>
    </message>
</context>
<context>
    <name>ParamsMachine</name>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Büküm kirişi</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Üst kiriş</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>Multistage backgauge</source>
        <translation>Çok kademeli arka dayama</translation>
    </message>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Büküm kirişi ayarı</translation>
    </message>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Üst kiriş ayarı</translation>
    </message>
    <message>
        <source>Pivot adjustment</source>
        <translation>Dönme noktası ayarı</translation>
    </message>
</context>
<context>
    <name>ParamsProgram</name>
    <message>
        <source>Program settings</source>
        <translation>Program ayarları</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Gezgin</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Job Data</source>
        <translation>İş verileri</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/saat</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Edit role</source>
        <translation>Rolü değiştir</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Reset application</source>
        <translation>Uygulamayı sıfırla</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Sürümler</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Yazılım sürümü</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Lasal OS</source>
        <translation>Lasal OS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Birim sistemi</translation>
    </message>
    <message>
        <source>Metric measurement units [mm]</source>
        <translation>Metrik ölçü birimleri [mm]</translation>
    </message>
    <message>
        <source>Imperial measurement units [inch]</source>
        <translation>İnç ölçü birimleri [inch]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Malzemeler</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Kalıplar</translation>
    </message>
    <message>
        <source>Reset application to factory setting? Please confirm!</source>
        <translation>Uygulama fabrika ayarlarına sıfırlansın mı? Lütfen onaylayın!</translation>
    </message>
    <message>
        <source>Touch Gestures</source>
        <translation>Dokunma hareketleri</translation>
    </message>
    <message>
        <source>Pinch Rotate Snap Angle</source>
        <translation>Döndürmede yakalama açısı</translation>
    </message>
    <message>
        <source>Draw Settings</source>
        <translation>Çizim ayarları</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Izgara aralığı</translation>
    </message>
    <message>
        <source>Precut Rounding</source>
        <translation>Açınım yuvarlama</translation>
    </message>
    <message>
        <source>Show values as 0 if less than</source>
        <translation>Şundan küçük değerleri 0 göster</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Açınım</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Profiles: EasyMode</source>
        <translation>Profiller: Easy Modu</translation>
    </message>
    <message>
        <source>Hems in one process line</source>
        <translation>Kıvırmalar tek proses satırında</translation>
    </message>
    <message>
        <source>Backgauge finger selection</source>
        <translation>Arka dayama parmağı seçimi</translation>
    </message>
    <message>
        <source>Active backgauge finger</source>
        <translation>Etkin arka dayama parmağı</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Ağ maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network path</source>
        <translation>Ağ yolu</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Etki alanı</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Bağlantı hatası</translation>
    </message>
    <message>
        <source>IP adresses</source>
        <translation>IP adresleri</translation>
    </message>
    <message>
        <source>MAC adresses</source>
        <translation>MAC adresleri</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>LAN: IPv4</source>
        <translation>LAN: IPv4</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>auto (DHCP)</source>
        <translation>otomatik (DHCP)</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuel</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Güncel değer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ayar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Kablosuz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset Connections</source>
        <translation>Bağlantıları sıfırla</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Ağ sürücüleri</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Veri dışa aktarma</translation>
    </message>
    <message>
        <source>Export Job Data to XML</source>
        <translation>İş verilerini XML olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export Directory</source>
        <translation>Dışa aktarma klasörü</translation>
    </message>
    <message>
        <source>Date / Time Settings</source>
        <translation>Tarih / saat ayarları</translation>
    </message>
    <message>
        <source>Automatic date / time</source>
        <translation>Otomatik tarih / saat</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>otomatik</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 saat</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Bilinmeyen durum</translation>
    </message>
    <message>
        <source>Please provide the password for the connection. It will be saved for future use.</source>
        <translation>Lütfen bağlantı için parolayı girin. Sonraki kullanımlar için kaydedilecektir.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>No WiFi network in reach.</source>
        <translation>Menzilde WiFi ağı yok.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>güvenlik kontrolörü</translation>
    </message>
</context>
<context>
    <name>ParamsStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Machine runtime</source>
        <translation>Makine çalışma süresi</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mesajlar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Hatalar</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Bilgiler</translation>
    </message>
</context>
<context>
    <name>ParamsTools</name>
    <message>
        <source>Tools</source>
        <translation>Kalıplar</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Üst kiriş</translation>
    </message>
    <message>
        <source>Clamping beam tools</source>
        <translation>Üst kiriş kalıpları</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Büküm kirişi</translation>
    </message>
    <message>
        <source>Bending beam tools</source>
        <translation>Büküm kirişi kalıpları</translation>
    </message>
    <message>
        <source>Lower beam</source>
        <translation>Alt kiriş</translation>
    </message>
    <message>
        <source>Lower beam tools</source>
        <translation>Alt kiriş kalıpları</translation>
    </message>
    <message>
        <source>Please note that the maximum bending angle has changed!</source>
        <translation>Lütfen maksimum büküm açısının değiştiğine dikkat edin!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no tool with an id and was not imported.</source>
        <translation>&apos;%1&apos; dosyası kimlikli bir kalıp içermiyor ve içe aktarılmadı.</translation>
    </message>
    <message>
        <source>A tool by the name &apos;%1&apos; already exists.</source>
        <translation>&apos;%1&apos; adında bir kalıp zaten var.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
</context>
<context>
    <name>ParamsUpdate</name>
    <message>
        <source>No files detected</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Select update</source>
        <translation>Güncelleme seç</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Current versions</source>
        <translation>Güncel sürümler</translation>
    </message>
    <message>
        <source>Update versions</source>
        <translation>Güncellemenin sürümleri</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Yazılım sürümü</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Lasal OS version</source>
        <translation>Lasal OS sürümü</translation>
    </message>
    <message>
        <source>Apply update</source>
        <translation>Güncellemeyi uygula</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Dosyalar yükleniyor</translation>
    </message>
    <message>
        <source>The update archive is not signed correctly and was not loaded.</source>
        <translation>Güncelleme arşivi doğru imzalanmamış ve yüklenmedi.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Güncelleme arşivi açılamadı.</translation>
    </message>
    <message>
        <source>The update description could not be read.</source>
        <translation>Güncelleme açıklaması okunamadı.</translation>
    </message>
    <message>
        <source>Apply the update now? The machine cannot be used until it has finished.</source>
        <translation>Güncelleme şimdi uygulansın mı? Güncelleme bitene kadar makine kullanılamaz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Update finished successfully. Restart application.</source>
        <translation>Güncelleme başarıyla tamamlandı. Uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Update failed at</source>
        <translation>Güncelleme şu noktada başarısız oldu</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>The update archive needs %1 MB on the panel&apos;s disk, which has %2 MB free: too little would be left for the program&apos;s data. It was not loaded.</source>
        <translation>Güncelleme arşivi, panelin diskinde %1 MB gerektiriyor, diskte %2 MB boş alan var: Programın verileri için çok az yer kalır. Arşiv yüklenmedi.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than it declares and was not loaded.</source>
        <translation>Güncelleme arşivi açıldığında belirttiğinden daha fazla yer kaplıyor ve yüklenmedi.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; beside the program exists already; the update archive was not loaded.</source>
        <translation>Programın yanındaki &quot;%1&quot; klasörü zaten var; güncelleme arşivi yüklenmedi.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>caption: the firmware version of the safety controller; %1 &quot;Safety&quot;, %2 &quot;Firmware version&quot;</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Safety</source>
        <comment>the safety controller, in the form the caption of its firmware version needs</comment>
        <translation>güvenlik kontrolörü</translation>
    </message>
    <message>
        <source>Software update finished successfully. Restart application.</source>
        <translation>Yazılım güncellemesi başarıyla tamamlandı. Uygulamayı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>ParamsUpgradekits</name>
    <message>
        <source>Upgrade kits</source>
        <translation>Yükseltme kitleri</translation>
    </message>
    <message>
        <source>Only a supervisor or a developer may move the axes on this page.</source>
        <translation>Bu sayfada eksenleri yalnızca bir süpervizör veya geliştirici hareket ettirebilir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The axis moves as long as its button is held. Make sure that nothing is in its way: the machine can get damaged.

Move the axes of the machine?</source>
        <translation>Eksen, düğmesi basılı tutulduğu sürece hareket eder. Yolunda hiçbir şey olmadığından emin olun: Makine hasar görebilir.

Makinenin eksenleri hareket ettirilsin mi?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket ettir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <source>Please enter current password!</source>
        <translation>Lütfen mevcut parolayı girin!</translation>
    </message>
    <message>
        <source>Please enter your new password!</source>
        <translation>Lütfen yeni parolanızı girin!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Girdiğiniz parola yanlış!</translation>
    </message>
    <message>
        <source>Please confirm new password!</source>
        <translation>Lütfen yeni parolayı onaylayın!</translation>
    </message>
</context>
<context>
    <name>PavrikExplorer</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The default directory and the profiles contained therein cannot be changed.</source>
        <translation>Varsayılan klasör ve içindeki profiller değiştirilemez.</translation>
    </message>
    <message>
        <source>Copy or move?</source>
        <translation>Kopyalansın mı, taşınsın mı?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n profile(s)?</source>
        <translation>
            <numerusform>%n profil kalıcı olarak silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>The name contains unsupported characters or is reserved.</source>
        <translation>Ad desteklenmeyen karakterler içeriyor veya ayrılmış.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profil kaydedilemedi.</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>The default directory cannot be deleted.</source>
        <translation>Varsayılan klasör silinemez.</translation>
    </message>
    <message>
        <source>Empty the recycle bin and permanently delete its contents?</source>
        <translation>Geri dönüşüm kutusu boşaltılsın ve içeriği kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Permanently delete directory?</source>
        <translation>Klasör kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Opening a file will discard current profile! Continue?</source>
        <translation>Bir dosya açıldığında aktif profil atılır! Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Profile export aborted. Filename contains unsupported characters. Please rename.</source>
        <translation>Profil dışa aktarma iptal edildi. Dosya adı desteklenmeyen karakterler içeriyor. Lütfen yeniden adlandırın.</translation>
    </message>
</context>
<context>
    <name>PavrikFileExplorer</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Dosyayı sil</translation>
    </message>
    <message>
        <source>Extract Zip File</source>
        <translation>ZIP dosyasını çıkar</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Delete the directory &quot;%1&quot; and all its contents?</source>
        <translation>&quot;%1&quot; klasörü ve tüm içeriği silinsin mi?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>%n dosya silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting the archive failed.</source>
        <translation>Arşiv çıkarılamadı.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; will be replaced by the archive&apos;s content. Continue?</source>
        <translation>&quot;%1&quot; klasörü arşivin içeriğiyle değiştirilecek. Devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>PavrikMainWindow</name>
    <message>
        <source>The parameter database is newer than this program supports.</source>
        <translation>Parametre veritabanı bu programın desteklediğinden daha yeni.</translation>
    </message>
    <message>
        <source>The material database is newer than this program supports.</source>
        <translation>Malzeme veritabanı bu programın desteklediğinden daha yeni.</translation>
    </message>
    <message>
        <source>The profile database cannot be used by this program version.</source>
        <translation>Profil veritabanı bu program sürümüyle kullanılamaz.</translation>
    </message>
    <message>
        <source>The stored data could not be copied to %1, so it was not reset.</source>
        <translation>Kayıtlı veriler %1 konumuna kopyalanamadı, bu nedenle sıfırlanmadı.</translation>
    </message>
    <message>
        <source>A copy of the previous data was kept in %1.</source>
        <translation>Önceki verilerin bir kopyası %1 konumunda saklandı.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Every start begins with the first-run configuration until the folder can be written.</source>
        <translation>Ayarlar %1 konumuna kaydedilemiyor. Klasöre yazılabilene kadar her açılış ilk kurulum yapılandırmasıyla başlar.</translation>
    </message>
    <message>
        <source>The profile database %1 is damaged and cannot be read. It was left as it is; profiles can neither be opened nor saved.</source>
        <translation>%1 profil veritabanı hasarlı ve okunamıyor. Olduğu gibi bırakıldı; profiller ne açılabilir ne de kaydedilebilir.</translation>
    </message>
    <message>
        <source>The profiles in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Yarıda kesilen bir içe aktarmadan önce kullanılan profiller geri yüklenemedi; %1 içinde saklanıyorlar. Lütfen servisi arayın.</translation>
    </message>
    <message>
        <source>The materials in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Yarıda kesilen bir içe aktarmadan önce kullanılan malzemeler geri yüklenemedi; %1 içinde saklanıyorlar. Lütfen servisi arayın.</translation>
    </message>
    <message>
        <source>The tools in use before an interrupted import could not be put back; they are kept in %1. Please call service.</source>
        <translation>Yarıda kesilen bir içe aktarmadan önce kullanılan kalıplar geri yüklenemedi; %1 içinde saklanıyorlar. Lütfen servisi arayın.</translation>
    </message>
</context>
<context>
    <name>PrecutDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PrecutEditor</name>
    <message>
        <source>Precut</source>
        <translation>Açınım</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Tanımsız</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konik</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Tüm parçalar için sabit açınım</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Sabit açınım</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Temel profilden belirle</translation>
    </message>
</context>
<context>
    <name>ProcessEditor</name>
    <message>
        <source>Step number</source>
        <translation>Adım numarası</translation>
    </message>
    <message>
        <source>Bending beam drop</source>
        <translation>Büküm kirişi indirme</translation>
    </message>
    <message>
        <source>Clamping beam correction</source>
        <translation>Üst kiriş düzeltmesi</translation>
    </message>
    <message>
        <source>Backgauge moveback</source>
        <translation>Arka dayama geri çekme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ProfileBase</name>
    <message>
        <source>No tools selected!</source>
        <translation>Kalıp seçilmedi!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No valid material set. Please select a material.</source>
        <translation>Geçerli malzeme ayarlanmadı. Lütfen bir malzeme seçin.</translation>
    </message>
    <message>
        <source>Material thickness over %1 %2: Power mode of the bending beam is active. Change to a wider bending beam tool recommended.</source>
        <translation>Malzeme kalınlığı %1 %2 üzerinde: Büküm kirişinin kuvvet modu etkin. Daha geniş bir büküm kirişi kalıbı önerilir.</translation>
    </message>
    <message>
        <source>Create new profile or load an existing one?</source>
        <translation>Yeni profil oluşturulsun mu, yoksa mevcut bir profil mi yüklensin?</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Yeni oluştur</translation>
    </message>
    <message>
        <source>Load Existing</source>
        <translation>Mevcut olanı yükle</translation>
    </message>
    <message>
        <source>The current profile is deleted. Do you want to save it?</source>
        <translation>Aktif profil silinecek. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Profil kaydedilemedi.</translation>
    </message>
    <message>
        <source>Profile export finished!</source>
        <translation>Profil dışa aktarma tamamlandı!</translation>
    </message>
    <message>
        <source>Profile export finished with errors:
</source>
        <translation>Profil dışa aktarma hatalarla tamamlandı:
</translation>
    </message>
    <message>
        <source>An unknown error occurred while importing a profile.</source>
        <translation>Bir profil içe aktarılırken bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Import finished!</source>
        <translation>İçe aktarma tamamlandı!</translation>
    </message>
    <message>
        <source>Import finished with errors:
</source>
        <translation>İçe aktarma hatalarla tamamlandı:
</translation>
    </message>
    <message>
        <source>The imported material type &apos;%1&apos; has the same name but a different springback base value (%2) as an existing material type (&apos;%3&apos;, %4).

Rename the imported type or use the existing one?</source>
        <translation>İçe aktarılan &apos;%1&apos; malzeme türü, mevcut bir malzeme türüyle (&apos;%3&apos;, %4) aynı ada ancak farklı bir geri yaylanma temel değerine (%2) sahip.

İçe aktarılan tür yeniden adlandırılsın mı, yoksa mevcut tür mü kullanılsın?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Use Existing</source>
        <translation>Mevcut olanı kullan</translation>
    </message>
    <message>
        <source>An error occurred while saving material &apos;%1&apos; imported with profile &apos;%2.&apos;</source>
        <translation>&apos;%2&apos; profiliyle içe aktarılan &apos;%1&apos; malzemesi kaydedilirken bir hata oluştu.</translation>
    </message>
    <message>
        <source>An error occurred while saving profile &apos;%1.&apos;</source>
        <translation>&apos;%1&apos; profili kaydedilirken bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataEditor</name>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Açınım</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Tanımsız</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konik</translation>
    </message>
    <message>
        <source>Fixed precut for all pieces</source>
        <translation>Tüm parçalar için sabit açınım</translation>
    </message>
    <message>
        <source>Fixed precut</source>
        <translation>Sabit açınım</translation>
    </message>
    <message>
        <source>Determine from base profile</source>
        <translation>Temel profilden belirle</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Toplam uzunluk</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Bindirme</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>First (Left)</source>
        <translation>İlk (sol)</translation>
    </message>
    <message>
        <source>Last (Right)</source>
        <translation>Son (sağ)</translation>
    </message>
    <message>
        <source>0 pieces</source>
        <translation>0 parça</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Mümkün değil</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n parça × %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece at %1 %2</source>
        <translation>1 parça × %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>kalan %1 %2</translation>
    </message>
</context>
<context>
    <name>ProfileBaseDataWizard</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Profile data</source>
        <translation>Profil verileri</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
</context>
<context>
    <name>ProfileExporter</name>
    <message>
        <source>Cannot export tapered and/or pluggable profile &apos;%1&apos; to version %2!</source>
        <translation>&apos;%1&apos; konik ve/veya geçmeli profili %2 sürümüne dışa aktarılamaz!</translation>
    </message>
    <message>
        <source>Invalid material in exported profile &apos;%1&apos;!</source>
        <translation>Dışa aktarılan &apos;%1&apos; profilinde geçersiz malzeme!</translation>
    </message>
    <message>
        <source>Unknown profile version to export to!</source>
        <translation>Dışa aktarma için bilinmeyen profil sürümü!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be opened for writing!</source>
        <translation>&apos;%1&apos; dosyası yazmak için açılamadı!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a link and was not overwritten!</source>
        <translation>&apos;%1&apos; dosyası bir bağlantı olduğundan üzerine yazılmadı!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; was not written: a folder of its path is a link!</source>
        <translation>&apos;%1&apos; dosyası yazılmadı: yolundaki bir klasör bağlantıdır!</translation>
    </message>
</context>
<context>
    <name>ProfileImporter</name>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>&apos;%1&apos; dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains no data.</source>
        <translation>&apos;%1&apos; dosyası veri içermiyor.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be parsed.</source>
        <translation>&apos;%1&apos; dosyası ayrıştırılamadı.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number in &apos;%2&apos; at line %3, column %4.</source>
        <translation>&apos;%1&apos; dosyasında &apos;%2&apos; içinde geçersiz bir sayı var (satır %3, sütun %4).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain profile data.</source>
        <translation>&apos;%1&apos; dosyası profil verisi içermiyor.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not name a profile.</source>
        <translation>&apos;%1&apos; dosyasında profil adı yok.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an invalid number of pieces at line %2, column %3.</source>
        <translation>&apos;%1&apos; dosyasında geçersiz bir parça sayısı var (satır %2, sütun %3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 points.</source>
        <translation>&apos;%1&apos; dosyasındaki nokta sayısı %2 sınırını aşıyor.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a point outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>&apos;%1&apos; dosyasında profil parçalarının dışında bir nokta var (satır %2, sütun %3).</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 bends.</source>
        <translation>&apos;%1&apos; dosyasındaki büküm sayısı %2 sınırını aşıyor.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds a bend outside the profile&apos;s pieces at line %2, column %3.</source>
        <translation>&apos;%1&apos; dosyasında profil parçalarının dışında bir büküm var (satır %2, sütun %3).</translation>
    </message>
</context>
<context>
    <name>ProfileInfoDialog</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>no</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>partly</source>
        <translation>kısmen</translation>
    </message>
    <message>
        <source>fully</source>
        <translation>tamamen</translation>
    </message>
    <message>
        <source>determined from profile</source>
        <translation>profilden belirlendi</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>sabit</translation>
    </message>
    <message>
        <source>Precut</source>
        <translation>Açınım</translation>
    </message>
    <message>
        <source>Sequenced</source>
        <translation>Büküm sırası</translation>
    </message>
    <message>
        <source>determined from piece</source>
        <translation>parçadan belirlendi</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Toplam uzunluk</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Bindirme</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
</context>
<context>
    <name>ProfilePieceIndicator</name>
    <message>
        <source>Total Profile</source>
        <translation>Toplam profil</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Parça %1/%2</translation>
    </message>
</context>
<context>
    <name>ProfileSelectionDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Apply change to all pieces (as relative change or as exact value) or only to current piece?</source>
        <translation>Değişiklik tüm parçalara mı (göreli değişiklik veya tam değer olarak) yoksa yalnızca aktif parçaya mı uygulansın?</translation>
    </message>
    <message>
        <source>All (relative)</source>
        <translation>Tümü (göreli)</translation>
    </message>
    <message>
        <source>All (exact)</source>
        <translation>Tümü (tam)</translation>
    </message>
    <message>
        <source>Current Only</source>
        <translation>Yalnızca aktif</translation>
    </message>
    <message>
        <source>Apply change to all pieces or only to current piece?</source>
        <translation>Değişiklik tüm parçalara mı yoksa yalnızca aktif parçaya mı uygulansın?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Cannot process input:
The selected input would lead to impossible results.</source>
        <translation>Giriş işlenemiyor:
Seçilen giriş imkânsız sonuçlara yol açar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>ProfileTypeWidget</name>
    <message>
        <source>Not Pluggable</source>
        <translation>Geçmeli değil</translation>
    </message>
    <message>
        <source>Pluggable</source>
        <translation>Geçmeli</translation>
    </message>
    <message>
        <source>Not Tapered</source>
        <translation>Konik değil</translation>
    </message>
    <message>
        <source>Tapered</source>
        <translation>Konik</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Sürekli</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>ProgressSideMenu</name>
    <message>
        <source>Light barrier</source>
        <translation>Işık bariyeri</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message>
        <source>not tapered, not pluggable</source>
        <translation>konik değil, geçmeli değil</translation>
    </message>
    <message>
        <source>tapered, not pluggable</source>
        <translation>konik, geçmeli değil</translation>
    </message>
    <message>
        <source>not tapered, pluggable</source>
        <translation>konik değil, geçmeli</translation>
    </message>
    <message>
        <source>tapered, pluggable</source>
        <translation>konik, geçmeli</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>sürekli</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>tanımsız</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>dikdörtgen</translation>
    </message>
    <message>
        <source>tapered</source>
        <translation>konik</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>geçersiz</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clamping beam insufficiently opened</source>
        <translation>Üst kiriş yeterince açılmadı</translation>
    </message>
    <message>
        <source>Clamping beam insufficiently closed</source>
        <translation>Üst kiriş yeterince kapanmadı</translation>
    </message>
    <message>
        <source>Bending beam open</source>
        <translation>Büküm kirişi açık</translation>
    </message>
    <message>
        <source>Position changed in switched off state (left)</source>
        <translation>Kapalı durumdayken konum değişti (sol)</translation>
    </message>
    <message>
        <source>Position changed in switched off state (right)</source>
        <translation>Kapalı durumdayken konum değişti (sağ)</translation>
    </message>
    <message>
        <source>CAN Error</source>
        <translation>CAN hatası</translation>
    </message>
    <message>
        <source>Error 15mm switch monitoring</source>
        <translation>15 mm şalter izleme hatası</translation>
    </message>
    <message>
        <source>Error Brake Request</source>
        <translation>Fren talebi hatası</translation>
    </message>
    <message>
        <source>Emergency stop is activated!</source>
        <translation>Acil durdurma etkin!</translation>
    </message>
    <message>
        <source>Shear not in parking position</source>
        <translation>Makas park konumunda değil</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Yapılandırma yüklenmedi</translation>
    </message>
    <message>
        <source>Unmonitored clamping beam movement</source>
        <translation>İzlenmeyen üst kiriş hareketi</translation>
    </message>
    <message>
        <source>Safety hardware error</source>
        <translation>Güvenlik donanımı hatası</translation>
    </message>
    <message>
        <source>Backgauge not synchronous</source>
        <translation>Arka dayama senkron değil</translation>
    </message>
    <message>
        <source>Bending Beam Adjustment not synchronous</source>
        <translation>Büküm kirişi ayarı senkron değil</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematik</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayar</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>Calculation impossible</source>
        <translation>Hesaplama mümkün değil</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) at %1 %2</source>
        <comment>&lt;amount&gt; pieces at &lt;length&gt; &lt;length unit&gt;</comment>
        <translation>
            <numerusform>%n parça × %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>and 1 piece at %1 %2</source>
        <translation>ve 1 parça × %1 %2</translation>
    </message>
    <message>
        <source>with %1 %2 remaining</source>
        <comment>with &lt;length&gt; &lt;length unit&gt; remaining</comment>
        <translation>kalan %1 %2</translation>
    </message>
</context>
<context>
    <name>ReferenceBase</name>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Konumu ayarla</translation>
    </message>
    <message>
        <source>Move manually</source>
        <translation>Manuel hareket ettir</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayar</translation>
    </message>
    <message>
        <source>Set %1 position from %2 to %3</source>
        <translation>%1: konumu %2 değerinden %3 değerine ayarla</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
</context>
<context>
    <name>ReferenceBb</name>
    <message>
        <source>Bending beam adjustment</source>
        <translation>Büküm kirişi ayarı</translation>
    </message>
    <message>
        <source>left bending beam</source>
        <translation>sol büküm kirişi</translation>
    </message>
    <message>
        <source>right bending beam</source>
        <translation>sağ büküm kirişi</translation>
    </message>
</context>
<context>
    <name>ReferenceBg</name>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>ReferenceCb</name>
    <message>
        <source>Clamping beam adjustment</source>
        <translation>Üst kiriş ayarı</translation>
    </message>
    <message>
        <source>left clamping beam</source>
        <translation>sol üst kiriş</translation>
    </message>
    <message>
        <source>right clamping beam</source>
        <translation>sağ üst kiriş</translation>
    </message>
</context>
<context>
    <name>ReferenceCbChange</name>
    <message>
        <source>Change clamping beam tool</source>
        <translation>Üst kiriş kalıbını değiştir</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Konumu ayarla</translation>
    </message>
    <message>
        <source>Step%1</source>
        <translation>Adım %1</translation>
    </message>
    <message>
        <source>Remove old tool. Then install new tool.</source>
        <translation>Eski kalıbı çıkarın. Ardından yeni kalıbı takın.</translation>
    </message>
    <message>
        <source>Step 1:
%1</source>
        <translation>Adım 1:
%1</translation>
    </message>
    <message>
        <source>Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.</source>
        <translation>Üst kirişi, eski kalıp çıkarılıp yenisi takılabilecek şekilde konumlandırın.</translation>
    </message>
    <message>
        <source>Step 2:
%1</source>
        <translation>Adım 2:
%1</translation>
    </message>
    <message>
        <source>Confirm the tool change with OK.</source>
        <translation>Kalıp değişimini Tamam ile onaylayın.</translation>
    </message>
    <message>
        <source>Step 3:
%1</source>
        <translation>Adım 3:
%1</translation>
    </message>
</context>
<context>
    <name>ReferenceGeneral</name>
    <message>
        <source>Reset clamping beam reference point? Please confirm!</source>
        <translation>Üst kirişin referans noktası sıfırlansın mı? Lütfen onaylayın!</translation>
    </message>
    <message>
        <source>Reset bending beam reference point? Please confirm!</source>
        <translation>Büküm kirişinin referans noktası sıfırlansın mı? Lütfen onaylayın!</translation>
    </message>
    <message>
        <source>Reset backgauge reference point? Please confirm!</source>
        <translation>Arka dayamanın referans noktası sıfırlansın mı? Lütfen onaylayın!</translation>
    </message>
    <message>
        <source>Referencing status</source>
        <translation>Referanslama durumu</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>Üst kiriş</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Büküm kirişi</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>BB start referencing</source>
        <translation>Büküm kirişi referanslamasını başlat</translation>
    </message>
    <message>
        <source>BB hold referencing</source>
        <translation>Büküm kirişi referanslaması (basılı tut)</translation>
    </message>
    <message>
        <source>CB start referencing</source>
        <translation>Üst kiriş referanslamasını başlat</translation>
    </message>
    <message>
        <source>CB hold referencing</source>
        <translation>Üst kiriş referanslaması (basılı tut)</translation>
    </message>
    <message>
        <source>BG start referencing</source>
        <translation>Arka dayama referanslamasını başlat</translation>
    </message>
    <message>
        <source>BB close</source>
        <translation>Büküm kirişini kapat</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Referencing workflow steps</source>
        <translation>Referanslama adımları</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
</context>
<context>
    <name>ReferencePivot</name>
    <message>
        <source>Pivot adjustment</source>
        <translation>Dönme noktası ayarı</translation>
    </message>
    <message>
        <source>left pivot</source>
        <translation>sol dönme noktası</translation>
    </message>
    <message>
        <source>right pivot</source>
        <translation>sağ dönme noktası</translation>
    </message>
</context>
<context>
    <name>ReferencingMode</name>
    <message>
        <source>Reference</source>
        <translation>Referanslama</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>Clamping beam</source>
        <translation>Üst kiriş</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Büküm kirişi</translation>
    </message>
    <message>
        <source>Pivot</source>
        <translation>Dönme noktası</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Süpervizör</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Geliştirici</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Lütfen mevcut parolayı girin!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Girdiğiniz parola yanlış!</translation>
    </message>
</context>
<context>
    <name>RoleChangeDialog</name>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Süpervizör</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Geliştirici</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Please enter current password!</source>
        <translation>Lütfen mevcut parolayı girin!</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Girdiğiniz parola yanlış!</translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation>Bağlantılar (kablosuz ağ ve ağ sürücüleri) sıfırlansın mı? Bu işlem güvenli depolamadaki verileri siler.

Gerçekten sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ShearMode</name>
    <message>
        <source>Shear Mode</source>
        <translation>Makas Modu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profili düzenle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
</context>
<context>
    <name>SheetPositionDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SheetPositionView</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Parça %1/%2</translation>
    </message>
</context>
<context>
    <name>StartTouchMode</name>
    <message>
        <source>Start Touch Mode</source>
        <translation>Start Touch Modu</translation>
    </message>
    <message>
        <source>EasyMode profile has to many steps to be loaded.</source>
        <translation>Easy profili yüklenemeyecek kadar çok adım içeriyor.</translation>
    </message>
    <message>
        <source>Loading EasyMode profile dismisses backgauge values.</source>
        <translation>Easy profili yüklenirken arka dayama değerleri atılır.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profili düzenle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kesim</translation>
    </message>
    <message>
        <source>Remaining cut</source>
        <translation>Kalan kesim</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Kontrolör</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Coated side up</source>
        <translation>Kaplamalı taraf üstte</translation>
    </message>
    <message>
        <source>Coated side down</source>
        <translation>Kaplamalı taraf altta</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Ters çevir ve döndür</translation>
    </message>
    <message>
        <source>Not tapered, Not pluggable</source>
        <translation>Konik değil, geçmeli değil</translation>
    </message>
    <message>
        <source>Tapered, Not pluggable</source>
        <translation>Konik, geçmeli değil</translation>
    </message>
    <message>
        <source>Not tapered, Pluggable</source>
        <translation>Konik değil, geçmeli</translation>
    </message>
    <message>
        <source>Tapered, Pluggable</source>
        <translation>Konik, geçmeli</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Sürekli</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Executed profile will be different to defined profile.</source>
        <translation>Üretilen profil tanımlanan profilden farklı olacak.</translation>
    </message>
    <message>
        <source>At least one backgauge value is too small!</source>
        <translation>En az bir arka dayama değeri çok küçük!</translation>
    </message>
    <message>
        <source>Backgauge value out of range!</source>
        <translation>Arka dayama değeri sınır dışında!</translation>
    </message>
    <message>
        <source>Bending angle value out of range!</source>
        <translation>Büküm açısı sınır dışında!</translation>
    </message>
    <message>
        <source>Clamping beam lift-up value out of range!</source>
        <translation>Üst kiriş açıklığı sınır dışında!</translation>
    </message>
    <message>
        <source>Hem gap value out of range!</source>
        <translation>Kıvırma aralığı sınır dışında!</translation>
    </message>
</context>
<context>
    <name>TableScreen</name>
    <message>
        <source>No connection to the machine.</source>
        <translation>Makineyle bağlantı yok.</translation>
    </message>
    <message>
        <source>The machine is not referenced.</source>
        <translation>Makine referanslanmadı.</translation>
    </message>
</context>
<context>
    <name>ToolDescriptor</name>
    <message>
        <source>Id</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Kinematik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>Preparing update</source>
        <translation>Güncelleme hazırlanıyor</translation>
    </message>
    <message>
        <source>Operating system update</source>
        <translation>İşletim sistemi güncellemesi</translation>
    </message>
    <message>
        <source>No operating system update applied</source>
        <translation>İşletim sistemi güncellemesi yok</translation>
    </message>
    <message>
        <source>Deleting old configuration</source>
        <translation>Eski yapılandırma siliniyor</translation>
    </message>
    <message>
        <source>Creating new configuration</source>
        <translation>Yeni yapılandırma oluşturuluyor</translation>
    </message>
    <message>
        <source>Deleting old idx and lob files</source>
        <translation>Eski idx ve lob dosyaları siliniyor</translation>
    </message>
    <message>
        <source>Creating new idx and lob files</source>
        <translation>Yeni idx ve lob dosyaları oluşturuluyor</translation>
    </message>
    <message>
        <source>No configuration update applied</source>
        <translation>Yapılandırma güncellemesi yok</translation>
    </message>
    <message>
        <source>No firmware update applied</source>
        <translation>Firmware güncellemesi yok</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>No software update applied</source>
        <translation>Yazılım güncellemesi yok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Applying update</source>
        <translation>Güncelleme uygulanıyor</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Güncelleme tamamlandı</translation>
    </message>
</context>
<context>
    <name>ViewSettingsDialog</name>
    <message>
        <source>Show the other side of the current piece</source>
        <translation>Aktif parçanın diğer tarafını göster</translation>
    </message>
    <message>
        <source>Show the piece plugged into the current piece</source>
        <translation>Aktif parçaya geçirilen parçayı göster</translation>
    </message>
    <message>
        <source>Show start point at bottom</source>
        <translation>Başlangıç noktasını altta göster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>WirelessNetworkModel</name>
    <message>
        <source>%1 (connected)</source>
        <translation>%1 (bağlı)</translation>
    </message>
    <message>
        <source>%1 (connecting)</source>
        <translation>%1 (bağlanıyor)</translation>
    </message>
    <message>
        <source>%1 (disconnecting)</source>
        <translation>%1 (bağlantı kesiliyor)</translation>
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
        <translation>Arka dayama (sol)</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>Basic value (left)</source>
        <translation>Temel değer (sol)</translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation>Temel değer</translation>
    </message>
    <message>
        <source>Backgauge (right)</source>
        <translation>Arka dayama (sağ)</translation>
    </message>
    <message>
        <source>Basic value (right)</source>
        <translation>Temel değer (sağ)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Geri çekme</translation>
    </message>
    <message>
        <source>Bending beam</source>
        <translation>Büküm kirişi</translation>
    </message>
    <message>
        <source>Springback</source>
        <translation>Geri yaylanma</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Üst kiriş açıklığı</translation>
    </message>
    <message>
        <source>Clamping</source>
        <translation>Sıkıştırma</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Kıvırma aralığı</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Tekrarlar</translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Süpervizör</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Geliştirici</translation>
    </message>
</context>
<context>
    <name>graphics::GraphicView</name>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
</context>
<context>
    <name>machine::ControllerVersions</name>
    <message>
        <source>not available</source>
        <translation>mevcut değil</translation>
    </message>
</context>
<context>
    <name>navigation::AngleMeasurePage</name>
    <message>
        <source>Segment angle</source>
        <translation>Segment açısı</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Büküm açısı</translation>
    </message>
</context>
<context>
    <name>navigation::ArcMeasurePage</name>
    <message>
        <source>Segments</source>
        <translation>Segmentler</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>Yay açısı</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Yay yüksekliği</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the possible maximum value.</source>
        <translation>Yay yüksekliği bu yayın sınırlarını aşıyor.

Yay yüksekliği mümkün olan en büyük değere sıfırlandı.</translation>
    </message>
    <message>
        <source>The rise value exceeds the limits for this arc.

Rise was reset to the maximum possible value.</source>
        <translation>Yay yüksekliği bu yayın sınırlarını aşıyor.

Yay yüksekliği izin verilen maksimum değere sıfırlandı.</translation>
    </message>
</context>
<context>
    <name>navigation::DistanceMeasurePage</name>
    <message>
        <source>Distance</source>
        <translation>Mesafe</translation>
    </message>
</context>
<context>
    <name>navigation::DrawActionBar</name>
    <message>
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
</context>
<context>
    <name>navigation::DrawSideMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
</context>
<context>
    <name>navigation::EasyActionBar</name>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
</context>
<context>
    <name>navigation::LineMeasurePage</name>
    <message>
        <source>Segment length</source>
        <translation>Segment uzunluğu</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Pin point</source>
        <translation>Noktayı sabitle</translation>
    </message>
</context>
<context>
    <name>navigation::MainMeasurePage</name>
    <message>
        <source>Plug Side</source>
        <translation>Geçme tarafı</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Geçme yönü</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Üst taraf</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>navigation::MaterialPage</name>
    <message>
        <source>Precut</source>
        <translation>Açınım</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Kaplama</translation>
    </message>
</context>
<context>
    <name>navigation::MeasureActionBar</name>
    <message>
        <source>Align</source>
        <translation>Hizala</translation>
    </message>
    <message>
        <source>Change Precut</source>
        <translation>Açınımı değiştir</translation>
    </message>
    <message>
        <source>Move Profile</source>
        <translation>Profili taşı</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Align Precut</source>
        <translation>Açınımı hizala</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>Noktalara yakala</translation>
    </message>
    <message>
        <source>No Snapping</source>
        <translation>Yakalama yok</translation>
    </message>
</context>
<context>
    <name>navigation::MultiAngleMeasurePage</name>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
</context>
<context>
    <name>navigation::ParameterSideMenu</name>
    <message>
        <source>Diagnostics</source>
        <translation>Teşhis</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Dışa/İçe aktarma</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Kalıplar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Yükseltme</translation>
    </message>
</context>
<context>
    <name>navigation::ProfileTabPage</name>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Yatay aynala</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Dikey aynala</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
</context>
<context>
    <name>navigation::SequenceSideMenu</name>
    <message>
        <source>Clear sequence</source>
        <translation>Büküm sırasını temizle</translation>
    </message>
    <message>
        <source>Clear last step</source>
        <translation>Son adımı sil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Büküm sırası</translation>
    </message>
</context>
<context>
    <name>navigation::SnapTabPage</name>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentler</translation>
    </message>
</context>
<context>
    <name>process::ProcessHeaderView</name>
    <message>
        <source>Quantity</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Backgauge</source>
        <translation>Arka dayama</translation>
    </message>
    <message>
        <source>Bending angle</source>
        <translation>Büküm açısı</translation>
    </message>
    <message>
        <source>Clamping beam lift-up</source>
        <translation>Üst kiriş açıklığı</translation>
    </message>
    <message>
        <source>Hem gap</source>
        <translation>Kıvırma aralığı</translation>
    </message>
</context>
<context>
    <name>profile::ProfileDatabase</name>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <translation>Geri dönüşüm kutusu</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Profillerim</translation>
    </message>
</context>
<context>
    <name>profile::ProfileFolderModel</name>
    <message>
        <source>New directory</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>The directory cannot be renamed.</source>
        <translation>Klasör yeniden adlandırılamaz.</translation>
    </message>
    <message>
        <source>The default directory cannot be changed.</source>
        <translation>Varsayılan klasör değiştirilemez.</translation>
    </message>
    <message>
        <source>The recycle bin cannot be moved.</source>
        <translation>Geri dönüşüm kutusu taşınamaz.</translation>
    </message>
    <message>
        <source>The directory is invalid.</source>
        <translation>Klasör geçersiz.</translation>
    </message>
    <message>
        <source>The directory cannot be moved into itself.</source>
        <translation>Klasör kendi içine taşınamaz.</translation>
    </message>
</context>
<context>
    <name>utils::XmlReadGuard</name>
    <message>
        <source>File &apos;%1&apos; is larger than %2 bytes.</source>
        <translation>&apos;%1&apos; dosyası %2 bayttan büyük.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not readable.</source>
        <translation>&apos;%1&apos; dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; nests elements deeper than %2 levels at %3.</source>
        <translation>&apos;%1&apos; dosyası %3 konumunda %2 düzeyden daha derin iç içe öğeler içeriyor.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds an element with more than %2 attributes at %3.</source>
        <translation>&apos;%1&apos; dosyası %3 konumunda %2 öznitelikten fazlasına sahip bir öğe içeriyor.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; holds more than %2 XML nodes at %3.</source>
        <translation>&apos;%1&apos; dosyası %3 konumunda %2 XML düğümünden fazlasını içeriyor.</translation>
    </message>
</context>
</TS>
