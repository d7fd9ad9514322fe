/*
 * Puts the base-data editor of a profile, and beside it an optional type page, into one modal
 * dialog. The constructor settles once whether the type page exists, createUi builds the widgets,
 * and updateType sets the first state. After that a tap on the type page arrives in typeSelected,
 * which copies the type into _baseData and has updateType push that record into the editor and
 * show or hide editor and OK together. Finished input is read back from the editor, not from
 * _baseData.
 */
#include "editors/profilebasedatawizard.h"

#include "editors/profilebasedataeditor.h"
#include "editors/profiletypeselection.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace {

// Whether the machine offers tapered, pluggable and continuous profiles.
constexpr int c_profileTypesParameter = 914;
// What each page leaves of half the panel's width.
constexpr int c_pageInset = 20;
constexpr int c_compactEditorGain = 60;
constexpr int c_buttonBarPadding = 20;

// False without a provider, without the descriptor or with a value of zero; the wizard then goes
// straight to the editor.
bool profileTypesOffered(const DataProviders &providers)
{
    const auto parameters = providers.parameterProvider();
    const auto descriptor = parameters ? parameters->parameter(c_profileTypesParameter) : nullptr;
    return descriptor && !qFuzzyIsNull(descriptor->getValueAsPrimitiveType());
}

PavrikPushButton *dialogButton(QWidget *parent, const QString &text, const char *name)
{
    auto *button = new PavrikPushButton(parent, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    button->setText(text);
    button->setFixedSize(Style::BUTTON_SIZE_Material);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// _newProfile comes from the incoming record because updateType replaces an UNDEFINED type in
// _baseData, after which new and edited profiles could not be told apart. Providers and settings
// are held as references and must outlive the wizard.
ProfileBaseDataWizard::ProfileBaseDataWizard(const profile::ProfileBaseData &data, const DataProviders &providers,
                                             SettingsService &settings, bool edit, bool allowTypeSelection, bool small,
                                             QWidget *parent)
    : QDialog(parent)
    , _providers(providers)
    , _settings(settings)
    , _baseData(data)
    , _newProfile(data.type == ProfileType::UNDEFINED)
    , _small(small)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::X11BypassWindowManagerHint);
    setModal(true);
    setObjectName(QStringLiteral("profileBaseDataWizard"));
    // Must be settled before createUi, which lays out one or two columns by it and creates
    // _typePage only when it is true.
    _typePageShown = allowTypeSelection && profileTypesOffered(_providers);
    createUi(edit);
}

ProfileBaseDataWizard::~ProfileBaseDataWizard() = default;

profile::ProfileBaseData ProfileBaseDataWizard::baseData() const
{
    return _editorPage->baseData();
}

void ProfileBaseDataWizard::createUi(bool edit)
{
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Built in either case, since OK and baseData() depend on it; with a type page it only starts
    // hidden.
    _editorPage = new ProfileBaseDataEditor(_baseData, _providers, _settings, _small, this);
    _editorPage->setVisible(!_typePageShown);
    _okButton = dialogButton(this, tr("OK"), "acceptBtn");
    _okButton->setEnabled(_editorPage->inputIsAcceptable());

    // A full-screen dialog without a title would leave the operator to
    // guess from its fields what it is for.
    auto *title = new QLabel(edit ? tr("Profile data") : tr("New profile"), this);
    title->setObjectName(QStringLiteral("LB_Title"));
    title->setStyleSheet(
        QStringLiteral("QLabel#LB_Title { background-color: transparent; color: %1; font-size: %2px; }")
            .arg(Style::WHITE.name())
            .arg(Style::FONTSIZE_25));

    auto *grid = new QGridLayout(this);
    grid->setSpacing(8);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->addWidget(title, 0, 0, 1, _typePageShown ? 2 : 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    if (_typePageShown) {
        _okButton->hide();
        _typePage = new ProfileTypeSelection(_baseData.type, _small, this);
        grid->addWidget(_typePage, 1, 0);
        grid->addWidget(_editorPage, 1, 1);
        connect(_typePage, &ProfileTypeSelection::selectionComplete, this, &ProfileBaseDataWizard::typeSelected);
    } else {
        grid->addWidget(_editorPage, 1, 0);
        buttonRow->addStretch(0);
    }
    buttonRow->addWidget(_okButton);
    if (edit) {
        auto *cancel = dialogButton(this, tr("Cancel"), "cancelBtn");
        buttonRow->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    _buttonBar = new QWidget(this);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    _buttonBar->setLayout(buttonRow);
    grid->addWidget(_buttonBar, 2, 0, 1, _typePageShown ? 2 : 1);

    // OK follows the editor from the first type on.
    connect(_editorPage, &ProfileBaseDataEditor::inputChanged, _okButton, &QWidget::setEnabled);
    // The type page's first signal went out before the connection above, so the first state is set
    // by hand: editor and OK show at once unless the type page still waits for a choice.
    updateType(_baseData.type != ProfileType::UNDEFINED || !_typePageShown);

    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Settles the fields that depend on the type before the editor gets the record.
// NOT_TAPERED_NOT_PLUGGABLE forces a rectangular precut; any other type resets the precut of a new
// profile, while an edited one keeps what _baseData holds.
void ProfileBaseDataWizard::updateType(bool show)
{
    if (_baseData.type == ProfileType::UNDEFINED)
        _baseData.type = ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    if (_baseData.type == ProfileType::NOT_TAPERED_NOT_PLUGGABLE)
        _baseData.precutType = PrecutType::RECTANGULAR;
    else if (_newProfile)
        _baseData.precutType = PrecutType::UNDEFINED;
    _editorPage->setBaseData(_baseData);
    _editorPage->setVisible(show);
    _okButton->setVisible(show);
}

void ProfileBaseDataWizard::typeSelected(bool complete)
{
    _baseData.type = _typePage->type();
    updateType(complete);
}

// The two page widths add up to the dialog's width less 40, which is the grid's two margins of 16
// and its spacing of 8. A small dialog 1024 wide gives half = 492, hence 432 for the type page and
// 552 for the editor.
void ProfileBaseDataWizard::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!_typePageShown)
        return;
    // The dialog covers the main window, so its width is the panel's. On the
    // small panel the editor's rows need more room than the tiles.
    const int half = event->size().width() / 2 - c_pageInset;
    const int shift = _small ? c_compactEditorGain : 0;
    _typePage->setFixedWidth(half - shift);
    _editorPage->setFixedWidth(half + shift);
    // A hidden OK takes no room in its layout, so the fixed height keeps the button row from
    // collapsing until the type is complete.
    _buttonBar->setFixedHeight(_okButton->height() + c_buttonBarPadding);
}
