#include "lint/lintreport.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace gallery {

namespace {

const QString RENDERED = QStringLiteral("rendered ");
const QString USED = QStringLiteral("used ");

} // namespace

LintReport::LintReport(AllowList allowList)
    : _allowList(std::move(allowList))
{
}

QString LintReport::rendering(const QString &page, const QString &size, const QString &language)
{
    return page + QLatin1Char(' ') + size + QLatin1Char(' ') + language;
}

void LintReport::add(const QString &page, const QString &size, const QString &language, const QList<Finding> &findings)
{
    _renderings.insert(rendering(page, size, language));
    for (const Finding &finding : findings) {
        const int line = _allowList.allowing(finding);
        if (line > 0) {
            _usedLines.insert(line);
            ++_allowedCount;
        } else {
            _failures << finding.line();
        }
    }
}

bool LintReport::writeRecord(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    for (const QString &rendered : _renderings)
        stream << RENDERED << rendered << '\n';
    for (const int line : _usedLines)
        stream << USED << line << '\n';
    stream.flush();
    return file.commit();
}

bool LintReport::readRecord(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.startsWith(RENDERED))
            _renderings.insert(line.mid(RENDERED.size()));
        else if (line.startsWith(USED))
            _usedLines.insert(line.midRef(USED.size()).toInt());
    }
    return true;
}

QStringList LintReport::staleLines(const QStringList &pages, const QStringList &sizes, const QStringList &languages) const
{
    QList<QPair<QString, QString>> linted;
    for (const QString &size : sizes) {
        for (const QString &language : languages)
            linted.append({size, language});
    }
    return staleLines(pages, linted);
}

QStringList LintReport::staleLines(const QStringList &pages, const QList<QPair<QString, QString>> &linted) const
{
    QStringList stale;
    for (const AllowList::Entry &entry : _allowList.entries()) {
        if (_usedLines.contains(entry.line))
            continue;
        bool named = false;
        bool rendered = true;
        for (const QString &page : pages) {
            if (!AllowList::matches(entry.fields.at(0), page))
                continue;
            for (const auto &[size, language] : linted) {
                if (!AllowList::matches(entry.fields.at(1), size) || !AllowList::matches(entry.fields.at(2), language))
                    continue;
                named = true;
                rendered = rendered && _renderings.contains(rendering(page, size, language));
            }
        }
        const QString where = QStringLiteral("%1:%2: ").arg(_allowList.fileName()).arg(entry.line);
        const QString line = entry.fields.join(QLatin1Char(' '));
        if (!named)
            stale << where + QStringLiteral("stale: names no page, size and language the gallery renders: ") + line;
        else if (rendered)
            stale << where + QStringLiteral("stale: lets no finding pass: ") + line;
    }
    return stale;
}

} // namespace gallery
