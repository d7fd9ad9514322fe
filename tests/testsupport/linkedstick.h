#pragma once

#include "testsupport/testenvironment.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// A folder the program does not own, such as a USB stick, in a case folder
// beside a folder "elsewhere" that holds one file, "victim", with the text
// "victim". Links planted on the stick point into "elsewhere"; whatever the
// program writes, nothing there may change.
class LinkedStick
{
public:
    // The stick's folder, relative to the case folder, is made with its
    // parents.
    explicit LinkedStick(const QString &stickFolder = QStringLiteral("stick"));

    QString path() const { return _dir.path(); }
    QString stick() const { return _stick; }
    // stick() + "/" + name.
    QString onStick(const QString &name) const;
    // The path in "elsewhere" a link to target leads to: the victim for
    // "victim", a file not there yet for any other name, the folder itself
    // for an empty one.
    QString elsewhere(const QString &target = QString()) const;

    // A link on the stick under the name, pointing to elsewhere(target).
    [[nodiscard]] bool plantLink(const QString &name, const QString &target) const;
    // A plain file on the stick under the name.
    [[nodiscard]] bool plantFile(const QString &name, const QByteArray &content) const;
    // True when "elsewhere" holds the victim alone, with its text.
    bool elsewhereUntouched() const;
    // Every entry on the stick, hidden ones too, sorted by name.
    QStringList stickEntries() const;

    // Every entry below the folder, hidden ones too, links not followed, in
    // name order: its path relative to the folder, " folder", " link to "
    // and the link's target, or " file " and the content. Two calls compare
    // equal exactly when nothing below the folder changed.
    static QStringList tree(const QString &folder);

private:
    CaseDir _dir;
    QString _stick;
};

} // namespace testsupport
