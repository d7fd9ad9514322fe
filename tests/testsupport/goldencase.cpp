#include "testsupport/goldencase.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>

namespace testsupport {

namespace {

const QString SettingsFile = QStringLiteral("settings.txt");
const QString StepsFile = QStringLiteral("steps.txt");
const QString ParameterKey = QStringLiteral("parameter.");

} // namespace

QString GoldenCase::read(const QString &folder)
{
    *this = GoldenCase();
    _folder = folder;
    const QDir dir(folder);
    const QStringList profiles = dir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    if (profiles.size() != 1)
        return QStringLiteral("%1: holds %2 exchange files (*.xml), not one").arg(folder).arg(profiles.size());
    _profilePath = dir.filePath(profiles.constFirst());
    if (dir.exists(SettingsFile)) {
        const QString error = readSettings(dir.filePath(SettingsFile));
        if (!error.isEmpty())
            return error;
    }
    return readGoldenSteps(stepsPath(), _steps);
}

QString GoldenCase::stepsPath() const
{
    return QDir(_folder).filePath(StepsFile);
}

QMap<double, double> GoldenCase::parameters(QMap<double, double> machine) const
{
    for (auto it = _parameters.cbegin(); it != _parameters.cend(); ++it)
        machine.insert(it.key(), it.value());
    return machine;
}

QString GoldenCase::readSettings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("%1: cannot be read").arg(path);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    int lineNr = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        ++lineNr;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals).trimmed();
        bool ok = false;
        const double value = line.mid(equals + 1).trimmed().toDouble(&ok);
        if (equals <= 0 || !ok || !std::isfinite(value))
            return QStringLiteral("%1:%2: expected \"key = number\"").arg(path).arg(lineNr);
        if (key == QLatin1String("clearanceHemAdditional")) {
            _clearanceHemAdditional = value;
        } else if (key.startsWith(ParameterKey)) {
            const double number = key.mid(ParameterKey.size()).toDouble(&ok);
            if (!ok)
                return QStringLiteral("%1:%2: '%3' names no parameter number").arg(path).arg(lineNr).arg(key);
            _parameters.insert(number, value);
        } else {
            return QStringLiteral("%1:%2: '%3' is no setting").arg(path).arg(lineNr).arg(key);
        }
    }
    return QString();
}

} // namespace testsupport
