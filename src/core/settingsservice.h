#pragma once

#include "core/pavriksettings.h"
#include "core/unittransformer.h"

#include <QHash>
#include <QObject>
#include <QVariant>

#include <memory>
#include <utility>

class QFileSystemWatcher;

/**
 * The running program's one access to pavrik.ini for its screens, pages and
 * the machine layer below them. Everyone reads through values() and writes
 * through write() or set(), so that a value changed on one page reaches every
 * other page at once through valueChanged().
 *
 * Changes made behind the service's back, by a settings object of a store
 * below the screens or by another program editing or removing the file, are
 * noticed when the file on disk changes and announced the same way.
 *
 *     service.set(&PavrikSettings::setUnitSystem, 1);
 *     if (service.values().unitsystem() == 1) ...
 *
 * GUI thread only.
 */
class SettingsService : public QObject
{
    Q_OBJECT

public:
    // The program's own pavrik.ini.
    explicit SettingsService(QObject *parent = nullptr);
    // A file of that name in the configuration folder (as PavrikSettings).
    explicit SettingsService(const QString &fileName, QObject *parent = nullptr);
    ~SettingsService() override;

    // Every getter of the settings file with its built-in default.
    const PavrikSettings &values() const;

    // Runs the edit on the settings, writes them to disk and announces every
    // key whose value it changed. Answers what the edit answers.
    template<typename Edit>
    auto write(Edit &&edit) -> decltype(edit(std::declval<PavrikSettings &>()))
    {
        struct Commit
        {
            SettingsService *service;
            ~Commit() { service->commit(); }
        } commit{this};
        return edit(*_settings);
    }

    // One setter of PavrikSettings with its value(s), as write() does.
    template<typename Result, typename... Parameters, typename... Values>
    Result set(Result (PavrikSettings::*setter)(Parameters...), Values &&...values)
    {
        return write([&](PavrikSettings &settings) { return (settings.*setter)(std::forward<Values>(values)...); });
    }

    // The display unit system the operator chose (SETTINGS/UNITSYSTEM-Selected):
    // the one every length shown or typed is in.
    UnitTransformer::UNIT_SYSTEM unitSystem() const;
    // Stores the system and puts it in force for every text formatted in the
    // process-wide system (UnitTransformer::getUnitSystem()), also when the
    // setting held it already; unitSystemChanged() follows only a change.
    void setUnitSystem(UnitTransformer::UNIT_SYSTEM system);

    // Reads the file again, as after a change on disk; the watcher calls it,
    // tests may too.
    void reload();

signals:
    // A key's value changed (set, removed or back to its default).
    void valueChanged(const QString &key);
    // The display unit system changed, after valueChanged of its key and
    // once the process-wide system is the new one; every view that shows a
    // length follows this one signal.
    void unitSystemChanged();

private:
    void commit();
    void announceChanges();
    void watchFile();
    void publishUnitSystem();

    std::unique_ptr<PavrikSettings> _settings;
    QFileSystemWatcher *_watcher = nullptr;
    QHash<QString, QVariant> _known;
    bool _fileExisted = false;
    UnitTransformer::UNIT_SYSTEM _unitSystem = UnitTransformer::METRIC;
};
