#pragma once

#include "core/database.h"
#include "tool/tooldescriptor.h"

#include <QSqlRecord>
#include <QVector>

#include <functional>

namespace tool {

// The tool database "ToolDb": the tables TOOLS (one row per record) and
// TOOLSPOINTCOLLECTIONS (one row per line point, three per arc).
class ToolDatabaseModel : public database::Database
{
    Q_OBJECT

public:
    explicit ToolDatabaseModel(QObject *parent = nullptr);

    void createDbTable(const QString &table) override;
    void initializeDbTableFromResource(const QString &table) override;

    // The filter sees the header only; contours are read for the kept records.
    QVector<ToolDescriptor> getTools(const std::function<bool(ToolDescriptor)> &filter);
    ToolDescriptor getTool(const QString &uniqueId);

    // Header and contour in one transaction; a stored record of the same
    // unique id is replaced, contour included. False when nothing was written.
    [[nodiscard]] bool insertToolInDbTable(const ToolDescriptor &tool);
    // The same inside a transaction the caller holds.
    [[nodiscard]] bool writeTool(const ToolDescriptor &tool);

    [[nodiscard]] bool insertElementInDbTable(const QString &table, const QString &uniqueId, const QString &id,
                                              const QString &type, const QString &system, const QString &model,
                                              const QString &adjustment, const QString &kinematics, double width,
                                              double height, double angle, double radius, double offsetX,
                                              double offsetY, int pointCount);
    [[nodiscard]] bool insertElementInDbTable(const QString &table, const QString &uniqueId, int pointNumber,
                                              int arcPosition, double arcAngle, double x, double y, double z);

    ToolDescriptor toTool(const QSqlRecord &record) const;
    void insertToolPoint(const QSqlRecord &record, ToolDescriptor &tool);

    static const QString TOOLS;
    static const QString TOOLSPOINTCOLLECTIONS;
};

} // namespace tool
