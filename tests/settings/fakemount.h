#pragma once

#include "core/pavriksettings.h"
#include "settings/fakecommands.h"
#include "settings/networkdrive.h"
#include "testsupport/testenvironment.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace testsupport {

// Fake sudo, mount and umount over a mount table of their own, which the
// drives read in place of the kernel's: a mount that succeeds lists its
// share there, an umount that succeeds takes it off. The mount records the
// credentials file it was given (content, and the modes of file and
// folder), since the drive removes it right after. The drives' mount folder
// is a temporary folder, set in the settings.
class FakeMount : public FakeCommands
{
public:
    FakeMount()
    {
        static const char Mount[] =
            "for argument in \"$@\"; do\n"
            "  case \"$argument\" in *credentials=*)\n"
            "    file=\"${argument##*credentials=}\"; file=\"${file%%,*}\"\n"
            "    cp \"$file\" \"$dir/credentials.seen\"\n"
            "    stat -c %a \"$file\" \"$(dirname \"$file\")\" > \"$dir/credentials.modes\" ;;\n"
            "  esac\n"
            "done\n"
            "if [ -e \"$dir/kill.caller\" ]; then rm -f \"$dir/kill.caller\"; kill -9 \"$PPID\"; exit 1; fi\n"
            "escaped() { printf '%s' \"$1\" | sed 's/ /\\\\040/g'; }\n"
            "if [ \"$code\" = 0 ]; then\n"
            "  printf '%s %s cifs rw 0 0\\n' \"$(escaped \"${@: -2:1}\")\" \"$(escaped \"${@: -1}\")\" \\\n"
            "    >> \"$dir/mounts\"\n"
            "fi";
        static const char Umount[] = "if [ \"$code\" = 0 ]; then\n"
                                     "  folder=\"$(printf '%s' \"${1%/}\" | sed 's/ /\\\\040/g')\"\n"
                                     "  grep -v -F -- \" $folder \" \"$dir/mounts\" > \"$dir/mounts.new\"\n"
                                     "  mv \"$dir/mounts.new\" \"$dir/mounts\"\n"
                                     "fi";
        _ready = _base.isValid() && installSudo() && install(QStringLiteral("mount"), Mount)
                 && install(QStringLiteral("umount"), Umount) && write(table(), QByteArray());
        NetworkDrive::setMountTableFile(table());
        PavrikSettings().setConfigNetworkMountPoint(_base.path());
    }
    ~FakeMount() { NetworkDrive::setMountTableFile(QStringLiteral("/proc/self/mounts")); }

    bool isReady() const { return _ready; }
    QString table() const { return filePath(QStringLiteral("mounts")); }
    // The folder of a drive under the temporary mount folder.
    QString folder(const QString &name) const { return _base.filePath(name); }
    // Lists a share on a folder, as the kernel would.
    bool addMount(const QString &folder)
    {
        QFile out(table());
        const QByteArray line = "//server/share " + QFile::encodeName(folder).replace(' ', "\\040") + " cifs rw 0 0\n";
        return out.open(QIODevice::Append) && out.write(line) == line.size();
    }
    QStringList mounts() const { return lines(QStringLiteral("mounts")); }
    QString credentials() const
    {
        QFile in(filePath(QStringLiteral("credentials.seen")));
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }
    // The next mount, once it has recorded the credentials file, kills the
    // program that runs it (sudo runs it in its own place), as a kill -9
    // during the mount would.
    bool killCallerAtNextMount() { return write(filePath(QStringLiteral("kill.caller")), QByteArray()); }
    // The modes of the credentials file and of its folder, "600 700".
    QString credentialsModes() const { return lines(QStringLiteral("credentials.modes")).join(' '); }

private:
    CaseDir _base;
    bool _ready = false;
};

} // namespace testsupport
