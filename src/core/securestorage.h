#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SettingsService;

/**
 * The encrypted store of the system's secret texts: the system password
 * handed to sudo and the passwords of network drives and WiFi networks.
 *
 * The store file is AES-256-CBC over a CBOR map of text pairs. Its key is
 * derived from the master password at run time and never written anywhere;
 * the store must be unlocked before a value can be read or changed. A store
 * file that does not decrypt or parse is never overwritten: the store stays
 * locked until a successful unlock or a factory reset. A save is safe
 * against a crash at any moment: the store then opens with its content from
 * before or after that save, and removes what the save left beside its file.
 *
 * The store's own keys in the settings (the master password's hash, the IV
 * and an IV announced by a save) are written through the settings service
 * given, which outlives the store.
 *
 * GUI thread only. No password, key or stored value is ever logged.
 */
class SecureStorage : public QObject
{
    Q_OBJECT

public:
    static const QString c_sudokey;

    explicit SecureStorage(SettingsService &settings, QObject *parent = nullptr);
    ~SecureStorage() override;

    bool isLocked() const;
    bool hasMasterPassword() const;
    bool hasValues() const;

    [[nodiscard]] bool unlock(const QString &password);
    bool unlock();
    bool setMasterPassword(const QString &password);

    QString value(const QString &key);
    [[nodiscard]] bool setValue(const QString &key, const QString &text);
    QString valueSudoPassword();
    [[nodiscard]] bool setValueSudoPassword(const QString &password);

    void factoryReset();
    // Asks the operator first; mayReset, when given, is asked after the
    // question, since the operator's rights may have ended while it stood.
    void dataReset(const std::function<bool()> &mayReset = {});

    void writeSystemPasswordFile();
    void setSystemPassword();

    static QString systemPasswordFilePath();
    static QString secureFilePath();

    // This installation's own master secret: 32 random bytes as Base64, made
    // on first need and kept in a file only its owner may read, beside the
    // settings file. Empty when it can be neither read nor made; an existing
    // file is never replaced.
    static QString installationMasterPassword();
    static QString masterPasswordFilePath();

signals:
    void reset();
    void unlocked();

private:
    enum class LoadResult { Loaded, NoFile, Failed };

    LoadResult load();
    // Completes a save that a crash cut short (see save()).
    void finishInterruptedSave(const QByteArray &data);
    bool save();
    bool decodeData(const QByteArray &data);
    void resetSecureStorage();
    void lock();

    class Impl;
    std::unique_ptr<Impl> _d;
};
