// Gallery pages of the update page: an update archive of a new software and
// controller version loaded from a stick, in the full-screen container the
// Configuration screen opens the page in, and the refusal of an archive that
// does not carry the maker's signature.

#include "gallery.h"
#include "samplemachine.h"

#include "core/compressor.h"
#include "dialogs/confirmationdialog.h"
#include "explorer/filedialog.h"
#include "machine/machinenodebase.h"
#include "screens/screencontext.h"
#include "service/paramsupdate.h"
#include "shell/configurationmode.h"
#include "testsupport/signingkey.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const char c_description[] = R"(<?xml version="1.0"?>
<Updates>
  <PackageUpdate>
    <Name>application.main</Name>
    <SoftwareVersion>4.4.0</SoftwareVersion>
    <FirmwareVersion>2.1.7</FirmwareVersion>
    <SafetyFirmwareVersion>1.3.2</SafetyFirmwareVersion>
    <LasalOSVersion>5.2.1</LasalOSVersion>
  </PackageUpdate>
</Updates>
)";

// A signed update archive on a "stick" below the folder.
QString signedArchive(const QString &folder, const testsupport::SigningKey &key)
{
    const QString content = folder + QStringLiteral("/content/UPDATE");
    const QPair<QString, QByteArray> files[] = {
        {QStringLiteral("/repository/Updates.xml"), QByteArray(c_description)},
        {QStringLiteral("/PavrikUpdater"), QByteArray("#!/bin/sh\nexit 0\n")},
        {QStringLiteral("/control/autoexec.lsl"), QByteArray("lasal")},
        {QStringLiteral("/control/project.idx"), QByteArray("lasal")},
        {QStringLiteral("/control/project.lob"), QByteArray("lasal")},
        {QStringLiteral("/control/update_sigmatek_5.2.1.lbi"), QByteArray("lasal")},
    };
    for (const auto &file : files) {
        QDir().mkpath(QFileInfo(content + file.first).path());
        QFile out(content + file.first);
        if (out.open(QIODevice::WriteOnly))
            out.write(file.second);
    }
    const QString archive = folder + QStringLiteral("/stick/TORVANEK_UPDATE_4.4.0.zip");
    QDir().mkpath(folder + QStringLiteral("/stick"));
    utils::Compressor compressor;
    if (compressor.compress(folder + QStringLiteral("/content"), archive))
        key.signBeside(archive);
    return archive;
}

// Holds the lock on the unpack folders beside the program for as long as the
// page that unpacked into one stands.
class UnpackLock : public QObject
{
public:
    explicit UnpackLock(QObject *page)
        : QObject(page)
        , _lock(QCoreApplication::applicationDirPath() + QStringLiteral("/gallery-update.lock"))
    {
        _lock.setStaleLockTime(0);
        (void)_lock.lock();
    }

private:
    QLockFile _lock;
};

// The page in the container the Configuration screen opens it in, its
// archive loaded: the unpacking runs on the thread pool, so the gallery waits
// for the apply button it enables. The controller reports its versions.
std::unique_ptr<QWidget> buildLoaded(const gallery::Context &context)
{
    static QTemporaryDir folder;
    static const testsupport::SigningKey key;
    ParamsUpdate::setTrustedKey(key.publicKeyPem());
    const QString archive = signedArchive(folder.path(), key);

    // Not shown before the gallery shows it: hiding the page throws away
    // what it unpacked.
    // The page shows the running versions of its screen's machine.
    std::unique_ptr<machine::MachineNodeBase> controller = gallery::versionedController();
    const ScreenContext &shared = gallery::screenContext();
    auto *onController = new ScreenContext(shared.providers(), shared.settings(), *controller, shared.jobNode());
    std::unique_ptr<QDialog> container =
            ConfigurationMode::createUpdateContainer(*onController, context.screen, nullptr);
    onController->setParent(container.get());
    auto *page = container->findChild<ParamsUpdate *>();
    gallery::installControlWhile(*container, std::move(controller));
    // The page unpacks beside the program into a folder named by the second,
    // and the gallery's shards run side by side from one folder: one at a
    // time, or one would throw away the folder another unpacks into.
    new UnpackLock(page);
    // A refusal is reported, not left waiting for a tap.
    ConfirmationDialog::setAnswerProvider([](const QString &text, const QStringList &) {
        qWarning("the update page refused the archive: %s", qPrintable(text));
        return ConfirmationDialog::FirstAccept;
    });
    FileDialog::setAnswerProvider([archive](FileDialog &) { return FileDialog::Answer{QString(), {archive}}; });
    page->findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate"))->click();
    FileDialog::setAnswerProvider(nullptr);
    auto *apply = page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"));
    QElapsedTimer waited;
    waited.start();
    while (!apply->isEnabled() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ConfirmationDialog::setAnswerProvider({});
    return container;
}

std::unique_ptr<QWidget> buildRefused(const gallery::Context &)
{
    ConfirmationDialog dialog(
        QCoreApplication::translate("ParamsUpdate", "The update archive is not signed correctly and was not loaded."),
        QCoreApplication::translate("ConfirmationDialog", "OK"));
    return gallery::picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("service_update_loaded"), &buildLoaded});
    gallery::addPage({QStringLiteral("service_update_refused"), &buildRefused});
});

} // namespace
