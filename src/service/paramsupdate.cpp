#include "service/paramsupdate.h"

#include "core/compressor.h"
#include "core/freespace.h"
#include "core/globals.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/pavrikversions.h"
#include "core/privatefolder.h"
#include "core/settingsservice.h"
#include "core/signatureverifier.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/progressdialog.h"
#include "dialogs/rolechangedialog.h"
#include "dialogs/updateprogressdialog.h"
#include "explorer/filedialog.h"
#include "machine/controllerversions.h"
#include "machine/machinenodebase.h"
#include "screens/screencontext.h"
#include "widgets/guiutilities.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

class Ui_ParamsUpdate
{
public:
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QGroupBox *GB_UserExport = nullptr;

    void setupUi(QWidget *page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("ParamsUpdate"));
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        page->setStyleSheet(Style::CSS_PARAMETER_UPDATE);
        gridLayout = new QGridLayout(page);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(page);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        frame->setContentsMargins(9, 9, 9, 9);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        gridLayout_2 = new QGridLayout(frame);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        GB_UserExport = new QGroupBox(frame);
        GB_UserExport->setObjectName(QStringLiteral("GB_UserExport"));
        GB_UserExport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        gridLayout_2->addWidget(GB_UserExport, 0, 0);
        gridLayout->addWidget(frame, 0, 0);
    }
};

namespace {

enum class Unpacked { Done, BadSignature, NoSpace, LargerThanListed, Failed };

struct UnpackResult
{
    Unpacked state = Unpacked::Failed;
    // With NoSpace: what the archive needs on the disk, and what is free there.
    qint64 needed = 0;
    qint64 free = 0;
};

QString noFiles()
{
    return ParamsUpdate::tr("No files detected");
}

QByteArray builtInKey()
{
    QFile file(QStringLiteral(":/update/update-signing-key.pem"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray &trustedKey()
{
    static QByteArray key;
    return key;
}

std::function<void()> &signatureCheckedHook()
{
    static std::function<void()> hook;
    return hook;
}

void logRefusal(const QString &archive, const QString &why)
{
    logging::LogfileLogger::log(QStringLiteral("Update archive ") + archive + QStringLiteral(" not loaded: ") + why
                                    + QLatin1Char('.'),
                                logging::LogLevel::WARNING);
}

// The signature, read only when the file can be one: a plain file of at most
// MaxSignatureBytes (a file on a stick may be anything, of any size). Empty
// when it is none.
QByteArray readSignature(const QString &archive)
{
    const QString path = archive + QStringLiteral(".sig");
    const QFileInfo info(path);
    if (!info.isFile()) {
        logRefusal(archive, QStringLiteral("its signature file is missing or no plain file"));
        return {};
    }
    if (info.size() > ParamsUpdate::MaxSignatureBytes) {
        logRefusal(archive, QStringLiteral("its signature file holds %1 bytes, more than a signature").arg(info.size()));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logRefusal(archive, QStringLiteral("its signature file cannot be read"));
        return {};
    }
    // It may have grown since it was measured.
    const QByteArray signature = file.read(ParamsUpdate::MaxSignatureBytes + 1);
    if (signature.size() > ParamsUpdate::MaxSignatureBytes) {
        logRefusal(archive, QStringLiteral("its signature file is larger than a signature"));
        return {};
    }
    return signature;
}

// Checks and unpacks one private copy of the archive, made once into a
// folder only the program's user may enter: the file on the stick may be
// changed or swapped at any time, and what unzip would open again need not be
// what was checked.
UnpackResult verifyAndUnpackCopy(const QString &archive, const QString &folder, const QByteArray &signature,
                                 const QByteArray &key)
{
    UnpackResult result;
    const QFileInfo source(archive);
    if (!source.isFile()) {
        logRefusal(archive, QStringLiteral("it is no plain file"));
        return result;
    }
    if (!utils::FreeSpace::leavesMargin(folder, source.size())) {
        logRefusal(archive, QStringLiteral("its copy does not fit on the disk"));
        result = {Unpacked::NoSpace, source.size(), utils::FreeSpace::available(folder)};
        return result;
    }
    QTemporaryDir copyFolder(folder + QStringLiteral("/.archive-XXXXXX"));
    const QString copy = copyFolder.filePath(QStringLiteral("update.zip"));
    if (!copyFolder.isValid() || !QFile::copy(archive, copy)) {
        logRefusal(archive, QStringLiteral("it cannot be copied beside the program"));
        return result;
    }
    if (!utils::SignatureVerifier::verifyFile(copy, signature, key)) {
        logRefusal(archive, QStringLiteral("its signature does not match it"));
        result.state = Unpacked::BadSignature;
        return result;
    }
    if (signatureCheckedHook())
        signatureCheckedHook()();

    utils::Compressor compressor;
    if (compressor.decompress(copy, folder)) {
        result.state = Unpacked::Done;
        return result;
    }
    switch (compressor.problem()) {
    case utils::Compressor::Problem::NoSpace:
        result = {Unpacked::NoSpace, compressor.listedBytes(), compressor.freeBytes()};
        break;
    case utils::Compressor::Problem::LargerThanListed:
        result.state = Unpacked::LargerThanListed;
        break;
    default:
        break;
    }
    return result;
}

// Runs on the thread pool with a copy of the path and its share of the
// folder: nothing is unpacked unless the archive carries a good signature by
// the update key, and nothing of a refused one stays.
UnpackResult verifyAndUnpack(const QString &archive, const std::shared_ptr<utils::PrivateFolder> &folder,
                             const QByteArray &key)
{
    UnpackResult result;
    const QByteArray signature = readSignature(archive);
    if (signature.isEmpty())
        result.state = Unpacked::BadSignature;
    else
        result = verifyAndUnpackCopy(archive, folder->path(), signature, key);
    if (result.state != Unpacked::Done)
        folder->remove();
    return result;
}

QString megabytes(qint64 bytes)
{
    return QLocale().toString((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// Missing parts of a shorter version read as 0; text that is no number too.
bool sameVersion(const QString &version, int major, int minor, int patch)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    const int wanted[3] = {major, minor, patch};
    for (int i = 0; i < 3; ++i) {
        const int part = i < parts.size() ? parts.at(i).toInt() : 0;
        if (part != wanted[i])
            return false;
    }
    return true;
}

bool projectFilesPresent(const QString &updateFolder)
{
    for (const char *name : {"/control/autoexec.lsl", "/control/project.idx", "/control/project.lob"}) {
        if (!QFileInfo::exists(updateFolder + QLatin1String(name)))
            return false;
    }
    return true;
}

} // namespace

ParamsUpdate::ParamsUpdate(ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _ui(std::make_unique<Ui_ParamsUpdate>())
    , _updater(context.machineNode(), this)
    , _exit([](int code) { QCoreApplication::exit(code); })
{
    removeLeftUnpackFolders();
    _ui->setupUi(this);
    createUi();
    connect(&_updater, &ApplicationUpdater::signal_UpdateFinished, this, &ParamsUpdate::slot_UpdateFinished);
    setLanguageResources();
}

// A page that goes while it unpacks leaves the folder to the unpacking,
// which removes it when it ends.
ParamsUpdate::~ParamsUpdate() = default;

void ParamsUpdate::removeLeftUnpackFolders()
{
    static const QRegularExpression unpackFolder(QStringLiteral("^TORVANEK_UPDATE_\\d{14}$"));
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString &name : utils::PrivateFolder::removeAbandoned(folder, unpackFolder))
        logging::LogfileLogger::log(QStringLiteral("Removed the update folder ") + folder + QLatin1Char('/') + name
                                        + QStringLiteral(" that an earlier run left behind."),
                                    logging::LogLevel::INFO);
}

// Read at every step: the role may have been changed meanwhile.
bool ParamsUpdate::roleMayUpdate() const
{
    const int role = _context.settings().values().role();
    return role == dx_core::UserRole::SUPERVISOR || role == dx_core::UserRole::DEVELOPER;
}

void ParamsUpdate::setTrustedKey(const QByteArray &publicKeyPem)
{
    trustedKey() = publicKeyPem;
}

void ParamsUpdate::setSignatureCheckedHook(std::function<void()> hook)
{
    signatureCheckedHook() = std::move(hook);
}

void ParamsUpdate::setExitFunction(std::function<void(int)> exit)
{
    _exit = std::move(exit);
}

void ParamsUpdate::createUi()
{
    const bool small = _context.isSmallPanel();
    IconProvider icons;
    const auto makeButton = [this](const QColor &background, const QString &name) {
        auto *button = new PavrikToolButton(this, background.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                            QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
        button->setObjectName(name);
        button->setIconSize(Style::ICON_SIZE_60);
        return button;
    };
    const auto sizeByScreen = [small](PavrikToolButton *button) {
        button->setFixedSize(small ? Style::BUTTON_SIZE_PARAMETER_SMALL : Style::BUTTON_SIZE_PARAMETER_BIG);
        button->setCaptionStyle(Qt::ToolButtonTextUnderIcon, small);
    };

    _chooseButton = makeButton(Style::BLUE_2, QStringLiteral("BTN_ChooseUpdate"));
    _chooseButton->setIcon(icons.icon(Icon::Explorer, Style::WHITE, Style::ICON_SIZE_60));
    sizeByScreen(_chooseButton);

    _clearButton = makeButton(Style::GREY, QStringLiteral("BTN_ClearUpdate"));
    _clearButton->setIcon(icons.icon(Icon::DeleteAll, Style::BLUE_2, Style::ICON_SIZE_60));
    _clearButton->setStyleSheet(Style::CSS_BUTTON_TRANSPARENT);
    _clearButton->hide();

    _applyButton = makeButton(Style::BLUE_2, QStringLiteral("BTN_ApplyUpdate"));
    _applyButton->setIcon(icons.icon(Icon::CommandStart, Style::GREEN, Style::BLUE_3, Style::ICON_SIZE_60));
    sizeByScreen(_applyButton);
    _applyButton->setEnabled(false);

    _archiveLabel = new QLabel(this);
    _archiveLabel->setObjectName(QStringLiteral("LB_Archive"));
    _archiveLabel->setStyleSheet(QStringLiteral("QLabel {     background-color: %1;     border: 0px solid %2;     "
                                                "color: %3;     font-size: 21px;     padding: 16px 16px 16px 16px;} ")
                                     .arg(Style::GREY.name(), Style::BLUE_2.name(), Style::BLUE.name()));
    _archiveLabel->setContentsMargins(0, 0, 0, 0);

    const QSizePolicy minimum(QSizePolicy::Minimum, QSizePolicy::Minimum);
    _currentHeading = createLabel(Qt::AlignCenter, minimum);
    _updateHeading = createLabel(Qt::AlignCenter, minimum);
    for (int i = 0; i < 4; ++i) {
        _currentNames[i] = createLabel(Qt::AlignLeft, minimum);
        _currentValues[i] = createLabel(Qt::AlignLeft, minimum);
        _updateNames[i] = createLabel(Qt::AlignLeft, minimum);
        _updateValues[i] = createLabel(Qt::AlignLeft, minimum);
        _updateValues[i]->setObjectName(QStringLiteral("LB_UpdateValue%1").arg(i));
        _currentValues[i]->setObjectName(QStringLiteral("LB_CurrentValue%1").arg(i));
    }

    auto *top = new QGridLayout;
    top->addWidget(_chooseButton, 0, 0);
    top->addWidget(_archiveLabel, 0, 1, 1, 2);
    top->addWidget(_clearButton, 0, 2);
    top->setColumnStretch(0, 1);
    top->setColumnStretch(1, small ? 16 : 10);
    top->setColumnStretch(2, 1);

    auto *versions = new QGridLayout;
    versions->addWidget(_currentHeading, 0, 1, 1, 2);
    for (int i = 0; i < 4; ++i) {
        versions->addWidget(_currentNames[i], 1 + i, 1);
        versions->addWidget(_currentValues[i], 1 + i, 2);
    }
    versions->setRowMinimumHeight(5, 40);
    versions->addWidget(_updateHeading, 6, 1, 1, 2);
    for (int i = 0; i < 4; ++i) {
        versions->addWidget(_updateNames[i], 7 + i, 1);
        versions->addWidget(_updateValues[i], 7 + i, 2);
    }
    for (int column = 0; column < 4; ++column)
        versions->setColumnStretch(column, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(_applyButton);

    auto *layout = new QVBoxLayout(_ui->GB_UserExport);
    layout->addLayout(top);
    layout->addLayout(versions);
    layout->addItem(new QSpacerItem(0, 1000, QSizePolicy::Preferred, QSizePolicy::Preferred));
    layout->addLayout(bottom);

    connect(_chooseButton, &QToolButton::clicked, this, &ParamsUpdate::openExplorer);
    connect(_clearButton, &QToolButton::clicked, this, &ParamsUpdate::clearLoadedFile);
    connect(_applyButton, &QToolButton::clicked, this, &ParamsUpdate::prepareUpdate);
}

QLabel *ParamsUpdate::createLabel(Qt::Alignment alignment, QSizePolicy policy)
{
    auto *label = new QLabel(this);
    label->setAlignment(alignment);
    label->setSizePolicy(policy);
    return label;
}

void ParamsUpdate::setLanguageResources()
{
    _chooseButton->setText(tr("Select update"));
    _ui->GB_UserExport->setTitle(tr("Update"));
    _currentHeading->setText(tr("Current versions"));
    _updateHeading->setText(tr("Update versions"));
    const QString colon = QStringLiteral(":");
    // Joined by the language's own pattern: "Safety" takes the form the
    // caption needs ("Wersja firmware sterownika bezpieczeństwa").
    const QString safetyFirmware =
        tr("%1 %2", "caption: the firmware version of the safety controller; %1 \"Safety\", %2 \"Firmware version\"")
            .arg(tr("Safety", "the safety controller, in the form the caption of its firmware version needs"),
                 tr("Firmware version"));
    const QString names[4] = {tr("Software version") + colon, tr("Firmware version") + colon, safetyFirmware + colon,
                              tr("Lasal OS version") + colon};
    for (int i = 0; i < 4; ++i) {
        _currentNames[i]->setText(names[i]);
        _updateNames[i]->setText(names[i]);
        _updateValues[i]->clear();
    }
    _applyButton->setText(tr("Apply update"));
}

void ParamsUpdate::showEvent(QShowEvent *event)
{
    const machine::ControllerVersions versions = machine::ControllerVersions::read(_context.machineNode());
    _currentValues[0]->setText(PavrikVersions::longAppVersion());
    _currentValues[1]->setText(versions.firmware);
    _currentValues[2]->setText(versions.safetyFirmware);
    _currentValues[3]->setText(versions.lasalOs);
    QWidget::showEvent(event);
}

void ParamsUpdate::hideEvent(QHideEvent *event)
{
    clearLoadedFile();
    QWidget::hideEvent(event);
}

void ParamsUpdate::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void ParamsUpdate::openExplorer()
{
    FileDialog dialog(Globals::SELECT_FILE, QStringLiteral("zip"), _context.panelSize(), this);
    dialog.setGeometry(GuiUtilities::mainWindowRect(QRect(0, 0, 1920, 1080)));
    if (dialog.exec() != QDialog::Accepted || dialog.files().isEmpty())
        return;
    _chooseButton->setEnabled(false);
    _archiveLabel->setText(dialog.files().constFirst());
    if (!_archiveLabel->text().isEmpty()) {
        _clearButton->show();
        decompressArchive();
    }
}

void ParamsUpdate::decompressArchive()
{
    _progressDialog = new ProgressDialog(this, false);
    _progressDialog->setText(tr("Loading files"), true);
    _progressDialog->show();

    _unpackFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/TORVANEK_UPDATE_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    _updateFolder = _unpackFolder;
    // Whatever had the name already, a link or a folder planted there with
    // files of its own, is neither used nor removed.
    auto folder = std::make_shared<utils::PrivateFolder>(_unpackFolder);
    if (!folder->isValid()) {
        const bool planted = folder->error() == utils::PrivateFolder::Error::AlreadyExists;
        logRefusal(_archiveLabel->text(), QStringLiteral("its unpack folder ") + _unpackFolder
                                              + (planted ? QStringLiteral(" exists already")
                                                         : QStringLiteral(" cannot be made: ") + folder->errorString()));
        refresehUiInfo(false);
        refuse(planted ? tr("The folder \"%1\" beside the program exists already; the update archive was not loaded.")
                             .arg(QFileInfo(_unpackFolder).fileName())
                       : tr("The update archive could not be unpacked."));
        return;
    }
    _unpack = folder;
    _unpacking = true;

    const QByteArray key = trustedKey().isEmpty() ? builtInKey() : trustedKey();
    auto *watcher = new QFutureWatcher<UnpackResult>(this);
    connect(watcher, &QFutureWatcher<UnpackResult>::finished, this, [this, watcher]() {
        watcher->deleteLater();
        const UnpackResult result = watcher->result();
        _unpacking = false;
        if (result.state == Unpacked::Done) {
            refresehUiInfo(true);
            return;
        }
        refresehUiInfo(false);
        switch (result.state) {
        case Unpacked::BadSignature:
            refuse(tr("The update archive is not signed correctly and was not loaded."));
            break;
        case Unpacked::NoSpace:
            refuse(tr("The update archive needs %1 MB on the panel's disk, which has %2 MB free: too little would "
                      "be left for the program's data. It was not loaded.")
                       .arg(megabytes(result.needed), megabytes(result.free)));
            break;
        case Unpacked::LargerThanListed:
            refuse(tr("The update archive unpacks to more than it declares and was not loaded."));
            break;
        default:
            refuse(tr("The update archive could not be unpacked."));
            break;
        }
    });
    watcher->setFuture(QtConcurrent::run(verifyAndUnpack, _archiveLabel->text(), folder, key));
}

void ParamsUpdate::refresehUiInfo(bool unpacked)
{
    if (_progressDialog)
        _progressDialog->close();
    _updateFolder += QStringLiteral("/UPDATE");
    if (!unpacked) {
        // Nothing of a refused or broken archive may be applied.
        _softwarePackage = _controllerProject = _osImage = false;
        _osFile.clear();
        _firmwareVersion.clear();
        return;
    }

    _updater.osUpdate(QDir(_updateFolder + QStringLiteral("/control/")), _osFile);
    _osImage = !_osFile.isEmpty();
    const bool imageFound = _osImage;
    if (!_osImage)
        _updateValues[3]->setText(noFiles());

    _controllerProject = projectFilesPresent(_updateFolder);
    if (!_controllerProject) {
        _updateValues[1]->setText(noFiles());
        _updateValues[2]->setText(noFiles());
    }

    QFile description(_updateFolder + QStringLiteral("/repository/Updates.xml"));
    if (!description.exists()) {
        _softwarePackage = false;
        _applyButton->setEnabled(false);
        _updateValues[0]->setText(noFiles());
        return;
    }
    _softwarePackage = true;
    _chooseButton->setEnabled(true);
    QDomDocument document;
    if (!description.open(QIODevice::ReadOnly) || !document.setContent(&description)) {
        // Without its description the update cannot be judged: nothing to apply.
        _softwarePackage = false;
        _applyButton->setEnabled(false);
        refuse(tr("The update description could not be read."));
        return;
    }
    _applyButton->setEnabled(true);

    const auto text = [](const QDomElement &package, const QString &name) {
        return package.elementsByTagName(name).item(0).toElement().text();
    };
    const QDomNodeList packages = document.elementsByTagName(QStringLiteral("PackageUpdate"));
    for (int i = 0; i < packages.count(); ++i) {
        const QDomElement package = packages.item(i).toElement();
        if (text(package, QStringLiteral("Name")) != QLatin1String("application.main"))
            continue;
        _updateValues[0]->setText(text(package, QStringLiteral("SoftwareVersion")));
        if (_controllerProject) {
            _firmwareVersion = text(package, QStringLiteral("FirmwareVersion"));
            _updateValues[1]->setText(_firmwareVersion);
            _updateValues[2]->setText(text(package, QStringLiteral("SafetyFirmwareVersion")));
        }
        if (imageFound) {
            const QString osVersion = text(package, QStringLiteral("LasalOSVersion"));
            _updateValues[3]->setText(osVersion);
            int major = 0, minor = 0, patch = 0;
            _context.machineNode().getLasalOsVersion(major, minor, patch);
            if (sameVersion(osVersion, major, minor, patch)) {
                _osImage = false;
                _osFile.clear();
            } else {
                _osImage = true;
            }
        }
    }
}

void ParamsUpdate::prepareUpdate()
{
    if (!roleMayUpdate()) {
        RoleChangeDialog roleDialog(dx_core::UserRole::SUPERVISOR, _context.settings(), this);
        if (roleDialog.exec() != QDialog::Accepted || !roleMayUpdate())
            return;
    }
    if (ConfirmationDialog::question(tr("Apply the update now? The machine cannot be used until it has finished."),
                                     tr("OK"), QString(), tr("Cancel"))
        != ConfirmationDialog::FirstAccept)
        return;

    _updateProgressDialog = new UpdateProgressDialog(_context.machineNode(), _osImage, _controllerProject,
                                                     _controllerProject, _softwarePackage, this);
    connect(&_updater, &ApplicationUpdater::signal_SoftwareUpdateRunning, _updateProgressDialog,
            &UpdateProgressDialog::startStep6);
    connect(&_updater, &ApplicationUpdater::signal_UpdateFinished, _updateProgressDialog,
            &UpdateProgressDialog::stopStep6);
    _updateProgressDialog->show();
    QTimer::singleShot(50, this, &ParamsUpdate::doUpdate);
}

void ParamsUpdate::doUpdate()
{
    // The role may have been changed while the question stood. An update
    // already applied has gone; whatever stands under its name now is none
    // of the page's.
    if (!roleMayUpdate() || !_unpack) {
        slot_UpdateFinished(false, false);
        return;
    }
    // Only an update that still holds its controller project replaces the
    // saved copy of its version; an applied one has been removed already.
    if (projectFilesPresent(_updateFolder))
        _updater.saveControllerUpdate(_firmwareVersion, _updateFolder, true);
    const int result = _updater.update(_updateFolder, _osFile, _controllerProject, _firmwareVersion, true);
    if (result != ApplicationUpdater::Started)
        slot_UpdateFinished(false, false);
}

void ParamsUpdate::slot_UpdateFinished(bool successControl, bool successSoftware)
{
    if (!_unpacking)
        _unpack.reset();
    if (!_updateProgressDialog)
        return;

    if (successControl && successSoftware) {
        _updateProgressDialog->setText(tr("Update finished successfully. Restart application."));
        _updateProgressDialog->stopStep6();
        if (_updateProgressDialog->exec() == 0)
            _exit(1);
        return;
    }

    _updateProgressDialog->markFailed();
    _updateProgressDialog->stopStep6();
    const QString bullet = QChar(0x2022) + QLatin1Char(' ');
    QString text = tr("Update failed at") + QLatin1Char('\n');
    if (!successControl)
        text += bullet + tr("Machine") + QLatin1Char('\n');
    if (!successControl && successSoftware)
        text += tr("Software update finished successfully. Restart application.");
    if (!successSoftware)
        text += bullet + tr("Software");
    _updateProgressDialog->setText(text);
    if (!successControl && successSoftware && _updateProgressDialog->exec() == 0)
        _exit(1);
}

void ParamsUpdate::clearLoadedFile()
{
    if (!_unpacking)
        _unpack.reset();
    _clearButton->hide();
    for (QLabel *value : _updateValues)
        value->clear();
    _archiveLabel->clear();
    _applyButton->setEnabled(false);
}

void ParamsUpdate::refuse(const QString &message)
{
    logging::LogfileLogger::log(message, logging::LogLevel::WARNING);
    ConfirmationDialog::message(message);
    if (_unpackFolder.isNull() || _unpacking)
        return;
    _unpack.reset();
    _clearButton->hide();
    _archiveLabel->clear();
    _chooseButton->setEnabled(true);
}
