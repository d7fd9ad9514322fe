#pragma once

#include "lint/allowlist.h"
#include "lint/finding.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace gallery {

// The lint's account over a run: which page renderings it checked, the
// findings the allow-list does not let pass, and which allow-list lines were
// used. Runs split over several processes (one per panel size and
// language) write records that one last check reads together, so that a
// line used by none of them is told as stale.
class LintReport
{
public:
    explicit LintReport(AllowList allowList);

    // One page rendering checked, with what it found.
    void add(const QString &page, const QString &size, const QString &language, const QList<Finding> &findings);

    // The findings no allow-list line lets pass, as lines.
    const QStringList &failures() const { return _failures; }
    int allowedCount() const { return _allowedCount; }

    [[nodiscard]] bool writeRecord(const QString &fileName) const;
    [[nodiscard]] bool readRecord(const QString &fileName);

    // The allow-list lines that let nothing pass although every page, size
    // and language they name was rendered; and those naming none that the
    // gallery renders.
    QStringList staleLines(const QStringList &pages, const QStringList &sizes, const QStringList &languages) const;
    // The same where not every language is linted at every size: each pair
    // is a size and a language the gallery is linted at.
    QStringList staleLines(const QStringList &pages, const QList<QPair<QString, QString>> &linted) const;

private:
    static QString rendering(const QString &page, const QString &size, const QString &language);

    AllowList _allowList;
    QSet<QString> _renderings;
    QSet<int> _usedLines;
    QStringList _failures;
    int _allowedCount = 0;
};

} // namespace gallery
