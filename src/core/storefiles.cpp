/*
 * Names the helper files beside a store's database and restores order among them after a run that
 * was cut short. The pending mark together with a plain previous file tells settle() to move the
 * previous data back over the live file; the mark is removed only after that has worked. A sweep
 * then deletes the temporaries that isLeftover() recognises, whether or not the move succeeded.
 */
#include "core/storefiles.h"

#include "core/logfilelogger.h"
#include "core/pavriklogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace storefiles {

namespace {

// QTemporaryFile's six characters in place of "XXXXXX".
const QString c_staged = QStringLiteral("\\.(import|install)-[A-Za-z0-9]{6}");
// What SQLite keeps beside a file it writes.
const QString c_sqliteSide = QStringLiteral("(-journal|-wal|-shm)?");

// QFileInfo::isFile() follows links, so a link to a file has to be ruled out separately.
bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

} // namespace

QString previousPath(const QString &livePath)
{
    return livePath + QStringLiteral(".previous");
}

QString pendingPath(const QString &livePath)
{
    return previousPath(livePath) + QStringLiteral(".pending");
}

QString partPath(const QString &path)
{
    return path + QStringLiteral(".part");
}

// For the store "a.db", "a.db.import-x7Kp2Q-wal" and "a.db.previous.part" match, while
// "a.db.previous" and "a.db.previous.pending" do not, so the sweep spares what a later put-back
// needs. The store name is escaped because its dot would otherwise match any character.
bool isLeftover(const QString &storeName, const QString &fileName)
{
    const QString store = QRegularExpression::escape(storeName);
    static const QString previousPart = QRegularExpression::escape(QStringLiteral(".previous.part"));
    const QRegularExpression leftover(QStringLiteral("^") + store + QStringLiteral("(") + c_staged + QStringLiteral("|")
                                      + previousPart + QStringLiteral(")") + c_sqliteSide + QStringLiteral("$"));
    return leftover.match(fileName).hasMatch();
}

bool previousWaits(const QString &livePath)
{
    const QFileInfo pending(pendingPath(livePath));
    // The link test also catches a mark that is a dangling link, for which isFile() is false.
    return (pending.isFile() || pending.isSymLink()) && isPlainFile(previousPath(livePath));
}

bool settle(const QString &livePath)
{
    const QFileInfo live(livePath);
    bool settled = true;
    const QString pending = pendingPath(livePath);
    if (QFileInfo(pending).isFile() || QFileInfo(pending).isSymLink()) {
        const QString previous = previousPath(livePath);
        if (isPlainFile(previous)) {
            // SQLite's journal and write-ahead files beside the live file
            // belong to the data that give way: a write into them that was
            // cut short would otherwise be played back into the data put
            // back.
            for (const char *side : {"-journal", "-wal", "-shm"})
                QFile::remove(livePath + QLatin1String(side));
            // On POSIX systems std::rename() replaces an existing live file in one step, where
            // QFile::rename() would refuse. If the run ends before the mark is removed, the next
            // start finds no previous file and just clears the mark.
            if (std::rename(QFile::encodeName(previous).constData(), QFile::encodeName(livePath).constData()) == 0) {
                logging::LogfileLogger::log(QStringLiteral("The database %1 got its previous data back: the run that "
                                                           "replaced them was cut short.")
                                                .arg(QDir::toNativeSeparators(livePath)),
                                            logging::LogLevel::WARNING, true);
            } else {
                // Keeps the mark in place, so the next start tries the move again.
                settled = false;
                logging::LogfileLogger::log(
                    QStringLiteral("The previous data of the database %1 could not be "
                                   "moved back; they stay in %2.")
                        .arg(QDir::toNativeSeparators(livePath), QDir::toNativeSeparators(previous)),
                    logging::LogLevel::ERROR, true);
            }
        }
        // Without a previous file the run had put its data in place already.
        if (settled)
            QFile::remove(pending);
    }

    const QDir folder = live.absoluteDir();
    // The pattern only narrows the listing to names that continue the database's name after a dot;
    // isLeftover() decides what is deleted.
    const QStringList names = folder.entryList({live.fileName() + QStringLiteral(".*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isLeftover(live.fileName(), name))
            continue;
        if (QFile::remove(folder.filePath(name)))
            qCInfo(pavrik).noquote() << "Removed" << folder.filePath(name) << "that a cut-short run left.";
    }
    return settled;
}

} // namespace storefiles
