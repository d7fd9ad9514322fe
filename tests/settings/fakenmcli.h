#pragma once

#include "testsupport/testenvironment.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// A stand-in for NetworkManager's nmcli, first on PATH while it exists. It
// records each call as one line of calls() (the tool's name and each
// argument separated by "|") and what it read on its standard input, and
// answers by the call's first three words, options left out ("dev wifi
// connect", "connection show Sonstige"; "--version" is "version"): the
// canned output, exit code and delay set for that key.
class FakeNmcli
{
public:
    FakeNmcli()
        : _path(qgetenv("PATH"))
    {
        static const char Script[] =
            "#!/bin/bash\n"
            "dir=\"$(dirname \"$0\")\"\n"
            "line=nmcli\n"
            "for argument in \"$@\"; do line+=\"|$argument\"; done\n"
            "printf '%s\\n' \"$line\" >> \"$dir/calls.txt\"\n"
            "input=\"$(cat)\"\n"
            "[ -n \"$input\" ] && printf '%s\\n' \"$input\" >> \"$dir/stdin.txt\"\n"
            "words=(); skip=0\n"
            "for argument in \"$@\"; do\n"
            "  if [ $skip = 1 ]; then skip=0; continue; fi\n"
            "  case \"$argument\" in\n"
            "    -f) skip=1 ;;\n"
            "    --version) words+=(version) ;;\n"
            "    -*) ;;\n"
            "    *) words+=(\"$argument\") ;;\n"
            "  esac\n"
            "done\n"
            "key=\"${words[*]:0:3}\"; key=\"${key// /_}\"\n"
            "[ -f \"$dir/sleep.$key\" ] && sleep \"$(cat \"$dir/sleep.$key\")\"\n"
            "cat \"$dir/answer.$key\" 2>/dev/null\n"
            "exit \"$(cat \"$dir/exit.$key\" 2>/dev/null || echo 0)\"\n";
        const QString tool = _dir.filePath(QStringLiteral("nmcli"));
        _ready = write(tool, Script)
                 && QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(_dir.path()) + ':' + _path);
    }
    ~FakeNmcli() { qputenv("PATH", _path); }

    bool isReady() const { return _ready; }

    // The output and exit code of the calls with this key ("dev wifi").
    bool answer(const QString &key, const QByteArray &output, int exitCode = 0)
    {
        return write(file(QStringLiteral("answer."), key), output)
               && write(file(QStringLiteral("exit."), key), QByteArray::number(exitCode));
    }
    // Calls with this key hang for a minute before they answer.
    bool hang(const QString &key) { return write(file(QStringLiteral("sleep."), key), "60"); }

    QStringList calls() const { return lines(QStringLiteral("calls.txt")); }
    QStringList input() const { return lines(QStringLiteral("stdin.txt")); }

private:
    QString file(const QString &prefix, const QString &key) const
    {
        return _dir.filePath(prefix + QString(key).replace(QLatin1Char(' '), QLatin1Char('_')));
    }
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

    CaseDir _dir;
    QByteArray _path;
    bool _ready = false;
};

} // namespace testsupport
