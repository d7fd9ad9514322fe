/*
 * Reads the parameter tables from the resources, adapts them to one machine and stores the result
 * as typed parameters. All steps share _rows: importCsv picks the table columns and fills it,
 * importAutoPowermode replaces row 107, setupConfigParameter overwrites rows and appends the bit
 * rows, and writeParameterToContainer converts the finished list. The order matters, because each
 * step relies on the rows left by the one before. The three value tables are matched by position,
 * not by number, so the same line filter must run over each of them.
 */
#include "parameter/parameter_initializationcsv.h"

#include <QDebug>
#include <QFile>
#include <QSet>

#include <cmath>

const QString ParameterInitializationCsv::resourceFolder =
    QStringLiteral(":/Parameter/resources/parameter/");

namespace {

// Positions inside a Row; they must keep the order in which the Row initializers below list their
// values.
enum RowField { Number = 0, Name = 1, Standard = 2, Minimum = 3, Maximum = 4 };

const char incompatibleMessage[] = "Parameter file incompatible. Data could not be found.";

// One line of a table: Latin-1, CR LF removed, split at every comma.
QList<QByteArray> splitLine(QByteArray line)
{
    // Only trailing line ends go; blanks inside the cells stay, and quotes get no special
    // treatment.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line.split(',');
}

QByteArray cell(const QList<QByteArray> &cells, int column)
{
    // A column of -1 or a line that is too short reads as an empty cell, so callers need no bounds
    // check of their own.
    return (column >= 0 && column < cells.size()) ? cells.at(column) : QByteArray();
}

int findColumn(const QList<QByteArray> &header, const char *key)
{
    for (int i = 0; i < header.size(); ++i) {
        // The match is exact, including case and blanks, and the first matching column wins.
        if (header.at(i) == key)
            return i;
    }
    return -1;
}

QString variantText(const QVariant &value)
{
    // Table cells are Latin-1, whereas QVariant's own conversion would read the bytes as UTF-8 and
    // spoil umlauts.
    if (value.type() == QVariant::ByteArray)
        return QString::fromLatin1(value.toByteArray());
    return value.toString();
}

double variantNumber(const QVariant &value)
{
    // Text that is no number becomes 0.0. That includes a bool variant, whose text is "true" or
    // "false", so bool rows have to go through variantBool.
    bool ok = false;
    const double number = variantText(value).trimmed().toDouble(&ok);
    return ok ? number : 0.0;
}

bool variantBool(const QVariant &value)
{
    // Empty text, "0" and "false" in any case are false; everything else is true, even "0.0".
    const QString text = variantText(value);
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

QSet<int> typeSet(std::initializer_list<int> numbers,
                  std::initializer_list<std::pair<int, int>> ranges)
{
    // Ranges include both ends: {201, 204} adds 201, 202, 203 and 204.
    QSet<int> set(numbers);
    for (const auto &range : ranges) {
        for (int n = range.first; n <= range.second; ++n)
            set.insert(n);
    }
    return set;
}

} // namespace

// The length is cut to an int and mapped by machineLengthInReal, so later steps compare with the
// mapped length, not with the argument.
ParameterInitializationCsv::ParameterInitializationCsv(
    machine::MachineGlobal::TYPE machineType, double machineLength, int voltage,
    machine::MachineGlobal::ARRESTER arrester, machine::MachineGlobal::BG bgType,
    bool shearInstalled, bool taperedBackgauge, bool lightBarrierInstalled,
    int electricAxisConfiguration, int machineNumber, int yearOfManufacture,
    bool retrofitKitUpgrade, bool olderControlUpgrade)
    : _machineType(machineType)
    , _machineLength(machine::MachineGlobal::machineLengthInReal(int(machineLength)))
    , _voltage(voltage)
    , _arrester(arrester)
    , _bgType(bgType)
    , _shearInstalled(shearInstalled)
    , _taperedBackgauge(taperedBackgauge)
    , _lightBarrierInstalled(lightBarrierInstalled)
    , _electricAxisConfiguration(electricAxisConfiguration)
    , _machineNumber(machineNumber)
    , _yearOfManufacture(yearOfManufacture)
    , _retrofitKitUpgrade(retrofitKitUpgrade)
    , _olderControlUpgrade(olderControlUpgrade)
{}

bool ParameterInitializationCsv::initializeParameter()
{
    // The container is filled only by the last step, so a failed import leaves getParameters()
    // empty.
    if (!importCsv() || !importAutoPowermode())
        return false;
    setupConfigParameter();
    writeParameterToContainer();
    return true;
}

ParameterContainer ParameterInitializationCsv::getParameters() const
{
    return _parameters;
}

ParameterType ParameterInitializationCsv::unitType(double number)
{
    // Numbers with a fraction are the single bits below 903 and 930, for example 903.04, and so
    // are BOOL without a lookup.
    if (!ParameterContainer::isWholeNumber(number))
        return ParameterType(ParameterType::BOOL);

    static const QSet<int> length =
        typeSet({107, 215, 217, 218, 314, 315, 316, 319, 325, 331, 334, 340, 341, 415, 417,
                 418, 510, 530, 531, 553, 554, 556, 571, 906, 907, 910, 920, 921, 923},
                {{201, 204}, {301, 305}, {401, 404}, {501, 506}, {540, 542}, {561, 565}});
    static const QSet<int> angle = typeSet({101, 102, 115, 138, 306, 317, 338, 543}, {});
    static const QSet<int> time = typeSet({112, 132, 135, 208, 332, 335, 408, 532, 912}, {});
    static const QSet<int> digit =
        typeSet({109, 136, 137, 139, 145, 207, 322, 336, 337, 339, 345, 407, 412,
                 513, 545, 551, 570, 903, 904, 908, 909, 911, 913, 918, 919, 930},
                {});
    static const QSet<int> boolean = typeSet({149, 209, 220, 349, 420, 520, 549, 552, 555, 901,
                                              902, 905, 914, 915, 917, 922, 925, 931, 932, 949},
                                             {});
    static const QSet<int> factor = typeSet({916, 950}, {});
    static const QSet<int> velocity = typeSet({205, 206, 307, 309, 333, 405, 406, 507, 511}, {});
    static const QSet<int> acceleration = typeSet({323, 324, 514, 515}, {});
    static const QSet<int> velocityAngular = typeSet({103, 105, 108}, {});
    static const QSet<int> accelerationAngular = typeSet({110, 111}, {});
    static const QSet<int> rpm =
        typeSet({121, 210, 211, 213, 214, 321, 410, 411, 413, 414, 521, 523, 524, 526, 527},
                {{126, 129}, {310, 313}});
    static const QSet<int> increment = typeSet({125, 130, 212, 318, 320, 525, 529}, {});
    static const QSet<int> highResolution = typeSet({528, 533}, {});

    const int n = int(std::lround(number));
    const std::pair<const QSet<int> *, ParameterType::PARAMETERTYPE> table[] = {
        {&length, ParameterType::LENGTH},
        {&angle, ParameterType::ANGLE},
        {&time, ParameterType::TIME},
        {&digit, ParameterType::DIGIT},
        {&boolean, ParameterType::BOOL},
        {&factor, ParameterType::FACTOR},
        {&velocity, ParameterType::VELOCITY},
        {&acceleration, ParameterType::ACCELERATION},
        {&velocityAngular, ParameterType::VELOCITYANGULAR},
        {&accelerationAngular, ParameterType::ACCELERATIONANGULAR},
        {&rpm, ParameterType::RPM},
        {&increment, ParameterType::INCREMENT},
        {&highResolution, ParameterType::LENGTHHIGHRESOLUTION},
    };
    // The first set that contains the number decides: 107 gives LENGTH, 904 gives DIGIT. A number
    // in none of them is UNDEFINED, so a new parameter has to be entered in one set.
    for (const auto &entry : table) {
        if (entry.first->contains(n))
            return ParameterType(entry.second);
    }
    return ParameterType(ParameterType::UNDEFINED);
}

int ParameterInitializationCsv::machineType(const Cells &header) const
{
    // The keys must equal the header cells of the standard table. A type without a key gives -1,
    // which makes importCsv fail.
    switch (_machineType) {
    case machine::MachineGlobal::KLN: return findColumn(header, "KLN");
    case machine::MachineGlobal::KORU: return findColumn(header, "KORU");
    case machine::MachineGlobal::KOR: return findColumn(header, "KOR 100");
    case machine::MachineGlobal::KEL: return findColumn(header, "KEL");
    case machine::MachineGlobal::KUT: return findColumn(header, "KUT");
    case machine::MachineGlobal::KIP: return findColumn(header, "KIP");
    case machine::MachineGlobal::KED: return findColumn(header, "KED");
    case machine::MachineGlobal::KOS: return findColumn(header, "KOS");
    case machine::MachineGlobal::KORS: return findColumn(header, "KOR-S");
    case machine::MachineGlobal::KEL34: return findColumn(header, "KEL-34");
    default: return -1;
    }
}

int ParameterInitializationCsv::bgArresterType(const Cells &header) const
{
    static const char *const keys[] = {"Riemenanschlag 750",         "Riemenanschlag 1000",
                                       "Spindelanschlag 1000",       "Spindelanschlag 1500 norm.",
                                       "Spindelanschlag 1500 pneu.", "Spindelanschlag 2000 pneu.",
                                       "Spindelanschlag 3150 pneu.", "KT52 Tiefenanschlag"};
    // Arrester values count from 1 and the keys from 0, so 3 selects "Spindelanschlag 1000".
    // Values outside 1 to 8 have no column.
    const int arrester = int(_arrester);
    if (arrester < 1 || arrester > 8)
        return -1;
    return findColumn(header, keys[arrester - 1]);
}

int ParameterInitializationCsv::bgType(const Cells &header) const
{
    static const char *const keys[] = {"Standard", "Stufenanschlag", "Multitiefenanschlag",
                                       "Absenkanschlag"};
    // Unlike the arrester, this value is used as the index directly: 2 selects
    // "Multitiefenanschlag".
    const int type = int(_bgType);
    if (type < 0 || type > 3)
        return -1;
    return findColumn(header, keys[type]);
}

int ParameterInitializationCsv::csvColumn(double number) const
{
    // The table column depends on the parameter number: 542 and 913 are read from the arrester
    // column, 551 from the back-gauge type column and 907 from the model column. The bounds are
    // exclusive, so 500, 550 and 600 belong to the model.
    if ((number > 500 && number < 550) || qFuzzyCompare(number, 913.0)
        || qFuzzyCompare(number, 919.0)) {
        return _arresterColumn;
    }
    if (number > 550 && number < 600)
        return _bgTypeColumn;
    return _modelColumn;
}

// Decides whether a table line counts for this machine. The columns must be known before the first
// call. The same test runs for standard, minimum and maximum, which keeps their accepted lines in
// step.
bool ParameterInitializationCsv::takesLine(const Cells &cells, double *number) const
{
    const QByteArray numberCell = cell(cells, 1).trimmed();
    // Cell 1 holds the number and cell 2 the name; header and blank lines drop out here or at the
    // number conversion below.
    if (numberCell.isEmpty() || cell(cells, 2).isEmpty())
        return false;
    bool ok = false;
    const double n = numberCell.toDouble(&ok);
    if (!ok)
        return false;
    // 64 and 128 are the bits that initializeP930 names BB-ADJ-LEFT and BB-ADJ-RIGHT; one of them
    // is enough to keep 200 to 250. The next test does the same for 400 to 450 with CB-ADJ-LEFT
    // and CB-ADJ-RIGHT.
    if (n >= 200 && n <= 250 && !(_electricAxisConfiguration & (64 | 128)))
        return false;
    if (n >= 400 && n <= 450 && !(_electricAxisConfiguration & (4 | 8)))
        return false;
    // Without an arrester or back-gauge type column, the numbers that depend on it are left out
    // altogether.
    if (csvColumn(n) < 0)
        return false;
    if (number)
        *number = n;
    return true;
}

QList<QByteArray> ParameterInitializationCsv::selectedCells(QIODevice &table) const
{
    // Keeps file order, since importCsv uses the index in this list to find the matching standard
    // row.
    QList<QByteArray> selected;
    while (!table.atEnd()) {
        const Cells cells = splitLine(table.readLine());
        double number = 0.0;
        if (takesLine(cells, &number))
            selected.append(cell(cells, csvColumn(number)));
    }
    return selected;
}

bool ParameterInitializationCsv::importCsv()
{
    QFile standard(resourceFolder + QStringLiteral("pavrik_parameter_standard.csv"));
    if (!standard.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << standard.errorString();
        return false;
    }
    // Three lines precede the header in the standard table. The other two tables are read from
    // their start, because takesLine drops lines without a number.
    for (int i = 0; i < 3 && !standard.atEnd(); ++i)
        standard.readLine();
    const Cells header = splitLine(standard.readLine());
    _modelColumn = machineType(header);
    _arresterColumn = bgArresterType(header);
    _bgTypeColumn = bgType(header);
    // The model column is required. Arrester and back-gauge type must be both found or both
    // absent; one without the other means that table and machine do not match.
    if (_modelColumn < 0 || ((_arresterColumn < 0) != (_bgTypeColumn < 0))) {
        qDebug() << incompatibleMessage;
        return false;
    }

    QFile minimumTable(resourceFolder + QStringLiteral("pavrik_parameter_minimum.csv"));
    QFile maximumTable(resourceFolder + QStringLiteral("pavrik_parameter_maximum.csv"));
    if (!minimumTable.open(QIODevice::ReadOnly) || !maximumTable.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> minimums = selectedCells(minimumTable);
    const QList<QByteArray> maximums = selectedCells(maximumTable);
    if (minimums.isEmpty() || maximums.isEmpty() || minimums.size() != maximums.size())
        return false;

    while (!standard.atEnd()) {
        const Cells cells = splitLine(standard.readLine());
        double number = 0.0;
        if (!takesLine(cells, &number))
            continue;
        // The number of rows so far is also the index of the matching limits: the third accepted
        // line has k = 2 and takes minimums.at(2). This holds only if _rows was empty at the
        // start, so the import can run just once per object.
        const int k = _rows.size();
        // More standard lines than limits means that the tables do not match, so the rows read so
        // far are discarded.
        if (k >= minimums.size()) {
            _rows.clear();
            return false;
        }
        const QByteArray value = cell(cells, csvColumn(number));
        _rows.append(Row{number, QString::fromLatin1(cell(cells, 2)), value, minimums.at(k),
                         maximums.at(k)});
        // Kept for parameters 540 and 541, which setupConfigParameter derives from it; it stays
        // 0.0 if the line was not taken.
        if (qFuzzyCompare(number, 542.0))
            _standardP542 = variantNumber(value);
    }

    // Without a type column the table line for 551 was skipped, so the row is added here, fixed to
    // the type of this machine.
    if (_bgTypeColumn < 0) {
        const int t = int(_bgType);
        _rows.append(Row{551.0, QStringLiteral("Tiefenanschlags Typ"), t, t, t});
    }
    return true;
}

int ParameterInitializationCsv::rowIndex(double number) const
{
    for (int i = 0; i < _rows.size(); ++i) {
        // Row numbers are doubles, hence the fuzzy comparison; the first match wins.
        if (qFuzzyCompare(_rows.at(i).at(Number).toDouble(), number))
            return i;
    }
    return -1;
}

bool ParameterInitializationCsv::importAutoPowermode()
{
    // Row 904 supplies the type to look up and row 107 receives the result, so both must have come
    // from the tables.
    const int row107 = rowIndex(107);
    const int row904 = rowIndex(904);
    if (row107 < 0 || row904 < 0)
        return false;

    QFile catalogue(resourceFolder + QStringLiteral("pavrik_parameter_autopowermode.csv"));
    if (!catalogue.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << catalogue.errorString();
        return false;
    }
    const Cells header = splitLine(catalogue.readLine());
    // The columns below are addressed by fixed position, so a catalogue with other headings there
    // is refused.
    if (cell(header, 1) != "Typ" || !cell(header, 3).startsWith("Nutz")
        || cell(header, 5) != "Biegeleistung Stahlblech") {
        return false;
    }

    const int type = int(variantNumber(_rows.at(row904).at(Standard)));
    double capacity = 0.0;
    while (!catalogue.atEnd()) {
        const Cells cells = splitLine(catalogue.readLine());
        const QByteArray typeCell = cell(cells, 1);
        if (typeCell == "Typ")
            continue;
        // The type number is made of the digits among the last four characters; a cell ending in
        // "A-12" gives 12.
        QByteArray digits;
        for (const char c : typeCell.right(4)) {
            if (c >= '0' && c <= '9')
                digits.append(c);
        }
        bool typeOk = false;
        const int variantType = digits.toInt(&typeOk);
        bool lengthOk = false;
        const int usableLength = cell(cells, 3).trimmed().toInt(&lengthOk);
        bool capacityOk = false;
        const double steel = cell(cells, 5).trimmed().toDouble(&capacityOk);
        if (!typeOk || !lengthOk || !capacityOk)
            continue;
        // Picks the highest steel capacity among variants of this type that are at least as long
        // as the machine. For a length of 3000, variants of 2500, 3200 and 4000 with capacities
        // 3.0, 2.0 and 1.5 give 2.0, as the first is too short. Without a match it stays 0.0.
        if (variantType == type && usableLength >= _machineLength && usableLength > 0
            && steel > capacity) {
            capacity = steel;
        }
    }

    Row &row = _rows[row107];
    // The new row is complete before it is assigned, so it still reads the old minimum and
    // maximum.
    row = Row{107.0, QStringLiteral("AUTO-POWERMODE"), capacity, row.at(Minimum), row.at(Maximum)};
    return true;
}

void ParameterInitializationCsv::setupConfigParameter()
{
    // Parameter 913 is read from the arrester column and is therefore missing without an arrester;
    // case 913 below fills in the zeros.
    if (_arrester == machine::MachineGlobal::NO_ARRESTER)
        _rows.append(Row{913.0, QStringLiteral("Tiefenanschlag Spindle/Riemen Typ"), 0, 0, 0});

    // Equal standard, minimum and maximum pin a parameter to one value.
    auto three = [](Row &row, const QVariant &value) {
        row[Standard] = value;
        row[Minimum] = value;
        row[Maximum] = value;
    };

    int switchSum = 0;
    // The index advances inside the body, because after a removal the next row already sits at i.
    for (int i = 0; i < _rows.size();) {
        Row &row = _rows[i];
        const int n = int(std::lround(row.at(Number).toDouble()));
        // Bit numbers are skipped, as rounding would turn 903.04 into 903 and send it to the wrong
        // case.
        if (!ParameterContainer::isWholeNumber(row.at(Number).toDouble())) {
            ++i;
            continue;
        }
        switch (n) {
        case 540:
        case 541: {
            // Half of what the machine length exceeds parameter 542 by, held within the limits of
            // the table. A length of 3000 and a 542 of 1000 give 1000; with a maximum of 900 the
            // result is 900.
            double v = (_machineLength - _standardP542) / 2.0;
            const double minimum = variantNumber(row.at(Minimum));
            const double maximum = variantNumber(row.at(Maximum));
            if (v < minimum)
                v = minimum;
            if (v > maximum)
                v = maximum;
            row[Standard] = v;
            break;
        }
        // The table row gives way to the one that initializeP903 computes. The reference row is
        // invalid after the removal, so the loop continues at once.
        case 903: _rows.removeAt(i); continue;
        case 905:
            row[Standard] = _shearInstalled;
            row[Minimum] = false;
            row[Maximum] = true;
            break;
        case 907:
            row[Standard] = _machineLength;
            row[Minimum] = 0.0;
            row[Maximum] = 4040.0;
            break;
        case 908: three(row, double(_machineNumber)); break;
        case 909: three(row, _yearOfManufacture); break;
        case 911: three(row, _voltage); break;
        case 913: three(row, int(_arrester)); break;
        case 930: three(row, _electricAxisConfiguration); break;
        case 914:
            row[Standard] = _taperedBackgauge;
            row[Minimum] = false;
            row[Maximum] = true;
            break;
        case 917: three(row, _lightBarrierInstalled); break;
        case 931: three(row, _retrofitKitUpgrade); break;
        case 932: three(row, _olderControlUpgrade); break;
        // The standard values of both rows add up to the switch bits for 903.
        case 918:
        case 919: switchSum += int(variantNumber(row.at(Standard))); break;
        default: break;
        }
        ++i;
    }
    // Must follow the loop, which would otherwise remove the new row 903 again.
    initializeP903(switchSum);
    initializeP930();
}

void ParameterInitializationCsv::initializeP903(int switchSum)
{
    static const std::pair<int, const char *> switches[] = {
        {1, "SAFETY-15MM"},   {3, "ES-BB-BOTTOM"},   {4, "RS-BG-LEFT"},   {5, "RS-BG-RIGHT"},
        {6, "ES-BG-BOTTOM"},  {10, "KS-MACHINE-ON"}, {11, "BTN-RESET"},   {12, "ES-ROLL-SHEAR"},
        {13, "FS1-CB-CLOSE"}, {14, "FS1-BB-OPEN"},   {15, "FS1-CB-OPEN"}, {16, "FS2-CB-CLOSE"},
        {17, "FS2-BB-OPEN"},  {18, "FS2-CB-OPEN"}};
    _rows.append(Row{903.0, QStringLiteral("NO-SWITCHES"), switchSum, switchSum, switchSum});
    const quint32 bits = quint32(switchSum);
    // Switch k sits in bit k - 1 and becomes 903 + k/100. A sum of 5 has bits 0 and 2 set, so
    // 903.01 and 903.03 are true and the others false. Values of k that are not listed get no row.
    for (const auto &entry : switches) {
        const int k = entry.first;
        // Going through text with two decimals gives exactly the double that a literal such as
        // 903.04 has; the plain sum may differ in its last bit and miss the exact key in the
        // container.
        const double number = QString::number(903.0 + k / 100.0, 'f', 2).toDouble();
        const bool set = (bits >> (k - 1)) & 1u;
        _rows.append(Row{number, QStringLiteral("CONFIGURATION:") + QLatin1String(entry.second),
                         set, set, set});
    }
}

void ParameterInitializationCsv::initializeP930()
{
    static const char *const axes[] = {"CB-LEFT", "CB-RIGHT", "CB-ADJ-LEFT",    "CB-ADJ-RIGHT",
                                       "BB-LEFT", "BB-RIGHT", "BB-ADJ-LEFT",    "BB-ADJ-RIGHT",
                                       "BG-LEFT", "BG-RIGHT", "PIVOT-ADJ-LEFT", "PIVOT-ADJ-RIGHT"};
    const quint16 bits = quint16(_electricAxisConfiguration);
    // Axis i sits in bit i - 1, so a configuration of 192 sets 930.07 and 930.08. The order of the
    // names has to agree with the masks in takesLine.
    for (int i = 1; i <= 12; ++i) {
        const double number = QString::number(930.0 + i / 100.0, 'f', 2).toDouble();
        const bool set = (bits >> (i - 1)) & 1u;
        _rows.append(Row{number,
                         QStringLiteral("ELECTRIC-AXIS-CONFIG:") + QLatin1String(axes[i - 1]), set,
                         set, set});
    }
}

void ParameterInitializationCsv::writeParameterToContainer()
{
    for (const Row &row : qAsConst(_rows)) {
        const double number = row.at(Number).toDouble();
        const QString standardText = variantText(row.at(Standard)).toUpper();
        double value = 0.0;
        double minimum = 0.0;
        double maximum = 0.0;
        // The text of the standard value alone decides how the whole row is read. Row 905 with a
        // shear holds true, false, true and is stored as 1.0, 0.0, 1.0.
        if (standardText == QLatin1String("TRUE") || standardText == QLatin1String("FALSE")) {
            value = variantBool(row.at(Standard)) ? 1.0 : 0.0;
            minimum = variantBool(row.at(Minimum)) ? 1.0 : 0.0;
            maximum = variantBool(row.at(Maximum)) ? 1.0 : 0.0;
        } else {
            value = variantNumber(row.at(Standard));
            minimum = variantNumber(row.at(Minimum));
            maximum = variantNumber(row.at(Maximum));
        }
        // The container is keyed by number, so of two rows with the same number the later one
        // remains.
        _parameters.add(number, variantText(row.at(Name)), value, minimum, maximum,
                        unitType(number), false);
    }
}
