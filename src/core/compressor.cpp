#include "core/compressor.h"

#include "core/pavriklogging.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace utils {

namespace {

const QString ZIP = QStringLiteral("/usr/bin/zip");
const QString UNZIP = QStringLiteral("/usr/bin/unzip");

struct ProcessResult
{
    bool ranToEnd = false; // started and not crashed
    int exitCode = -1;
    QByteArray output;
    QString error;
};

// Runs the program directly with an argument list, without a shell, and waits
// without time limit.
ProcessResult run(const QString &program, const QStringList &arguments,
                  const QString &workingFolder = QString(), bool keepOutput = false)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    if (!keepOutput)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start();

    ProcessResult result;
    if (!process.waitForStarted(-1)) {
        result.error = process.errorString();
        return result;
    }
    process.waitForFinished(-1);
    result.ranToEnd = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = result.ranToEnd ? process.exitCode() : -1;
    if (keepOutput)
        result.output = process.readAllStandardOutput();
    result.error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (result.error.isEmpty() && !result.ranToEnd)
        result.error = process.errorString();
    return result;
}

// A relative path that starts with "-" would be read as an option.
QString asArgument(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? path : QStringLiteral("./") + path;
}

bool hasParentComponent(const QString &name)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return name.split(separators).contains(QStringLiteral(".."));
}

// Why the entry would land outside the target folder; empty when it would not.
QString unsafeEntry(const QStringList &names)
{
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
            || hasParentComponent(name))
            return name;
    }
    return {};
}

// True when the long listing ("unzip -Z") shows a symbolic link: its lines
// start with the entry's mode as "ls -l" writes it.
bool hasSymbolicLink(const QByteArray &longListing)
{
    static const QRegularExpression link(QStringLiteral("^l[rwxsStT-]{9}\\s"),
                                         QRegularExpression::MultilineOption);
    return link.match(QString::fromLocal8Bit(longListing)).hasMatch();
}

// Record names of the folder stream use "/" or "\" between folder names.
int lastSeparator(const QString &name)
{
    const int index = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return index > 0 ? index : -1;
}

} // namespace

Compressor::Compressor() = default;
Compressor::~Compressor() = default;

bool Compressor::compress(const QString &folder, const QString &archive)
{
    const ProcessResult zip = run(ZIP, {QStringLiteral("-r"), asArgument(archive), QStringLiteral(".")},
                                  folder);
    if (!zip.ranToEnd || zip.exitCode != 0) {
        qCWarning(pavrik).noquote() << "Packing" << folder << "into" << archive
                                    << "failed with exit code" << zip.exitCode << ":" << zip.error;
        return false;
    }

    // The archive often goes to a USB stick that may be pulled right after.
    const QString archiveFolder = archive.left(archive.lastIndexOf(QLatin1Char('/')) + 1);
    const ProcessResult sync = run(QStringLiteral("sync"),
                                   {QStringLiteral("-f"),
                                    archiveFolder.isEmpty() ? QStringLiteral(".") : asArgument(archiveFolder)},
                                   folder);
    if (!sync.ranToEnd) {
        qCWarning(pavrik).noquote() << "Flushing" << archiveFolder << "failed:" << sync.error;
        return false;
    }
    return true;
}

bool Compressor::decompress(const QString &archive, const QString &folder)
{
    const QString archiveArgument = asArgument(archive);
    auto refuse = [&](const QString &reason) {
        qCWarning(pavrik).noquote() << "Not unpacking" << archive << "into" << folder << ":" << reason;
        return false;
    };

    // Look at every entry before anything is written.
    const ProcessResult names = run(UNZIP, {QStringLiteral("-Z1"), archiveArgument}, {}, true);
    if (!names.ranToEnd || names.exitCode != 0)
        return refuse(QStringLiteral("not a readable ZIP archive with entries (exit code %1) %2")
                          .arg(names.exitCode)
                          .arg(names.error));
    const QStringList entries =
        QString::fromLocal8Bit(names.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (entries.isEmpty())
        return refuse(QStringLiteral("the archive holds no entries"));
    const QString unsafe = unsafeEntry(entries);
    if (!unsafe.isEmpty())
        return refuse(QStringLiteral("entry \"%1\" would lie outside the folder").arg(unsafe));

    const ProcessResult listing = run(UNZIP, {QStringLiteral("-Z"), archiveArgument}, {}, true);
    if (!listing.ranToEnd || listing.exitCode != 0)
        return refuse(QStringLiteral("the archive cannot be listed (exit code %1)").arg(listing.exitCode));
    if (hasSymbolicLink(listing.output))
        return refuse(QStringLiteral("the archive holds a symbolic link"));

    const ProcessResult unzip = run(UNZIP, {QStringLiteral("-oC"), archiveArgument, QStringLiteral("-d"),
                                            asArgument(folder)});
    if (!unzip.ranToEnd || unzip.exitCode != 0) {
        qCWarning(pavrik).noquote() << "Unpacking" << archive << "into" << folder
                                    << "failed with exit code" << unzip.exitCode << ":" << unzip.error;
        return false;
    }
    return true;
}

bool Compressor::compressDir(const QString &archive, const QString &folder)
{
    m_file.setFileName(archive);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_stream.setDevice(&m_file);
    m_stream.setVersion(QDataStream::Qt_5_15);
    QStringList ancestors;
    const bool written = writeFolder(folder, QString(), ancestors);
    m_stream.setDevice(nullptr);
    m_file.close();
    return written && m_file.error() == QFileDevice::NoError;
}

bool Compressor::writeFolder(const QString &folder, const QString &prefix, QStringList &ancestors)
{
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    // Links are followed; one that leads back to a folder being written would
    // make the stream endless.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (ancestors.contains(canonical))
        return true;
    ancestors.append(canonical);

    bool written = true;
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &subfolder : subfolders) {
        if (!writeFolder(dir.filePath(subfolder), prefix + QLatin1Char('/') + subfolder, ancestors))
            written = false;
    }

    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            written = false;
            break;
        }
        m_stream << QString(prefix + QLatin1Char('/') + name) << qCompress(file.readAll(), 9);
    }
    ancestors.removeLast();
    return written && m_stream.status() == QDataStream::Ok;
}

bool Compressor::extractDir(const QString &archive, const QString &target)
{
    if (!QFileInfo::exists(archive) || !QDir().mkpath(target))
        return false;
    m_file.setFileName(archive);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_stream.setDevice(&m_file);
    m_stream.setVersion(QDataStream::Qt_5_15);

    bool extracted = true;
    while (!m_stream.atEnd()) {
        QString name;
        QByteArray content;
        m_stream >> name >> content;
        if (m_stream.status() != QDataStream::Ok || hasParentComponent(name)) {
            extracted = false; // cut short, or an entry aiming outside the target
            break;
        }
        const int separator = lastSeparator(name);
        if (separator > 0)
            QDir().mkpath(target + QLatin1Char('/') + name.left(separator));
        QFile file(target + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly)) {
            extracted = false;
            break;
        }
        const QByteArray bytes = qUncompress(content);
        if (file.write(bytes) != bytes.size()) {
            extracted = false;
            break;
        }
    }
    m_stream.setDevice(nullptr);
    m_file.close();
    return extracted;
}

} // namespace utils
