#include "parameter/parameterexporter.h"

#include "core/checksummer.h"
#include "core/pavriklogging.h"
#include "core/plainfile.h"
#include "core/xmlformatter.h"
#include "core/xmlreadguard.h"

#include <QDomDocument>

namespace {

const QString rootTag = QStringLiteral("PAVRIK-PARAMETER");
const QString approvedTag = QStringLiteral("APPROVED");

struct Section
{
    const char *tag;
    double from; // exclusive
    double to;   // exclusive
};

// Tried in this order; the first range holding a number takes it.
const Section sections[] = {
    {"GENERAL-PARAMETERS", 900, 1000},
    {"BENDING-BEAM-PARAMETERS", 100, 200},
    {"CLAMPING-BEAM-PARAMETERS", 300, 400},
    {"BACKGAUGE-PARAMETERS", 500, 550},
    {"MULTISTAGE-PARAMETERS", 550, 600},
    {"TOOL-CLAMPING-BEAM-ADJUSTMENT-PARAMETERS", 600, 610},
    {"TOOL-BENDING-BEAM-ADJUSTMENT-PARAMETERS", 610, 700},
    {"DPV-PARAMETERS", 200, 300},
};

void setParameterAttributes(QDomElement &element, const ParameterDescriptor &parameter)
{
    element.setAttribute(QStringLiteral("type"), parameter.getType().asString());
    element.setAttribute(QStringLiteral("min"),
                         utils::XmlFormatter::out(parameter.getValueMinAsPrimitiveType()));
    element.setAttribute(QStringLiteral("max"),
                         utils::XmlFormatter::out(parameter.getValueMaxAsPrimitiveType()));
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.')
           || c == QLatin1Char('_');
}

} // namespace

QString ParameterExporter::tagName(const ParameterDescriptor &parameter)
{
    QString tag = QStringLiteral("P") + QString::number(parameter.getNo(), 'g', 6)
                  + QLatin1Char('-') + parameter.getName().toUpper();
    for (QChar &c : tag) {
        if (!isNameChar(c))
            c = QLatin1Char('_');
    }
    return tag;
}

void ParameterExporter::generateResource(QDomDocument &document,
                                         const ParameterContainer &parameters) const
{
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = document.createElement(rootTag);
    root.setAttribute(QStringLiteral("XML_VERSION"), 0);
    document.appendChild(root);

    QVector<QDomElement> sectionElements;
    for (const Section &section : sections) {
        sectionElements.append(document.createElement(QLatin1String(section.tag)));
        root.appendChild(sectionElements.last());
    }

    const QList<ParameterDescriptor> descriptors = parameters.valueList();
    for (const ParameterDescriptor &parameter : descriptors) {
        const double number = parameter.getNo();
        for (int i = 0; i < int(sizeof(sections) / sizeof(sections[0])); ++i) {
            if (!(number > sections[i].from && number < sections[i].to))
                continue;
            QDomElement element = document.createElement(tagName(parameter));
            setParameterAttributes(element, parameter);
            element.appendChild(document.createTextNode(
                utils::XmlFormatter::out(parameter.getValueAsPrimitiveType())));
            sectionElements[i].appendChild(element);
            break;
        }
    }
}

void ParameterExporter::appendResource(QDomDocument &document,
                                       const ParameterContainer &parameters) const
{
    const QDomElement root = document.documentElement();
    for (QDomElement section = root.firstChildElement(); !section.isNull();
         section = section.nextSiblingElement()) {
        for (QDomElement element = section.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            const QString numberText = element.tagName().section(QLatin1Char('-'), 0, 0).mid(1);
            bool ok = false;
            const double number = numberText.toDouble(&ok);
            if (!ok)
                continue;
            const ParameterDescriptor parameter = parameters.get(number);
            if (!qFuzzyCompare(parameter.getNo(), number))
                continue;
            setParameterAttributes(element, parameter);
            const QString value = utils::XmlFormatter::out(parameter.getValueAsPrimitiveType());
            if (element.firstChild().isText())
                element.firstChild().setNodeValue(value);
            else
                element.insertBefore(document.createTextNode(value), element.firstChild());
        }
    }
}

bool ParameterExporter::writeToResource(const QString &path, const ParameterContainer &parameters,
                                        bool append, bool approved) const
{
    QDomDocument document;
    if (!append) {
        generateResource(document, parameters);
    } else {
        QByteArray data;
        const utils::XmlReadGuard::Result guard = utils::XmlReadGuard::readFile(path, data);
        if (guard.verdict != utils::XmlReadGuard::Verdict::Accepted
            && guard.verdict != utils::XmlReadGuard::Verdict::Unreadable)
            qCWarning(pavrik).noquote() << guard.message;
        if (!guard.accepted() || !document.setContent(data))
            return false;
        if (document.documentElement().tagName() != rootTag)
            return false;
        appendResource(document, parameters);
    }

    QDomElement root = document.elementsByTagName(rootTag).item(0).toElement();
    // An updated record keeps one approval: the new one replaces the old.
    for (QDomElement old = root.firstChildElement(approvedTag); !old.isNull();
         old = root.firstChildElement(approvedTag)) {
        root.removeChild(old);
    }
    QDomElement approvedElement = document.createElement(approvedTag);
    approvedElement.appendChild(
        document.createTextNode(approved ? QStringLiteral("1") : QStringLiteral("0")));
    root.appendChild(approvedElement);

    utils::Checksummer checksummer(
        document, {QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("type")});
    checksummer.updateChecksum();

    // Replaced whole or not at all; a link under the file's name is refused,
    // never followed to the file it points to.
    const utils::PlainFile::WriteResult written = utils::PlainFile::write(path, document.toString(1).toUtf8());
    if (written == utils::PlainFile::WriteResult::IsLink)
        qCWarning(pavrik).noquote() << QStringLiteral("Parameter file '%1' is a link and was not overwritten.").arg(path);
    else if (written == utils::PlainFile::WriteResult::LinkInPath)
        qCWarning(pavrik).noquote() << QStringLiteral("Parameter file '%1' not written: a folder of its path is a link.").arg(path);
    return written == utils::PlainFile::WriteResult::Written;
}
