/*
 * Stores tool descriptors in two SQL tables and rebuilds them from there. Writing goes from
 * insertToolInDbTable, which owns the transaction, through writeTool to the two
 * insertElementInDbTable overloads: the header row first, then the contour rows that refer to it.
 * Reading starts in getTools, which turns header rows into descriptors, filters them, and then
 * adds the contour rows through addContourRow. Both directions share one convention: arcposition
 * -1 marks a line point, while 0, 1 and 2 are the start, centre and end of an arc. Statements with
 * values go through run, which logs failures and returns false.
 */
#include "tool/tooldatabasemodel.h"

#include "core/pavriklogging.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace tool {

// These names are joined into SQL text and compared in createDbTable, so they must match the table
// names in the CREATE statements below.
const QString ToolDatabaseModel::TOOLS = QStringLiteral("TOOLS");
const QString ToolDatabaseModel::TOOLSPOINTCOLLECTIONS = QStringLiteral("TOOLSPOINTCOLLECTIONS");

namespace {

// The insert names no columns and binds by position, so a change of the column order here must be
// repeated in insertElementInDbTable.
const QString c_createTools = QStringLiteral(
    "CREATE TABLE TOOLS (tooluniqueid VARCHAR(255) NOT NULL, toolid VARCHAR(255), "
    "type VARCHAR(255), system VARCHAR(255), model VARCHAR(255), adjustment VARCHAR(255), "
    "kinematics VARCHAR(255), width DOUBLE, height DOUBLE, angle DOUBLE, radius DOUBLE, "
    "xoffset DOUBLE, yoffset DOUBLE, pointcount INTEGER, PRIMARY KEY (tooluniqueid))");
// arcposition belongs to the primary key so that the three rows of an arc can share one
// pointnumber: an arc at key 2 is stored as (id, 2, 0), (id, 2, 1) and (id, 2, 2), a line point
// there as (id, 2, -1).
const QString c_createPoints = QStringLiteral(
    "CREATE TABLE TOOLSPOINTCOLLECTIONS (tooluniqueid VARCHAR(255) NOT NULL, "
    "pointnumber INTEGER NOT NULL, arcposition INTEGER, arcangle DOUBLE, xvalue DOUBLE, "
    "yvalue DOUBLE, zvalue DOUBLE, PRIMARY KEY (tooluniqueid, pointnumber, arcposition), "
    "FOREIGN KEY (tooluniqueid) REFERENCES TOOLS (tooluniqueid) "
    "ON UPDATE CASCADE ON DELETE CASCADE)");

// Values are bound, never pasted: texts stay exactly as given and numbers keep
// their full precision.
bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    // Has to be set before the statement is prepared. Results can then only be walked forward,
    // which is all readRows does.
    query.setForwardOnly(true);
    bool ok = query.prepare(statement);
    if (ok) {
        // The values fill the ? marks in list order. If prepare failed, nothing is bound or
        // executed and the log below shows the error of prepare.
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok) {
        qCCritical(pavrik) << "Database query failed!";
        qCCritical(pavrik).noquote() << QStringLiteral("Query was: ") + statement;
        qCCritical(pavrik).noquote() << QStringLiteral("Last error was: ") + query.lastError().text();
    }
    return ok;
}

// For statements whose result rows don't matter: the query ends with this call, so only success or
// failure comes back.
bool run(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    return run(query, statement, values);
}

// A line point replaces its key; the three rows of an arc fill one element in
// any order.
void addContourRow(ToolDescriptor &tool, int key, int position, double angle, double x, double y)
{
    // A negative position means the row is a complete line point, so its angle is not used.
    if (position < 0)
        tool.insertPoint(key, ToolPoint(x, y));
    else
        tool.insertPoint(key, position, angle, x, y);
}

} // namespace

ToolDatabaseModel::ToolDatabaseModel(QObject *parent)
    : database::Database(QStringLiteral("ToolDb"), QStringLiteral("tools"), {TOOLS, TOOLSPOINTCOLLECTIONS}, parent)
{
}

void ToolDatabaseModel::createDbTable(const QString &table)
{
    QString statement;
    if (table == TOOLS)
        statement = c_createTools;
    else if (table == TOOLSPOINTCOLLECTIONS)
        statement = c_createPoints;
    if (!executeQueryAndLogIfFailed(statement)) {
        qCCritical(pavrik).noquote()
            << QStringLiteral("Database query 'CREATE TABLE' for table '") + table + QStringLiteral("' not successful!");
    }
}

// Does nothing because tools are seeded by ToolDatabase::myInit, which writes header and contour
// together in one transaction.
void ToolDatabaseModel::initializeDbTableFromResource(const QString &)
{
}

ToolDescriptor ToolDatabaseModel::toTool(const QSqlRecord &record) const
{
    // Columns are found by name, so their order does not matter here; a NULL number becomes 0. The
    // contour stays empty, and pointcount is not read because the descriptor counts its own
    // elements.
    ToolDescriptor tool;
    const auto text = [&record](const char *column) { return record.value(QLatin1String(column)).toString(); };
    const auto number = [&record](const char *column) { return record.value(QLatin1String(column)).toDouble(); };
    tool.setHeader(text("tooluniqueid"), text("toolid"), text("type"), text("system"), text("model"),
                   text("adjustment"), text("kinematics"), number("width"), number("height"), number("angle"),
                   number("radius"), number("xoffset"), number("yoffset"));
    return tool;
}

void ToolDatabaseModel::insertToolPoint(const QSqlRecord &record, ToolDescriptor &tool)
{
    addContourRow(tool, record.value(QStringLiteral("pointnumber")).toInt(),
                  record.value(QStringLiteral("arcposition")).toInt(), record.value(QStringLiteral("arcangle")).toDouble(),
                  record.value(QStringLiteral("xvalue")).toDouble(), record.value(QStringLiteral("yvalue")).toDouble());
}

// Works in two stages: all headers are read and filtered, then contours are fetched for the kept
// ones. A filter that looks at points or their count would see an empty contour. If a contour
// query fails, the affected tools are still returned, with the header alone.
QVector<ToolDescriptor> ToolDatabaseModel::getTools(const std::function<bool(ToolDescriptor)> &filter)
{
    QVector<ToolDescriptor> tools;
    const QList<QSqlRecord> headers = executeQuery(QStringLiteral("SELECT * FROM TOOLS"));
    for (const QSqlRecord &header : headers) {
        ToolDescriptor tool = toTool(header);
        if (filter(tool))
            tools.append(tool);
    }
    if (tools.isEmpty())
        return tools;

    // Contour rows are read by column position (no QSqlRecord per row): one
    // pass over all rows when every record is kept, else one query per record.
    QHash<QString, int> indexOf;
    // Maps each unique id to its place in the result, so that contour rows may arrive in any order
    // and still reach their tool.
    for (int i = 0; i < tools.size(); ++i)
        indexOf.insert(tools.at(i).getUniqueId(), i);
    // The column order is fixed by readRows, which reads them as 0 to 5. No ORDER BY is needed, as
    // each row carries its own key and position.
    const QString columns = QStringLiteral(
        "SELECT TOOLSPOINTCOLLECTIONS.tooluniqueid, pointnumber, arcposition, arcangle, xvalue, yvalue "
        "FROM TOOLS INNER JOIN TOOLSPOINTCOLLECTIONS ON TOOLS.tooluniqueid = TOOLSPOINTCOLLECTIONS.tooluniqueid");
    const auto readRows = [&tools, &indexOf](QSqlQuery &query) {
        while (query.next()) {
            // A row whose id is not among the kept headers is skipped.
            const auto it = indexOf.constFind(query.value(0).toString());
            if (it == indexOf.constEnd())
                continue;
            addContourRow(tools[it.value()], query.value(1).toInt(), query.value(2).toInt(),
                          query.value(3).toDouble(), query.value(4).toDouble(), query.value(5).toDouble());
        }
    };
    QSqlQuery query(database());
    // With 40 stored headers, a filter that keeps all 40 costs one contour query, while one that
    // keeps 3 costs three small ones.
    if (tools.size() == headers.size()) {
        if (run(query, columns, {}))
            readRows(query);
        return tools;
    }
    // readRows changes elements of this same vector in place. That is fine for the running loop as
    // long as nothing is appended or removed.
    for (const ToolDescriptor &tool : qAsConst(tools)) {
        if (run(query, columns + QStringLiteral(" WHERE TOOLS.tooluniqueid = ?"), {tool.getUniqueId()}))
            readRows(query);
    }
    return tools;
}

// Reads every header and compares ids without regard to case; the first match wins. An unknown id
// gives a default descriptor, recognisable by its empty unique id and the type UNDEFINED.
ToolDescriptor ToolDatabaseModel::getTool(const QString &uniqueId)
{
    const QVector<ToolDescriptor> tools =
        getTools([&uniqueId](const ToolDescriptor &tool) { return tool.hasUniqueId(uniqueId); });
    return tools.isEmpty() ? ToolDescriptor() : tools.first();
}

// The 14 values must stay in the column order of c_createTools. The table name is pasted into the
// statement, as a name can't be bound, so pass only the class constants.
bool ToolDatabaseModel::insertElementInDbTable(const QString &table, const QString &uniqueId, const QString &id,
                                               const QString &type, const QString &system, const QString &model,
                                               const QString &adjustment, const QString &kinematics, double width,
                                               double height, double angle, double radius, double offsetX,
                                               double offsetY, int pointCount)
{
    const bool ok = run(database(),
                        QStringLiteral("REPLACE INTO ") + table
                            + QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {uniqueId, id, type, system, model, adjustment, kinematics, width, height, angle, radius,
                         offsetX, offsetY, pointCount});
    if (!ok)
        qCCritical(pavrik).noquote() << QStringLiteral("Database query 'INSERT INTO' table ") + table
                + QStringLiteral(" not successful!");
    return ok;
}

// Replaces just the row with the same id, point number and arc position; the other rows of an arc
// stay. The seven values follow the column order of c_createPoints.
bool ToolDatabaseModel::insertElementInDbTable(const QString &table, const QString &uniqueId, int pointNumber,
                                               int arcPosition, double arcAngle, double x, double y, double z)
{
    const bool ok = run(database(), QStringLiteral("REPLACE INTO ") + table + QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {uniqueId, pointNumber, arcPosition, arcAngle, x, y, z});
    if (!ok)
        qCCritical(pavrik).noquote() << QStringLiteral("Database query 'INSERT INTO' table ") + table
                + QStringLiteral(" not successful!");
    return ok;
}

// A false return can leave part of the tool written, so the caller has to roll back its
// transaction.
bool ToolDatabaseModel::writeTool(const ToolDescriptor &tool)
{
    const QString uniqueId = tool.getUniqueId();
    if (!insertElementInDbTable(TOOLS, uniqueId, tool.getId(), tool.getType(), tool.getSystem(), tool.getModel(),
                                tool.getAdjustment(), tool.getKinematics(), tool.getWidth(), tool.getHeight(),
                                tool.getAngle(), tool.getRadius(), tool.getOffsetX(), tool.getOffsetY(),
                                tool.getPointCount()))
        return false;
    // The cascade of the replaced header row already removed the old contour;
    // deleting explicitly keeps that true whatever the connection's settings.
    if (!run(database(), QStringLiteral("DELETE FROM TOOLSPOINTCOLLECTIONS WHERE tooluniqueid = ?"), {uniqueId}))
        return false;

    // pointcount counts contour elements, not rows: two line points and one arc give a count of 3
    // but 2 + 3 = 5 rows.
    const QMap<int, ToolPoint> contour = tool.getPoints();
    for (auto it = contour.cbegin(); it != contour.cend(); ++it) {
        const ToolPoint &element = it.value();
        if (!element.isArc()) {
            const QPointF p = element.startPoint();
            if (!insertElementInDbTable(TOOLSPOINTCOLLECTIONS, uniqueId, it.key(), -1, 0.0, p.x(), p.y(), 0.0))
                return false;
            continue;
        }
        // The index in this array is the stored arcposition, so its order must not change:
        // existing rows would be read back with their points swapped.
        const QPointF positions[] = {element.startPoint(), element.centerPoint(), element.endPoint()};
        for (int position = 0; position < 3; ++position) {
            if (!insertElementInDbTable(TOOLSPOINTCOLLECTIONS, uniqueId, it.key(), position, element.arcAngle(),
                                        positions[position].x(), positions[position].y(), 0.0))
                return false;
        }
    }
    return true;
}

bool ToolDatabaseModel::insertToolInDbTable(const ToolDescriptor &tool)
{
    // Opens its own transaction; a caller that already holds one uses writeTool instead.
    if (!transaction())
        return false;
    // A failed commit is rolled back too, so that no transaction is left open for the next call.
    if (!writeTool(tool) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

} // namespace tool
