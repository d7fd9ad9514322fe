// Gallery pages of the file dialog in its modes and of the file manager,
// over a USB stick as a service technician brings it: an update archive,
// exported profiles, a tool list and a parameter backup. The stick lives in
// a temporary folder of the gallery's own; the mounted volumes are that
// folder alone.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "explorer/explorerfileitem.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/filedialog.h"
#include "explorer/filesystemmodel.h"
#include "explorer/pavrikfileexplorer.h"
#include "screens/screencontext.h"
#include "testsupport/directtaps.h"
#include "widgets/pavriktreeview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QtTest>

namespace {

using gallery::picture;
using gallery::sample;

constexpr int c_loadWait = 10000;

// A backup folder five levels deep; opened, its names widen the tree beside
// the tiles.
QStringList deepBackup(const gallery::Context &context)
{
    return {sample(context, "Backups"), QStringLiteral("2026"), sample(context, "December"),
            sample(context, "Customer Berger"), sample(context, "Gutters")};
}

// The stick, filled once in the page's language; removed with the
// application.
QString stick(const gallery::Context &context)
{
    static QTemporaryDir *folder = nullptr;
    static QString language;
    if (!folder) {
        folder = new QTemporaryDir;
        qAddPostRoutine([] {
            delete folder;
            folder = nullptr;
        });
    }
    const QString root = folder->filePath(QStringLiteral("STICK"));
    if (language == context.language)
        return root;
    language = context.language;
    QDir(root).removeRecursively();
    const QString profiles = sample(context, "Profiles");
    const QStringList files{QStringLiteral("TORVANEK_UPDATE_4.4.0.zip"),
                            QStringLiteral("Tools_KOR.xml"),
                            QStringLiteral("Parameter_2026-12-01.zip"),
                            sample(context, "Service report.txt"),
                            profiles + QLatin1Char('/') + sample(context, "Eaves flashing 1.xml"),
                            profiles + QLatin1Char('/') + sample(context, "Ridge cap 2.xml"),
                            profiles + QLatin1Char('/') + sample(context, "Window sill 1.xml"),
                            profiles + QLatin1Char('/') + sample(context, "Gutter bracket 3.xml"),
                            profiles + QLatin1Char('/') + sample(context, "Wall coping 2.xml")};
    for (const QString &name : files) {
        const QString path = root + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("<Pavrik/>\n");
    }
    QDir(root).mkpath(deepBackup(context).join(QLatin1Char('/')));
    return root;
}

// Only the stick is mounted; a scan that should still be running when the
// page is pictured waits on the worker as a slow network drive would.
void mountStick(const QString &root, bool slow = false)
{
    setVolumeSource({[root] { return QStringList{root}; },
                     [root, slow] {
                         if (slow)
                             QThread::msleep(1500);
                         return QVector<MountedVolume>{{root, QStringLiteral("STICK"), true, true}};
                     }});
    PavrikSettings settings;
    settings.setSystemDirectory(root);
    settings.setConfigNetworkMountPoint(root + QStringLiteral("/none"));
}

// Waits for the first scan and opens the folder of the stick (the stick
// itself for an empty path) in the tree; the tiles then show its content.
void openFolder(PavrikFileExplorer &explorer, const QString &relative)
{
    auto *tree = explorer.findChild<PavrikTreeView *>();
    auto *model = static_cast<FileSystemModel *>(tree->model());
    QElapsedTimer waited;
    waited.start();
    while ((model->isLoading() || model->rowCount() == 0) && waited.elapsed() < c_loadWait)
        QTest::qWait(20);
    QModelIndex index = model->index(0, 0);
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        tree->expand(index);
        QApplication::processEvents();
        for (int row = 0; row < model->rowCount(index); ++row) {
            if (model->index(row, 0, index).data().toString() == part) {
                index = model->index(row, 0, index);
                break;
            }
        }
    }
    tree->setExpanded(index, true);
    tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QApplication::processEvents();
}

void tapFiles(PavrikFileExplorer &explorer, const QStringList &names)
{
    testsupport::takeTapsDirectly(explorer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (ExplorerGridItem *item : explorer.findChild<ExplorerItemGrid *>()->items()) {
        auto *file = qobject_cast<ExplorerFileItem *>(item);
        if (file && names.contains(QFileInfo(file->filePath()).fileName()))
            QTest::mouseClick(file, Qt::LeftButton, {}, QPoint(20, file->height() - 20));
    }
}

std::unique_ptr<QWidget> fileDialog(const gallery::Context &context, Globals::EXPLORER_MODE mode,
                                    const QString &filter, const QString &folder, const QStringList &tapped)
{
    mountStick(stick(context));
    FileDialog dialog(mode, filter, gallery::screenContext().panelSize());
    dialog.setFixedSize(context.screen);
    return picture(dialog, [&dialog, &folder, &tapped] {
        auto *explorer = dialog.findChild<PavrikFileExplorer *>();
        openFolder(*explorer, folder);
        tapFiles(*explorer, tapped);
    });
}

std::unique_ptr<QWidget> fileManager(const gallery::Context &context, bool collapsed, bool loading)
{
    mountStick(stick(context), loading);
    auto explorer = std::make_unique<PavrikFileExplorer>(Globals::FILE_MANAGER, QString(),
                                                         gallery::screenContext().panelSize());
    explorer->resize(context.screen);
    if (!loading) {
        openFolder(*explorer, sample(context, "Profiles"));
        tapFiles(*explorer, {sample(context, "Ridge cap 2.xml"),
                             sample(context, "Wall coping 2.xml")});
    }
    if (collapsed) {
        // The explorer lays the tiles out again for the width the tiles get
        // once the folders are folded away, which takes a shown layout.
        explorer->show();
        if (auto *collapse = explorer->findChild<QToolButton *>(QStringLiteral("BTN_CollapseFolders")))
            collapse->click();
    }
    return explorer;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("filedialog_export"), [](const gallery::Context &context) {
                          return fileDialog(context, Globals::EXPORT_PROFILES, QString(),
                                            sample(context, "Profiles"), {});
                      }});
    gallery::addPage({QStringLiteral("filedialog_import"), [](const gallery::Context &context) {
                          return fileDialog(context, Globals::IMPORT_PROFILES, QStringLiteral("xml"),
                                            sample(context, "Profiles"),
                                            {sample(context, "Eaves flashing 1.xml"),
                                             sample(context, "Window sill 1.xml")});
                      }});
    gallery::addPage({QStringLiteral("filedialog_directory"), [](const gallery::Context &context) {
                          return fileDialog(context, Globals::SELECT_DIRECTORY, QString(), QString(), {});
                      }});
    gallery::addPage({QStringLiteral("filedialog_directory_deep"), [](const gallery::Context &context) {
                          return fileDialog(context, Globals::SELECT_DIRECTORY, QString(),
                                            deepBackup(context).join(QLatin1Char('/')), {});
                      }});
    gallery::addPage({QStringLiteral("filedialog_file"), [](const gallery::Context &context) {
                          return fileDialog(context, Globals::SELECT_FILE, QStringLiteral("xml"), QString(),
                                            {QStringLiteral("Tools_KOR.xml")});
                      }});
    gallery::addPage({QStringLiteral("filemanager"), [](const gallery::Context &context) {
                          return fileManager(context, false, false);
                      }});
    gallery::addPage({QStringLiteral("filemanager_collapsed"), [](const gallery::Context &context) {
                          return fileManager(context, true, false);
                      }});
    gallery::addPage({QStringLiteral("filemanager_loading"), [](const gallery::Context &context) {
                          return fileManager(context, false, true);
                      }});
});

} // namespace
