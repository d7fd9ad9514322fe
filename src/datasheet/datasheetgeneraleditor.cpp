/*
 * Lays out the general machine data from a table of cells, so that position, tag and editability
 * of a value are changed in one place. The constructor turns the cells into labels and values and
 * then installs the tap filter on the editable ones; filling and editing run through the base
 * class.
 */
#include "datasheet/datasheetgeneraleditor.h"

#include <QGridLayout>
#include <QLabel>

namespace {

using Tag = TorvanekData::DataTag;

// A label sits at its cell's column and the value one to the right, so column is 0 or 2. Two cells
// must not share a place, and a full-width cell needs column 0 and a row of its own.
struct Cell
{
    const char *label;
    Tag tag;
    bool editable;
    int row;
    int column;
    bool fullWidth; // the value spans the three columns right of its label
};

// Electrical ratings stand in the right-hand column; Nennstrom above
// Steuerspannung, although their tags run the other way.
const Cell CELLS[] = {
    {"Motorschwenkbiegemaschine:", TorvanekData::MACHINE_TYPE, false, 0, 0, true},
    {"Maschinennummer:", TorvanekData::MACHINE_NO, false, 1, 0, false},
    {"Baujahr:", TorvanekData::YEAR_OF_MANUFACTURE, false, 2, 0, false},
    {"Tiefenanschlag:", TorvanekData::BACKGAUGE, false, 3, 0, false},
    {"Rollenschere:", TorvanekData::ROLLER_SHEAR, false, 4, 0, false},
    {"Montage:", TorvanekData::ASSEMBLY, true, 5, 0, false},
    {"XML Version:", TorvanekData::XML_VERSION, false, 6, 0, false},
    {"Absicherung Zuleitung:", TorvanekData::SUPPLY_FUSE, true, 7, 0, false},
    {"Schaltplan-Nr:", TorvanekData::CIRCUIT_DIAGRAM_NO, false, 1, 2, false},
    {"Pruef-Nr:", TorvanekData::TEST_NO, true, 2, 2, false},
    {"UL Label-Nr:", TorvanekData::UL_LABEL_NO, true, 3, 2, false},
    {"Betriebsspannung:", TorvanekData::OPERATING_VOLTAGE, true, 4, 2, false},
    {"Nennstrom:", TorvanekData::RATED_CURRENT, true, 5, 2, false},
    {"Steuerspannung:", TorvanekData::CONTROL_VOLTAGE, true, 6, 2, false},
    {"Nutzlaenge:", TorvanekData::USABLE_LENGTH, true, 8, 0, true},
    {"Gewicht:", TorvanekData::WEIGHT, true, 9, 0, true},
    {"Biegeleistung Stahlblech St-42:", TorvanekData::BENDING_CAPACITY_STEEL, true, 10, 0, true},
    {"Biegeleistung Aluminium AlMg3:", TorvanekData::BENDING_CAPACITY_ALUMINIUM, true, 11, 0, true},
};

// Two label/value pairs side by side; a full-width value takes the remaining 4 - 1 = 3 columns.
constexpr int c_columns = 4;
// One below the last cell row, 11; a further row in the table moves it down.
constexpr int c_spacerRow = 12;

} // namespace

DataSheetGeneralEditor::DataSheetGeneralEditor(const QSize &panel, QWidget *parent)
    : DataSheetEditor(panel, parent)
{
    // Comes before the filter installation, which covers just the values already created.
    createUi();
    installEventFilterOnEditors();
}

DataSheetGeneralEditor::~DataSheetGeneralEditor() = default;

bool DataSheetGeneralEditor::eventFilter(QObject *watched, QEvent *event)
{
    return tapValue(watched, event);
}

void DataSheetGeneralEditor::updateUi()
{
    fillValues();
}

void DataSheetGeneralEditor::createUi()
{
    QGridLayout *grid = createPageGrid();
    for (const Cell &cell : CELLS) {
        grid->addWidget(createLabel(cell.label), cell.row, cell.column);
        // Nutzlaenge, at row 8 and column 0, puts its value into columns 1 to 3; Nennstrom, at
        // column 2, puts it into column 3 alone.
        grid->addWidget(createValue({cell.label, cell.tag, cell.editable}), cell.row,
                        cell.column + 1, 1, cell.fullWidth ? c_columns - 1 : 1);
    }
    addBottomSpacer(grid, c_spacerRow, c_columns);
    setLayout(grid);
}

void DataSheetGeneralEditor::installEventFilterOnEditors()
{
    installEventFilterOnValues();
}
