/*
 * Answers material queries from a cache of shared objects that is filled from the store. populate
 * refills it at construction, after a factory reset, when the connection opens and on a language
 * change; each refill makes new objects, so pointers handed out earlier no longer belong to the
 * cache. save and remove go to the store first and then adjust the cache. Without a store the
 * cache stays empty and changes are refused or ignored.
 */
#include "material/materialprovider.h"

#include "core/pavriklogging.h"

#include <QSet>

#include <algorithm>

MaterialProvider::MaterialProvider(QSharedPointer<IMaterialPersistentStorage> storage)
    : _storage(std::move(storage))
{
    populate();
}

MaterialProvider::~MaterialProvider() = default;

QSharedPointer<Material> MaterialProvider::material(const QUuid &id) const
{
    if (id.isNull())
        return QSharedPointer<Material>::create();
    for (const QSharedPointer<Material> &material : _cache) {
        if (material->id() == id)
            return material;
    }
    // An unknown id gives a null pointer, unlike the null id above, so callers have to check the
    // result.
    return {};
}

QVector<QSharedPointer<Material>> MaterialProvider::materials() const
{
    return _cache;
}

QVector<QSharedPointer<Material>> MaterialProvider::favouriteMaterials() const
{
    QVector<QSharedPointer<Material>> favourites;
    std::copy_if(_cache.cbegin(), _cache.cend(), std::back_inserter(favourites),
                 [](const QSharedPointer<Material> &m) { return m->favorite(); });
    std::stable_sort(favourites.begin(), favourites.end(),
                     [](const QSharedPointer<Material> &a, const QSharedPointer<Material> &b) {
                         return a->name().localeAwareCompare(b->name()) < 0;
                     });
    return favourites;
}

QVector<Material::Type> MaterialProvider::materialTypes() const
{
    QVector<Material::Type> types;
    QSet<QString> names;
    for (const QSharedPointer<Material> &material : _cache) {
        const Material::Type type = material->type();
        // One entry per type name: the first cached material with that name decides which id and
        // springback base are listed.
        if (names.contains(type.name))
            continue;
        names.insert(type.name);
        types.append(type);
    }
    std::stable_sort(types.begin(), types.end(), [](const Material::Type &a, const Material::Type &b) {
        const int byName = a.name.localeAwareCompare(b.name);
        if (byName != 0)
            return byName < 0;
        return a.springBackBase < b.springBackBase;
    });
    return types;
}

bool MaterialProvider::save(QSharedPointer<Material> material)
{
    if (!_storage || material.isNull() || !material->isValid())
        return false;
    if (!_storage->setMaterial(*material))
        return false;
    const QUuid id = material->id();
    // A cached id keeps its present object even when another one was saved. Bringing the new
    // values into it is left to the caller, as MaterialModel::setMaterial does.
    const bool cached = std::any_of(_cache.cbegin(), _cache.cend(),
                                    [&id](const QSharedPointer<Material> &m) { return m->id() == id; });
    if (!cached)
        _cache.append(material);
    return true;
}

void MaterialProvider::remove(const QUuid &id)
{
    if (!_storage)
        return;
    _storage->removeMaterial(id);
    // The cached entry goes only if it is deletable; otherwise it stays available to callers.
    _cache.erase(std::remove_if(_cache.begin(), _cache.end(),
                                [&id](const QSharedPointer<Material> &m) {
                                    return m->id() == id && m->deletable();
                                }),
                 _cache.end());
}

void MaterialProvider::factoryReset()
{
    if (!_storage)
        return;
    _cache.clear();
    _storage->factoryReset();
    populate();
}

void MaterialProvider::closeConnection()
{
    if (!_storage)
        return;
    // From here until openConnection fills the cache again, materials() is empty and a lookup by
    // id finds nothing.
    _cache.clear();
    _storage->closeConnection();
}

void MaterialProvider::openConnection()
{
    if (!_storage)
        return;
    _storage->openConnection();
    populate();
}

void MaterialProvider::setLanguageResources()
{
    populate();
}

void MaterialProvider::populate()
{
    if (!_storage) {
        qCWarning(pavrik) << "Initialisation failed - invalid storage";
        return;
    }
    _cache.clear();
    const QList<Material> stored = _storage->materials();
    for (const Material &material : stored) {
        // Invalid records are left out, so callers get no unusable material from a load.
        if (material.isValid())
            _cache.append(QSharedPointer<Material>::create(material));
    }
}
