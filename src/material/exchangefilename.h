#pragma once

#include <QString>

// File names made from names that come from operators or files (a material
// name, a tool's unique id). The result is always one file name inside the
// chosen folder: separators, control characters and parent-folder references
// cannot move it elsewhere.
class ExchangeFileName
{
public:
    // The name reduced to one safe file-name component; empty when nothing
    // usable is left.
    static QString component(const QString &name);

    // folder + "/" + component(name) + suffix, or an empty text when the name
    // leaves no usable component or the path would leave the folder.
    static QString pathInFolder(const QString &folder, const QString &name, const QString &suffix);
};
