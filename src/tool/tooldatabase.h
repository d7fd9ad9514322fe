#pragma once

#include "core/schemafit.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldatabasemodel.h"

namespace tool {

// The only implementation of IToolPersistentStorage; no cache: every read
// goes to the database.
class ToolDatabase : public IToolPersistentStorage
{
public:
    ToolDatabase();
    ~ToolDatabase() override;

    void importFromResource(const QString &path) override;
    void factoryReset() override;
    void closeConnection() override;
    void openConnection() override;
    void changeConnection(const QString &path) override;
    QString getName() override;
    QVector<ToolDescriptor> getTools(Filter filter = [](const ToolDescriptor &) { return true; }) override;
    ToolDescriptor getTool(const QString &uniqueId) override;
    void exportToResource(const QString &folder, const QString &uniqueId, int unused, bool emptyFile) override;

    // The tool store keeps no schema version: it opens a file of any.
    static SchemaFit schemaFit(int version);
    // The tables and columns this store reads from a file of that schema
    // version (one it opens or migrates), each as that version left it.
    static SchemaTables schemaOf(int version);

private:
    void myInit();

    ToolDatabaseModel _model;
};

} // namespace tool
