#pragma once

#include <QString>

// A store that can write one of its items as a file into a folder. What the
// number and the flag mean is up to the implementing store.
class Exportable
{
public:
    virtual ~Exportable() = default;

    virtual void exportToResource(const QString &folder, const QString &id, int option, bool flag) = 0;
};
