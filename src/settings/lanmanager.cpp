#include "settings/lanmanager.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "settings/programcommand.h"


namespace {

const QString Nmcli = QStringLiteral("nmcli");
const QString Enp1 = QStringLiteral("enp1s0");
const QString Enp2 = QStringLiteral("enp2s0");
const QString Enp3 = QStringLiteral("enp3s0");

// The Network tab writes its untranslated placeholder into an empty gateway.
const QString GatewayPlaceholder = QStringLiteral("Gateway");

void log(const QString &message, logging::LogLevel::LEVEL level = logging::LogLevel::INFO)
{
    logging::LogfileLogger::log(QStringLiteral("LanManager: ") + message, level, true);
}

QString outcome(int exitCode)
{
    return exitCode == 0 ? QStringLiteral("succeeded") : QStringLiteral("failed");
}

// Runs the nmcli calls one after the other, like "a && b": a call runs only
// when the one before it succeeded. The exit code of the last call that ran.
int runInSequence(const QList<QStringList> &calls, int timeLimitMs)
{
    int exitCode = 0;
    for (const QStringList &arguments : calls) {
        exitCode = ProgramCommand::run(Nmcli, arguments, timeLimitMs).exitCode;
        if (exitCode != 0)
            break;
    }
    return exitCode;
}

QString queryOutput(const QStringList &arguments, int timeLimitMs)
{
    return QString::fromUtf8(ProgramCommand::run(Nmcli, arguments, timeLimitMs).standardOutput);
}

// The four octets of a dotted address, or false when it is none.
bool octets(const QString &text, quint32 *value)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 result = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint octet = part.toUInt(&ok);
        if (!ok || octet > 255 || part.isEmpty() || part.size() > 3 || part.trimmed() != part
            || part.startsWith(QLatin1Char('+')))
            return false;
        result = (result << 8) | octet;
    }
    *value = result;
    return true;
}

QString afterMarker(const QString &line, const QString &marker)
{
    QString text = line.mid(line.indexOf(marker) + marker.size());
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

const QString LanManager::c_machineConName = QStringLiteral("Maschine");
const QString LanManager::c_otherConName = QStringLiteral("Sonstige");

LanManager::LanManager(SettingsService &settings, QObject *parent)
    : QObject(parent)
    , _settings(settings)
{
    _stateTimer.setInterval(PollIntervalMs);
    connect(&_stateTimer, &QTimer::timeout, this, &LanManager::queryWiredNetworkState);
}

LanManager::~LanManager() = default;

void LanManager::setRunning(bool running)
{
    if (!running) {
        _stateTimer.stop();
        return;
    }
    _stateTimer.start();
    queryWiredNetworkState();
}

void LanManager::queryInterfaceNames()
{
    const int timeLimit = _timeLimitMs;
    ProgramCommand::runInBackground(
        this,
        [timeLimit] {
            return queryOutput({QStringLiteral("device"), QStringLiteral("status")}, timeLimit);
        },
        [this](const QString &output) {
            log(QStringLiteral("LAN interfaces queried."));
            assignInterfaceNames(parseInterfaceNames(output));
            emit interfaceNamesQueried();
        });
}

QStringList LanManager::parseInterfaceNames(const QString &output)
{
    QStringList found;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        for (const QString &name : {Enp1, Enp2, Enp3}) {
            if (line.contains(name)) {
                found << name;
                break;
            }
        }
    }
    return found;
}

// An interface that disappears keeps its binding: a cable or card missing for
// a moment must not move the profiles.
void LanManager::assignInterfaceNames(const QStringList &found)
{
    if (found.contains(Enp1))
        _machineInterfaceName = Enp1;
    if (found.contains(Enp2)) {
        if (_machineInterfaceName.isEmpty())
            _machineInterfaceName = Enp2;
        else
            _otherInterfaceName = Enp2;
    }
    if (found.contains(Enp3) && _otherInterfaceName.isEmpty())
        _otherInterfaceName = Enp3;
}

QList<QStringList> LanManager::bindingCommands() const
{
    if (_machineInterfaceName.isEmpty() || _otherInterfaceName.isEmpty()
        || (_machineInterfaceName == Enp1 && _otherInterfaceName == Enp2))
        return {};
    const auto bind = [](const QString &connection, const QString &interface) {
        return QStringList{QStringLiteral("connection"), QStringLiteral("modify"), connection,
                           QStringLiteral("connection.interface-name"), interface};
    };
    QList<QStringList> calls;
    if (_machineInterfaceName != Enp1)
        calls << bind(c_machineConName, _machineInterfaceName);
    if (_otherInterfaceName != Enp2)
        calls << bind(c_otherConName, _otherInterfaceName);
    return calls;
}

void LanManager::setInterfacesToConnections()
{
    const QList<QStringList> calls = bindingCommands();
    if (calls.isEmpty()) {
        emit interfacesSetToConnections();
        return;
    }
    const int timeLimit = _timeLimitMs;
    ProgramCommand::runInBackground(
        this, [calls, timeLimit] { return runInSequence(calls, timeLimit); },
        [this](int exitCode) {
            log(QStringLiteral("LAN interface modification %1. Connection '%2' has interface name "
                               "'%3' and connection '%4' has interface name '%5'.")
                    .arg(outcome(exitCode), c_machineConName, _machineInterfaceName,
                         c_otherConName, _otherInterfaceName));
            emit interfacesSetToConnections();
        });
}

void LanManager::initWiredNetwork()
{
    const PavrikSettings settings;
    const bool automatic = settings.ipV4MethodAuto();
    QString address, netmask, gateway;
    if (!automatic) {
        const QStringList parts = settings.ipV4Addresses().split(QLatin1Char(';'));
        address = parts.value(0);
        netmask = parts.value(1);
        gateway = parts.value(2);
    }
    emit wiredNetworkSettingsRetrieved(automatic, address, netmask, gateway);
    connectWiredNetwork(automatic ? QStringLiteral("auto") : QStringLiteral("manual"), address,
                        netmask, gateway);
}

bool LanManager::connectWiredNetwork(const QString &method, const QString &address,
                                     const QString &netmask, const QString &gateway)
{
    const QString gatewayToUse = gateway.contains(GatewayPlaceholder) ? QString() : gateway;
    QString refusal;
    if (method != QLatin1String("auto") && method != QLatin1String("manual"))
        refusal = QStringLiteral("unknown method '%1'").arg(method);
    else if (method == QLatin1String("manual") && !isIpV4Address(address))
        refusal = QStringLiteral("invalid IPv4 address '%1'").arg(address);
    else if (method == QLatin1String("manual") && !isContiguousNetmask(netmask))
        refusal = QStringLiteral("invalid netmask '%1'").arg(netmask);
    else if (method == QLatin1String("manual") && !gatewayToUse.isEmpty()
             && !isIpV4Address(gatewayToUse))
        refusal = QStringLiteral("invalid gateway '%1'").arg(gatewayToUse);
    if (!refusal.isEmpty()) {
        log(QStringLiteral("Connection request of wired network connection '%1' refused: %2.")
                .arg(c_otherConName, refusal),
            logging::LogLevel::WARNING);
        return false;
    }

    emit wiredNetworkState(Connecting);
    sendWiredNetworkConnReq(method, address, netmask, gatewayToUse);
    queryWiredNetworkState();
    return true;
}

void LanManager::sendWiredNetworkConnReq(const QString &method, const QString &address,
                                         const QString &netmask, const QString &gateway)
{
    QStringList modify{QStringLiteral("connection"), QStringLiteral("modify"), c_otherConName,
                       QStringLiteral("ipv4.method"), method};
    if (method == QLatin1String("manual")) {
        modify << QStringLiteral("ipv4.addresses")
               << address + QLatin1Char('/') + QString::number(subnetToCidr(netmask));
        if (!gateway.isEmpty())
            modify << QStringLiteral("ipv4.gateway") << gateway;
    }
    const QList<QStringList> calls{modify,
                                   {QStringLiteral("connection"), QStringLiteral("up"),
                                    c_otherConName}};
    const int timeLimit = _timeLimitMs;
    ProgramCommand::runInBackground(
        this, [calls, timeLimit] { return runInSequence(calls, timeLimit); },
        [this, method, address, netmask, gateway](int exitCode) {
            log(QStringLiteral("Connection request of wired network connection '%1' with method "
                               "'%2' %3.")
                    .arg(c_otherConName, method, outcome(exitCode)));
            // What the panel starts with next time is what last worked.
            if (exitCode == 0) {
                _settings.write([&](PavrikSettings &settings) {
                    settings.setIpV4MethodAuto(method == QLatin1String("auto"));
                    settings.setIpV4Addresses(address + QLatin1Char(';') + netmask + QLatin1Char(';') + gateway);
                });
            }
            emit wiredNetworkConnReqDone();
        });
}

void LanManager::queryWiredNetworkState()
{
    const int timeLimit = _timeLimitMs;
    ProgramCommand::runInBackground(
        this,
        [timeLimit] {
            return queryOutput({QStringLiteral("connection"), QStringLiteral("show"),
                                c_otherConName},
                               timeLimit);
        },
        [this](const QString &output) {
            const ConnectionState parsed = parseConnectionState(output);
            emit wiredNetworkState(parsed.state);
            emit wiredNetworkConnected(parsed.address, parsed.netmask, parsed.gateway);
        });
}

LanManager::ConnectionState LanManager::parseConnectionState(const QString &output)
{
    static const QString StateMarker = QStringLiteral("GENERAL.STATE:");
    static const QString MethodMarker = QStringLiteral("ipv4.method:");
    static const QString AddressMarker = QStringLiteral("IP4.ADDRESS[1]:");
    static const QString GatewayMarker = QStringLiteral("IP4.GATEWAY:");

    ConnectionState parsed;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(StateMarker)) {
            // "deactivating" holds "activating": a connection going down is
            // still on its way, not settled.
            if (line.contains(QLatin1String("activating")))
                parsed.state = Connecting;
            else if (line.contains(QLatin1String("activated")))
                parsed.state = Connected;
        } else if (line.contains(MethodMarker)) {
            continue;
        } else if (line.contains(AddressMarker)) {
            const QStringList parts = afterMarker(line, AddressMarker).split(QLatin1Char('/'));
            parsed.address = parts.value(0);
            parsed.netmask = cidrToSubnet(parts.value(1).toInt());
        } else if (line.contains(GatewayMarker)) {
            parsed.gateway = afterMarker(line, GatewayMarker);
        }
    }
    return parsed;
}

QString LanManager::stateToString(WiredNetworkState state) const
{
    switch (state) {
    case NotConnected:
        return QStringLiteral("not connected");
    case Connecting:
        return QStringLiteral("connecting");
    case Connected:
        return QStringLiteral("connection success");
    case ConnectionFailure:
        return QStringLiteral("connection failure");
    }
    return QStringLiteral("unknown");
}

QString LanManager::cidrToSubnet(int prefix)
{
    const int bits = qBound(0, prefix, 32);
    const quint32 mask = bits == 0 ? 0u : ~quint32(0) << (32 - bits);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(mask >> 24)
        .arg((mask >> 16) & 0xff)
        .arg((mask >> 8) & 0xff)
        .arg(mask & 0xff);
}

int LanManager::subnetToCidr(const QString &netmask)
{
    const QStringList parts = netmask.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return 0;
    int prefix = 0;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int octet = parts.at(i).toInt(&ok);
        if (!ok)
            continue;
        switch (octet) {
        case 255: prefix += 8; break;
        case 254: prefix += 7; break;
        case 252: prefix += 6; break;
        case 248: prefix += 5; break;
        case 240: prefix += 4; break;
        case 224: prefix += 3; break;
        case 192: prefix += 2; break;
        case 128: prefix += 1; break;
        default: break;
        }
    }
    return prefix;
}

bool LanManager::isIpV4Address(const QString &text)
{
    quint32 value = 0;
    return octets(text, &value);
}

bool LanManager::isContiguousNetmask(const QString &netmask)
{
    quint32 mask = 0;
    if (!octets(netmask, &mask))
        return false;
    // The set bits lead when the inverted mask plus one is a power of two.
    const quint32 hostBits = ~mask;
    return (hostBits & (hostBits + 1)) == 0;
}
