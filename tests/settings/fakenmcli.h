#pragma once

#include "settings/fakecommands.h"

#include <QByteArray>
#include <QString>

namespace testsupport {

// A stand-in for NetworkManager's nmcli, first on PATH while it exists. It
// records each call as one line of calls() (the tool's name and each
// argument separated by "|") and what it read on its standard input, and
// answers by the call's first three words, options left out ("dev wifi
// connect", "connection show Sonstige"; "--version" is "version"): the
// canned output, exit code and delay set for that key.
class FakeNmcli : public FakeCommands
{
public:
    FakeNmcli()
    {
        static const char Answer[] = "words=(); skip=0\n"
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
                                     "code=\"$(cat \"$dir/exit.$key\" 2>/dev/null || echo 0)\"";
        _ready = install(QStringLiteral("nmcli"), Answer);
    }

    bool isReady() const { return _ready; }

    // The output and exit code of the calls with this key ("dev wifi").
    bool answer(const QString &key, const QByteArray &output, int exitCode = 0)
    {
        return write(keyed(QStringLiteral("answer."), key), output)
               && write(keyed(QStringLiteral("exit."), key), QByteArray::number(exitCode));
    }
    // Calls with this key hang for a minute before they answer.
    bool hang(const QString &key) { return write(keyed(QStringLiteral("sleep."), key), "60"); }

private:
    QString keyed(const QString &prefix, const QString &key) const
    {
        return filePath(prefix + QString(key).replace(QLatin1Char(' '), QLatin1Char('_')));
    }

    bool _ready = false;
};

} // namespace testsupport
