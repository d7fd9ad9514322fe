/*
 * Keeps a map of named texts in one encrypted file and holds it decrypted in memory only while a
 * key is set. Unlocking checks the password against a hash from the settings, derives the key and
 * loads the map; saving writes the whole map anew under a fresh initialisation vector. That vector
 * lives in the settings, apart from the file, so a save announces it before writing and the next
 * load settles an announcement left open. One entry, the system password, can also leave and enter
 * through a separate file encrypted with a key of its own.
 */
#include "core/securestorage.h"

#include "core/logfilelogger.h"
#include "core/operatorquestion.h"
#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "core/programfolder.h"
#include "core/qaesencryption.h"
#include "core/savefiles.h"
#include "core/settingsservice.h"

#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSaveFile>

const QString SecureStorage::c_sudokey = QStringLiteral("sudopwd");

namespace {

// QCborValue::fromCbor reserves what a string's header announces before it
// reads a byte: a damaged store announcing gigabytes would take that memory
// and half a minute. The walk refuses any string longer than the whole data
// and nesting no store of ours has.
bool stringsFitIn(QCborStreamReader &reader, qsizetype size, int depth)
{
    // save() writes a single map of strings, which needs one level; the limit also bounds the
    // recursion of this function.
    constexpr int MaximumDepth = 16;
    while (reader.lastError() == QCborError::NoError && reader.hasNext()) {
        if (reader.isString() || reader.isByteArray()) {
            if (reader.currentStringChunkSize() > size)
                return false;
            reader.next();
        } else if (reader.isContainer()) {
            if (depth >= MaximumDepth || !reader.enterContainer())
                return false;
            if (!stringsFitIn(reader, size, depth + 1) || !reader.leaveContainer())
                return false;
        } else {
            reader.next();
        }
    }
    return reader.lastError() == QCborError::NoError;
}

bool stringsFitIn(const QByteArray &cbor)
{
    QCborStreamReader reader(cbor);
    return stringsFitIn(reader, cbor.size(), 0);
}


constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void logInfo(const QString &text)
{
    logging::LogfileLogger::log(text, logging::LogLevel::INFO, true);
}

void logWarning(const QString &text)
{
    logging::LogfileLogger::log(text, logging::LogLevel::WARNING, true);
}

// The array must not share its data: fill() on a shared one detaches and zeroes a new copy,
// leaving the other holder's bytes as they were.
void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

// Turns a text of any length into the size the cipher demands: SHA-256 and SHA3-256 give the 32
// key bytes, MD5 the 16 bytes of an initialisation vector.
QByteArray digest(const QString &text, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(text.toUtf8(), algorithm);
}

// Writes the whole file or nothing, readable by its owner only.
bool writeOwnerOnly(const QString &path, const QByteArray &content, bool *opened = nullptr)
{
    QSaveFile file(path);
    const bool isOpen = file.open(QIODevice::WriteOnly);
    if (opened)
        *opened = isOpen;
    if (!isOpen)
        return false;
    // Set after open() and before the first byte of content, so the secret does not go into a file
    // that still has wider permissions.
    file.setPermissions(OwnerOnly);
    // Without commit() the temporary file is discarded and the old one stays.
    return file.write(content) == content.size() && file.commit();
}

QByteArray newInitialisationVector()
{
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    const QString seed = QString::number(generator.generate()) + QString::number(generator.generate());
    return digest(seed, QCryptographicHash::Md5);
}

QAESEncryption cipher()
{
    return QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ISO);
}

} // namespace

// An empty _key means the store is locked, an empty _authenticationHash that no master password
// was set yet. _entries mirrors the file only while the store is unlocked.
class SecureStorage::Impl
{
public:
    explicit Impl(SettingsService &settings)
        : _settings(settings)
    {
    }

    SettingsService &_settings;
    QHash<QString, QString> _entries;
    // SHA3-512 of the master password, kept in the settings to check it. The key is the SHA3-256
    // of the same password and is not stored.
    QByteArray _authenticationHash;
    // Survives lock(), so that unlock() without an argument can open the store again.
    QString _masterPassword;
    // Belongs to the file on disk, not to the next write: save() replaces it only once the new
    // file is in place.
    QByteArray _initialisationVector;
    QByteArray _key;
};

SecureStorage::SecureStorage(SettingsService &settings, QObject *parent)
    : QObject(parent)
    , _d(std::make_unique<Impl>(settings))
{
    QDir().mkpath(utils::writableProgramFolder() + QDir::separator() + QStringLiteral(".config"));
    // The store is opened once per run, before anything writes its files: a
    // temporary beside one of them is what a write killed in its middle left,
    // with part of a secret in it. The files themselves hold the old content
    // or the new.
    for (const QString &file : {secureFilePath(), systemPasswordFilePath(), masterPasswordFilePath()})
        savefiles::removeLeftovers(file);
    const PavrikSettings stored;
    const QString hash = stored.secureStoragePwdHash();
    const QString iv = stored.secureStorageIvHash();
    // With neither value stored both arrays stay empty, the state in which unlock() takes the
    // password it is given as the new master password.
    if (!hash.isEmpty() || !iv.isEmpty()) {
        _d->_authenticationHash = QByteArray::fromBase64(hash.toUtf8());
        _d->_initialisationVector = QByteArray::fromBase64(iv.toUtf8());
    }
}

SecureStorage::~SecureStorage()
{
    // Must come before lock(), which drops the key and the entries it needs; on a locked store it
    // returns without touching the file.
    save();
    lock();
    _d->_entries.clear();
    _d->_authenticationHash.clear();
    _d->_initialisationVector.clear();
}

bool SecureStorage::isLocked() const
{
    return _d->_key.isEmpty();
}

bool SecureStorage::hasMasterPassword() const
{
    return !_d->_authenticationHash.isEmpty();
}

bool SecureStorage::hasValues() const
{
    // A locked store has no entries in memory, so the file's presence answers for it. That says a
    // file is there, not that it can be decrypted.
    if (!isLocked())
        return !_d->_entries.isEmpty();
    return QFile::exists(secureFilePath());
}

bool SecureStorage::unlock(const QString &password)
{
    // Starts from the locked state, so a wrong password also closes a store that was open before.
    lock();
    if (password.isEmpty()) {
        logWarning(QStringLiteral("Cannot unlock secure storage: invalid password."));
        return false;
    }
    const QByteArray hash = digest(password, QCryptographicHash::Sha3_512);
    if (!_d->_authenticationHash.isEmpty() && _d->_authenticationHash != hash) {
        logWarning(QStringLiteral("Cannot unlock secure storage: invalid password."));
        return false;
    }
    // With no hash on record any non-empty password becomes the master password. The hash goes to
    // the settings before load() runs and stays there even when loading fails.
    if (_d->_authenticationHash.isEmpty()) {
        _d->_initialisationVector = newInitialisationVector();
        _d->_authenticationHash = hash;
        _d->_settings.write([this, &hash](PavrikSettings &settings) {
            settings.setSecureStoragePwdHash(QString::fromLatin1(hash.toBase64()));
            settings.setSecureStorageIvHash(QString::fromLatin1(_d->_initialisationVector.toBase64()));
        });
        logInfo(QStringLiteral("Secure storage: new master password for secure storage has been set."));
    }
    // Set before load(), since decodeData() refuses to work without a key. A missing file is no
    // failure and leaves an open, empty store.
    _d->_key = digest(password, QCryptographicHash::Sha3_256);
    if (load() == LoadResult::Failed) {
        // Nothing may overwrite a store we could not read.
        lock();
        return false;
    }
    emit unlocked();
    logInfo(QStringLiteral("Secure storage: secure storage has been unlocked."));
    return true;
}

bool SecureStorage::unlock()
{
    if (!isLocked())
        return true;
    return unlock(_d->_masterPassword);
}

// Does not change the password of an existing store: one that differs from the stored hash is
// refused and the store ends up locked. It is remembered all the same for later calls of unlock().
bool SecureStorage::setMasterPassword(const QString &password)
{
    _d->_masterPassword = password;
    return unlock(password);
}

QString SecureStorage::value(const QString &key)
{
    // Asked before unlocking, so that reading from a store without a file does not set a master
    // password as a side effect.
    if (key.isEmpty() || !hasValues())
        return QString();
    if (isLocked() && !unlock())
        return QString();
    return _d->_entries.value(key);
}

bool SecureStorage::setValue(const QString &key, const QString &text)
{
    if (key.isEmpty())
        return false;
    if (isLocked() && !unlock())
        return false;
    // An empty text deletes the entry, in line with value(), which returns an empty string for a
    // missing key.
    if (text.isEmpty())
        _d->_entries.remove(key);
    else
        _d->_entries.insert(key, text);
    // When this fails the change still stays in memory and goes out with the next successful save,
    // at the latest the one in the destructor.
    return save();
}

QString SecureStorage::valueSudoPassword()
{
    return value(c_sudokey);
}

bool SecureStorage::setValueSudoPassword(const QString &password)
{
    return setValue(c_sudokey, password);
}

void SecureStorage::factoryReset()
{
    QFile::remove(secureFilePath());
    // The remembered master password is not cleared: once the file is gone, the next unlock()
    // without an argument sets up an empty store under it.
    lock();
    _d->_entries.clear();
    _d->_authenticationHash.clear();
    _d->_initialisationVector.clear();
    // The file goes first: a store file without its hash and IV would never
    // open again, while its hash without a file opens an empty store.
    _d->_settings.write([](PavrikSettings &settings) {
        settings.setSecureStoragePwdHash(QString());
        settings.setSecureStorageIvHash(QString());
        settings.setSecureStoragePendingIv(QString());
    });
    emit reset();
}

void SecureStorage::dataReset(const std::function<bool()> &mayReset)
{
    const int answer = OperatorQuestion::ask(
        tr("Do you want to reset connections (wifi and network drives)? This removes the data stored within "
           "the secure storage.\n\nReally reset?"),
        tr("Reset"), QString(), tr("Cancel"));
    // mayReset is called only after the operator has agreed, so it judges the state at that moment
    // and not when the question appeared. An empty function counts as consent.
    if (answer == OperatorQuestion::FirstAccept && (!mayReset || mayReset()))
        resetSecureStorage();
}

void SecureStorage::resetSecureStorage()
{
    // A locked store would only forget its values in memory and get them back
    // from the file at the next unlock.
    if (isLocked() && !unlock()) {
        logWarning(QStringLiteral("Cannot reset secure storage: secure storage is locked."));
        return;
    }
    const QString systemPassword = _d->_entries.value(c_sudokey);
    _d->_entries.clear();
    // The system password outlives the reset. Even an empty one is inserted, which keeps the map
    // from being empty, so save() writes a file instead of removing it.
    _d->_entries.insert(c_sudokey, systemPassword);
    save();
    emit reset();
}

void SecureStorage::writeSystemPasswordFile()
{
    const PavrikSettings settings;
    const QString keyText = settings.secureStorageSudoPwdKey();
    const QString ivText = settings.secureStorageSudoPwdIv();
    if (keyText.isEmpty() || ivText.isEmpty()) {
        logWarning(QStringLiteral("No key for the system password file configured. "
                                  "File for system password encryption not written."));
        return;
    }
    // A locked store would hand over an empty password as if it were the one.
    if (isLocked() && !unlock()) {
        logWarning(QStringLiteral("Secure storage is locked. File for system password encryption not written."));
        return;
    }
    QByteArray plain = valueSudoPassword().toUtf8();
    // setSystemPassword() derives key and vector with the same two digests, so both places must
    // change together. An empty password still gives one block of 16 bytes, as the padding alone
    // fills it.
    const QByteArray cipherText = cipher().encode(plain, digest(keyText, QCryptographicHash::Sha256),
                                                  digest(ivText, QCryptographicHash::Md5));
    wipe(plain);
    bool opened = false;
    if (writeOwnerOnly(systemPasswordFilePath(), cipherText, &opened))
        logWarning(QStringLiteral("File for system password encryption written."));
    else if (!opened)
        logWarning(QStringLiteral("File for system password encryption not open."));
    else
        logWarning(QStringLiteral("File for system password encryption not written."));
}

// Takes the password from the hand-over file into the store, once. The file is removed as soon as
// it was read or could not be opened, whatever comes of its content; without a configured key it
// stays for a later call. A file that decrypts to an empty password deletes the stored one.
void SecureStorage::setSystemPassword()
{
    const QString path = systemPasswordFilePath();
    QFile file(path);
    if (!file.exists()) {
        if (valueSudoPassword().isEmpty())
            logWarning(QStringLiteral("No system password set but no password file present. "
                                      "Password for system not set."));
        return;
    }
    const PavrikSettings settings;
    const QString keyText = settings.secureStorageSudoPwdKey();
    const QString ivText = settings.secureStorageSudoPwdIv();
    if (keyText.isEmpty() || ivText.isEmpty()) {
        logWarning(QStringLiteral("No key for the system password file configured. Password for system not set."));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning(QStringLiteral("Password file not opened for reading. Password for system not set."));
        QFile::remove(path);
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    QFile::remove(path);
    if (content.isEmpty()) {
        logWarning(QStringLiteral("Password file empty. Password for system not set."));
        return;
    }

    const QAESEncryption aes = cipher();
    QByteArray padded = aes.decode(content, digest(keyText, QCryptographicHash::Sha256),
                                   digest(ivText, QCryptographicHash::Md5));
    bool ok = false;
    QByteArray plain = aes.removePadding(padded, &ok);
    wipe(padded);
    if (!ok) {
        // A wrong key or a damaged file must not wipe the stored password.
        logWarning(QStringLiteral("Password file cannot be decrypted. Password for system not set."));
        return;
    }
    const bool stored = setValueSudoPassword(QString::fromUtf8(plain));
    wipe(plain);
    if (stored)
        logInfo(QStringLiteral("Password for system was set."));
    else
        logWarning(QStringLiteral("Secure storage is locked. Password for system not set."));
}

QString SecureStorage::systemPasswordFilePath()
{
    return utils::writableProgramFolder() + QDir::separator() + QStringLiteral(".sudopwd.txt");
}

QString SecureStorage::secureFilePath()
{
    return utils::writableProgramFolder() + QDir::separator() + QStringLiteral(".config") + QDir::separator()
           + QStringLiteral("securestorage");
}

QString SecureStorage::masterPasswordFilePath()
{
    return QFileInfo(PavrikSettings().fileName()).absolutePath() + QStringLiteral("/securestorage.key");
}

// Returns the secret of this installation and creates it when its file is missing. An existing
// file that is empty or cannot be read is not replaced, because a new secret would not open a
// store made with the old one. The empty result is refused by unlock().
QString SecureStorage::installationMasterPassword()
{
    const QString path = masterPasswordFilePath();
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(pavrik) << "Cannot read the master password file" << path;
            return QString();
        }
        const QByteArray secret = file.readAll().trimmed();
        if (secret.isEmpty())
            qCWarning(pavrik) << "The master password file is empty:" << path;
        return QString::fromLatin1(secret);
    }

    QByteArray secret(32, Qt::Uninitialized);
    // fillRange() counts in 32-bit words, here 32 / 4 = 8. As Base64 the bytes become 44 ASCII
    // characters, which trimmed() and fromLatin1() give back unchanged on the next read.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(secret.data()), secret.size() / 4);
    const QByteArray text = secret.toBase64();
    wipe(secret);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeOwnerOnly(path, text)) {
        qCWarning(pavrik) << "Cannot write the master password file" << path;
        return QString();
    }
    return QString::fromLatin1(text);
}

// Does not save: entries that have not reached the file are lost.
void SecureStorage::lock()
{
    wipe(_d->_key);
    _d->_entries.clear();
}

SecureStorage::LoadResult SecureStorage::load()
{
    QFile file(secureFilePath());
    if (!file.exists()) {
        // Empty data matches no checksum, so this only withdraws an announcement whose file never
        // came into place.
        finishInterruptedSave(QByteArray());
        return LoadResult::NoFile;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning(QStringLiteral("Couldn't open secure store file for reading."));
        return LoadResult::Failed;
    }
    const QByteArray data = file.readAll();
    // Has to run before decoding, because it may replace the initialisation vector decodeData()
    // uses.
    finishInterruptedSave(data);
    return decodeData(data) ? LoadResult::Loaded : LoadResult::Failed;
}

void SecureStorage::finishInterruptedSave(const QByteArray &data)
{
    // Read afresh: what a save cut short left is on disk.
    const QStringList pending = PavrikSettings().secureStoragePendingIv().split(QLatin1Char(':'));
    // An empty setting splits into one part, so nothing pending ends here. Base64 contains no
    // colon, so an announcement splits into exactly vector and checksum.
    if (pending.size() != 2)
        return;
    // The file is the one the announced IV belongs to exactly when its
    // checksum matches; otherwise the save ended before its file was in place
    // and the store keeps its IV.
    const bool saved =
        !data.isEmpty()
        && QByteArray::fromBase64(pending.at(1).toLatin1()) == QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    if (saved)
        _d->_initialisationVector = QByteArray::fromBase64(pending.at(0).toLatin1());
    _d->_settings.write([&](PavrikSettings &settings) {
        if (saved)
            settings.setSecureStorageIvHash(pending.at(0));
        settings.setSecureStoragePendingIv(QString());
    });
}

bool SecureStorage::save()
{
    if (isLocked())
        return false;
    const QString path = secureFilePath();
    // An empty store is kept as no file at all, which load() reports as NoFile and unlock()
    // accepts.
    if (_d->_entries.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);

    QCborMap map;
    for (auto it = _d->_entries.cbegin(); it != _d->_entries.cend(); ++it)
        map.insert(it.key(), it.value());
    QByteArray plain = QCborValue(map).toCbor();
    // A fresh initialisation vector for every write: the same IV under the
    // same key would show which blocks of the store stayed the same.
    const QByteArray iv = newInitialisationVector();
    const QByteArray cipherText = cipher().encode(plain, _d->_key, iv);
    wipe(plain);

    if (cipherText.isEmpty()) {
        logWarning(QStringLiteral("Couldn't write secure store file."));
        return false;
    }

    // The file and its IV live in two files that cannot change in one step.
    // So the new IV is announced first, with the checksum of the file it
    // belongs to, and becomes the store's IV only once that file is in place:
    // a crash at any moment leaves either the old file with its IV or the new
    // file with an announced IV that load() recognises.
    const QString ivText = QString::fromLatin1(iv.toBase64());
    const QString announced =
        ivText + QLatin1Char(':')
        + QString::fromLatin1(QCryptographicHash::hash(cipherText, QCryptographicHash::Sha256).toBase64());
    // sync() brings the announcement to disk before the file is touched, and status() tells
    // whether it got there. Were it written later, a crash in between could leave a new file whose
    // vector is recorded nowhere.
    const bool isAnnounced = _d->_settings.write([&announced](PavrikSettings &settings) {
        settings.setSecureStoragePendingIv(announced);
        settings.sync();
        return settings.status() == QSettings::NoError;
    });
    if (!isAnnounced) {
        logWarning(QStringLiteral("Couldn't write secure store file."));
        return false;
    }
    bool opened = false;
    if (!writeOwnerOnly(path, cipherText, &opened)) {
        logWarning(opened ? QStringLiteral("Couldn't write secure store file.")
                          : QStringLiteral("Couldn't open secure store file for writing."));
        // The new file was not committed, so the announcement is withdrawn and the current vector
        // stays in force.
        _d->_settings.set(&PavrikSettings::setSecureStoragePendingIv, QString());
        return false;
    }
    // If the process ends before these settings are written, the next load() finds the checksum
    // matching and makes the same change.
    _d->_initialisationVector = iv;
    _d->_settings.write([&ivText](PavrikSettings &settings) {
        settings.setSecureStorageIvHash(ivText);
        settings.setSecureStoragePendingIv(QString());
    });
    return true;
}

bool SecureStorage::decodeData(const QByteArray &data)
{
    if (isLocked())
        return false;
    if (data.isEmpty() || _d->_initialisationVector.isEmpty()) {
        logWarning(QStringLiteral("Couldn't parse contents of secure store."));
        return false;
    }
    _d->_entries.clear();
    const QAESEncryption aes = cipher();
    // A wrong key or vector raises no error here, it yields garbled bytes. A wrong vector spoils
    // just the first 16 of them, so in a longer store the padding still passes and the CBOR checks
    // below have to notice it.
    QByteArray padded = aes.decode(data, _d->_key, _d->_initialisationVector);
    bool ok = false;
    QByteArray plain = aes.removePadding(padded, &ok);
    wipe(padded);
    QCborParserError error;
    ok = ok && stringsFitIn(plain);
    const QCborValue top = ok ? QCborValue::fromCbor(plain, &error) : QCborValue();
    wipe(plain);
    if (!ok || error.error != QCborError::NoError || !top.isMap()) {
        logWarning(QStringLiteral("Couldn't parse contents of secure store."));
        return false;
    }
    const QCborMap map = top.toMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString key = it.key().toString();
        const QString text = it.value().toString();
        // toString() gives an empty string for anything that is not a string, so foreign types are
        // skipped together with empty texts, which setValue() would not keep either.
        if (!key.isEmpty() && !text.isEmpty())
            _d->_entries.insert(key, text);
    }
    return true;
}
