/*
 * Keeps materials in a plain list behind the storage interface and counts saves, removals and
 * resets. Tests fill the list and set the flags directly, for instance to make saves fail.
 */
#pragma once

#include "material/imaterialpersistentstorage.h"

#include <algorithm>

namespace testsupport {

// An in-memory store: the provider's behaviour without SQLite.
class MemoryStorage : public IMaterialPersistentStorage
{
public:
    // Only counts the call; the stored materials stay.
    void factoryReset() override { ++resets; }
    void closeConnection() override { open = false; }
    void openConnection() override { open = true; }
    bool material(const QString &, Material &) const override { return false; }
    bool material(const QUuid &id, Material &out) const override
    {
        for (const Material &m : stored) {
            if (m.id() == id) {
                out = m;
                return true;
            }
        }
        return false;
    }
    // A closed store lists nothing, while the lookup by id ignores the open flag.
    QList<Material> materials() const override { return open ? stored : QList<Material>(); }
    bool setMaterial(const Material &m) override
    {
        // Counted before the refusal check, so refused saves count too.
        ++writes;
        if (refuseWrites)
            return false;
        for (Material &s : stored) {
            if (s.id() == m.id()) {
                s = m;
                return true;
            }
        }
        stored.append(m);
        return true;
    }
    void removeMaterial(const QUuid &id) override
    {
        ++removes;
        // Materials that are not deletable stay in the list, though the call is still counted.
        stored.erase(std::remove_if(stored.begin(), stored.end(),
                                    [&id](const Material &m) { return m.id() == id && m.deletable(); }),
                     stored.end());
    }

    QList<Material> stored;
    bool open = true;
    bool refuseWrites = false;
    int writes = 0;
    int removes = 0;
    int resets = 0;
};

} // namespace testsupport
