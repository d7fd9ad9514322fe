#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QRegularExpression;

namespace utils {

// A folder the program makes for itself alone, to unpack outside input into:
// new under its name (nothing stood there before, not even a link), open to
// its owner only where the file system keeps modes, and held while the
// object lives. When the object goes the folder goes with everything in it.
//
// Whatever lies inside is outside input: names that are no valid text in any
// encoding, folders without write permission, trees deeper than the
// process may hold folders open. Removal and measuring work on the names'
// bytes, as the file system holds them, and never follow a link: a link is
// removed as such and its target stays untouched.
//
// A process killed while it held such a folder leaves it behind; the next
// one finds it among its abandoned folders, which no living holder holds.
class PrivateFolder
{
public:
    enum class Naming {
        Exact,  // exactly the path given
        Unique, // the path's trailing "XXXXXX" replaced by characters that make the name new
    };
    enum class Error { None, AlreadyExists, Failed };

    explicit PrivateFolder(const QString &path, Naming naming = Naming::Exact);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    bool isValid() const { return _fd >= 0; }
    // AlreadyExists: something had the name already (a folder, a file, a
    // link, also one that leads nowhere); it was left as it was.
    Error error() const { return _error; }
    QString errorString() const { return _errorString; }
    QString path() const { return _path; }
    QString filePath(const QString &name) const;

    // Removes the folder with everything in it now; false when anything
    // stayed. The object is no longer valid afterwards.
    bool remove();
    // Leaves the folder in place when the object goes, for a caller that
    // moved it where it belongs.
    void keep() { _keep = true; }

    // Removes the entry at the path with everything below it, whatever the
    // names; a link is removed itself, never followed. True when nothing
    // stayed (also when nothing was there).
    static bool removeTree(const QString &path);
    // The bytes of all regular files at and below the path, whatever their
    // names, without following a link; -1 when anything below cannot be
    // examined.
    static qint64 fileBytes(const QString &path);
    // Removes the folders directly in the parent whose names match and that
    // look like this program's own: real folders (no links) of this user,
    // open to nobody else, and held by no living PrivateFolder of any
    // process. Returns the names removed.
    static QStringList removeAbandoned(const QString &parent, const QRegularExpression &names);

private:
    QString _path;
    int _fd = -1;
    bool _keep = false;
    Error _error = Error::None;
    QString _errorString;
};

} // namespace utils
