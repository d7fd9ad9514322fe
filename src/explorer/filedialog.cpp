/*
 * Runs a full-window modal dialog around a file explorer and keeps the OK button in step with what
 * is selected and ticked. Selection changes and the export check boxes both lead to
 * updateButtons(), which applies the rule of the current mode. exec() either opens the modal loop
 * or takes the choice from a provider shared by all dialogs. After that, directory() and files()
 * read the provider's answer if there is one and the explorer otherwise, while the options come
 * from members that the check boxes update.
 */
#include "explorer/filedialog.h"

#include "core/pavrikversions.h"
#include "explorer/pavrikfileexplorer.h"
#include "widgets/guiutilities.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FileDialog::AnswerProvider &FileDialog::answerProvider()
{
    // Created on first use, so setting a provider does not depend on the order in which static
    // objects are initialised.
    static AnswerProvider provider;
    return provider;
}

void FileDialog::setAnswerProvider(AnswerProvider provider)
{
    // An empty function takes the provider away again, and exec() goes back to the modal loop.
    answerProvider() = std::move(provider);
}

FileDialog::FileDialog(Globals::EXPLORER_MODE mode, const QString &filter, const QSize &panel, QWidget *parent)
    : QDialog(parent)
    , _mode(mode)
{
    setModal(true);
    // The window manager is bypassed, so nothing else places or sizes the window; the geometry and
    // fixed size below do that.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::X11BypassWindowManagerHint);
    setObjectName(QStringLiteral("fileDialog"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);
    const QRect area = GuiUtilities::mainWindowRect(QRect(0, 0, 1920, 1080));
    setGeometry(area);
    setFixedSize(area.size());

    _explorer = new PavrikFileExplorer(mode, filter, panel, this);

    if (mode == Globals::IMPORT_PROFILES || mode == Globals::EXPORT_PROFILES) {
        auto *extras = new QWidget;
        extras->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        extras->setContentsMargins(8, 8, 8, 8);
        auto *rows = new QHBoxLayout(extras);
        rows->setSpacing(16);
        if (mode == Globals::IMPORT_PROFILES) {
            rows->addWidget(createCheckRow(tr("Import Materials"), true,
                                           [this](bool checked) { _importMaterials = checked; }));
        } else {
            // The initial ticks have to match the initial values of the members in the class,
            // because createCheckRow() does not report the starting state.
            rows->addWidget(createCheckRow(tr("Export to version 4.3"), true, [this](bool checked) {
                _exportVersion43 = checked;
                updateButtons();
            }));
            rows->addWidget(createCheckRow(tr("Export to version 4"), false, [this](bool checked) {
                _exportVersion4 = checked;
                updateButtons();
            }));
            rows->addWidget(createCheckRow(tr("Export to version 3"), false, [this](bool checked) {
                _exportVersion3 = checked;
                updateButtons();
            }));
        }
        _explorer->setAdditionalContent(extras);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(3);
    buttons->setSpacing(2);
    _okButton = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    _okButton->setObjectName(QStringLiteral("acceptBtn"));
    _okButton->setText(tr("OK"));
    _okButton->setMinimumSize(Style::BUTTON_SIZE_Material);
    _okButton->setDefault(true);
    // Stays disabled until the first selection change or export tick runs updateButtons().
    _okButton->setEnabled(false);
    auto *cancelButton = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    cancelButton->setObjectName(QStringLiteral("cancelBtn"));
    cancelButton->setText(tr("Cancel"));
    cancelButton->setMinimumSize(Style::BUTTON_SIZE_Material);
    buttons->addWidget(_okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(_explorer, 10);
    layout->addLayout(buttons);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // setAccepted() is virtual, and the call through the member pointer reaches an override in a
    // derived class.
    connect(_okButton, &QPushButton::clicked, this, &FileDialog::setAccepted);
    connect(_explorer, &PavrikFileExplorer::selectionChanged, this, &FileDialog::updateButtons);
}

FileDialog::~FileDialog() = default;

QWidget *FileDialog::createCheckRow(const QString &text, bool checked, const std::function<void(bool)> &changed)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto *box = new QCheckBox(row);
    box->setStyleSheet(Style::CSS_CHECKBOX);
    box->setFixedSize(50, 50);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Set before toggled is connected. Otherwise a box that starts ticked would call
    // updateButtons() from the constructor while _okButton is still null.
    box->setChecked(checked);
    auto *label = new QLabel(text, row);
    label->setStyleSheet(QStringLiteral("QLabel{ font-size: 21px; }"));
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Three German captions side by side do not fit the small panel on one
    // line each.
    label->setWordWrap(true);
    layout->addWidget(box, 0);
    layout->addWidget(label, 10);
    // With the dialog as context, the connection ends together with the dialog whose members the
    // callback writes. The callback is copied, so the caller's temporary may go away.
    connect(box, &QCheckBox::toggled, this, changed);
    // The row has no parent yet; the layout the caller adds it to gives it one.
    return row;
}

int FileDialog::exec()
{
    if (!answerProvider())
        return QDialog::exec();
    _answer = answerProvider()(*this);
    // setResult() only stores the code: no window is shown, and neither accepted() nor finished()
    // is emitted. After a Cancel _answer is empty, so the getters read the explorer.
    setResult(_answer ? QDialog::Accepted : QDialog::Rejected);
    return result();
}

QString FileDialog::directory() const
{
    return _answer ? _answer->directory : _explorer->directory();
}

QStringList FileDialog::files() const
{
    return _answer ? _answer->files : _explorer->files();
}

int FileDialog::exportVersions() const
{
    // With the initial ticks only the Version_4_3 flag is set. The result is 0 when nothing is
    // ticked, a state in which updateButtons() keeps OK disabled for an export.
    int versions = 0;
    if (_exportVersion43)
        versions |= PavrikVersions::Version_4_3;
    if (_exportVersion4)
        versions |= PavrikVersions::Version_4;
    if (_exportVersion3)
        versions |= PavrikVersions::Version_3;
    return versions;
}

void FileDialog::setAccepted()
{
    accept();
}

void FileDialog::updateButtons()
{
    const bool directoryUsable = !_explorer->directory().isEmpty() && _explorer->directoryValid();
    bool enabled = false;
    switch (_mode) {
    case Globals::EXPORT_PROFILES:
        // A usable directory alone is not enough: with all three versions unticked there would be
        // nothing to write.
        enabled = directoryUsable && (_exportVersion43 || _exportVersion4 || _exportVersion3);
        break;
    case Globals::IMPORT_PROFILES:
    case Globals::SELECT_FILE:
    case Globals::SELECT_FILES:
        enabled = !_explorer->files().isEmpty();
        break;
    case Globals::SELECT_DIRECTORY:
        enabled = directoryUsable;
        break;
    // A mode without a rule here leaves OK disabled.
    default:
        break;
    }
    _okButton->setEnabled(enabled);
}
