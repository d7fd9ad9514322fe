#include "dialogs/updateprogressdialog.h"

#include "core/pavriksettings.h"
#include "machine/machinenodebase.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int Width = 600;
constexpr int BaseHeight = 470;
constexpr int OsHeight = 50;
constexpr int FirmwareHeight = 220;
constexpr int SoftwareHeight = 50;
// Kept free above and below the dialog where the panel is too low for it.
constexpr int PanelMargin = 20;
constexpr int TickMs = 1000;
constexpr int ButtonPadding = 20;
// Expected duration of each step in seconds, one tick per second.
constexpr int StepSeconds[] = {300, 5, 5, 20, 20, 15};

// The dialog's sheet writes the percentage in white, which the bar's white
// groove and its light chunks swallow: the bar writes it in black, which
// reads on the groove and on the running, green and red chunks alike.
QString barTextSheet()
{
    return QStringLiteral("QProgressBar { color: %1; }").arg(Style::BLACK.name());
}

QString chunkSheet(const QColor &color)
{
    return barTextSheet() + QStringLiteral(" QProgressBar::chunk { background-color: %1; }").arg(color.name());
}

} // namespace

UpdateProgressDialog::UpdateProgressDialog(machine::MachineNodeBase &node, bool osUpdate, bool configUpdate,
                                           bool firmwareUpdate, bool softwareUpdate, QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("updateProgressDlg"));
    int height = BaseHeight + (osUpdate ? OsHeight : 0) + (firmwareUpdate ? FirmwareHeight : 0)
                 + (softwareUpdate ? SoftwareHeight : 0);
    // The tallest form (790) does not fit the smallest panel (768); held to
    // the panel it would touch its top and bottom edge.
    const PavrikSettings settings;
    const int availableHeight = settings.fullScreenSize().height() - 2 * PanelMargin;
    if (settings.contains(APPLICATION_FULL_SCREEN_SIZE) && availableHeight < height)
        height = availableHeight;
    setFixedSize(Width, height);
    setStyleSheet(Style::CSS_UPDATEDIALOG);
    _mainLayout = new QVBoxLayout(this);

    _headingLayout = new QVBoxLayout;
    _headingLayout->setContentsMargins(0, 5, 0, 0);
    _heading = new QLabel(tr("Preparing update"), this);
    _heading->setObjectName(QStringLiteral("LB_Heading"));
    _heading->setStyleSheet(QStringLiteral("QLabel { font-size: %1px; }").arg(Style::FONTSIZE_26));
    _headingLayout->addWidget(_heading, 0, Qt::AlignHCenter);

    _stepsLayout = new QVBoxLayout;
    _stepsLayout->setContentsMargins(10, 0, 10, 0);
    _groupBox = new QGroupBox(this);
    _groupBox->setContentsMargins(0, 0, 0, 0);
    _groupLayout = new QVBoxLayout;

    addStep(0, osUpdate ? tr("Operating system update") : tr("No operating system update applied"), osUpdate,
            StepSeconds[0]);
    if (firmwareUpdate) {
        addStep(1, tr("Deleting old configuration"), true, StepSeconds[1]);
        addStep(2, tr("Creating new configuration"), true, StepSeconds[2]);
        addStep(3, tr("Deleting old idx and lob files"), true, StepSeconds[3]);
        addStep(4, tr("Creating new idx and lob files"), true, StepSeconds[4]);
    } else {
        if (!configUpdate)
            addStep(1, tr("No configuration update applied"), false, StepSeconds[1]);
        addStep(2, tr("No firmware update applied"), false, StepSeconds[2]);
    }
    addStep(5, softwareUpdate ? tr("Software update") : tr("No software update applied"), softwareUpdate,
            StepSeconds[5]);
    _groupBox->setLayout(_groupLayout);
    _stepsLayout->addWidget(_groupBox);

    _bottomLayout = new QVBoxLayout;
    _bottomLayout->setContentsMargins(10, 10, 10, 10);
    _textLayout = new QVBoxLayout;
    _textLabel = new QLabel(this);
    _textLabel->setObjectName(QStringLiteral("LB_Text"));
    _textLabel->setWordWrap(true);
    _textLayout->addWidget(_textLabel);
    _okButton = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), ButtonPadding,
                                     Style::FONTSIZE_21);
    _okButton->setObjectName(QStringLiteral("acceptBtn"));
    _okButton->setText(tr("OK"));
    _okButton->setFixedSize(Style::BUTTON_SIZE_PARAMETER_BIG);
    _okButton->hide();
    _okButton->setEnabled(false);
    connect(_okButton, &QPushButton::clicked, this, &QDialog::accepted);
    connect(_okButton, &QPushButton::clicked, this, &QWidget::close);
    _bottomLayout->addLayout(_textLayout);
    _bottomLayout->addStretch(1);
    _bottomLayout->addWidget(_okButton, 0, Qt::AlignHCenter);

    _mainLayout->addLayout(_headingLayout, 0);
    _mainLayout->addLayout(_stepsLayout, 0);
    _mainLayout->addLayout(_bottomLayout, 1);

    connectMachineNode(node);
}

UpdateProgressDialog::~UpdateProgressDialog() = default;

void UpdateProgressDialog::addStep(int index, const QString &text, bool withBar, int maximum)
{
    Step &step = _steps.at(index);
    step.row = new QVBoxLayout;
    step.row->setContentsMargins(10, 0, 10, 10);
    step.label = new QLabel(text, this);
    step.label->setObjectName(QStringLiteral("LB_Step%1").arg(index + 1));
    step.row->addWidget(step.label);
    if (withBar) {
        step.bar = new QProgressBar(this);
        step.bar->setObjectName(QStringLiteral("PB_Step%1").arg(index + 1));
        step.bar->setRange(0, maximum);
        step.bar->setStyleSheet(barTextSheet());
        step.row->addWidget(step.bar);
    }
    _groupLayout->addLayout(step.row);
    if (index != StepCount - 1) {
        step.line = setupLine();
        _groupLayout->addWidget(step.line);
    }
}

QFrame *UpdateProgressDialog::setupLine()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border: none; background-color: %1;").arg(Style::GREY_3.name()));
    return line;
}

void UpdateProgressDialog::connectMachineNode(machine::MachineNodeBase &machineNode)
{
    // The node emits from the update thread; automatic connections bring the
    // steps to the GUI thread, where the dialog and its timers live.
    machine::MachineNodeBase *node = &machineNode;
    using Node = machine::MachineNodeBase;
    connect(node, &Node::updateMachineOSStart, this, &UpdateProgressDialog::startStep1);
    // A failed OS download must never show as a finished step.
    connect(node, &Node::updateMachineOSFinished, this, [this](bool success) {
        if (success)
            stopStep1();
        else
            markFailed();
    });
    connect(node, &Node::updateDeleteConfigStart, this, &UpdateProgressDialog::startStep2);
    connect(node, &Node::updateDeleteConfigFinished, this, &UpdateProgressDialog::stopStep2);
    connect(node, &Node::updateCopyConfigStart, this, &UpdateProgressDialog::startStep3);
    connect(node, &Node::updateCopyConfigFinished, this, &UpdateProgressDialog::stopStep3);
    connect(node, &Node::updateDeleteIdxStart, this, &UpdateProgressDialog::startStep4);
    connect(node, &Node::updateDeleteIdxFinished, this, &UpdateProgressDialog::stopStep4);
    connect(node, &Node::updateCopyIdxStart, this, &UpdateProgressDialog::startStep5);
    connect(node, &Node::updateCopyIdxFinished, this, &UpdateProgressDialog::stopStep5);
}

void UpdateProgressDialog::setText(const QString &text)
{
    _textLabel->setText(text);
}

bool UpdateProgressDialog::failed() const
{
    return _failed;
}

void UpdateProgressDialog::startStep(int index)
{
    for (int earlier = 0; earlier < index; ++earlier) {
        // The controller moves to its next phase only after the previous one
        // succeeded, so a controller step that began proves the earlier ones
        // done. The software step proves nothing of the controller: a
        // controller step still running then never reported its end.
        if (index == StepCount - 1) {
            if (_steps.at(earlier).state == StepState::Running)
                failStep(earlier);
        } else if (_steps.at(earlier).state != StepState::Failed) {
            stopStep(earlier);
        }
    }
    Step &step = _steps.at(index);
    if (step.state == StepState::Failed)
        return;
    step.state = StepState::Running;
    if (!step.timer) {
        step.timer = new QTimer(this);
        QProgressBar *bar = step.bar;
        connect(step.timer, &QTimer::timeout, this, [this, bar] { updateProgress(bar); });
    }
    step.timer->start(TickMs);
}

void UpdateProgressDialog::stopStep(int index)
{
    Step &step = _steps.at(index);
    if (step.timer)
        step.timer->stop();
    if (step.state == StepState::Failed)
        return;
    step.state = StepState::Done;
    if (step.bar) {
        step.bar->setValue(step.bar->maximum());
        step.bar->setStyleSheet(chunkSheet(Style::GREEN));
    }
}

void UpdateProgressDialog::failStep(int index)
{
    Step &step = _steps.at(index);
    if (step.timer)
        step.timer->stop();
    step.state = StepState::Failed;
    _failed = true;
    if (step.bar)
        step.bar->setStyleSheet(chunkSheet(Style::RED));
    // The text in the darker red: the bar's red on the white dialog is too
    // light to read a text in.
    if (step.label)
        step.label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Style::RED_2.name()));
}

void UpdateProgressDialog::markFailed()
{
    for (int index = 0; index < StepCount; ++index) {
        if (_steps.at(index).state == StepState::Running)
            failStep(index);
    }
    _failed = true;
    if (_finished)
        _heading->setText(tr("Update failed"));
}

void UpdateProgressDialog::updateProgress(QProgressBar *bar)
{
    updateTopLabel();
    // A fresh bar stands below its minimum, so the first tick shows 0; a
    // value beyond the maximum is refused and the bar stays full.
    if (bar)
        bar->setValue(bar->value() + 1);
}

void UpdateProgressDialog::updateTopLabel()
{
    _heading->setText(tr("Applying update"));
}

void UpdateProgressDialog::startStep1() { startStep(0); }
void UpdateProgressDialog::stopStep1() { stopStep(0); }
void UpdateProgressDialog::startStep2() { startStep(1); }
void UpdateProgressDialog::stopStep2() { stopStep(1); }
void UpdateProgressDialog::startStep3() { startStep(2); }
void UpdateProgressDialog::stopStep3() { stopStep(2); }
void UpdateProgressDialog::startStep4() { startStep(3); }
void UpdateProgressDialog::stopStep4() { stopStep(3); }
void UpdateProgressDialog::startStep5() { startStep(4); }
void UpdateProgressDialog::stopStep5() { stopStep(4); }
void UpdateProgressDialog::startStep6() { startStep(5); }

void UpdateProgressDialog::stopStep6()
{
    Step &software = _steps.at(StepCount - 1);
    if (software.state == StepState::Running)
        stopStep(StepCount - 1);
    // A controller step still running never reported its end.
    for (int index = 0; index < StepCount - 1; ++index) {
        if (_steps.at(index).state == StepState::Running)
            failStep(index);
    }
    _finished = true;
    _heading->setText(_failed ? tr("Update failed") : tr("Update finished"));
    _okButton->show();
    _okButton->setEnabled(true);
}
