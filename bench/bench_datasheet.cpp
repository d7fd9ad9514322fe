// Figures of the machine data sheet: writing a sheet with 1,000 parameters
// and finding the machine's record in a catalogue of 200 records, the record
// that fits last. Targets: sheet < 20 ms, lookup < 10 ms.

#include "datasheet/torvanekexporter.h"
#include "datasheet/torvanekmachine.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds its own input, a parameter set and an XML catalogue, and times the exporter and the
// catalogue lookup on it, 20 runs each. The helper here returns the catalogue as bytes; main
// writes it to a temporary directory, because the lookup reads from a path. A run that fails ends
// the program with an error, so the figures printed at the end come from successful runs only.
QByteArray catalogue(int records)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<machines>\n"
                     "<data-set version=\"bench\">\n";
    for (int i = 0; i < records; ++i) {
        // Models count up from KOR-10000, so 200 records end at KOR-10199, the one main looks for.
        xml += "<record>\n<model>KOR-" + QByteArray::number(10000 + i) + "</model>\n"
               "<steuerung>CNC</steuerung>\n";
        // Filler that gives each record 36 more elements to parse besides the model and the
        // control.
        for (int element = 0; element < 36; ++element)
            xml += "<e" + QByteArray::number(element) + ">value " + QByteArray::number(i)
                   + "</e" + QByteArray::number(element) + ">\n";
        xml += "</record>\n";
    }
    return xml + "</data-set>\n</machines>\n";
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;

    ParameterContainer parameters;
    // The first 700 numbers run from 100 to 799. The other 300 go up in thirds from 900: i = 700
    // gives 900, 701 gives 900.33, 703 gives 901, and 999 gives 999.67.
    for (int i = 0; i < 1000; ++i) {
        // Whole numbers and bit sub-numbers over every printed group.
        const double number = i < 700 ? 100.0 + i : 900.0 + (i - 700) / 3.0;
        parameters.add(number, QString(), i * 1.25, 0.0, 10000.0, ParameterType(), false);
    }
    TorvanekData data;
    for (int tag = 0; tag <= TorvanekData::ADDITIONAL_INFO_2; ++tag)
        data.set(TorvanekData::DataTag(tag), QStringLiteral("Wert %1 mit Umlaut ä").arg(tag));

    constexpr int runs = 20;
    QVector<double> sheet;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Constructed inside the timed span, so its setup counts as part of writing a sheet. The
        // last argument alternates, true on even runs, which puts ten runs of each kind into the
        // same median.
        TorvanekExporter exporter(dir.path(), QStringLiteral("sheet-ger.txt"), parameters, data,
                                  i % 2 == 0);
        if (!exporter.expor()) {
            std::fprintf(stderr, "could not write the sheet\n");
            return 1;
        }
        sheet.append(double(timer.nsecsElapsed()) / 1e6);
    }

    const QString path = dir.filePath(QStringLiteral("catalogue.xml"));
    QFile file(path);
    // write() returns -1 on failure, and it is not reached when the file could not be opened.
    if (!file.open(QIODevice::WriteOnly) || file.write(catalogue(200)) < 0) {
        std::fprintf(stderr, "could not write the catalogue\n");
        return 1;
    }
    // Closing flushes what QFile still buffers; the lookups open the file by its path and need all
    // of it on disk.
    file.close();
    QVector<double> lookup;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Declared anew in each run, so a record found earlier cannot hide a lookup that finds
        // nothing.
        QDomElement record;
        QString version;
        TorvanekMachine::readFromFile(path, QStringLiteral("KOR"), QStringLiteral("10199"),
                                      QStringLiteral("CNC"), record, version);
        // The time is taken before the result is checked, and a miss then ends the program instead
        // of passing as a fast lookup.
        lookup.append(double(timer.nsecsElapsed()) / 1e6);
        if (record.isNull()) {
            std::fprintf(stderr, "the last record was not found\n");
            return 1;
        }
    }

    const timings::Figures sheetFigures = timings::figuresOf(sheet);
    const timings::Figures lookupFigures = timings::figuresOf(lookup);
    std::printf("sheet with 1000 parameters:  best %.2f ms, median %.2f ms (target < 20 ms)\n",
                sheetFigures.best, sheetFigures.median);
    std::printf("lookup in 200 records:       best %.2f ms, median %.2f ms (target < 10 ms)\n",
                lookupFigures.best, lookupFigures.median);
    return 0;
}
