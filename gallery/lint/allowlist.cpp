#include "lint/allowlist.h"

#include "lint/finding.h"
#include "lint/listfile.h"

namespace gallery {

namespace {

constexpr int FIELDS = 5;

// Reads one line; false with the reason in `error` when it cannot.
bool parseLine(const QString &line, AllowList::Entry *entry, QString *error)
{
    const int bar = line.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        *error = QStringLiteral("no reason (a line ends with | and why the finding may stand)");
        return false;
    }
    const QString fields = line.left(bar);
    int i = 0;
    while (entry->fields.size() < FIELDS) {
        while (i < fields.size() && fields.at(i).isSpace())
            ++i;
        if (i >= fields.size())
            break;
        const int start = i;
        while (i < fields.size() && !fields.at(i).isSpace())
            ++i;
        entry->fields << fields.mid(start, i - start);
    }
    if (entry->fields.size() != FIELDS) {
        *error = QStringLiteral("%1 fields where page, size, language, widget and kind are five").arg(entry->fields.size());
        return false;
    }
    entry->words = fields.mid(i).trimmed();
    entry->reason = line.mid(bar + 1).trimmed();
    if (entry->reason.isEmpty()) {
        *error = QStringLiteral("no reason after |");
        return false;
    }
    return true;
}

} // namespace

bool AllowList::load(const QString &fileName)
{
    _fileName = fileName;
    QString contents;
    if (!readListFile(fileName, &contents)) {
        _entries.clear();
        _errors = QStringList{QStringLiteral("%1: cannot be read").arg(fileName)};
        return false;
    }
    parse(contents);
    return _errors.isEmpty();
}

void AllowList::parse(const QString &contents)
{
    _entries.clear();
    _errors.clear();
    for (const ListLine &line : listLines(contents)) {
        Entry entry;
        entry.line = line.number;
        QString error;
        if (parseLine(line.text, &entry, &error))
            _entries << entry;
        else
            _errors << QStringLiteral("%1:%2: %3").arg(_fileName).arg(line.number).arg(error);
    }
}

int AllowList::allowing(const Finding &finding) const
{
    const QStringList fields{finding.page, finding.size, finding.language, finding.widget, finding.kind};
    const QString rest = finding.line().mid(fields.join(QLatin1Char(' ')).size());
    for (const Entry &entry : _entries) {
        bool all = entry.words.isEmpty() || matches(QLatin1Char('*') + entry.words + QLatin1Char('*'), rest);
        for (int i = 0; all && i < FIELDS; ++i)
            all = matches(entry.fields.at(i), fields.at(i));
        if (all)
            return entry.line;
    }
    return 0;
}

bool AllowList::matches(const QString &pattern, const QString &text)
{
    // Iterative wildcard match: on a mismatch, the last * takes one more
    // character.
    int p = 0;
    int t = 0;
    int star = -1;
    int resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern.at(p) == QLatin1Char('?') || pattern.at(p) == text.at(t))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern.at(p) == QLatin1Char('*')) {
            star = p++;
            resume = t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern.at(p) == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace gallery
