#pragma once

#include <QString>

// What QSaveFile leaves beside a file when the process writing it dies
// before the commit: its temporary, named after the file, a dot and six
// ASCII letters (QTemporaryFile's pattern), holding part of the new content.
// The file itself keeps its old content; the temporary is only litter, and
// may hold a copy of a secret. The program writes its own files this way:
// the secure storage, its key and the system password hand-over, the
// licence notice and the website icons beside the program, and the settings
// file, which QSettings writes through QSaveFile. It removes such
// temporaries of those files and nothing else.
namespace savefiles {

// Whether name, in the folder of the file fileName, is a temporary QSaveFile
// makes while it writes that file.
bool isTemporaryOf(const QString &fileName, const QString &name);

// Removes the temporaries that writes of path cut short left beside it:
// regular files of those names, never a link, a folder or a file of another
// name. For the start, or the next open or write of what path stores, when
// no write of path runs.
void removeLeftovers(const QString &path);

} // namespace savefiles
