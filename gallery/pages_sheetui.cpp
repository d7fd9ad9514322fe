// The data-sheet dialog on each of its pages, over a record as a machine
// with all optional drives brings it; the data-sheet input page of the
// Export/Import page through the main window of a KOR 310, filled in, with
// all drive rows or only the left-hand ones; the same page of a freshly
// configured machine, which tells what its parameters lack; the message
// after the export.

#include "gallery.h"

#include "appdata/paramsdatasheetexport.h"
#include "core/pavriksettings.h"
#include "datasheet/datasheetassembly.h"
#include "datasheet/datasheetdialog.h"
#include "datasheet/torvanekdata.h"
#include "dialogs/confirmationdialog.h"
#include "modes/parametermode.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

using Tag = TorvanekData::DataTag;

// Invented catalogue values and serial numbers, as the assembly makes them.
TorvanekData sampleRecord()
{
    TorvanekData data;
    const auto set = [&data](Tag tag, const char *text) { data.set(tag, QString::fromUtf8(text)); };
    set(TorvanekData::MACHINE_TYPE, "KOR-3100 / CNC");
    set(TorvanekData::MACHINE_NO, "1234");
    set(TorvanekData::CIRCUIT_DIAGRAM_NO, "12-345");
    set(TorvanekData::YEAR_OF_MANUFACTURE, "2021");
    set(TorvanekData::TEST_NO, "12.345.7");
    set(TorvanekData::BACKGAUGE, "1");
    set(TorvanekData::ROLLER_SHEAR, "ja");
    set(TorvanekData::UL_LABEL_NO, "UL-20417");
    set(TorvanekData::OPERATING_VOLTAGE, "400V");
    set(TorvanekData::CONTROL_VOLTAGE, "24V DC");
    set(TorvanekData::RATED_CURRENT, "18 A");
    set(TorvanekData::ASSEMBLY, "Werk 2");
    set(TorvanekData::XML_VERSION, "1.0");
    set(TorvanekData::SUPPLY_FUSE, "25 A träge");
    set(TorvanekData::USABLE_LENGTH, "3100 mm");
    set(TorvanekData::WEIGHT, "3450 kg");
    set(TorvanekData::BENDING_CAPACITY_STEEL, "2,0 mm");
    set(TorvanekData::BENDING_CAPACITY_ALUMINIUM, "3,0 mm");
    set(TorvanekData::HMI_TYPE, "Panel 15 T");
    set(TorvanekData::HMI_SERIAL_NO, "HP-778812");
    set(TorvanekData::HMI_SOFTWARE, "Pavrik 4.2.0");
    set(TorvanekData::CONTROLLER_TYPE, "CX-20");
    set(TorvanekData::CONTROLLER_NO, "402113");
    set(TorvanekData::CONTROLLER_SOFTWARE, "3.14.2");
    set(TorvanekData::SAFETY_CONTROLLER_TYPE, "SX-4");
    set(TorvanekData::SAFETY_CONTROLLER_NO, "402890");
    set(TorvanekData::SAFETY_CONTROLLER_SOFTWARE, "1.8.0");
    for (int module = 0; module < 5; ++module) {
        data.set(Tag(TorvanekData::MODULE_1_TYPE + 2 * module),
                 QStringLiteral("E/A-Modul %1").arg(module + 1));
        data.set(Tag(TorvanekData::MODULE_1_NO + 2 * module), QString::number(510220 + module));
    }
    const Tag drives[] = {TorvanekData::BB_LEFT_ENGINE_TYPE, TorvanekData::BB_RIGHT_ENGINE_TYPE,
                          TorvanekData::CB_LEFT_ENGINE_TYPE, TorvanekData::CB_RIGHT_ENGINE_TYPE};
    for (const Tag first : drives) {
        const char *texts[] = {"Servo SM-100", "4,4 kW", "3000 1/min", "58213", "Geber EG-22",
                               "77120", "Regler DR-40", "91402", "2.6.1"};
        for (int row = 0; row < 9; ++row)
            set(Tag(first + row), texts[row]);
    }
    const Tag backGauge[] = {TorvanekData::BG_LEFT_ENGINE_TYPE, TorvanekData::BG_RIGHT_ENGINE_TYPE};
    for (const Tag first : backGauge) {
        const char *texts[] = {"Servo SM-40", "0,9 kW", "3000 1/min", "58841", "Regler DR-10",
                               "91877", "2.6.1"};
        for (int row = 0; row < 7; ++row)
            set(Tag(first + row), texts[row]);
    }
    const Tag adjustments[] = {TorvanekData::PIVOT_ADJ_LEFT_ENGINE_TYPE,
                               TorvanekData::PIVOT_ADJ_RIGHT_ENGINE_TYPE,
                               TorvanekData::BB_ADJ_LEFT_ENGINE_TYPE,
                               TorvanekData::BB_ADJ_RIGHT_ENGINE_TYPE,
                               TorvanekData::CB_ADJ_LEFT_ENGINE_TYPE,
                               TorvanekData::CB_ADJ_RIGHT_ENGINE_TYPE};
    for (const Tag first : adjustments) {
        const char *texts[] = {"Getriebemotor GM-5", "0,25 kW", "1400 1/min", "60417"};
        for (int row = 0; row < 4; ++row)
            set(Tag(first + row), texts[row]);
    }
    return data;
}

std::unique_ptr<QWidget> dialogOn(DataSheetDialog::DataSheetPage page)
{
    DataSheetDialog dialog(gallery::screenContext().panelSize(), nullptr);
    dialog.setTorvanekData(sampleRecord());
    dialog.setPage(page);
    return gallery::picture(dialog);
}

// Every drive bit the input page shows rows for: right-hand drives of the
// three beams, both adjustments.
constexpr int c_allDrives = 2 | 32 | 512 | 4 | 8 | 64 | 128;

// A CNC machine, whose record the shipped catalogue holds.
void cncControl()
{
    PavrikSettings settings;
    settings.setControlType(0);
    settings.sync();
}

std::unique_ptr<QWidget> inputPage(int drives, bool scrolledToBottom)
{
    cncControl();
    auto window = gallery::korMainWindow(
        {{904, 8}, {907, 3100}, {908, 1234}, {909, 2021}, {911, 400}, {930, double(drives)}});
    ParameterMode *screen = window->parameterScreen();
    gallery::showParameterPage(*screen, ParameterMode::Export);
    window->showParameterMode();
    screen->findChild<QToolButton *>(QStringLiteral("BTN_GoTo_DataSheetExport"))->click();
    auto *sheet = screen->findChild<ParamsDatasheetExport *>();
    // Built before the page is first shown, so that showing it keeps what
    // the operator typed.
    sheet->initTorvanekData();
    TorvanekData record = sampleRecord();
    record.set(TorvanekData::OPERATING_VOLTAGE, QStringLiteral("400V"));
    record.set(TorvanekData::ASSEMBLY_STEP_1, QStringLiteral("M. Keller"));
    record.set(TorvanekData::ASSEMBLY_STEP_2, QStringLiteral("J. Brandt"));
    record.set(TorvanekData::ASSEMBLY_ENGINE_BB_CB, QStringLiteral("S. Vogt"));
    record.set(TorvanekData::ADDITIONAL_INFO_1, QStringLiteral("RAL 7035"));
    sheet->setMachineInputData(record);
    // As the operator chooses it: once the page has named the file.
    QTimer::singleShot(0, sheet, [sheet] { sheet->setDataSheetDirectory(QStringLiteral("/media/usb0")); });
    if (scrolledToBottom) {
        // The form's height is known once the gallery has laid the window
        // out at the panel's size.
        auto *area = sheet->findChild<QWidget *>(QStringLiteral("TAB_DataSheet"))->findChild<QScrollArea *>();
        QTimer::singleShot(0, area, [area] { area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum()); });
    }
    return window;
}

// The first run sets neither number, year nor voltage: the page says so
// above the form.
std::unique_ptr<QWidget> freshMachinePage()
{
    cncControl();
    auto window = gallery::korMainWindow({{904, 8}, {907, 3100}, {908, 0}, {909, 0}, {911, 0}, {930, 0}});
    ParameterMode *screen = window->parameterScreen();
    gallery::showParameterPage(*screen, ParameterMode::Export);
    window->showParameterMode();
    screen->findChild<QToolButton *>(QStringLiteral("BTN_GoTo_DataSheetExport"))->click();
    return window;
}

std::unique_ptr<QWidget> exportMessage()
{
    ConfirmationDialog dialog(DataSheetAssembly::exportMessage(true), ConfirmationDialog::tr("OK"));
    return gallery::picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("exchange_datasheet_all"),
                      [](const gallery::Context &) { return inputPage(c_allDrives, false); }});
    gallery::addPage({QStringLiteral("exchange_datasheet_left"),
                      [](const gallery::Context &) { return inputPage(0, false); }});
    gallery::addPage({QStringLiteral("exchange_datasheet_bottom"),
                      [](const gallery::Context &) { return inputPage(c_allDrives, true); }});
    gallery::addPage({QStringLiteral("exchange_datasheet_fresh"),
                      [](const gallery::Context &) { return freshMachinePage(); }});
    gallery::addPage({QStringLiteral("exchange_datasheet_message"), [](const gallery::Context &) { return exportMessage(); }});
    gallery::addPage({QStringLiteral("sheetui_dialog_general"),
                      [](const gallery::Context &) { return dialogOn(DataSheetDialog::GeneralPage); }});
    gallery::addPage({QStringLiteral("sheetui_dialog_control"),
                      [](const gallery::Context &) { return dialogOn(DataSheetDialog::ControlPage); }});
    gallery::addPage({QStringLiteral("sheetui_dialog_drives_cb"),
                      [](const gallery::Context &) { return dialogOn(DataSheetDialog::DrivesCbPage); }});
    gallery::addPage({QStringLiteral("sheetui_dialog_drives_bb"),
                      [](const gallery::Context &) { return dialogOn(DataSheetDialog::DrivesBbPage); }});
    gallery::addPage({QStringLiteral("sheetui_dialog_drives_bg"),
                      [](const gallery::Context &) { return dialogOn(DataSheetDialog::DrivesBgPage); }});
});

} // namespace
