// Gallery pages of the step dialogs: the precut dialog, the pluggable-profile
// schematic, the process-step editor and the row popup over a process
// table, each with the data an operator would meet. The tool previews are
// pictured on the tools page that shows them.

#include "gallery.h"

#include "core/unittransformer.h"
#include "dialogs/pluggableprofileindicator.h"
#include "dialogs/precutdialog.h"
#include "dialogs/processeditor.h"
#include "dialogs/rowmodifyselector.h"
#include "screens/screencontext.h"
#include "widgets/style.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grey ground of the forms these widgets sit in, which their sheets
// pass on to them.
std::unique_ptr<QWidget> greyPage()
{
    auto page = std::make_unique<QWidget>();
    page->setStyleSheet(QStringLiteral("QWidget { background-color: %1; }").arg(Style::GREY.name()));
    page->setAttribute(Qt::WA_StyledBackground);
    return page;
}

profile::ProfileBaseData precutRecord(ProfileType type, PrecutType precutType, double precut, bool fixed,
                                      bool fromProfile)
{
    profile::ProfileBaseData data;
    data.type = type;
    data.precutType = precutType;
    data.precut = precut;
    data.precutFixed = fixed;
    data.precutFixedFromProfile = fromProfile;
    return data;
}

// The measure tab gives the dialog half of its view; the view is about the
// screen without its bars.
std::unique_ptr<QWidget> precut(const gallery::Context &context, const profile::ProfileBaseData &data)
{
    PrecutDialog dialog(data, gallery::screenContext().panelSize());
    dialog.setFixedSize((context.screen * 0.55).expandedTo(dialog.minimumSizeHint()));
    return gallery::picture(dialog);
}

std::unique_ptr<QWidget> precutPluggable(const gallery::Context &context)
{
    return precut(context,
                  precutRecord(ProfileType::NOT_TAPERED_PLUGGABLE, PrecutType::RECTANGULAR, 412.5, true, false));
}

std::unique_ptr<QWidget> precutContinuousUndefined(const gallery::Context &context)
{
    return precut(context, precutRecord(ProfileType::CONTINUOUS, PrecutType::UNDEFINED, 0.0, false, false));
}

std::unique_ptr<QWidget> precutContinuousFromBase(const gallery::Context &context)
{
    return precut(context, precutRecord(ProfileType::CONTINUOUS, PrecutType::RECTANGULAR, 0.0, false, true));
}

// The schematic as the base-data editor shows it, the overlap being entered.
std::unique_ptr<QWidget> pluggableIndicator(const gallery::Context &)
{
    auto page = greyPage();
    auto *layout = new QVBoxLayout(page.get());
    for (const bool continuous : {false, true}) {
        auto *indicator = new PluggableProfileIndicator(page.get());
        indicator->setTapered(!continuous);
        indicator->setContinuous(continuous);
        indicator->setOverlapFocussed(true);
        indicator->setMinimumSize(766, 200);
        layout->addWidget(indicator, 0, Qt::AlignCenter);
    }
    layout->insertStretch(0);
    layout->addStretch();
    return page;
}

std::unique_ptr<QWidget> processEditor(const gallery::Context &)
{
    ProcessEditor editor(true, {0.0, 10.0}, {-5.0, 5.0}, {0.0, 50.0}, true, 0, QRect(),
                         gallery::screenContext().isSmallPanel());
    editor.setStep(QStringLiteral("4"));
    editor.setInstruction(Instruction::ROTATE);
    editor.setPowerModeState(PowerMode::ON);
    editor.setSwapState(false);
    editor.setStampState(Stamping::AUTOMATIC);
    editor.setTeachState(false);
    editor.setBackgaugeUnderTable(BackgaugeUnderTable::OFF);
    editor.setHgMoveback(12.0);
    editor.setBbDrop(2.5);
    editor.setCbCorrection(-0.4);
    return gallery::picture(editor);
}

// A process table with the strip opened over the number cell of row 3.
std::unique_ptr<QWidget> rowPopup(const gallery::Context &)
{
    auto table = std::make_unique<QTableWidget>(8, 4);
    table->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Y [mm]"), QStringLiteral("B [°]"),
                                      QStringLiteral("H [mm]")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const double rows[][3] = {{120.0, 90.0, 0.0}, {85.5, 45.0, 0.0}, {60.0, 135.0, 0.0}, {42.0, 90.0, 0.0},
                              {30.0, 180.0, 4.0}, {22.5, 90.0, 0.0}, {15.0, 60.0, 0.0}, {10.0, 90.0, 0.0}};
    for (int row = 0; row < 8; ++row) {
        table->setRowHeight(row, 48);
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column + 1, new QTableWidgetItem(QString::number(rows[row][column], 'f', 1)));
    }
    table->setStyleSheet(QStringLiteral("QTableWidget { background-color: %1; color: %2; gridline-color: %3; "
                                        "font-size: 21px; }")
                             .arg(Style::GREY.name(), Style::BLUE.name(), Style::GREY_3.name()));
    table->resize(900, 480);
    auto *strip = new RowModifySelector(table->viewport(), table->visualRect(table->model()->index(2, 0)));
    strip->setCopiedRowAvailable(true);
    return table;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("stepdialogs_precut_pluggable"), &precutPluggable});
    gallery::addPage({QStringLiteral("stepdialogs_precut_continuous_undefined"), &precutContinuousUndefined});
    gallery::addPage({QStringLiteral("stepdialogs_precut_continuous_frombase"), &precutContinuousFromBase});
    gallery::addPage({QStringLiteral("stepdialogs_pluggable_indicator"), &pluggableIndicator});
    gallery::addPage({QStringLiteral("stepdialogs_process_editor"), &processEditor});
    gallery::addPage({QStringLiteral("stepdialogs_row_popup"), &rowPopup});
});

} // namespace
