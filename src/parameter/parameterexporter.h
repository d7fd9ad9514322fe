#pragma once

#include "parameter/parametercontainer.h"

#include <QString>

class QDomDocument;

/**
 * Writes a parameter set as the machine's parameter record "parameter.xml":
 * root PAVRIK-PARAMETER, one section per number range, one element per
 * parameter and the APPROVED flag. In append mode an existing record is
 * brought up to date instead.
 */
class ParameterExporter
{
public:
    ParameterExporter() = default;

    // False when the file could not be read (append mode) or written, or is
    // a link; the file, and whatever a link points to, is then left as it was.
    // In append mode only a regular file is read.
    bool writeToResource(const QString &path, const ParameterContainer &parameters, bool append,
                         bool approved) const;
    void generateResource(QDomDocument &document, const ParameterContainer &parameters) const;
    void appendResource(QDomDocument &document, const ParameterContainer &parameters) const;

    // The element name of a parameter: "P", the number, "-" and the upper-case
    // name, with every character an XML name cannot hold replaced by "_".
    static QString tagName(const ParameterDescriptor &parameter);
};
