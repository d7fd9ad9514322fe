/*
 * Drives Wi-Fi through the nmcli tool. Apart from the version query its commands run as background
 * tasks, and handlers on this object's thread take the results, change the state and emit the
 * signals. While scanning is on, one timer asks for rescans and another reads the network list,
 * which is reduced to sorted names and announced only when something changed. The known networks
 * live in a map that load() fills from the settings and save() writes back as JSON; their
 * passwords go to the secure storage, and the map only notes that there is one.
 */
#include "settings/wifimanager.h"

#include "core/controlcharacters.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "settings/programcommand.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimerEvent>

#include <algorithm>

namespace {

const QString Nmcli = QStringLiteral("nmcli");

void log(const QString &message, logging::LogLevel::LEVEL level = logging::LogLevel::INFO)
{
    logging::LogfileLogger::log(QStringLiteral("WifiManager: ") + message, level, true);
}

// nmcli's own code for a command that ran out of time stands for one that
// we ended ourselves.
int resultCode(const SystemCommand::Result &result)
{
    return result.timedOut ? 3 : result.exitCode;
}

// The fields of one line of nmcli's terse output: ':' separates them, and
// "\:" and "\\" stand for a colon and a backslash inside a field.
QStringList terseFields(const QString &line)
{
    // Starting with one empty field means that even an empty line gives one field. The line
    // *:Cafe\:2 gives "*" and "Cafe:2": the first colon opens a new field, while the backslash
    // makes the loop take the second colon as text. A backslash at the very end has nothing to
    // escape and is kept.
    QStringList fields{QString()};
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            fields.last() += line.at(++i);
        else if (c == QLatin1Char(':'))
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

// A worker task that runs nmcli with these arguments and gives its result
// code.
auto nmcliTask(const QStringList &arguments, int timeLimitMs)
{
    // Both values are captured as copies, because the task runs on a worker thread after this
    // function has returned.
    return [arguments, timeLimitMs] {
        return resultCode(ProgramCommand::run(Nmcli, arguments, timeLimitMs));
    };
}

QStringList connectionCommand(const QString &command, const QString &ssid)
{
    // The word id makes nmcli read what follows as a connection name, even if it looks like
    // something else. These commands therefore reach a profile only if it bears the network's
    // name.
    return {QStringLiteral("connection"), command, QStringLiteral("id"), ssid};
}

} // namespace

// These two are the keys of the saved JSON records. With a changed ssid key, load() would read an
// empty name from the records already written and skip them.
const QString WifiManager::c_ssid = QStringLiteral("ssid");
const QString WifiManager::c_hasPassword = QStringLiteral("hasPassword");
const QString WifiManager::c_wifihandler = QStringLiteral("wifihandler#");

WifiManager::WifiManager(SettingsService &settings, QSharedPointer<SecureStorage> storage, QObject *parent)
    : QObject(parent)
    , _settings(settings)
    , _storage(std::move(storage))
{
    // The destructor saves the known networks; without reading them first it
    // would forget them at every program end.
    load();
    // The storage may be null, so each use of it in this class is tested first; passwords are then
    // neither kept nor looked up. A reset of the storage also clears the known networks, whose
    // hasPassword flags refer to its entries.
    if (_storage)
        connect(_storage.data(), &SecureStorage::reset, this, &WifiManager::factoryReset);
}

WifiManager::~WifiManager()
{
    // The order matters: the disconnect needs the name of the connected network, and save() needs
    // the map still filled, or it would write an empty list. The settings service is held by
    // reference and must outlive this object.
    doDisconnect(_connectedNetwork);
    stopScanning();
    save();
    _connectedNetwork.clear();
    _knownNetworks.clear();
}

void WifiManager::startScanning()
{
    // An id of -1 means that the timer is not running, so a second call starts nothing twice. The
    // first scan and update run at once instead of after a whole interval.
    if (_scanTimerId < 0) {
        _scanTimerId = startTimer(ScanIntervalMs);
        doScan();
    }
    if (_updateTimerId < 0) {
        _updateTimerId = startTimer(UpdateIntervalMs);
        doUpdate();
    }
}

void WifiManager::stopScanning()
{
    // Only the timers end here. A task already running goes on, and its result can still change
    // the list after this call.
    if (_scanTimerId >= 0)
        killTimer(_scanTimerId);
    if (_updateTimerId >= 0)
        killTimer(_updateTimerId);
    _scanTimerId = -1;
    _updateTimerId = -1;
}

void WifiManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == _scanTimerId) {
        event->accept();
        doScan();
    } else if (event->timerId() == _updateTimerId) {
        event->accept();
        doUpdate();
    } else {
        event->ignore();
    }
}

void WifiManager::doScan()
{
    // This only asks for a new scan. The names it finds are picked up by a later doUpdate().
    ProgramCommand::runInBackground(
        this,
        nmcliTask({QStringLiteral("dev"), QStringLiteral("wifi"), QStringLiteral("rescan")},
                  _timeLimitMs),
        // A refused rescan (too soon after the last one) changes nothing.
        [](int) {});
}

void WifiManager::doUpdate()
{
    // The worker gets a copy of the limit rather than this object, which may be destroyed while
    // the task is waiting or running.
    const int timeLimit = _timeLimitMs;
    ProgramCommand::runInBackground(
        this,
        [timeLimit] {
            // Named fields: the default columns differ between nmcli versions.
            return QString::fromUtf8(
                ProgramCommand::run(Nmcli,
                                    {QStringLiteral("-t"), QStringLiteral("-f"),
                                     QStringLiteral("IN-USE,SSID"), QStringLiteral("dev"),
                                     QStringLiteral("wifi")},
                                    timeLimit)
                    .standardOutput);
        },
        [this](const QString &output) { updateNetworks(output); });
}

void WifiManager::updateNetworks(const QString &networkData)
{
    QStringList networks;
    QString inUse;
    const QStringList lines = networkData.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = terseFields(line);
        // Two columns were asked for, IN-USE and SSID, so a line with any other number of fields
        // is not a row of the list. A colon inside a name does not add a field, because
        // terseFields() has already resolved its escape.
        if (fields.size() != 2)
            continue;
        const QString ssid = fields.at(1);
        // A hidden network has no name to offer; several access points of
        // one network make one row.
        if (ssid.isEmpty() || networks.contains(ssid))
            continue;
        networks << ssid;
        if (fields.at(0).trimmed() == QLatin1String("*"))
            inUse = ssid;
    }
    // Sorting comes before the comparison, so that the same networks listed by nmcli in another
    // order do not count as a change.
    networks = sortedNetworks(networks, inUse);
    if (networks == _availableNetworks && inUse == _connectedNetwork)
        return;
    // Both members are set before the signal, so a slot that asks this object sees the new state.
    // The signal also goes out when the names are the same and only the network in use has
    // changed.
    _connectedNetwork = inUse;
    _availableNetworks = networks;
    emit availableNetworksChanged(_availableNetworks);
}

QStringList WifiManager::sortedNetworks(QStringList networks, const QString &connected)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(networks.begin(), networks.end(),
                     [&collator, &connected](const QString &a, const QString &b) {
                         // The connected network comes before all others. If both names equal it
                         // the result is false, which std::stable_sort requires of equal elements.
                         // With Home connected, the names beta, Alpha, Home become Home, Alpha,
                         // beta.
                         if (a == connected || b == connected)
                             return a == connected && b != connected;
                         // Names that differ only in case keep one fixed order.
                         const int order = collator.compare(a, b);
                         return order != 0 ? order < 0 : a < b;
                     });
    return networks;
}

void WifiManager::connectToNetwork(const QString &ssid, const QString &password)
{
    // An empty name is ignored without a signal. A refused name or password, on the other hand, is
    // answered with connectingFailed() although no connecting() came before it.
    if (ssid.isEmpty())
        return;
    // nmcli reads the password's first line; what follows a line break would
    // be left on its input for its next question. Neither value reaches
    // nmcli, the settings or the secure storage then.
    const bool badName = utils::hasControlCharacter(ssid);
    if (badName || utils::hasControlCharacter(password)) {
        log(QStringLiteral("Connecting to '%1' refused - the %2 holds a control character.")
                .arg(ssid, badName ? QStringLiteral("network name") : QStringLiteral("password")),
            logging::LogLevel::WARNING);
        emit connectingFailed(ssid);
        return;
    }
    QString secret = password;
    // An empty password means "use the stored one" if the record says there is one. If the secret
    // is still empty after that, nmcli is started without --ask and without any input.
    if (secret.isEmpty() && _storage && _knownNetworks.value(ssid).hasPassword)
        secret = _storage->value(storageKey(ssid));
    // The check above saw only the password passed in, which was empty if the secret came from the
    // storage, so the stored value needs a check of its own.
    if (utils::hasControlCharacter(secret)) {
        log(QStringLiteral("Connecting to '%1' refused - the stored password holds a control character.").arg(ssid),
            logging::LogLevel::WARNING);
        emit connectingFailed(ssid);
        return;
    }

    emit connecting(ssid);
    const int timeLimit = _timeLimitMs;
    ProgramCommand::runInBackground(
        this,
        [ssid, secret, timeLimit] {
            // With --ask nmcli reads the password from its standard input,
            // where no process listing shows it.
            QStringList arguments;
            if (!secret.isEmpty())
                arguments << QStringLiteral("--ask");
            arguments << QStringLiteral("dev") << QStringLiteral("wifi")
                      << QStringLiteral("connect") << ssid;
            // The line break ends the line nmcli reads, and it is the one control character that
            // ProgramCommand::run() lets through in the input.
            const QByteArray input = secret.isEmpty() ? QByteArray() : secret.toUtf8() + '\n';
            return resultCode(ProgramCommand::run(Nmcli, arguments, timeLimit, input));
        },
        [this, ssid, password](int result) {
            if (result == 0) {
                // Makes a record if the network is new. The handler holds the password passed in,
                // not the secret, so one read from the storage is not written back. Storing it
                // only after a success keeps a mistyped password from replacing one that works.
                WifiData &data = _knownNetworks[ssid];
                data.ssid = ssid;
                if (!password.isEmpty() && _storage) {
                    if (_storage->setValue(storageKey(ssid), password))
                        data.hasPassword = true;
                    else
                        log(QStringLiteral("The password of '%1' could not be stored.").arg(ssid),
                            logging::LogLevel::WARNING);
                }
                // Saved before the signal goes out, so a receiver of connected() already finds the
                // network in the settings.
                save();
            }
            onConnectingFinished(ssid, result);
        });
}

void WifiManager::onConnectingFinished(const QString &network, int result)
{
    if (result == 0) {
        log(QStringLiteral("Connected to '%1'.").arg(network));
        // Set at once instead of waiting for the next update. The name written to the settings is
        // the one connectToLastNetwork() reads. After a failure both keep their old value, since a
        // failed attempt does not tell which network is in use now.
        _connectedNetwork = network;
        _settings.set(&PavrikSettings::setWifiLastConnectedSsid, network);
        emit connected(network);
        return;
    }
    log(QStringLiteral("Connecting to '%1' failed - %2.").arg(network, resultString(result)),
        logging::LogLevel::WARNING);
    emit connectingFailed(network);
}

void WifiManager::disconnectFromNetwork(const QString &ssid)
{
    if (ssid.isEmpty())
        return;
    emit disconnecting(ssid);
    ProgramCommand::runInBackground(
        this, nmcliTask(connectionCommand(QStringLiteral("down"), ssid), _timeLimitMs),
        [this, ssid](int result) { onDisconnectingFinished(ssid, result); });
}

// At program end: nobody is left to hear the outcome, and the GUI thread
// must not wait for it.
int WifiManager::doDisconnect(const QString &ssid)
{
    if (ssid.isEmpty())
        return 0;
    QtConcurrent::run(nmcliTask(connectionCommand(QStringLiteral("down"), ssid), _timeLimitMs));
    // Always 0, even though the command may still fail: the task has only been handed to the
    // thread pool, and its future is dropped.
    return 0;
}

void WifiManager::onDisconnectingFinished(const QString &network, int result)
{
    if (result == 0) {
        log(QStringLiteral("Disonnected from '%1'.").arg(network));
        _connectedNetwork.clear();
        emit disconnected(network);
        return;
    }
    log(QStringLiteral("Disconnecting from '%1' failed - %2.").arg(network, resultString(result)),
        logging::LogLevel::WARNING);
    emit disconnectingFailed(network);
}

void WifiManager::removeNetwork(const QString &ssid)
{
    if (ssid.isEmpty())
        return;
    // take() removes the record and returns it in one step. Its flag has to be read here, because
    // after this line nothing in the map tells whether the storage holds a password for the
    // network.
    const bool hadPassword = _knownNetworks.take(ssid).hasPassword;
    if (hadPassword && _storage) {
        if (!_storage->setValue(storageKey(ssid), QString()))
            log(QStringLiteral("The password of '%1' could not be removed.").arg(ssid),
                logging::LogLevel::WARNING);
    }
    // The network is forgotten here whatever nmcli answers later; a failed delete is only logged
    // and does not bring the record back.
    save();
    // NetworkManager keeps its own profile of the network, password included.
    ProgramCommand::runInBackground(
        this, nmcliTask(connectionCommand(QStringLiteral("delete"), ssid), _timeLimitMs),
        [this, ssid](int result) {
            if (result == 0)
                log(QStringLiteral("Removed '%1'.").arg(ssid));
            else
                log(QStringLiteral("Removing '%1' failed - %2.").arg(ssid, resultString(result)),
                    logging::LogLevel::WARNING);
        });
}

void WifiManager::connectToLastNetwork()
{
    // The empty password makes connectToNetwork() look up the stored one. If no network was ever
    // saved, the name is empty and nothing happens.
    connectToNetwork(PavrikSettings().wifiLastConnectedSsid(), QString());
}

void WifiManager::factoryReset()
{
    // Must come before the name is cleared. The task and its handler hold their own copies of it,
    // so clearing it right afterwards does no harm. The answer arrives through the event loop, and
    // so disconnected() or disconnectingFailed() follows after reset().
    disconnectFromNetwork(_connectedNetwork);
    _connectedNetwork.clear();
    _knownNetworks.clear();
    _settings.write([](PavrikSettings &settings) {
        settings.setWifiKnownSsids(QString());
        settings.setWifiLastConnectedSsid(QString());
    });
    save();
    emit reset();
}

void WifiManager::load()
{
    _knownNetworks.clear();
    const QString text = PavrikSettings().wifiKnownSsids();
    if (text.isEmpty()) {
        emit loaded();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (!document.isArray())
        log(QStringLiteral("The known networks could not be read: %1.").arg(error.errorString()),
            logging::LogLevel::WARNING);
    // array() is empty if the text was not a JSON array, so the loop is skipped and loaded() is
    // still emitted.
    const QJsonArray records = document.array();
    for (const QJsonValue &value : records) {
        // An entry that is not an object becomes an empty one here, so its name is empty and it is
        // left out below. A record without the hasPassword key counts as having no password.
        const QJsonObject record = value.toObject();
        const QString ssid = record.value(c_ssid).toString();
        // Such a name is never joined; saved again it would stay for good.
        if (utils::hasControlCharacter(ssid)) {
            log(QStringLiteral("A known network whose name holds a control character is forgotten."),
                logging::LogLevel::WARNING);
            continue;
        }
        if (!ssid.isEmpty())
            _knownNetworks.insert(ssid, {ssid, record.value(c_hasPassword).toBool()});
    }
    emit loaded();
}

void WifiManager::save() const
{
    QStringList names = _knownNetworks.keys();
    // Sorted so that the same networks always give the same text, whatever order the map hands out
    // its keys in.
    names.sort();
    QJsonArray records;
    for (const QString &name : qAsConst(names)) {
        const WifiData &data = _knownNetworks[name];
        records.append(QJsonObject{{c_ssid, data.ssid}, {c_hasPassword, data.hasPassword}});
    }
    // One network named Home with a password is written as [{"hasPassword":true,"ssid":"Home"}].
    // With no networks the setting becomes an empty string instead of [], and load() takes that as
    // nothing saved.
    _settings.set(&PavrikSettings::setWifiKnownSsids,
                  records.isEmpty() ? QString()
                                    : QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact)));
}

QString WifiManager::resultString(int result) const
{
    // The numbers are nmcli's exit codes, except that 3 also covers a command ended by our own
    // time limit, see resultCode(). Code 1 and the values for a program that crashed or never
    // started have no case of their own and get the default text.
    switch (result) {
    case 0: return QStringLiteral("Success!");
    case 2: return QStringLiteral("Command arguments error.");
    case 3: return QStringLiteral("Command timeout.");
    case 4: return QStringLiteral("Connection activation failed.");
    case 5: return QStringLiteral("Connection deactivation failed.");
    case 6: return QStringLiteral("Disconnecting device failed.");
    case 7: return QStringLiteral("Connection deletion failed.");
    case 8: return QStringLiteral("NetworkManager is not running.");
    case 10: return QStringLiteral("Connection, device, or access point does not exist.");
    default: return QStringLiteral("Unknown or unspecified error.");
    }
}

SemanticVersion WifiManager::nmcliVersion() const
{
    // Unlike the other commands this one waits for nmcli on the calling thread, for as long as the
    // time limit allows, so it should not be called from the GUI thread.
    const SystemCommand::Result result =
        ProgramCommand::run(Nmcli, {QStringLiteral("--version")}, _timeLimitMs);
    if (!result.succeeded()) {
        log(QStringLiteral("couldn't determine nmcli version."), logging::LogLevel::WARNING);
        return SemanticVersion(QStringLiteral("0.0.0"), QLatin1Char('.'));
    }
    return parseNmcliVersion(QString::fromUtf8(result.standardOutput));
}

SemanticVersion WifiManager::parseNmcliVersion(const QString &output)
{
    static const QRegularExpression verString(QStringLiteral("\\d\\d{0,1}\\.\\d\\d{0,1}\\.\\d\\d{0,1}"));
    // With no output at all value(0) gives an empty string, which cannot match, and the result is
    // 0.0.0 as for a failed command.
    const QString firstLine = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
    const QRegularExpressionMatch match = verString.match(firstLine);
    // The line starts with the tool's own name, never with the version.
    if (!match.hasMatch() || match.capturedStart() <= 0) {
        log(QStringLiteral("couldn't determine nmcli version."), logging::LogLevel::WARNING);
        return SemanticVersion(QStringLiteral("0.0.0"), QLatin1Char('.'));
    }
    const int start = match.capturedStart();
    // The version runs to the next space or the end of the line, not to the end of the match,
    // since the pattern takes at most two digits per part. In "nmcli tool, version 1.2.345" the
    // match starts at 20 and stops after 1.2.34; no space follows, so end is 27 and the seven
    // characters 1.2.345 are taken.
    int end = firstLine.indexOf(QLatin1Char(' '), start);
    if (end < 0)
        end = firstLine.size();
    return SemanticVersion(firstLine.mid(start, end - start), QLatin1Char('.'));
}
