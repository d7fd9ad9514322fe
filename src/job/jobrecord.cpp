#include "job/jobrecord.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/plainfile.h"
#include "core/xmlformatter.h"
#include "material/exchangefilename.h"

#include <QDebug>
#include <QDomDocument>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

namespace {

const QString undefinedName = QStringLiteral("undefined");
const QString timeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

void logFailure(const QString &text, const QString &fileName)
{
    logging::LogfileLogger::log(text + fileName, logging::LogLevel::ERROR);
}

} // namespace

QString JobRecord::profileName() const
{
    return _profileName.isEmpty() ? undefinedName : _profileName;
}

bool JobRecord::setProfileName(const QString &name)
{
    if (name.isEmpty() || !_profileName.isEmpty())
        return false;
    _profileName = name;
    return true;
}

QString JobRecord::materialName() const
{
    return _materialName.isEmpty() ? undefinedName : _materialName;
}

bool JobRecord::setMaterialName(const QString &name)
{
    if (name.isEmpty() || !_materialName.isEmpty())
        return false;
    _materialName = name;
    return true;
}

bool JobRecord::setMaterialThickness(double thickness)
{
    if (std::abs(thickness) <= 1e-12 || std::abs(_materialThickness) > 1e-12)
        return false;
    _materialThickness = thickness;
    return true;
}

bool JobRecord::start()
{
    if (_started.isValid())
        return false;
    _started = QDateTime::currentDateTime();
    return true;
}

bool JobRecord::stop()
{
    if (_stopped.isValid())
        return false;
    _stopped = QDateTime::currentDateTime();
    if (PavrikSettings().jobDataExportEnabled()) {
        // The worker owns its copy; this record may change or go meanwhile.
        const JobRecord copy = *this;
        (void)QtConcurrent::run([copy] { return write(copy); });
    }
    return true;
}

void JobRecord::setPieces(int pieces)
{
    _pieces = std::max(pieces, 0);
}

bool write(const JobRecord &record)
{
    const QString folder = PavrikSettings().jobDataExportDirectory();
    if (folder.isEmpty())
        return false;
    // The profile name is the operator's; it must not lead out of the folder.
    const QString fileName = folder + QLatin1Char('/') + record.started().toString(QStringLiteral("yyyyMMdd_hhmmss_"))
            + ExchangeFileName::component(record.profileName()) + QLatin1String(".xml");

    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement job = document.createElement(QStringLiteral("job"));
    document.appendChild(job);
    QDomElement profile = document.createElement(QStringLiteral("profile"));
    profile.setAttribute(QStringLiteral("name"), record.profileName());
    job.appendChild(profile);
    QDomElement material = document.createElement(QStringLiteral("material"));
    material.setAttribute(QStringLiteral("name"), record.materialName());
    material.setAttribute(QStringLiteral("thickness"), utils::XmlFormatter::out(record.materialThickness()));
    job.appendChild(material);
    const auto appendText = [&document, &job](const QString &name, const QString &text) {
        QDomElement element = document.createElement(name);
        element.appendChild(document.createTextNode(text));
        job.appendChild(element);
    };
    appendText(QStringLiteral("start"), record.started().toString(timeFormat));
    appendText(QStringLiteral("end"), record.stopped().toString(timeFormat));
    appendText(QStringLiteral("pieces"), QString::number(record.pieces()));

    // The folder is the operator's, often on a stick or a network drive: the
    // record is written whole or not at all, and a link under its name is
    // refused, never followed to the file it points to.
    switch (utils::PlainFile::write(fileName, (document.toString(2) + QLatin1Char('\n')).toUtf8())) {
    case utils::PlainFile::WriteResult::Written:
        return true;
    case utils::PlainFile::WriteResult::IsLink:
        logFailure(QStringLiteral("Job data export file is a link and was not overwritten: "), fileName);
        return false;
    case utils::PlainFile::WriteResult::LinkInPath:
        logFailure(QStringLiteral("Job data export file not written, a folder of its path is a link: "), fileName);
        return false;
    case utils::PlainFile::WriteResult::Failed:
        break;
    }
    logFailure(QStringLiteral("Could not open job data export file: "), fileName);
    return false;
}

QDebug operator<<(QDebug debug, const JobRecord &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "[JobRecord" << " | Profile: " << record.profileName() << " | Material: "
                    << record.materialName() << " " << record.materialThickness()
                    << " | Pieces: " << record.pieces() << " | Started: " << record.started()
                    << " | Stopped: " << record.stopped() << "]";
    return debug;
}
