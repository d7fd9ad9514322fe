#pragma once

#include <QString>

namespace utils {

// A folder entered from the root of the file system down, one folder at a
// time, never through a symbolic link. On a stick or a network share anyone
// may have put a link anywhere in a path, and it may lead anywhere, into the
// panel's own files as well; a write below such a folder would land there.
//
// While it lives it holds the folder it entered (its descriptor on Unix):
// what is made or renamed through handle() lands in that folder, whatever is
// renamed or linked in its path meanwhile.
class LinkFreeFolder
{
public:
    enum class State { Open, LinkInPath, Failed };

    // The path is made absolute and cleaned ("a/../b" is "b") first.
    explicit LinkFreeFolder(const QString &path);
    ~LinkFreeFolder();
    LinkFreeFolder(const LinkFreeFolder &) = delete;
    LinkFreeFolder &operator=(const LinkFreeFolder &) = delete;

    // LinkInPath when a folder of the path, or the path itself, is a link;
    // Failed when one is missing, no folder or cannot be entered.
    State state() const { return _state; }
    bool isOpen() const { return _state == State::Open; }
    QString path() const { return _path; }
    // The open folder's descriptor on Unix; -1 elsewhere and when not open.
    // It may serve only as the folder of the *at() calls, not for reading the
    // folder or syncing it, when the folder may be entered but not read.
    int handle() const { return _handle; }
    // Whether handle() reads and syncs the folder too.
    bool isReadable() const { return _readable; }

    // Makes a new folder in it, readable by the owner alone, named the
    // prefix and six random letters or digits; its name, empty when none
    // could be made.
    QString makeFolder(const QString &prefix) const;
    // The entry of the other folder renamed to the name in this one,
    // replacing what stands under that name (a link as a name, never what it
    // leads to); then the new name is flushed to the device.
    [[nodiscard]] bool moveHere(const LinkFreeFolder &from, const QString &name, const QString &newName) const;
    // Whether a symbolic link stands under the name.
    bool isLink(const QString &name) const;

private:
    QString _path;
    State _state = State::Failed;
    int _handle = -1;
    bool _readable = false;
};

} // namespace utils
