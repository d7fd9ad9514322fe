#pragma once

#include <QByteArray>
#include <QString>

namespace utils {

// Whether the text holds a control character: U+0000 to U+001F (line
// breaks, tab, escape...), U+007F and U+0080 to U+009F. A value from the
// operator or from a file that holds one reaches no command and no file: in
// an input read line by line, or in a line of a file, it starts a line of
// its own choosing.
inline bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// Whether the bytes are at most one line of text for a command's standard
// input (a password that sudo or nmcli reads): no control character but one
// line break at the very end.
inline bool isOneInputLine(const QByteArray &input)
{
    return !hasControlCharacter(QString::fromUtf8(input.endsWith('\n') ? input.chopped(1) : input));
}

} // namespace utils
