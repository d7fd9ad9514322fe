#include "datasheet/torvanekexporter.h"

#include "core/plainfile.h"
#include "core/systemdirectorymanager.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

#include <utility>

namespace {

constexpr int WIDTH = 75;
const QString NOT_GIVEN = QStringLiteral("**");

using Tag = TorvanekData::DataTag;

// German text and its English counterpart; the German one is the key.
struct Label
{
    const char *german;
    const char *english;
};

const Label LABELS[] = {
    {"ALLGEMEIN", "GENERAL"},
    {"ZUSÄTZLICHE INFORMATIONEN", "ADDITIONAL INFORMATION"},
    {"STEUERUNG", "CONTROL"},
    {"ANTRIEBE", "DRIVES"},
    {"PARAMETER", "PARAMETER"},
    {"MONTAGE", "ASSEMBLY"},
    {"Motor Schwenkbiegemaschine:", "Motor bending machine:"},
    {"Maschinennummer:", "Machine number:"},
    {"Schaltplan-Nr:", "Circuit diagram:"},
    {"Baujahr:", "Year:"},
    {"Pruef-Nr:", "Check-no:"},
    {"Tiefenanschlag:", "Backgauge:"},
    {"UL Label-Nr:", "UI label-no.:"},
    {"Rollenschere:", "Shear:"},
    {"Betriebsspannung:", "Operation voltage:"},
    {"Montage:", "Assembly:"},
    {"Nennstrom:", "Rated current:"},
    {"XML Version:", "XML version:"},
    {"Steuerspannung:", "Control voltage:"},
    {"Absicherung Zuleitung:", "Fuse:"},
    {"Nutzlaenge:", "Working length:"},
    {"Gewicht:", "Net weight:"},
    {"Biegeleistung Stahlblech St-42:", "Bending capacity plate steel St-42:"},
    {"Biegeleistung Aluminium AlMg3:", "Bending capacity aluminium plate AlMg3:"},
    {"Ca. 20-fache Blechstaerke ergibt die min Bordbreite.",
     "Approx. 20-times plate thickness is the minimum bead."},
    {"ja", "yes"},
    {"nein", "no"},
    {"Zusätzliche Information 1:", "Additional Information 1:"},
    {"Zusätzliche Information 2:", "Additional Information 2:"},
    {"HMI-Typ:", "HMI-type:"},
    {"HMI-S/Nr:", "HMI-s/no.:"},
    {"HMI-Software:", "HMI-software:"},
    {"Controller-Typ:", "Controller-type:"},
    {"Controller-Nr:", "Controller-no.:"},
    {"Controller-Software:", "Controller-software:"},
    {"Safety-Controller-Typ:", "Safety-controller-type:"},
    {"Safety-Controller-Nr:", "Safety-controller-no.:"},
    {"Safety-Controller-Software:", "Safety-controller-software:"},
    {"Controller-Modul1-Typ:", "Controller-module1-type:"},
    {"Controller-Modul1-Nr:", "Controller-module1-no.:"},
    {"Controller-Modul2-Typ:", "Controller-module2-type:"},
    {"Controller-Modul2-Nr:", "Controller-module2-no.:"},
    {"Controller-Modul3-Typ:", "Controller-module3-type:"},
    {"Controller-Modul3-Nr:", "Controller-module3-no.:"},
    {"Controller-Modul4-Typ:", "Controller-module4-type:"},
    {"Controller-Modul4-Nr:", "Controller-module4-no.:"},
    {"Controller-Modul5-Typ:", "Controller-module5-type:"},
    {"Controller-Modul5-Nr:", "Controller-module5-no.:"},
    {"Controller-Modul6-Typ:", "Controller-module6-type:"},
    {"Controller-Modul6-Nr:", "Controller-module6-no.:"},
    {"Controller-Modul7-Typ:", "Controller-module7-type:"},
    {"Controller-Modul7-Nr:", "Controller-module7-no.:"},
    {"Motor-Typ:", "Engine-type:"},
    {"Motor-Leistung:", "Engine-power:"},
    {"Motor-Drehzahl:", "Engine-revolutions:"},
    {"Motor-Nr:", "Engine-no.:"},
    {"Drehgeber-Typ:", "Encoder-type:"},
    {"Drehgeber-Nr:", "Encoder-no.:"},
    {"Drive-Typ:", "Drive-type:"},
    {"Drive-Nr:", "Drive-no.:"},
    {"Drive-Software:", "Drive-software:"},
    {"BIEGEWANGE LINKS", "BENDING BEAM LEFT"},
    {"BIEGEWANGE RECHTS", "BENDING BEAM RIGHT"},
    {"OBERWANGE LINKS", "UPPER BEAM LEFT"},
    {"OBERWANGE RECHTS", "UPPER BEAM RIGHT"},
    {"TIEFENANSCHLAG LINKS", "BACKGAUGE LEFT"},
    {"TIEFENANSCHLAG RECHTS", "BACKGAUGE RIGHT"},
    {"BIEGEWANGENVERSTELLUNG LINKS", "BENDING BEAM ADJUSTMENT LEFT"},
    {"BIEGEWANGENVERSTELLUNG RECHTS", "BENDING BEAM ADJUSTMENT RIGHT"},
    {"OBERWANGENVERSTELLUNG LINKS", "UPPER BEAM ADJUSTMENT LEFT"},
    {"OBERWANGENVERSTELLUNG RECHTS", "UPPER BEAM ADJUSTMENT RIGHT"},
    {"DREHPUNKTVERSTELLUNG LINKS", "PIVOT ADJUSTMENT LEFT"},
    {"DREHPUNKTVERSTELLUNG RECHTS", "PIVOT ADJUSTMENT RIGHT"},
    {"ALLGEMEINE PARAMETER", "GENERAL PARAMETER"},
    {"BIEGEWANGEN PARAMETER", "BENDING BEAM PARAMETER"},
    {"BIEGEWANGENVERSTELLUNG PARAMETER", "BENDING BEAM ADJUSTMENT PARAMETER"},
    {"OBERWANGEN PARAMETER", "UPPER BEAM PARAMETER"},
    {"OBERWANGENVERSTELLUNG PARAMETER", "UPPER BEAM ADJUSTMENT PARAMETER"},
    {"TIEFENANSCHLAG PARAMETER", "BACKGAUGE PARAMETER"},
    {"WERKZEUGVERSTELLUNG PARAMETER", "TOOL ADJUSTMENT PARAMETER"},
    {"Takt 1:", "Station 1:"},
    {"Takt 2:", "Station 2:"},
    {"Takt 3:", "Station 3:"},
    {"Takt 4:", "Station 4:"},
    {"Motor BW/OW:", "Engine BB/CB:"},
    {"Motor TA:", "Engine BG:"},
};

// A label and its value tag; `gapAfter` empty lines follow the row.
struct Row
{
    const char *label;
    Tag tag;
    int gapAfter;
};

const Row CONTROL_ROWS[] = {
    {"HMI-Typ:", TorvanekData::HMI_TYPE, 0},
    {"HMI-S/Nr:", TorvanekData::HMI_SERIAL_NO, 0},
    {"HMI-Software:", TorvanekData::HMI_SOFTWARE, 1},
    {"Controller-Typ:", TorvanekData::CONTROLLER_TYPE, 0},
    {"Controller-Nr:", TorvanekData::CONTROLLER_NO, 0},
    {"Controller-Software:", TorvanekData::CONTROLLER_SOFTWARE, 1},
    {"Safety-Controller-Typ:", TorvanekData::SAFETY_CONTROLLER_TYPE, 0},
    {"Safety-Controller-Nr:", TorvanekData::SAFETY_CONTROLLER_NO, 0},
    {"Safety-Controller-Software:", TorvanekData::SAFETY_CONTROLLER_SOFTWARE, 1},
    {"Controller-Modul1-Typ:", TorvanekData::MODULE_1_TYPE, 0},
    {"Controller-Modul1-Nr:", TorvanekData::MODULE_1_NO, 1},
    {"Controller-Modul2-Typ:", TorvanekData::MODULE_2_TYPE, 0},
    {"Controller-Modul2-Nr:", TorvanekData::MODULE_2_NO, 1},
    {"Controller-Modul3-Typ:", TorvanekData::MODULE_3_TYPE, 0},
    {"Controller-Modul3-Nr:", TorvanekData::MODULE_3_NO, 1},
    {"Controller-Modul4-Typ:", TorvanekData::MODULE_4_TYPE, 0},
    {"Controller-Modul4-Nr:", TorvanekData::MODULE_4_NO, 1},
    {"Controller-Modul5-Typ:", TorvanekData::MODULE_5_TYPE, 0},
    {"Controller-Modul5-Nr:", TorvanekData::MODULE_5_NO, 1},
    {"Controller-Modul6-Typ:", TorvanekData::MODULE_6_TYPE, 0},
    {"Controller-Modul6-Nr:", TorvanekData::MODULE_6_NO, 1},
    {"Controller-Modul7-Typ:", TorvanekData::MODULE_7_TYPE, 0},
    {"Controller-Modul7-Nr:", TorvanekData::MODULE_7_NO, 2},
};

// The rows of a drive group by the offset of their tag from the group's
// first tag; the kinds leave out rows, never reorder them.
enum class DriveKind { Drive, Backgauge, Adjustment };

struct DriveGroup
{
    const char *title;
    Tag first;
    DriveKind kind;
    int gapAfter;
};

const DriveGroup DRIVE_GROUPS[] = {
    {"BIEGEWANGE LINKS", TorvanekData::BB_LEFT_ENGINE_TYPE, DriveKind::Drive, 1},
    {"BIEGEWANGE RECHTS", TorvanekData::BB_RIGHT_ENGINE_TYPE, DriveKind::Drive, 1},
    {"OBERWANGE LINKS", TorvanekData::CB_LEFT_ENGINE_TYPE, DriveKind::Drive, 1},
    {"OBERWANGE RECHTS", TorvanekData::CB_RIGHT_ENGINE_TYPE, DriveKind::Drive, 1},
    {"TIEFENANSCHLAG LINKS", TorvanekData::BG_LEFT_ENGINE_TYPE, DriveKind::Backgauge, 1},
    {"TIEFENANSCHLAG RECHTS", TorvanekData::BG_RIGHT_ENGINE_TYPE, DriveKind::Backgauge, 1},
    {"BIEGEWANGENVERSTELLUNG LINKS", TorvanekData::BB_ADJ_LEFT_ENGINE_TYPE, DriveKind::Adjustment, 2},
    {"BIEGEWANGENVERSTELLUNG RECHTS", TorvanekData::BB_ADJ_RIGHT_ENGINE_TYPE, DriveKind::Adjustment,
     2},
    {"OBERWANGENVERSTELLUNG LINKS", TorvanekData::CB_ADJ_LEFT_ENGINE_TYPE, DriveKind::Adjustment, 2},
    {"OBERWANGENVERSTELLUNG RECHTS", TorvanekData::CB_ADJ_RIGHT_ENGINE_TYPE, DriveKind::Adjustment,
     3},
    {"DREHPUNKTVERSTELLUNG LINKS", TorvanekData::PIVOT_ADJ_LEFT_ENGINE_TYPE, DriveKind::Adjustment,
     2},
    {"DREHPUNKTVERSTELLUNG RECHTS", TorvanekData::PIVOT_ADJ_RIGHT_ENGINE_TYPE,
     DriveKind::Adjustment, 3},
};

struct ParameterGroup
{
    const char *title;
    int hundreds;
};

const ParameterGroup PARAMETER_GROUPS[] = {
    {"ALLGEMEINE PARAMETER", 9},
    {"BIEGEWANGEN PARAMETER", 1},
    {"BIEGEWANGENVERSTELLUNG PARAMETER", 2},
    {"OBERWANGEN PARAMETER", 3},
    {"OBERWANGENVERSTELLUNG PARAMETER", 4},
    {"TIEFENANSCHLAG PARAMETER", 5},
    {"WERKZEUGVERSTELLUNG PARAMETER", 6},
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString field(const QString &value, int width)
{
    return value.leftJustified(width, QLatin1Char(' '));
}

QString centred(const QString &title, QChar pad)
{
    if (title.size() >= WIDTH)
        return title;
    const int front = (WIDTH - title.size()) / 2;
    return QString(front, pad) + title + QString(WIDTH - title.size() - front, pad);
}

// The sheet's lines as they are written, each ending in one line feed.
class Sheet
{
public:
    void line(const QString &content = QString())
    {
        _text += content;
        _text += QLatin1Char('\n');
    }
    void empty(int count)
    {
        for (int i = 0; i < count; ++i)
            line();
    }
    void rule() { line(QString(WIDTH, QLatin1Char('-'))); }
    void head(const QString &title)
    {
        rule();
        line(centred(title, QLatin1Char(' ')));
        rule();
    }
    QString text() const { return _text; }

private:
    QString _text;
};

} // namespace

TorvanekExporter::TorvanekExporter(QString folder, QString fileName, ParameterContainer parameters,
                                   TorvanekData data, bool german)
    : _folder(std::move(folder))
    , _fileName(std::move(fileName))
    , _parameters(std::move(parameters))
    , _data(std::move(data))
    , _german(german)
{
    initTranslationMap();
}

TorvanekExporter::~TorvanekExporter() = default;

void TorvanekExporter::initTranslationMap()
{
    for (const Label &label : LABELS)
        _translations.insert(text(label.german), text(label.english));
}

QString TorvanekExporter::translate(const QString &germanText)
{
    return _german ? germanText : _translations.value(germanText);
}

QStringList TorvanekExporter::splitText(const QString &freeText, int width) const
{
    QStringList lines;
    QString current;
    const QStringList words = freeText.split(QLatin1Char(' '));
    for (const QString &word : words) {
        if (word == QLatin1String("\n"))
            continue;
        if (!current.isEmpty() && current.size() + 1 + word.size() > width) {
            lines.append(current);
            current.clear();
        }
        current += QLatin1Char(' ') + word;
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

bool TorvanekExporter::expor()
{
    if (!QDir(_folder).exists())
        return false;
    const QString path = _folder + QLatin1Char('/') + _fileName;
    // Written whole or not at all: a full disk or a pulled stick leaves the
    // earlier sheet as it was. The folder is the operator's choice, often a
    // stick: a link under the sheet's name is refused, never followed to the
    // file it points to.
    if (utils::PlainFile::write(path, sheet().toUtf8()) != utils::PlainFile::WriteResult::Written)
        return false;
    const SystemDirectoryManager systemFolder;
    const QString target = QFileInfo(path).absoluteFilePath();
    const QString system = QDir(systemFolder.path()).absolutePath();
    if (target.startsWith(system + QLatin1Char('/')))
        systemFolder.invalidateSize();
    return true;
}

QString TorvanekExporter::sheet()
{
    Sheet out;
    // The sheet's own word list turns its German labels into the chosen
    // language; the program's catalogues do not take part.
    const auto sheetLabel = [this](const char *german) { return translate(text(german)); };
    const auto value = [this](Tag tag) { return _data.at(tag); };

    // General.
    out.head(sheetLabel("ALLGEMEIN"));
    out.line(field(sheetLabel("Motor Schwenkbiegemaschine:") + QLatin1Char(' ')
                       + value(TorvanekData::MACHINE_TYPE),
                   30));
    out.empty(1);
    const auto fourFields = [&](const char *label1, const QString &value1, const char *label2,
                                Tag tag2) {
        out.line(field(sheetLabel(label1), 25) + field(value1, 15) + field(sheetLabel(label2), 20)
                 + field(value(tag2), 15));
    };
    bool isNumber = false;
    const int shear = value(TorvanekData::ROLLER_SHEAR).toInt(&isNumber, 10);
    const QString shearWord = sheetLabel(isNumber && shear > 0 ? "ja" : "nein");
    fourFields("Maschinennummer:", value(TorvanekData::MACHINE_NO), "Schaltplan-Nr:",
               TorvanekData::CIRCUIT_DIAGRAM_NO);
    fourFields("Baujahr:", value(TorvanekData::YEAR_OF_MANUFACTURE), "Pruef-Nr:",
               TorvanekData::TEST_NO);
    fourFields("Tiefenanschlag:", value(TorvanekData::BACKGAUGE), "UL Label-Nr:",
               TorvanekData::UL_LABEL_NO);
    fourFields("Rollenschere:", shearWord, "Betriebsspannung:", TorvanekData::OPERATING_VOLTAGE);
    fourFields("Montage:", value(TorvanekData::ASSEMBLY), "Nennstrom:",
               TorvanekData::RATED_CURRENT);
    fourFields("XML Version:", value(TorvanekData::XML_VERSION), "Steuerspannung:",
               TorvanekData::CONTROL_VOLTAGE);
    out.line(field(sheetLabel("Absicherung Zuleitung:"), 25) + field(value(TorvanekData::SUPPLY_FUSE), 15));
    out.empty(1);
    const auto twoFields = [&](const char *label, Tag tag, int width) {
        out.line(field(sheetLabel(label), width) + field(value(tag), width));
    };
    twoFields("Nutzlaenge:", TorvanekData::USABLE_LENGTH, 40);
    twoFields("Gewicht:", TorvanekData::WEIGHT, 40);
    twoFields("Biegeleistung Stahlblech St-42:", TorvanekData::BENDING_CAPACITY_STEEL, 40);
    twoFields("Biegeleistung Aluminium AlMg3:", TorvanekData::BENDING_CAPACITY_ALUMINIUM, 40);
    out.empty(1);
    out.line(sheetLabel("Ca. 20-fache Blechstaerke ergibt die min Bordbreite."));
    out.empty(2);

    // Additional information.
    out.head(sheetLabel("ZUSÄTZLICHE INFORMATIONEN"));
    const auto freeText = [&](const char *label, Tag tag) {
        out.line(sheetLabel(label));
        const QStringList lines = splitText(value(tag), WIDTH);
        for (const QString &line : lines)
            out.line(line);
        out.rule();
    };
    freeText("Zusätzliche Information 1:", TorvanekData::ADDITIONAL_INFO_1);
    freeText("Zusätzliche Information 2:", TorvanekData::ADDITIONAL_INFO_2);
    out.empty(1);

    // Control.
    out.head(sheetLabel("STEUERUNG"));
    for (const Row &row : CONTROL_ROWS) {
        twoFields(row.label, row.tag, 30);
        out.empty(row.gapAfter);
    }

    // Drives. Without a motor number the right back gauge counts as absent,
    // whatever the catalogue said about it.
    out.head(sheetLabel("ANTRIEBE"));
    const bool backgaugeRightAbsent = value(TorvanekData::BG_RIGHT_ENGINE_NO).isEmpty();
    for (const DriveGroup &group : DRIVE_GROUPS) {
        out.line(centred(sheetLabel(group.title), QLatin1Char('-')));
        const bool masked = backgaugeRightAbsent && group.first == TorvanekData::BG_RIGHT_ENGINE_TYPE;
        int offset = 0;
        const auto row = [&](const char *label) {
            const QString shown = masked ? NOT_GIVEN : value(Tag(group.first + offset));
            out.line(field(sheetLabel(label), 30) + field(shown, 30));
            ++offset;
        };
        row("Motor-Typ:");
        row("Motor-Leistung:");
        row("Motor-Drehzahl:");
        row("Motor-Nr:");
        if (group.kind != DriveKind::Adjustment)
            out.empty(1);
        if (group.kind == DriveKind::Drive) {
            row("Drehgeber-Typ:");
            row("Drehgeber-Nr:");
            out.empty(1);
        }
        if (group.kind != DriveKind::Adjustment) {
            row("Drive-Typ:");
            row("Drive-Nr:");
            row("Drive-Software:");
        }
        out.empty(group.gapAfter);
    }

    // Parameters, by hundreds of their whole number.
    out.head(sheetLabel("PARAMETER"));
    QMap<int, QStringList> rows;
    const QList<ParameterDescriptor> descriptors = _parameters.valueList();
    for (const ParameterDescriptor &descriptor : descriptors) {
        const double number = descriptor.getNo();
        const qint64 whole = qint64(number);
        if (whole < 100 || whole > 999)
            continue;
        rows[int(whole / 100)].append(
            field(QStringLiteral("P"), 5) + field(QString::number(number, 'g', 6), 8)
            + QString::number(descriptor.getValueAsPrimitiveType(), 'f', 3)
                  .rightJustified(20, QLatin1Char(' ')));
    }
    const int lastGroup = int(std::size(PARAMETER_GROUPS)) - 1;
    for (int i = 0; i <= lastGroup; ++i) {
        out.line(centred(sheetLabel(PARAMETER_GROUPS[i].title), QLatin1Char('-')));
        const QStringList groupRows = rows.value(PARAMETER_GROUPS[i].hundreds);
        for (const QString &row : groupRows)
            out.line(row);
        out.empty(i == lastGroup ? 2 : 1);
    }

    // Assembly.
    out.head(sheetLabel("MONTAGE"));
    twoFields("Takt 1:", TorvanekData::ASSEMBLY_STEP_1, 15);
    twoFields("Takt 2:", TorvanekData::ASSEMBLY_STEP_2, 15);
    twoFields("Takt 3:", TorvanekData::ASSEMBLY_STEP_3, 15);
    twoFields("Takt 4:", TorvanekData::ASSEMBLY_STEP_4, 15);
    out.rule();
    twoFields("Motor BW/OW:", TorvanekData::ASSEMBLY_ENGINE_BB_CB, 15);
    twoFields("Motor TA:", TorvanekData::ASSEMBLY_ENGINE_BG, 15);
    out.empty(2);
    return out.text();
}
