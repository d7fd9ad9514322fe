#pragma once

#include <QDomElement>
#include <QString>

// The machine catalogue: factory data of the machine variants (ratings,
// control hardware, drive motors) that neither the parameters nor the
// controller can tell, one read-only XML file per supply voltage.
namespace TorvanekMachine {

// The text of the record's first element of that name at any depth; empty
// when there is none or the record is null.
QString elementText(const QDomElement &record, const QString &name);

// The catalogue file of a file key ("400V") below the distribution folder.
QString catalogueFilePath(const QString &distributionFolder, const QString &fileKey);

// True when a record's model designation and control designation fit the
// codes: the designation without hyphens is the model code followed by digits
// only, read as a number that equals the length code or ten times it; the
// control designation contains the control code. An empty code narrows
// nothing.
bool recordFits(const QString &model, const QString &control, const QString &modelCode,
                const QString &lengthCode, const QString &controlCode);

// Reads the catalogue file at the path: the first fitting record (a null
// element when none fits or the file cannot be read) and the catalogue's
// version (empty when missing). A file that cannot be read is logged, and
// false tells it apart from a catalogue without a fitting record.
bool readFromFile(const QString &path, const QString &modelCode, const QString &lengthCode,
                  const QString &controlCode, QDomElement &record, QString &version);

// readFromFile on the catalogue of the file key in the distribution folder of
// the settings.
void readFromResource(QString fileKey, QString modelCode, QString lengthCode, QString controlCode,
                      QDomElement &record, QString &version);

} // namespace TorvanekMachine
