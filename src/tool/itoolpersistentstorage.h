#pragma once

#include "core/exportable.h"
#include "core/importable.h"
#include "tool/tooldescriptor.h"

#include <QString>
#include <QVector>

#include <functional>

// The tool store as the rest of the program sees it: list beams and tools by a
// filter on their header, fetch one by unique id, import and export files.
class IToolPersistentStorage : public Importable, public Exportable
{
public:
    using Filter = std::function<bool(const tool::ToolDescriptor &)>;

    ~IToolPersistentStorage() override = default;

    void importFromResource(const QString &path) override = 0;
    virtual void factoryReset() = 0;
    virtual void closeConnection() = 0;
    virtual void openConnection() = 0;
    virtual void changeConnection(const QString &path) = 0;
    virtual QString getName() = 0;
    virtual QVector<tool::ToolDescriptor> getTools(Filter filter = [](const tool::ToolDescriptor &) { return true; }) = 0;
    virtual tool::ToolDescriptor getTool(const QString &uniqueId) = 0;
    void exportToResource(const QString &folder, const QString &uniqueId, int unused, bool emptyFile) override = 0;
};
