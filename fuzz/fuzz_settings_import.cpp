// A settings file given for import, and every read of the settings after it.
#include "fuzzsupport.h"

#include "core/pavriksettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(data, size, QStringLiteral("import.ini"));
    {
        PavrikSettings settings;
        settings.clear();
        settings.setmachineDll(QStringLiteral("/here/libLasal32.so"));
        settings.setPwdDeveloper(QStringLiteral("here"));
        settings.setSecureStorageIvHash(QStringLiteral("AAEC"));
        settings.sync();
        (void)settings.importIniFile(path);
    }
    // What the import let through is parsed by QSettings from here on.
    PavrikSettings settings;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        (void)settings.value(key);
    (void)settings.locale();
    (void)settings.fullScreenSize();
    (void)settings.lastSelectedMaterial();
    (void)settings.configNetworkDrives();
    (void)settings.snapAngle();
    if (settings.machineDll() != QLatin1String("/here/libLasal32.so") || settings.pwdDeveloper() != QLatin1String("here")
        || settings.secureStorageIvHash() != QLatin1String("AAEC") || settings.role() != 0)
        fuzz::fail("an import changed what belongs to this installation");
    return 0;
}
