#pragma once

#include <QChar>
#include <QString>

// A dotted version number of up to four parts (major, minor, patch, build),
// for example the format version of a profile file or the version of nmcli.
class SemanticVersion
{
public:
    // Empty parts are skipped; a part that is not a decimal integer leaves its
    // field at 0; parts after the fourth are ignored.
    SemanticVersion(const QString &text, const QChar separator);

    int major() const { return _major; }
    int minor() const { return _minor; }
    int patch() const { return _patch; }
    int build() const { return _build; }

    friend bool operator==(const SemanticVersion &a, const SemanticVersion &b);
    friend bool operator!=(const SemanticVersion &a, const SemanticVersion &b);
    friend bool operator<(const SemanticVersion &a, const SemanticVersion &b);
    friend bool operator>(const SemanticVersion &a, const SemanticVersion &b);
    friend bool operator<=(const SemanticVersion &a, const SemanticVersion &b);
    friend bool operator>=(const SemanticVersion &a, const SemanticVersion &b);

private:
    int _major = 0;
    int _minor = 0;
    int _patch = 0;
    int _build = 0;
};
