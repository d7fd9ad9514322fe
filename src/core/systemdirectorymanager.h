#pragma once

#include <QDir>
#include <QString>

// The system folder of the settings, which the file explorer offers as a root,
// and its size limit.
//
// Walking a large tree takes long, and the explorer asks from its paint code,
// so the total is kept per folder for the whole process: the first question
// walks the tree, later ones answer from the kept total and refresh it on a
// worker once it is a few seconds old. Whoever writes into the folder calls
// invalidateSize() so that the next question walks again.
class SystemDirectoryManager
{
public:
    static constexpr qint64 SIZE_LIMIT = 1000000000;

    SystemDirectoryManager();

    QString path() const { return _path; }

    // Creates the folder and its missing parents; reports nothing.
    void init() const;
    // True when the files below the folder hold more than the limit.
    bool exceedsSize() const;
    // Forgets the kept total of this folder.
    void invalidateSize() const;

    // Total size in bytes of every file below the folder, walked now. Hidden
    // entries do not count; a folder reached twice through links counts once.
    qint64 calculateSize(const QDir &dir) const;

private:
    qint64 currentSize() const;

    QString _path;
    qint64 _sizeLimit = SIZE_LIMIT;
};
