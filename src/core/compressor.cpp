#include "core/compressor.h"

#include "core/freespace.h"
#include "core/pavriklogging.h"
#include "core/plainfile.h"
#include "core/privatefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QtEndian>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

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

// unzip's exit code for a disk that filled up.
constexpr int UnzipDiskFull = 50;

// An archive tool that asks nobody anything: its standard input is empty,
// so a question (the disk is full, go on?) reads no answer and ends it, and
// it has no terminal of its own, so no password is asked there. It ends with
// the program, which may be killed while it writes; and it writes no file
// larger than it is allowed to.
class QuietProcess : public QProcess
{
public:
    QuietProcess()
    {
        setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
        _parent = ::getpid();
#endif
    }
    // Every file the tool writes stops at that size; the write beyond fails
    // as on a full disk.
    void limitFileSize(qint64 bytes) { _maxFileBytes = bytes; }

protected:
    void setupChildProcess() override
    {
#ifdef Q_OS_UNIX
        ::setsid();
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program may have ended before the request took hold.
        if (::getppid() != _parent)
            ::_exit(127);
#endif
        // A write beyond the limit fails instead of ending the tool with a
        // core file.
        ::signal(SIGXFSZ, SIG_IGN);
        if (_maxFileBytes >= 0) {
            rlimit limit;
            if (::getrlimit(RLIMIT_FSIZE, &limit) == 0
                && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > rlim_t(_maxFileBytes))) {
                limit.rlim_cur = rlim_t(_maxFileBytes);
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
        }
#endif
    }

private:
    qint64 _maxFileBytes = -1;
#ifdef Q_OS_UNIX
    pid_t _parent = 0;
#endif
};

// Runs the program directly with an argument list, without a shell, and waits
// without time limit.
ProcessResult run(const QString &program, const QStringList &arguments,
                  const QString &workingFolder = QString(), bool keepOutput = false)
{
    QuietProcess process;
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

// True when the name is what the file system will be given: valid UTF-16
// without a NUL, unchanged by the trip into the file system's encoding. A
// check of any other name looks at other characters than those written: a
// lone surrogate hides every separator from a regular expression and comes
// out on disk as another character, and a NUL cuts the name short.
bool isFaithfulName(const QString &name)
{
    return name.isValidUtf16() && !name.contains(QChar(0)) && QFile::decodeName(QFile::encodeName(name)) == name;
}

// The listing gives names as the archive holds them. One that is no valid
// UTF-8 reaches the disk under bytes Qt reads as other characters: such a
// file can be neither measured nor removed by its name.
bool isUtf8(const QByteArray &name)
{
    return QString::fromUtf8(name).toUtf8() == name;
}

bool hasParentComponent(const QString &name)
{
    return QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// Why the entry would land outside the target folder; empty when it would not.
QString unsafeEntry(const QStringList &names)
{
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) || !isFaithfulName(name)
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

enum class EntryKind { Missing, File, Folder, Other };

// What the path itself is, without following a link: a link, device, FIFO or
// socket is Other.
EntryKind entryKind(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return EntryKind::Missing;
    if (S_ISREG(status.st_mode))
        return EntryKind::File;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
#else
    const QFileInfo info(path);
    if (info.isSymLink())
        return EntryKind::Other;
    if (!info.exists())
        return EntryKind::Missing;
    return info.isFile() ? EntryKind::File : info.isDir() ? EntryKind::Folder : EntryKind::Other;
#endif
}

// Collects the folders and files below root/relative, parents before their
// contents. Returns why the tree cannot be taken over; empty when it can.
QString collectPlainTree(const QString &root, const QString &relative, QStringList &folders, QStringList &files)
{
    const QDir dir(relative.isEmpty() ? root : root + QLatin1Char('/') + relative);
    if (!dir.isReadable())
        return QStringLiteral("folder \"%1\" cannot be read").arg(relative);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString entry = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        switch (entryKind(root + QLatin1Char('/') + entry)) {
        case EntryKind::File:
            files.append(entry);
            break;
        case EntryKind::Folder: {
            folders.append(entry);
            const QString problem = collectPlainTree(root, entry, folders, files);
            if (!problem.isEmpty())
                return problem;
            break;
        }
        case EntryKind::Missing:
            // Its name on the disk reads as other characters.
            return QStringLiteral("entry \"%1\" cannot be found under its name").arg(entry);
        case EntryKind::Other:
            return QStringLiteral("entry \"%1\" is a symbolic link or a special file").arg(entry);
        }
    }
    return {};
}

// Why writing the folder stream's entry would go through or over something
// in the target that is no plain folder or file, such as a link planted
// there before; empty when it would not.
QString blockedPath(const QString &target, const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = target;
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const EntryKind kind = entryKind(path);
        if (kind == EntryKind::Missing)
            break;
        const EntryKind needed = i == parts.size() - 1 ? EntryKind::File : EntryKind::Folder;
        if (kind != needed)
            return QStringLiteral("\"%1\" in the target is a symbolic link or no plain %2")
                .arg(QStringList(parts.mid(0, i + 1)).join(QLatin1Char('/')),
                     needed == EntryKind::File ? QStringLiteral("file") : QStringLiteral("folder"));
    }
    return {};
}

// Puts the file in place of a plain file (or nothing) at the target.
bool replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
#ifdef Q_OS_UNIX
    return false;
#else
    return (!QFile::exists(to) || QFile::remove(to)) && QFile::rename(from, to);
#endif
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

namespace {

// How often a running unzip is measured against the listing.
constexpr int WatchIntervalMs = 50;

// "unzip -Z" ends its listing with the archive's totals, such as "3 files,
// 100006 bytes uncompressed, 124 bytes compressed:  99.9%". It writes the
// control characters of entry names escaped, so no name can fake that line;
// -1 when there is none.
qint64 listedSize(const QByteArray &longListing)
{
    static const QRegularExpression totals(QStringLiteral("^\\d+ files?, (\\d+) bytes? uncompressed,"),
                                           QRegularExpression::MultilineOption);
    qint64 size = -1;
    QRegularExpressionMatchIterator it = totals.globalMatch(QString::fromLocal8Bit(longListing));
    while (it.hasNext()) {
        bool ok = false;
        const qint64 found = it.next().captured(1).toLongLong(&ok);
        size = ok ? found : -1;
    }
    return size;
}

enum class Unzipped { Done, Failed, LargerThanListed, Unexaminable };

// Runs unzip with the arguments and stops it as soon as it has written more
// below the folder than the listing declares: the entries' real sizes are in
// their compressed data, which the listing does not vouch for. No single
// file gets past that size even between two looks; what is written counts
// by the files on the disk, whatever their names.
Unzipped unzipWatched(const QStringList &arguments, const QString &folder, qint64 listed, ProcessResult &result)
{
    QuietProcess process;
    process.setProgram(UNZIP);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.limitFileSize(listed + 1);
    process.start();
    if (!process.waitForStarted(-1)) {
        result.error = process.errorString();
        return Unzipped::Failed;
    }
    const auto tooMuch = [&folder, listed]() {
        const qint64 written = PrivateFolder::fileBytes(folder);
        return written < 0 ? Unzipped::Unexaminable : written > listed ? Unzipped::LargerThanListed : Unzipped::Done;
    };
    Unzipped stopped = Unzipped::Done;
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(WatchIntervalMs)) {
        stopped = tooMuch();
        if (stopped != Unzipped::Done) {
            process.kill();
            process.waitForFinished(-1);
            break;
        }
    }
    result.ranToEnd = stopped == Unzipped::Done && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = result.ranToEnd ? process.exitCode() : -1;
    result.error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // It may have ended faster than it was measured.
    if (stopped == Unzipped::Done)
        stopped = tooMuch();
    if (stopped != Unzipped::Done)
        return stopped;
    return result.ranToEnd && result.exitCode == 0 ? Unzipped::Done : Unzipped::Failed;
}

} // namespace

bool Compressor::decompress(const QString &archive, const QString &folder)
{
    const QString archiveArgument = asArgument(archive);
    _problem = Problem::None;
    _listedBytes = 0;
    _freeBytes = 0;
    auto fail = [&](Problem problem) {
        _problem = problem;
        return false;
    };
    auto refuse = [&](const QString &reason) {
        qCWarning(pavrik).noquote() << "Not unpacking" << archive << "into" << folder << ":" << reason;
        return fail(Problem::Refused);
    };

    // The archive comes from a stick or a network folder: unzip would wait
    // for good on a FIFO named like an archive, and read a device forever.
    if (!PlainFile::openForReading(archive))
        return refuse(QStringLiteral("it is no plain file that can be read"));

    // Look at every entry before anything is written.
    const ProcessResult names = run(UNZIP, {QStringLiteral("-Z1"), archiveArgument}, {}, true);
    if (!names.ranToEnd || names.exitCode != 0)
        return refuse(QStringLiteral("not a readable ZIP archive with entries (exit code %1) %2")
                          .arg(names.exitCode)
                          .arg(names.error));
    QStringList entries;
    for (const QByteArray &name : names.output.split('\n')) {
        if (name.isEmpty())
            continue;
        if (!isUtf8(name))
            return refuse(QStringLiteral("entry \"%1\" has a name that is no valid UTF-8")
                              .arg(QString::fromLatin1(name.toPercentEncoding("/"))));
        entries.append(QFile::decodeName(name));
    }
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
    const qint64 listed = listedSize(listing.output);
    if (listed < 0)
        return refuse(QStringLiteral("the listing gives no unpacked size"));

    if (!QDir().mkpath(folder))
        return refuse(QStringLiteral("the folder cannot be made"));
    const qint64 free = FreeSpace::available(folder);
    if (!FreeSpace::leavesMargin(folder, listed)) {
        refuse(QStringLiteral("it unpacks to %1 bytes, which would leave less than %2 of the %3 bytes free")
                   .arg(listed)
                   .arg(FreeSpace::Margin)
                   .arg(free));
        _listedBytes = listed;
        _freeBytes = free;
        return fail(Problem::NoSpace);
    }
    // Private (0700), fresh and on the target's own file system, so that the
    // files can be renamed into place; whatever is left in it goes with it.
    PrivateFolder staging(QDir(folder).absoluteFilePath(QStringLiteral(".unpacking-XXXXXX")),
                          PrivateFolder::Naming::Unique);
    if (!staging.isValid())
        return refuse(QStringLiteral("no folder to unpack into: %1").arg(staging.errorString()));

    ProcessResult unzip;
    const Unzipped unzipped = unzipWatched({QStringLiteral("-oC"), archiveArgument, QStringLiteral("-d"),
                                            asArgument(staging.path())},
                                           staging.path(), listed, unzip);
    if (unzipped == Unzipped::LargerThanListed) {
        refuse(QStringLiteral("it unpacks to more than the %1 bytes its listing declares").arg(listed));
        return fail(Problem::LargerThanListed);
    }
    if (unzipped == Unzipped::Unexaminable)
        return refuse(QStringLiteral("what it unpacked cannot be examined"));
    if (unzipped == Unzipped::Failed) {
        qCWarning(pavrik).noquote() << "Unpacking" << archive << "into" << folder
                                    << (unzip.exitCode == UnzipDiskFull ? "failed, the disk is full, with exit code"
                                                                        : "failed with exit code")
                                    << unzip.exitCode << ":" << unzip.error;
        return fail(Problem::Failed);
    }

    // Whatever the listing said, only plain files and folders are taken.
    QStringList folders;
    QStringList files;
    const QString problem = collectPlainTree(staging.path(), QString(), folders, files);
    if (!problem.isEmpty())
        return refuse(problem);
    // Nothing moves before every place in the target is known to be safe:
    // a link already there is neither followed nor replaced.
    const QString target = QDir(folder).absolutePath() + QLatin1Char('/');
    for (const QString &entry : qAsConst(folders)) {
        const EntryKind kind = entryKind(target + entry);
        if (kind != EntryKind::Missing && kind != EntryKind::Folder)
            return refuse(QStringLiteral("\"%1\" in the folder is a symbolic link or no folder").arg(entry));
    }
    for (const QString &entry : qAsConst(files)) {
        const EntryKind kind = entryKind(target + entry);
        if (kind != EntryKind::Missing && kind != EntryKind::File)
            return refuse(QStringLiteral("\"%1\" in the folder is a symbolic link or no plain file").arg(entry));
    }

    for (const QString &entry : qAsConst(folders)) {
        if (entryKind(target + entry) == EntryKind::Missing && !QDir().mkdir(target + entry)) {
            qCWarning(pavrik).noquote() << "Unpacking" << archive << "into" << folder << "failed: cannot make"
                                        << entry;
            return fail(Problem::Failed);
        }
    }
    for (const QString &entry : qAsConst(files)) {
        if (!replaceFile(staging.filePath(entry), target + entry)) {
            qCWarning(pavrik).noquote() << "Unpacking" << archive << "into" << folder << "failed: cannot place"
                                        << entry;
            return fail(Problem::Failed);
        }
    }
    return true;
}

bool Compressor::compressDir(const QString &archive, const QString &folder)
{
    // A link under the archive's name would have the stream overwrite the
    // file it points to.
    if (QFileInfo(archive).isSymLink())
        return false;
    _file.setFileName(archive);
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    _stream.setDevice(&_file);
    _stream.setVersion(QDataStream::Qt_5_15);
    QStringList ancestors;
    const bool written = writeFolder(folder, QString(), ancestors);
    _stream.setDevice(nullptr);
    _file.close();
    return written && _file.error() == QFileDevice::NoError;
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

    // A link to a FIFO or a device is listed as a file: it is refused as one
    // that cannot be opened instead of blocking or never ending.
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &name : files) {
        const std::unique_ptr<QFile> file = PlainFile::openForReading(dir.filePath(name));
        if (!file) {
            written = false;
            break;
        }
        _stream << QString(prefix + QLatin1Char('/') + name) << qCompress(file->readAll(), 9);
    }
    ancestors.removeLast();
    return written && _stream.status() == QDataStream::Ok;
}

bool Compressor::extractDir(const QString &archive, const QString &target)
{
    if (!QFileInfo::exists(archive) || !QDir().mkpath(target))
        return false;
    // Only a regular file: a FIFO would block the reader for good.
    const std::unique_ptr<QFile> input = PlainFile::openForReading(archive);
    if (!input)
        return false;
    _stream.setDevice(input.get());
    _stream.setVersion(QDataStream::Qt_5_15);
    auto refuse = [&](const QString &name, const QString &reason) {
        qCWarning(pavrik).noquote() << "Not extracting" << name << "of" << archive << "into" << target << ":"
                                    << reason;
        return false;
    };

    bool extracted = true;
    while (!_stream.atEnd()) {
        QString name;
        QByteArray content;
        _stream >> name >> content;
        if (_stream.status() != QDataStream::Ok || !isFaithfulName(name) || hasParentComponent(name)) {
            // Cut short, a name that cannot be checked, or an entry aiming
            // outside the target.
            extracted = false;
            break;
        }
        const QString blocked = blockedPath(target, name);
        if (!blocked.isEmpty()) {
            extracted = refuse(name, blocked);
            break;
        }
        // qCompress puts the unpacked size in front; qUncompress trusts it
        // and allocates that much, so it is checked before anything else.
        const qint64 packed = content.size() - 4;
        const qint64 size = packed < 0 ? 0 : qFromBigEndian<quint32>(content.constData());
        if (size > RatioFreeSize && size > MaxRatio * packed) {
            extracted = refuse(name, QStringLiteral("it unpacks to %1 bytes, more than %2 times its packed size")
                                         .arg(size)
                                         .arg(MaxRatio));
            break;
        }
        const QStorageInfo storage(target);
        if (storage.isValid() && storage.bytesAvailable() >= 0 && size > storage.bytesAvailable()) {
            extracted = refuse(name, QStringLiteral("it unpacks to %1 bytes, more than the %2 bytes free")
                                         .arg(size)
                                         .arg(storage.bytesAvailable()));
            break;
        }
        const QByteArray bytes = qUncompress(content);
        // Corrupt content unpacks to nothing and gives an empty file; content
        // that unpacks to another size than announced is refused.
        if (!bytes.isEmpty() && bytes.size() != size) {
            extracted = refuse(name, QStringLiteral("it unpacks to another size than it announces"));
            break;
        }
        const int separator = lastSeparator(name);
        if (separator > 0)
            QDir().mkpath(target + QLatin1Char('/') + name.left(separator));
        QFile file(target + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            extracted = false;
            break;
        }
    }
    _stream.setDevice(nullptr);
    return extracted;
}

} // namespace utils
