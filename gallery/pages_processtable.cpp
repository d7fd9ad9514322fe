// Gallery pages of the process table of the job views: a program of ten
// steps in a panel-sized host, with out-of-range values in red, a hem in
// its bend's line and the current row framed; the same with the row popup
// open on a row, and the row editor of a stamping row over the table.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/processeditor.h"
#include "modes/processdelegate.h"
#include "modes/processheaderview.h"
#include "modes/processmodel.h"
#include "screens/screencontext.h"
#include "widgets/style.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTableView>
#include <QTimer>

namespace {

using process::ProcessElement;
using PT = process::ProcessTable;

ProcessElement step(int stepNr, double backgauge, double angle, double hemGap = 0.0,
                    Instruction instruction = Instruction::NO_ACTION, Stamping stamping = Stamping::NO)
{
    return ProcessElement(stepNr, instruction, PowerMode::OFF, false, stamping, stamping == Stamping::NO ? 0 : 4,
                          false, backgauge, backgauge, angle, 20.0, hemGap, hemGap > 0 ? 5.0 : 0.0,
                          BackgaugeUnderTable::OFF, 0.0, 0.0);
}

// The columns a job view shows; the others are the row editor's.
constexpr PT::PROCESS_IDX c_shown[] = {PT::IDX_ID,          PT::IDX_ROW_EDITOR, PT::IDX_REPETITIONS,
                                       PT::IDX_BACKGAUGE,   PT::IDX_BENDING_ANGLE, PT::IDX_BENDING_ANGLE_CORRECTED,
                                       PT::IDX_UPPER_BEAM,  PT::IDX_HEM_GAP,    PT::IDX_MOVE_BACK};

// The table in a host of the panel's size, with settings of its own (the
// panel size of the page, the hem in its bend's line) so that no other page
// sees them.
class ProcessTablePage : public QWidget
{
public:
    enum class Open { Nothing, RowPopup };

    ProcessTablePage(const gallery::Context &context, Open open)
        : _settings(QStringLiteral("gallery-processtable.ini"))
        , _open(open)
    {
        _settings.set(&PavrikSettings::setFullScreenSize, context.screen);
        _settings.set(&PavrikSettings::setControlType, 1);
        _settings.set(&PavrikSettings::setHemInOneLineEnabled, true);
        ScreenContext &shared = gallery::screenContext();
        _context = std::make_unique<ScreenContext>(DataProviders(), _settings, shared.machineNode(),
                                                   shared.jobNode());
        const bool small = _context->isSmallPanel();

        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Style::GREY);
        setPalette(colours);

        model = new process::ProcessModel(*_context, this);
        model->init(ProcessElement());
        for (PT::PROCESS_IDX column : {PT::IDX_ID, PT::IDX_ROW_EDITOR, PT::IDX_REPETITIONS, PT::IDX_BACKGAUGE,
                                       PT::IDX_BENDING_ANGLE, PT::IDX_UPPER_BEAM, PT::IDX_HEM_GAP, PT::IDX_MOVE_BACK})
            model->setEditableFlag(column, true);
        model->setLimitValues(PT::IDX_BACKGAUGE, 5.9, 750.0);
        model->setLimitValues(PT::IDX_BENDING_ANGLE, 0.0, 135.0);
        model->setLimitValues(PT::IDX_UPPER_BEAM, 0.0, 150.0);
        model->setLimitValues(PT::IDX_HEM_GAP, -3.0, 10.0);
        model->setLimitValues(PT::IDX_MOVE_BACK, 0.0, 50.0);
        model->setLimitValues(PT::IDX_UPPER_BEAM_CORRECTION, -1.5, 15.0);
        model->setCorrections(1.5, 0.0);
        model->update({step(1, 120.0, 90.0, 0.0, Instruction::TURN), step(2, 85.5, 90.0),
                       step(3, 930.0, 45.0), step(4, 60.0, 150.0, 0.0, Instruction::ROTATE),
                       step(5, 40.0, 180.0), step(6, 40.0, 0.0, 3.5),
                       step(7, 25.0, 30.0, 0.0, Instruction::NO_ACTION, Stamping::AUTOMATIC),
                       step(8, 250.0, 90.0, 0.0, Instruction::FLIP), step(9, 180.0, 88.5), step(10, 2.0, 90.0)});
        model->setPowerMode(false);
        model->setData(model->index(1, PT::IDX_POWER_MODE), 1);
        model->setData(model->index(7, PT::IDX_SWAP_STATUS), true);
        model->setData(model->index(8, PT::IDX_TEACH_IN), true);

        delegate = new process::ProcessDelegate(small, this);
        delegate->setHighlightCurrentRow(true);
        delegate->setCurrentRow(1);
        delegate->setPrecut(300.0);

        view = new QTableView(this);
        view->setObjectName(QStringLiteral("processTable"));
        view->setStyleSheet(Style::CSS_PROCESSTABLE);
        view->setHorizontalHeader(new process::ProcessHeaderView(*_context, Qt::Horizontal, view));
        view->setModel(model);
        view->setItemDelegate(delegate);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(Style::ROW_HEIGHT_PROCESSTABLE);
        view->horizontalHeader()->setFixedHeight(Style::ROW_HEIGHT_PROCESSTABLE_HEADER + (small ? 0 : 30));
        view->setShowGrid(false);
        for (int column = 0; column < PT::c_columnCount; ++column)
            view->setColumnHidden(column, true);
        const int width = small ? 85 : 175;
        for (PT::PROCESS_IDX column : c_shown) {
            view->setColumnHidden(column, false);
            view->setColumnWidth(column, width);
        }
        view->setColumnWidth(PT::IDX_ROW_EDITOR, small ? 110 : 160);
        view->setColumnWidth(PT::IDX_BENDING_ANGLE_CORRECTED, small ? 70 : 100);
        view->setColumnWidth(PT::IDX_MOVE_BACK, small ? 50 : 80);
        // The hem line stands in its bend's line, as a job view shows it.
        view->setRowHidden(5, true);

        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view, 1);
    }

    // The table goes before the settings it reads.
    ~ProcessTablePage() override
    {
        delete view;
        delete delegate;
        delete model;
    }

    process::ProcessModel *model = nullptr;
    process::ProcessDelegate *delegate = nullptr;
    QTableView *view = nullptr;

protected:
    // The columns share the table's width out as the job views share their
    // header's: the number, options and quantity columns at their widths,
    // the rest in tenths, so the rows' lines run as far as the header.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const int rest = event->size().width() - 2 * view->frameWidth() - view->columnWidth(PT::IDX_ID)
                         - view->columnWidth(PT::IDX_ROW_EDITOR) - view->columnWidth(PT::IDX_REPETITIONS);
        const int unit = rest / 10;
        view->setColumnWidth(PT::IDX_BACKGAUGE, 2 * unit);
        view->setColumnWidth(PT::IDX_BENDING_ANGLE, 2 * unit);
        view->setColumnWidth(PT::IDX_BENDING_ANGLE_CORRECTED, unit);
        view->setColumnWidth(PT::IDX_UPPER_BEAM, 2 * unit);
        view->setColumnWidth(PT::IDX_HEM_GAP, 2 * unit);
        view->setColumnWidth(PT::IDX_MOVE_BACK, rest - 9 * unit);
    }

    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        if (_open == Open::RowPopup) {
            QTimer::singleShot(0, this, [this] {
                view->setEditTriggers(QAbstractItemView::AllEditTriggers);
                view->edit(model->index(3, PT::IDX_ID));
            });
        }
    }

private:
    SettingsService _settings;
    std::unique_ptr<ScreenContext> _context;
    Open _open;
};

std::unique_ptr<QWidget> buildTable(const gallery::Context &context)
{
    return std::make_unique<ProcessTablePage>(context, ProcessTablePage::Open::Nothing);
}

std::unique_ptr<QWidget> buildRowPopup(const gallery::Context &context)
{
    return std::make_unique<ProcessTablePage>(context, ProcessTablePage::Open::RowPopup);
}

// The row editor as the delegate opens it on the stamping row.
std::unique_ptr<QWidget> buildRowEditor(const gallery::Context &context)
{
    ProcessTablePage page(context, ProcessTablePage::Open::Nothing);
    page.resize(context.screen);
    page.model->copyCurrentRow(0);
    const QModelIndex cell = page.model->index(6, PT::IDX_ROW_EDITOR);
    QStyleOptionViewItem option;
    option.rect = page.view->visualRect(cell);
    QWidget *editor = page.delegate->createEditor(page.view->viewport(), option, cell);
    page.delegate->setEditorData(editor, cell);
    auto *dialog = qobject_cast<QDialog *>(editor);
    if (!dialog)
        return nullptr;
    auto picture = gallery::picture(*dialog);
    delete dialog;
    return picture;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("modes_processtable"), &buildTable});
    gallery::addPage({QStringLiteral("modes_processtable_rowpopup"), &buildRowPopup});
    gallery::addPage({QStringLiteral("modes_processtable_roweditor"), &buildRowEditor});
});

} // namespace
