#pragma once

#include <QString>

// A store that can take one item from a file.
class Importable
{
public:
    virtual ~Importable() = default;

    virtual void importFromResource(const QString &path) = 0;
};
