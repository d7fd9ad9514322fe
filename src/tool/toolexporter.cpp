/*
 * Turns a tool descriptor into an XML document and writes it to a file. writeToResource builds the
 * document through generateResource, unless an empty one is wanted, and passes the text to
 * PlainFile in a single call. The header attributes depend on the tool type, while the contour is
 * written the same way for each type. Failures to write are logged and not returned to the caller.
 */
#include "tool/toolexporter.h"

#include "core/pavriklogging.h"
#include "core/plainfile.h"
#include "core/xmlformatter.h"

#include <QLocale>

namespace tool {

namespace {

// Header numbers: C-locale shortest form without trailing zeros (66, -68.5).
void setNumber(QDomElement &element, const QString &name, double value)
{
    element.setAttribute(name, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void setCoordinates(QDomElement &element, const QPointF &point)
{
    // Coordinates use the XmlFormatter format, unlike the header numbers from setNumber. The
    // contour is flat, so z is written as 0.
    element.setAttribute(QStringLiteral("x"), utils::XmlFormatter::out(point.x()));
    element.setAttribute(QStringLiteral("y"), utils::XmlFormatter::out(point.y()));
    element.setAttribute(QStringLiteral("z"), utils::XmlFormatter::out(0.0));
}

QDomElement pointElement(QDomDocument &document, const QString &name, const QPointF &point)
{
    QDomElement element = document.createElement(name);
    setCoordinates(element, point);
    return element;
}

} // namespace

// With emptyDocument set, the tool is ignored and the document has no elements, yet the file is
// still written.
void ToolExporter::writeToResource(QString path, ToolDescriptor tool, bool emptyDocument)
{
    QDomDocument document;
    if (!emptyDocument)
        generateResource(document, tool);

    // Written whole or not at all, so a full disk or a crash never leaves
    // half a tool file behind; and the folder may be a stick's, where a link
    // under the file's name must not lead the file anywhere else.
    switch (utils::PlainFile::write(path, document.toString(1).toUtf8())) {
    case utils::PlainFile::WriteResult::Written:
        return;
    case utils::PlainFile::WriteResult::IsLink:
        qCWarning(pavrik).noquote()
            << QStringLiteral("Resource tool file '") + path + QStringLiteral("' is a link and was not overwritten!");
        return;
    case utils::PlainFile::WriteResult::LinkInPath:
        qCWarning(pavrik).noquote() << QStringLiteral("Resource tool file '") + path
                                           + QStringLiteral("' not written: a folder of its path is a link!");
        return;
    // Leaves the switch for the general warning below; the other results have returned by then.
    case utils::PlainFile::WriteResult::Failed:
        break;
    }
    qCWarning(pavrik).noquote()
        << QStringLiteral("Resource tool file '") + path + QStringLiteral("' could not be opened for writing!");
}

// Builds a DXF root with the HEADER first and the point collection after it. The unique id is not
// put into the document; the ID attribute holds the plain id.
void ToolExporter::generateResource(QDomDocument &document, ToolDescriptor tool)
{
    QDomElement dxf = document.createElement(QStringLiteral("DXF"));
    QDomElement header = document.createElement(QStringLiteral("HEADER"));
    header.setAttribute(QStringLiteral("Type"), tool.getType());
    header.setAttribute(QStringLiteral("System"), tool.getSystem());
    header.setAttribute(QStringLiteral("ID"), tool.getId());

    // The beam cases fall through on purpose, each adding one attribute to those of the next:
    // UPPERBEAM gets Kinematics, Adjustment and Model, BENDINGBEAM gets Adjustment and Model,
    // LOWERBEAM only Model. A reordering of these cases would change what is written.
    switch (tool.getEnumType()) {
    case ToolDescriptor::UPPERBEAM:
        header.setAttribute(QStringLiteral("Kinematics"), tool.getKinematics());
        Q_FALLTHROUGH();
    case ToolDescriptor::BENDINGBEAM:
        header.setAttribute(QStringLiteral("Adjustment"), tool.getAdjustment());
        Q_FALLTHROUGH();
    case ToolDescriptor::LOWERBEAM:
        header.setAttribute(QStringLiteral("Model"), tool.getModel());
        break;
    case ToolDescriptor::UPPERBEAMTOOL:
        setNumber(header, QStringLiteral("Height"), tool.getHeight());
        setNumber(header, QStringLiteral("Angle"), tool.getAngle());
        setNumber(header, QStringLiteral("Radius"), tool.getRadius());
        setNumber(header, QStringLiteral("X-Offset"), tool.getOffsetX());
        setNumber(header, QStringLiteral("Y-Offset"), tool.getOffsetY());
        break;
    // Adds Width and then shares the two offsets with LOWERBEAMTOOL.
    case ToolDescriptor::BENDINGBEAMTOOL:
        setNumber(header, QStringLiteral("Width"), tool.getWidth());
        Q_FALLTHROUGH();
    case ToolDescriptor::LOWERBEAMTOOL:
        setNumber(header, QStringLiteral("X-Offset"), tool.getOffsetX());
        setNumber(header, QStringLiteral("Y-Offset"), tool.getOffsetY());
        break;
    // A type text that getEnumType doesn't know keeps just Type, System and ID.
    case ToolDescriptor::UNDEFINED:
        break;
    }
    dxf.appendChild(header);

    QDomElement collection = document.createElement(QStringLiteral("DXF-POLYGON-POINT-COLLECTION"));
    QDomElement points = document.createElement(QStringLiteral("POINTS"));
    // The number of child elements that follow: four POINT and one ARC give 5, not 7.
    points.setAttribute(QStringLiteral("COUNT"), tool.getPointCount());

    // The local copy keeps both iterators on one map, since getPoints returns a new one on each
    // call. Ascending keys put the elements in contour order, which matters because the keys
    // themselves are not written.
    const QMap<int, ToolPoint> contour = tool.getPoints();
    for (auto it = contour.cbegin(); it != contour.cend(); ++it) {
        const ToolPoint &element = it.value();
        if (element.isArc()) {
            QDomElement arc = document.createElement(QStringLiteral("ARC"));
            // The children go out as start, end, centre, each under its own name. This differs
            // from the database, where the centre has position 1 and the end position 2.
            arc.setAttribute(QStringLiteral("sweep-angle"), utils::XmlFormatter::out(element.arcAngle()));
            arc.appendChild(pointElement(document, QStringLiteral("STARTPOINT"), element.startPoint()));
            arc.appendChild(pointElement(document, QStringLiteral("ENDPOINT"), element.endPoint()));
            arc.appendChild(pointElement(document, QStringLiteral("CENTERPOINT"), element.centerPoint()));
            points.appendChild(arc);
        } else {
            // A line point has a single position, which startPoint returns.
            points.appendChild(pointElement(document, QStringLiteral("POINT"), element.startPoint()));
        }
    }
    collection.appendChild(points);
    dxf.appendChild(collection);
    document.appendChild(dxf);
}

} // namespace tool
