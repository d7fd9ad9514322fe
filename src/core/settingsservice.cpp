#include "core/settingsservice.h"

#include "core/logfilelogger.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>

using logging::LogfileLogger;
using logging::LogLevel;

SettingsService::SettingsService(QObject *parent)
    : QObject(parent)
    , _settings(std::make_unique<PavrikSettings>())
{
    watchFile();
}

SettingsService::SettingsService(const QString &fileName, QObject *parent)
    : QObject(parent)
    , _settings(std::make_unique<PavrikSettings>(fileName))
{
    watchFile();
}

SettingsService::~SettingsService() = default;

const PavrikSettings &SettingsService::values() const
{
    return *_settings;
}

UnitTransformer::UNIT_SYSTEM SettingsService::unitSystem() const
{
    return UnitTransformer::fromInt(_settings->unitsystem());
}

void SettingsService::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    set(&PavrikSettings::setUnitSystem, int(system));
    publishUnitSystem();
}

// The process-wide system is what the classes below the screens format with
// when they are not handed one. It is this service's value, published here
// and at the application's start, and written nowhere else, so no text can
// stand in another system than the one the settings hold.
void SettingsService::publishUnitSystem()
{
    UnitTransformer::setUnitSystem(unitSystem());
}

void SettingsService::watchFile()
{
    const QString file = _settings->fileName();
    _fileExisted = QFileInfo::exists(file);
    _unitSystem = unitSystem();
    const QStringList keys = _settings->allKeys();
    for (const QString &key : keys)
        _known.insert(key, _settings->value(key));

    // The folder is watched too: a file that is removed drops out of the
    // watcher, and its folder is what tells when it comes back.
    _watcher = new QFileSystemWatcher(this);
    const QString folder = QFileInfo(file).absolutePath();
    if (QFileInfo(folder).isDir())
        _watcher->addPath(folder);
    if (_fileExisted)
        _watcher->addPath(file);
    connect(_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsService::reload);
    connect(_watcher, &QFileSystemWatcher::directoryChanged, this, [this]() {
        const QString file = _settings->fileName();
        if (QFileInfo::exists(file) != _fileExisted)
            reload();
    });
}

void SettingsService::reload()
{
    const QString file = _settings->fileName();
    const bool exists = QFileInfo::exists(file);
    if (_fileExisted && !exists) {
        LogfileLogger::log(QStringLiteral("The settings file %1 was removed; the built-in defaults apply until a "
                                          "value is saved again.")
                               .arg(file),
                           LogLevel::WARNING);
    }
    _fileExisted = exists;
    if (exists && !_watcher->files().contains(file))
        _watcher->addPath(file);
    // Merges what another writer left on disk with what this process has not
    // written yet.
    _settings->sync();
    announceChanges();
}

void SettingsService::commit()
{
    _settings->sync();
    if (_settings->status() != QSettings::NoError) {
        LogfileLogger::log(QStringLiteral("The settings could not be saved to %1; the changed values hold until the "
                                          "program ends.")
                               .arg(_settings->fileName()),
                           LogLevel::ERROR);
    }
    const QString file = _settings->fileName();
    if (!_fileExisted && QFileInfo::exists(file)) {
        _fileExisted = true;
        _watcher->addPath(file);
    }
    announceChanges();
}

void SettingsService::announceChanges()
{
    QHash<QString, QVariant> now;
    const QStringList keys = _settings->allKeys();
    for (const QString &key : keys)
        now.insert(key, _settings->value(key));

    QStringList changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto before = _known.constFind(it.key());
        if (before == _known.cend() || before.value() != it.value())
            changed << it.key();
    }
    for (auto it = _known.cbegin(); it != _known.cend(); ++it) {
        if (!now.contains(it.key()))
            changed << it.key();
    }
    _known = std::move(now);
    changed.sort();
    for (const QString &key : qAsConst(changed))
        emit valueChanged(key);
    // A key written with the value it stood for already (0 where none was
    // stored) changes no length on any screen.
    const UnitTransformer::UNIT_SYSTEM system = unitSystem();
    if (system != _unitSystem) {
        _unitSystem = system;
        publishUnitSystem();
        emit unitSystemChanged();
    }
}
