#pragma once

#include "core/exportable.h"
#include "core/importable.h"
#include "core/schemafit.h"
#include "material/imaterialpersistentstorage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// The SQLite store of material types, materials and their springback values
// ("MaterialDb"). Checks and migrates its schema version (SQLite's schema
// cookie) when built and after a factory reset; a database newer than it
// supports is left untouched and the application is asked to quit.
class MaterialDatabase : public QObject, public Importable, public Exportable, public IMaterialPersistentStorage
{
    Q_OBJECT

public:
    explicit MaterialDatabase(QObject *parent = nullptr);
    // True when the file is newer than this program understands; such a
    // store is closed and serves nothing.
    bool refused() const;
    ~MaterialDatabase() override;

    void factoryReset() override;
    void closeConnection() override;
    void openConnection() override;
    [[nodiscard]] bool material(const QString &name, Material &out) const override;
    [[nodiscard]] bool material(const QUuid &id, Material &out) const override;
    QList<Material> materials() const override;
    [[nodiscard]] bool setMaterial(const Material &material) override;
    void removeMaterial(const QUuid &id) override;

    // Materials travel as exchange files and as the whole database file.
    void importFromResource(const QString &path) override;
    void exportToResource(const QString &folder, const QString &id, int option, bool flag) override;

    static const int _schemaVersion;
    // Whether a file of that schema version can become this store's file:
    // every older one is migrated.
    static SchemaFit schemaFit(int version);
    // The tables and columns this store reads from a file of that schema
    // version (one it opens or migrates), each as that version left it.
    static SchemaTables schemaOf(int version);

    static const QString _materialTypes;
    static const QString _materials;
    static const QString _materialSpringBackRanges;

    static const QString _mtId;
    static const QString _mtName;
    static const QString _mtSpringBackBase;
    static const QString _mId;
    static const QString _mName;
    static const QString _mType;
    static const QString _mThickness;
    static const QString _mEModule;
    static const QString _mColor;
    static const QString _mFavourite;
    static const QString _mDeletable;
    static const QString _msrId;
    static const QStringList _msrColumnsRangesOnly;
    static const QStringList _mColumns;
    static const QStringList _mtColumns;

    static const char *const _aluminum;
    static const char *const _copper;
    static const char *const _stainlessSteel;
    static const char *const _steel;
    static const char *const _zinc;

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
};
