#pragma once

#include <QLibrary>
#include <QString>

namespace machine {

/**
 * The controller's client library, bound at run time from the file the
 * settings name. One member per library function, named like it. Every call
 * answers the library's int; 0 means failure, and every call answers 0 when
 * the file could not be loaded or lacks that function, so a panel without the
 * library sees a machine that is never online.
 *
 * Only a regular file is loaded, by its absolute path: a folder, a device or a
 * bare name the loader would look up in the system's library paths is never
 * bound, nor a file that others may write, or whose folder they may write.
 * The Windows build binds no library at all.
 */
class SigmatekDllInterface
{
public:
    // Reports the progress of a file transfer or an OS download; never passed.
    using ProgressCallback = void (*)(unsigned int progress, void *context);

    explicit SigmatekDllInterface(const QString &fileName);
    ~SigmatekDllInterface();

    SigmatekDllInterface(const SigmatekDllInterface &) = delete;
    SigmatekDllInterface &operator=(const SigmatekDllInterface &) = delete;

    // The library was loaded; some of its functions may still be missing.
    bool isLoaded() const;
    QString fileName() const;
    // Why the library is not loaded, or which functions it lacks; empty when
    // every function was found.
    QString errorString() const;

    int LslLibraryInit();
    int LslLibraryExit();
    int LslGetLastError();
    int SetMultiThreadSupport(unsigned int enable);
    int Online(const char *connection, unsigned char a, unsigned char b, unsigned char c, unsigned char d);
    int Offline();
    int IsOnline();
    int GetCpuStatus(unsigned char *status);
    int LslGetObject(const char *name, unsigned int *object, unsigned int *second, char *reserved);
    int LslReadFromSvr(unsigned int object, unsigned int *value);
    int LslWriteToSvr(unsigned int object, unsigned int value);
    int GetData(void *buffer, unsigned int address, unsigned short bytes);
    int SetData(const void *buffer, unsigned int address, unsigned short bytes);
    int LslFileDelete(const char *path, unsigned int flags, int *status);
    int LslFileTransfer(unsigned int direction, const char *source, const char *destination, unsigned int flags,
                        ProgressCallback callback, void *context);
    int LslFileCopy(const char *source, const char *destination, int flags);
    int LslFileTransferMakeDir(const char *path, unsigned int flags);
    int LslFindFirst(const char *path, int *handle, char *name, unsigned int length);
    int LslFindClose(int *handle);
    int LslDownloadOS(const char *file, ProgressCallback callback, void *context);
    int LslBootOSImage();
    int SetCommand(unsigned char command);

private:
    void load(const QString &fileName);
    void bind();
    template<typename Function>
    void resolve(Function &function, const char *name);

    using NoArguments = int (*)();
    using SetMultiThreadSupportFunction = int (*)(unsigned int);
    using OnlineFunction = int (*)(const char *, unsigned char, unsigned char, unsigned char, unsigned char);
    using GetCpuStatusFunction = int (*)(unsigned char *);
    using LslGetObjectFunction = int (*)(const char *, unsigned int *, unsigned int *, char *);
    using LslReadFromSvrFunction = int (*)(unsigned int, unsigned int *);
    using LslWriteToSvrFunction = int (*)(unsigned int, unsigned int);
    using GetDataFunction = int (*)(void *, unsigned int, unsigned short);
    using SetDataFunction = int (*)(const void *, unsigned int, unsigned short);
    using LslFileDeleteFunction = int (*)(const char *, unsigned int, int *);
    using LslFileTransferFunction
            = int (*)(unsigned int, const char *, const char *, unsigned int, ProgressCallback, void *);
    using LslFileCopyFunction = int (*)(const char *, const char *, int);
    using LslFileTransferMakeDirFunction = int (*)(const char *, unsigned int);
    using LslFindFirstFunction = int (*)(const char *, int *, char *, unsigned int);
    using LslFindCloseFunction = int (*)(int *);
    using LslDownloadOSFunction = int (*)(const char *, ProgressCallback, void *);
    using SetCommandFunction = int (*)(unsigned char);

    QLibrary _library;
    QString _error;
    NoArguments _lslLibraryInit = nullptr;
    NoArguments _lslLibraryExit = nullptr;
    NoArguments _lslGetLastError = nullptr;
    SetMultiThreadSupportFunction _setMultiThreadSupport = nullptr;
    OnlineFunction _online = nullptr;
    NoArguments _offline = nullptr;
    NoArguments _isOnline = nullptr;
    GetCpuStatusFunction _getCpuStatus = nullptr;
    LslGetObjectFunction _lslGetObject = nullptr;
    LslReadFromSvrFunction _lslReadFromSvr = nullptr;
    LslWriteToSvrFunction _lslWriteToSvr = nullptr;
    GetDataFunction _getData = nullptr;
    SetDataFunction _setData = nullptr;
    LslFileDeleteFunction _lslFileDelete = nullptr;
    LslFileTransferFunction _lslFileTransfer = nullptr;
    LslFileCopyFunction _lslFileCopy = nullptr;
    LslFileTransferMakeDirFunction _lslFileTransferMakeDir = nullptr;
    LslFindFirstFunction _lslFindFirst = nullptr;
    LslFindCloseFunction _lslFindClose = nullptr;
    LslDownloadOSFunction _lslDownloadOS = nullptr;
    NoArguments _lslBootOSImage = nullptr;
    SetCommandFunction _setCommand = nullptr;
};

} // namespace machine
