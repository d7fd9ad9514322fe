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

    // Removes the folder with everything in it now, unless it is kept;
    // false when anything stayed. The object is no longer valid afterwards.
    bool remove();
    // Leaves the folder in place when the object goes, for a caller that
    // moved it where it belongs.
    void keep() { _keep = true; }

    // The name under which placeBeside() keeps the folder it replaces where
    // the file system cannot swap two names.
    static constexpr const char *PreviousName = ".previous";
    // Puts the folder `name` inside this one in the place of the entry of
    // that name beside this folder, a folder or nothing; never over a link
    // or a file. Where the file system swaps two names in one step, the old
    // folder takes the new one's place in here and goes with this folder:
    // at no instant does the name beside hold neither. Elsewhere the old one
    // first moves in as PreviousName; a kill before the new one is out
    // leaves both in here, and removeAbandoned() moves the new one out
    // before it removes the rest. False, and the name beside holding what it
    // held, when it fails; should not even the old one go back, this folder
    // is kept with both.
    [[nodiscard]] bool placeBeside(const QString &name);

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
    // process. With FinishPlacing, a folder whose placeBeside() was cut
    // short between its two steps moves the new folder out beside it first,
    // where nothing has that name. Returns the names removed.
    enum class Abandoned { Remove, FinishPlacing };
    static QStringList removeAbandoned(const QString &parent, const QRegularExpression &names,
                                       Abandoned what = Abandoned::Remove);

private:
    QString _path;
    int _fd = -1;
    bool _keep = false;
    Error _error = Error::None;
    QString _errorString;
};

} // namespace utils
