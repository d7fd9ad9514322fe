#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <QStringList>

/**
 * The test side of the fake controller library: its test hooks, resolved
 * through the loader from the same file the product binds, so that the tests
 * see and steer the very controller the machine node talks to.
 *
 * The fake emulates a controller program: the named direct variables and the
 * address variables with their data blocks, a CPU status, a small file store
 * with folders ("C:\configs\machine.lcf", "C:\lslwork\project.idx" and
 * "project.lob" at start), the download and boot of an operating-system image
 * (an image starting with a number installs that OS version), and a link that
 * can be cut. Library calls are counted per function; the calls that connect
 * or change something are written to the call log, one line each, such as
 * "Online TCP:10.0.0.7", "LslWriteToSvr OP_Mode1.Machine_Mode 3" or
 * "SetData Parameter_Interface1.Adress_aParameter+1360 4" (data calls name
 * the block and the byte offset within it; reads are logged as GetData).
 */
class FakeController
{
public:
    explicit FakeController(const QString &path)
        : _library(path)
    {
        (void)_library.load();
    }

    bool isLoaded() const { return _library.isLoaded(); }

    // A freshly started controller: default values and files, link down, no
    // failures, empty call log, no hold.
    void reset() { hook<void (*)()>("FakeReset")(); }
    // A controller that does not answer also drops a link that is up.
    void setReachable(bool reachable) { hook<void (*)(int)>("FakeSetReachable")(reachable); }
    bool isConnected() { return hook<int (*)()>("FakeIsConnected")() != 0; }
    // While held, Online waits (and onlineWaiting() tells that it does).
    void holdOnline(bool hold) { hook<void (*)(int)>("FakeHoldOnline")(hold); }
    bool onlineWaiting() { return hook<int (*)()>("FakeOnlineWaiting")() != 0; }
    void setCpuStatus(int status) { hook<void (*)(int)>("FakeSetCpuStatus")(status); }
    // After skip further calls of the function the next count calls fail
    // (-1: all).
    void failCall(const char *function, int skip, int count)
    {
        hook<void (*)(const char *, int, int)>("FakeFailCall")(function, skip, count);
    }
    // After skip further calls of the function the controller is gone: that
    // call and all later ones fail until setReachable(true).
    void dropLinkAt(const char *function, int skip)
    {
        hook<void (*)(const char *, int)>("FakeDropLinkAt")(function, skip);
    }
    // -1: a booted controller never comes back.
    void setBootMillis(int milliseconds) { hook<void (*)(int)>("FakeSetBootMillis")(milliseconds); }
    // An element of an address variable's block (bytes for byte blocks), or
    // a direct variable's value.
    int read(const char *name, int index = 0)
    {
        return hook<int (*)(const char *, int)>("FakeReadVariable")(name, index);
    }
    bool write(const char *name, int index, int value)
    {
        return hook<int (*)(const char *, int, int)>("FakeWriteVariable")(name, index, value) != 0;
    }
    int callCount(const char *function) { return hook<int (*)(const char *)>("FakeCallCount")(function); }
    QStringList callLog()
    {
        const auto log = hook<int (*)(char *, int)>("FakeCallLog");
        QByteArray text(log(nullptr, 0) + 1, '\0');
        const int length = log(text.data(), text.size());
        text.truncate(length);
        return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void clearCallLog() { hook<void (*)()>("FakeClearCallLog")(); }
    // A controller file's content; a null array when there is no such file.
    QByteArray file(const QString &path)
    {
        const auto read = hook<int (*)(const char *, char *, int)>("FakeReadFile");
        const QByteArray name = path.toUtf8();
        const int length = read(name.constData(), nullptr, 0);
        if (length < 0)
            return QByteArray();
        QByteArray content(length + 1, '\0');
        (void)read(name.constData(), content.data(), content.size());
        content.truncate(length);
        return content;
    }
    bool folderExists(const QString &path)
    {
        return hook<int (*)(const char *)>("FakeFolderExists")(path.toUtf8().constData()) != 0;
    }

private:
    template<typename Function>
    Function hook(const char *name)
    {
        const auto function = reinterpret_cast<Function>(_library.resolve(name));
        Q_ASSERT(function);
        return function;
    }

    QLibrary _library;
};
