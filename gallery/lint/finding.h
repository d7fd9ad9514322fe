#pragma once

#include <QString>
#include <QStringList>

namespace gallery {

// One fault the lint found on a page, printed as one line:
//
//   <page> <W>x<H> <language> <widget> <kind> "<text>": <detail>
//
// The widget is its path from the page (or dialog) down, each step the
// class and #objectName, or [n] among unnamed siblings of one class. The
// kind is one of cut, elided, room, overlap, header, target, contrast,
// oversize, outside, hidden, edge, empty, sparse, untranslated, language and
// unrenderable (see pagelint.h); the detail says by how much. An allow-list
// line names the first five fields and, optionally, words of the rest.
struct Finding
{
    QString page;
    QString size;
    QString language;
    QString widget;
    QString kind;
    QString text; // the text concerned, shortened for the line; may be empty
    QString detail;

    QString line() const
    {
        QString result = QStringList{page, size, language, widget, kind}.join(QLatin1Char(' '));
        if (!text.isEmpty())
            result += QStringLiteral(" \"%1\"").arg(text);
        return result + QStringLiteral(": ") + detail;
    }
};

} // namespace gallery
