#include "machine/sigmatekdllinterface.h"

#include "core/logfilelogger.h"

#include <QFileInfo>

using logging::LogfileLogger;
using logging::LogLevel;

namespace machine {

namespace {

// Calls a bound function, or answers failure for one the library lacks.
template<typename Function, typename... Arguments>
int call(Function function, Arguments... arguments)
{
    return function ? function(arguments...) : 0;
}

// Code loaded into the program must be ours alone: a file or folder that
// any account may write lets anyone replace what the machine runs on.
bool othersMayWrite(const QFileInfo &file)
{
    const QFileInfo folder(file.absolutePath());
    return file.permission(QFileDevice::WriteOther) || folder.permission(QFileDevice::WriteOther);
}

} // namespace

SigmatekDllInterface::SigmatekDllInterface(const QString &fileName)
{
#ifdef Q_OS_WIN
    // The Windows build runs on the machine simulator only.
    _error = QStringLiteral("Controller library '%1' is not bound in the Windows build.").arg(fileName);
#else
    load(fileName);
#endif
}

void SigmatekDllInterface::load(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (!file.isFile()) {
        _error = QStringLiteral("Controller library '%1' is not a file.").arg(fileName);
        LogfileLogger::log(_error, LogLevel::WARNING);
        return;
    }
    const QString path = file.canonicalFilePath();
    if (othersMayWrite(file) || othersMayWrite(QFileInfo(path))) {
        _error = QStringLiteral("Controller library '%1' is refused: others may write to it or to its folder.")
                         .arg(fileName);
        LogfileLogger::log(_error, LogLevel::WARNING);
        return;
    }
    _library.setFileName(path);
    if (!_library.load()) {
        _error = QStringLiteral("Controller library '%1' could not be loaded: %2")
                         .arg(fileName, _library.errorString());
        LogfileLogger::log(_error, LogLevel::WARNING);
        return;
    }
    // The loader tries name variants when the file itself does not load; only
    // the named file may be bound.
    if (QFileInfo(_library.fileName()).canonicalFilePath() != path) {
        (void)_library.unload();
        _error = QStringLiteral("Controller library '%1' could not be loaded: another file was found.").arg(fileName);
        LogfileLogger::log(_error, LogLevel::WARNING);
        return;
    }
    bind();
}

SigmatekDllInterface::~SigmatekDllInterface() = default;

bool SigmatekDllInterface::isLoaded() const
{
    return _library.isLoaded();
}

QString SigmatekDllInterface::fileName() const
{
    return _library.fileName();
}

QString SigmatekDllInterface::errorString() const
{
    return _error;
}

template<typename Function>
void SigmatekDllInterface::resolve(Function &function, const char *name)
{
    function = reinterpret_cast<Function>(_library.resolve(name));
    if (function)
        return;
    const QString missing = QStringLiteral("Controller library '%1' lacks the function '%2'.")
                                    .arg(_library.fileName(), QLatin1String(name));
    LogfileLogger::log(missing, LogLevel::WARNING);
    _error += _error.isEmpty() ? missing : QLatin1Char(' ') + missing;
}

void SigmatekDllInterface::bind()
{
    resolve(_lslLibraryInit, "LslLibraryInit");
    resolve(_lslLibraryExit, "LslLibraryExit");
    resolve(_lslGetLastError, "LslGetLastError");
    resolve(_setMultiThreadSupport, "SetMultiThreadSupport");
    resolve(_online, "Online");
    resolve(_offline, "Offline");
    resolve(_isOnline, "IsOnline");
    resolve(_getCpuStatus, "GetCpuStatus");
    resolve(_lslGetObject, "LslGetObject");
    resolve(_lslReadFromSvr, "LslReadFromSvr");
    resolve(_lslWriteToSvr, "LslWriteToSvr");
    resolve(_getData, "GetData");
    resolve(_setData, "SetData");
    resolve(_lslFileDelete, "LslFileDelete");
    resolve(_lslFileTransfer, "LslFileTransfer");
    resolve(_lslFileCopy, "LslFileCopy");
    resolve(_lslFileTransferMakeDir, "LslFileTransferMakeDir");
    resolve(_lslFindFirst, "LslFindFirst");
    resolve(_lslFindClose, "LslFindClose");
    resolve(_lslDownloadOS, "LslDownloadOS");
    resolve(_lslBootOSImage, "LslBootOSImage");
    resolve(_setCommand, "SetCommand");
}

int SigmatekDllInterface::LslLibraryInit()
{
    return call(_lslLibraryInit);
}

int SigmatekDllInterface::LslLibraryExit()
{
    return call(_lslLibraryExit);
}

int SigmatekDllInterface::LslGetLastError()
{
    return call(_lslGetLastError);
}

int SigmatekDllInterface::SetMultiThreadSupport(unsigned int enable)
{
    return call(_setMultiThreadSupport, enable);
}

int SigmatekDllInterface::Online(const char *connection, unsigned char a, unsigned char b, unsigned char c,
                                 unsigned char d)
{
    return call(_online, connection, a, b, c, d);
}

int SigmatekDllInterface::Offline()
{
    return call(_offline);
}

int SigmatekDllInterface::IsOnline()
{
    return call(_isOnline);
}

int SigmatekDllInterface::GetCpuStatus(unsigned char *status)
{
    return call(_getCpuStatus, status);
}

int SigmatekDllInterface::LslGetObject(const char *name, unsigned int *object, unsigned int *second, char *reserved)
{
    return call(_lslGetObject, name, object, second, reserved);
}

int SigmatekDllInterface::LslReadFromSvr(unsigned int object, unsigned int *value)
{
    return call(_lslReadFromSvr, object, value);
}

int SigmatekDllInterface::LslWriteToSvr(unsigned int object, unsigned int value)
{
    return call(_lslWriteToSvr, object, value);
}

int SigmatekDllInterface::GetData(void *buffer, unsigned int address, unsigned short bytes)
{
    return call(_getData, buffer, address, bytes);
}

int SigmatekDllInterface::SetData(const void *buffer, unsigned int address, unsigned short bytes)
{
    return call(_setData, buffer, address, bytes);
}

int SigmatekDllInterface::LslFileDelete(const char *path, unsigned int flags, int *status)
{
    return call(_lslFileDelete, path, flags, status);
}

int SigmatekDllInterface::LslFileTransfer(unsigned int direction, const char *source, const char *destination,
                                          unsigned int flags, ProgressCallback callback, void *context)
{
    return call(_lslFileTransfer, direction, source, destination, flags, callback, context);
}

int SigmatekDllInterface::LslFileCopy(const char *source, const char *destination, int flags)
{
    return call(_lslFileCopy, source, destination, flags);
}

int SigmatekDllInterface::LslFileTransferMakeDir(const char *path, unsigned int flags)
{
    return call(_lslFileTransferMakeDir, path, flags);
}

int SigmatekDllInterface::LslFindFirst(const char *path, int *handle, char *name, unsigned int length)
{
    return call(_lslFindFirst, path, handle, name, length);
}

int SigmatekDllInterface::LslFindClose(int *handle)
{
    return call(_lslFindClose, handle);
}

int SigmatekDllInterface::LslDownloadOS(const char *file, ProgressCallback callback, void *context)
{
    return call(_lslDownloadOS, file, callback, context);
}

int SigmatekDllInterface::LslBootOSImage()
{
    return call(_lslBootOSImage);
}

int SigmatekDllInterface::SetCommand(unsigned char command)
{
    return call(_setCommand, command);
}

} // namespace machine
