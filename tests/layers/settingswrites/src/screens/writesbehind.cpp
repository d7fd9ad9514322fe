// What a screen may and may not make of the settings: each line marked
// "refused" is a finding of the layers test, no line marked "kept" is.
#include "core/pavriksettings.h"
#include "core/settingsservice.h"

#include <memory>

void writesBehindTheService()
{
    PavrikSettings settings; // refused
    settings.setSnapAngle(15);
    PavrikSettings().setTimeFormat(1); // refused
    PavrikSettings(QStringLiteral("other.ini")).remove(TIMESYNCH); // refused
    static PavrikSettings kept; // refused
    auto *made = new PavrikSettings; // refused
    const auto owned = std::make_unique<PavrikSettings>(); // refused
    QSettings file(QStringLiteral("pavrik.ini"), QSettings::IniFormat); // refused
}

void readsOnly(SettingsService &service)
{
    const PavrikSettings settings; // kept
    const QSize panel = PavrikSettings().fullScreenSize();        // kept
    const auto values = std::make_unique<const PavrikSettings>(); // kept
    // PavrikSettings settings; in a comment // kept
    const QString text = QStringLiteral("PavrikSettings settings;"); // kept
    service.write([](PavrikSettings &values) { values.setSnapAngle(15); }); // kept
    service.set(&PavrikSettings::setTimeFormat, 1); // kept
}
