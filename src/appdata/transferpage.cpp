/*
 * Gives transfer pages their common parts: ready-styled buttons and labels, a scrolled frame, the
 * choice of files, and a background run with a progress dialog. A page chooses its files through a
 * chooser shared by all pages, then hands startRun() a worker that returns a report as text. The
 * worker runs on a pool thread; its report comes back on the GUI thread through runFinished(), and
 * showResult() can put it into the dialog. Buttons listed in _sizedButtons follow the panel size
 * at each resize.
 */
#include "appdata/transferpage.h"

#include "core/globals.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/progressdialog.h"
#include "explorer/filedialog.h"
#include "screens/screencontext.h"
#include "widgets/iconprovider.h"
#include "widgets/pathlabel.h"
#include "widgets/pavrikscroller.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFutureWatcher>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// The default chooser. It blocks until the dialog is closed; after a cancel, directory and files
// keep their initial values, so callers must look at accepted first.
TransferPage::Choice fileDialogChoice(TransferPage::ExplorerMode mode, const QString &filter, const QSize &panel,
                                      QWidget *parent)
{
    FileDialog dialog(Globals::EXPLORER_MODE(mode), filter, panel, parent);
    TransferPage::Choice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    if (choice.accepted) {
        choice.directory = dialog.directory();
        choice.files = dialog.files();
    }
    return choice;
}

TransferPage::Chooser &chooser()
{
    // Created at first use and returned by reference, so that setChooser() can replace it for all
    // pages at once.
    static TransferPage::Chooser instance = fileDialogChoice;
    return instance;
}

} // namespace

void TransferPage::setChooser(Chooser chooser)
{
    // An empty chooser brings the file dialog back, so choose() has something to call. The
    // parameter hides the function of the same name, hence the "::".
    if (chooser)
        ::chooser() = std::move(chooser);
    else
        ::chooser() = fileDialogChoice;
}

TransferPage::TransferPage(const ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _context(context)
{
}

TransferPage::~TransferPage() = default;

ProgressDialog *TransferPage::progressDialog() const
{
    return _progress;
}

TransferPage::Choice TransferPage::choose(ExplorerMode mode, const QString &filter)
{
    return ::chooser()(mode, filter, _context.panelSize(), this);
}

PavrikToolButton *TransferPage::setUpExplorerButton(Icon::Name icon)
{
    auto *button = new PavrikToolButton(this, Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                        QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
    button->setIcon(IconProvider().icon(icon, Style::WHITE, Style::ICON_SIZE_60));
    button->setIconSize(Style::ICON_SIZE_60);
    // Listed so that resizeEvent() sizes the button again; the direct call below gives it a size
    // before the first resize.
    _sizedButtons.append(button);
    applySizeRule(button);
    return button;
}

PavrikToolButton *TransferPage::setUpStartButton()
{
    auto *button = new PavrikToolButton(Style::BLUE.name(), Style::GREEN.name(), Style::GREEN.name(),
                                        Style::BLUE_3.name(), this);
    button->setIcon(IconProvider().icon(Icon::CommandStart, Style::GREEN, Style::BLUE_3, Style::ICON_SIZE_60));
    button->setIconSize(Style::ICON_SIZE_60);
    // Starts disabled; the page has to enable it once there is something to run.
    button->setEnabled(false);
    _sizedButtons.append(button);
    applySizeRule(button);
    return button;
}

PavrikToolButton *TransferPage::setUpClearButton()
{
    auto *button = new PavrikToolButton(this, Style::GREY.name(), Style::WHITE.name(), Style::FONTSIZE_16, QMargins(),
                                        Style::GREEN.name(), Style::BLUE_3.name());
    button->setIcon(IconProvider().icon(Icon::DeleteAll, Style::BLUE_2, Style::ICON_SIZE_60));
    button->setIconSize(Style::ICON_SIZE_60);
    button->setStyleSheet(Style::CSS_BUTTON_TRANSPARENT);
    // Starts hidden and is not in _sizedButtons, so the panel's size rule leaves it alone.
    button->setVisible(false);
    return button;
}

PavrikToolButton *TransferPage::setUpEditButton()
{
    auto *button = new PavrikToolButton(this, Style::GREY.name(), Style::BLUE_2.name(), Style::FONTSIZE_16,
                                        QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
    button->setIcon(IconProvider().icon(Icon::ModeDrawing, Style::BLUE_2, Style::ICON_SIZE_60));
    button->setIconSize(Style::ICON_SIZE_60);
    return button;
}

QLabel *TransferPage::setUpPathLabel(const QString &objectName)
{
    auto *label = new PathLabel(this);
    label->setObjectName(objectName);
    // A chosen path is read whole, on as many lines as its place needs: a
    // path shortened in the middle hides which export it came from.
    label->setWrapping(true);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

// Installs the page's own layout, and a widget takes just one, so call this once per page. The
// content needs its grid layout beforehand; with another layout or none the column stretches are
// skipped.
QGroupBox *TransferPage::setUpScrolledGroup(QFrame *content, PavrikToolButton *startButton)
{
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GB_Import"));
    mainLayout->addWidget(group);

    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    if (auto *grid = qobject_cast<QGridLayout *>(content->layout())) {
        // Column 2 takes 10 of 13 parts: of 1300 pixels, leaving spacing and minimum sizes aside,
        // it gets 1000 and the others 100 each.
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 10);
        grid->setColumnStretch(3, 1);
    }
    QScrollArea *scrollArea = PavrikScroller().setupScrollArea(group, content, nullptr);
    auto *startRow = new QHBoxLayout;
    startRow->setSpacing(0);
    // The row lies below the scroll area, not in it, so the start button stays in view while the
    // content scrolls.
    startRow->addWidget(startButton);

    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setAlignment(Qt::AlignTop);
    groupLayout->setSpacing(0);
    groupLayout->addWidget(scrollArea);
    groupLayout->addLayout(startRow);
    return group;
}

void TransferPage::applySizeRule(PavrikToolButton *button) const
{
    if (_context.isSmallPanel()) {
        // Centred, an icon-only button also leaves out its caption, which
        // would otherwise be drawn across the icon.
        button->centerIcon(true);
        button->setFixedSize(Style::BUTTON_SIZE_PARAMETER_SMALL);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFixedSize(Style::BUTTON_SIZE_PARAMETER_BIG);
    }
}

bool TransferPage::confirmOverwrite(const QString &question)
{
    // Any result other than the first button, such as a cancel, counts as a no.
    return ConfirmationDialog::question(question, ConfirmationDialog::tr("OK"), QString(),
                                        ConfirmationDialog::tr("Cancel"))
           == ConfirmationDialog::FirstAccept;
}

// The worker runs outside the GUI thread and must not touch widgets. Deleting the page removes the
// watcher but does not stop the worker, so whatever the worker uses must last until it ends.
void TransferPage::startRun(const QString &busyText, std::function<QString()> worker)
{
    // The last run's dialog stays until the next run replaces it.
    if (_progress)
        _progress->deleteLater();
    _progress = new ProgressDialog(this, false);
    _progress->setText(busyText, true);
    _progress->show();

    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher]() {
        const QString report = watcher->result();
        // Deleted later because this code still runs inside the watcher's own signal.
        watcher->deleteLater();
        runFinished(report);
    });
    // Set only after the connection is made, so that a worker that ends at once cannot finish
    // unnoticed.
    watcher->setFuture(QtConcurrent::run(std::move(worker)));
}

void TransferPage::showResult(const QString &finishedText, const QString &report)
{
    // Without a dialog the result is dropped silently. Otherwise the report starts on a new line
    // below the finished text.
    if (_progress)
        _progress->setText(finishedText + QLatin1Char('\n') + report, false);
}

void TransferPage::changeEvent(QEvent *event)
{
    // A language change goes to the page's own texts and is not passed on to QWidget; other
    // changes are.
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void TransferPage::resizeEvent(QResizeEvent *event)
{
    for (PavrikToolButton *button : qAsConst(_sizedButtons))
        applySizeRule(button);
    QWidget::resizeEvent(event);
}
