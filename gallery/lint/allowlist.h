#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace gallery {

struct Finding;

// The findings the lint lets pass, each with its reason. A line reads
//
//   <page> <size> <language> <widget> <kind> [<words>] | <reason>
//
// where the five fields are patterns of the finding's first five fields: *
// stands for any run of characters (also across the steps of a widget
// path), ? for one. Words, where given, must stand somewhere in the rest of
// the finding's line (its quoted text and detail, as in "Auf or
// #2e6189 on #0d4d7e), and may hold patterns too. Blank lines and lines
// starting with # are comments.
class AllowList
{
public:
    struct Entry
    {
        int line = 0;
        QStringList fields; // page, size, language, widget, kind
        QString words;      // empty: any text and detail
        QString reason;
    };

    // Reads the file; lines it cannot read are kept as errors.
    [[nodiscard]] bool load(const QString &fileName);
    void parse(const QString &contents);

    QString fileName() const { return _fileName; }
    const QList<Entry> &entries() const { return _entries; }
    // "<file>:<line>: <what is wrong>" for each unreadable line.
    const QStringList &errors() const { return _errors; }

    // The line of the entry that allows the finding, or 0.
    int allowing(const Finding &finding) const;

    static bool matches(const QString &pattern, const QString &text);

private:
    QString _fileName;
    QList<Entry> _entries;
    QStringList _errors;
};

} // namespace gallery
