#pragma once

#include "datasheet/torvanekdata.h"
#include "parameter/parametercontainer.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Writes the machine data sheet: one plain-text file laid out for 75 columns
// with the texts of a record and the machine parameters, German or with
// English labels. Made for one export: construct, expor(), destroy.
class TorvanekExporter
{
public:
    TorvanekExporter(QString folder, QString fileName, ParameterContainer parameters,
                     TorvanekData data, bool german);
    ~TorvanekExporter();

    // Replaces the file folder/fileName with the whole sheet. False when the
    // folder is missing, the file cannot be written or is a link; an earlier
    // file, or whatever the link points to, then stays as it was.
    [[nodiscard]] bool expor();

    // The printed form of a label or title: itself in German, else its
    // English text (empty when it has none).
    QString translate(const QString &text);
    // Word wrapping at spaces: every line starts with a space, every space of
    // the text survives, and only a single word longer than the width makes
    // a line longer than it.
    QStringList splitText(const QString &text, int width) const;

    // The whole sheet as expor() writes it.
    QString sheet();

private:
    void initTranslationMap();

    QString _folder;
    QString _fileName;
    ParameterContainer _parameters;
    TorvanekData _data;
    bool _german;
    QMap<QString, QString> _translations;
};
