#pragma once

#include "testsupport/testenvironment.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Stand-ins for system programs, first on PATH while this object exists.
// Each records its call as one line of calls() (its name and each argument
// separated by "|") and what it read on its standard input, and ends with
// the exit code set for it (0 unless fail() said otherwise). A snippet given
// at install() runs before that end, with $dir the fakes' folder and $code
// the exit code to come.
//
// The fake sudo also runs the command it is given, options left out, as the
// real one does, unless it was told to fail itself.
class FakeCommands
{
public:
    FakeCommands()
        : _path(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(_dir.path()) + ':' + _path);
    }
    ~FakeCommands() { qputenv("PATH", _path); }

    bool install(const QString &name, const QByteArray &snippet = QByteArray())
    {
        const QByteArray script = "#!/bin/bash\n"
                                  "dir=\"$(dirname \"$0\")\"; name=\"$(basename \"$0\")\"\n"
                                  "line=\"$name\"\n"
                                  "for argument in \"$@\"; do line+=\"|$argument\"; done\n"
                                  "printf '%s\\n' \"$line\" >> \"$dir/calls.txt\"\n"
                                  "input=\"$(cat)\"\n"
                                  "[ -n \"$input\" ] && printf '%s\\n' \"$input\" >> \"$dir/stdin.txt\"\n"
                                  "code=\"$(cat \"$dir/exit.$name\" 2>/dev/null || echo 0)\"\n"
                                  + snippet + "\nexit \"$code\"\n";
        const QString tool = _dir.filePath(name);
        return write(tool, script) && QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool installSudo()
    {
        return install(QStringLiteral("sudo"), "[ \"$code\" = 0 ] || exit \"$code\"\n"
                                               "while [ \"${1#-}\" != \"$1\" ]; do shift; done\n"
                                               "exec \"$@\"");
    }
    bool fail(const QString &name, int exitCode)
    {
        return write(_dir.filePath(QStringLiteral("exit.") + name), QByteArray::number(exitCode));
    }

    QStringList calls() const { return lines(QStringLiteral("calls.txt")); }
    // The calls of one program, in order.
    QStringList calls(const QString &name) const
    {
        QStringList found;
        for (const QString &call : calls()) {
            if (call == name || call.startsWith(name + QLatin1Char('|')))
                found << call;
        }
        return found;
    }
    QStringList input() const { return lines(QStringLiteral("stdin.txt")); }
    QString filePath(const QString &name) const { return _dir.filePath(name); }

    static bool write(const QString &path, const QByteArray &content)
    {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
    }
    QStringList lines(const QString &name) const
    {
        QFile in(_dir.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    CaseDir _dir;
    QByteArray _path;
};

} // namespace testsupport
