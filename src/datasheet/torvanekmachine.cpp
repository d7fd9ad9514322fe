#include "datasheet/torvanekmachine.h"

#include "core/logfilelogger.h"
#include "core/loglevel.h"
#include "core/pavriksettings.h"

#include <QDomDocument>
#include <QFile>

#include <algorithm>

namespace TorvanekMachine {

namespace {

bool lengthFits(const QString &digits, const QString &lengthCode)
{
    if (lengthCode.isEmpty())
        return true;
    bool numberOk = false;
    bool codeOk = false;
    const qlonglong number = digits.toLongLong(&numberOk);
    const qlonglong code = lengthCode.toLongLong(&codeOk);
    return numberOk && codeOk && (number == code || number / 10 == code);
}

bool allDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

QString elementText(const QDomElement &record, const QString &name)
{
    return record.elementsByTagName(name).item(0).toElement().text();
}

QString catalogueFilePath(const QString &distributionFolder, const QString &fileKey)
{
    return distributionFolder + QStringLiteral("/machine/maschinen-") + fileKey
           + QStringLiteral(".xml");
}

bool recordFits(const QString &model, const QString &control, const QString &modelCode,
                const QString &lengthCode, const QString &controlCode)
{
    if (!control.contains(controlCode))
        return false;
    QString key = model;
    key.remove(QLatin1Char('-'));
    QString digits;
    if (modelCode.isEmpty()) {
        // No model to strip: the length is the designation's trailing number.
        int start = key.size();
        while (start > 0 && key.at(start - 1).isDigit())
            --start;
        digits = key.mid(start);
    } else {
        // "KORU3100" must not pass for a KOR, nor "KEL343100" for a KEL.
        if (!key.startsWith(modelCode))
            return false;
        digits = key.mid(modelCode.size());
        if (!allDigits(digits))
            return false;
    }
    return lengthFits(digits, lengthCode);
}

bool readFromFile(const QString &path, const QString &modelCode, const QString &lengthCode,
                  const QString &controlCode, QDomElement &record, QString &version)
{
    record = QDomElement();
    QDomDocument document;
    QFile file(path);
    const bool read = file.open(QIODevice::ReadOnly) && document.setContent(&file);
    if (!read) {
        logging::LogfileLogger::log(QStringLiteral("Torvanek machine file '") + path
                                        + QStringLiteral("' does not exist!"),
                                    logging::LogLevel::WARNING);
        document = QDomDocument();
    }
    version = document.elementsByTagName(QStringLiteral("data-set"))
                  .item(0)
                  .toElement()
                  .attribute(QStringLiteral("version"));
    const QDomNodeList records = document.elementsByTagName(QStringLiteral("record"));
    for (int i = 0; i < records.size(); ++i) {
        const QDomElement candidate = records.item(i).toElement();
        if (recordFits(elementText(candidate, QStringLiteral("model")),
                       elementText(candidate, QStringLiteral("steuerung")), modelCode, lengthCode,
                       controlCode)) {
            record = candidate;
            break;
        }
    }
    return read;
}

void readFromResource(QString fileKey, QString modelCode, QString lengthCode, QString controlCode,
                      QDomElement &record, QString &version)
{
    (void)readFromFile(catalogueFilePath(PavrikSettings().distributionDirectory(), fileKey),
                       modelCode, lengthCode, controlCode, record, version);
}

} // namespace TorvanekMachine
