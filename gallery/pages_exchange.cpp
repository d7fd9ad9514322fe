// Gallery pages of the Export/Import page of the Parameter screen: its three
// transfer tabs with a choice made, and the progress dialog of a run while
// it works and once the report is in.

#include "gallery.h"

#include "appdata/paramsassetimport.h"
#include "appdata/paramsdataexport.h"
#include "appdata/paramsdataimport.h"
#include "appdata/paramsexport.h"
#include "dialogs/progressdialog.h"
#include "modes/parametermode.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QToolButton>

namespace {

const QString c_stick = QStringLiteral("/media/usb0/TORVANEK-EXPORT-KOR-3100-1234-20261217093015");

// The Parameter screen on the Export/Import page with the tab of the button,
// each of the named explorer buttons answered by a choice in the stick's
// folder.
std::unique_ptr<QWidget> buildTab(const char *tabButton, const QStringList &explorers, const QString &file)
{
    auto screen = std::make_unique<ParameterMode>(gallery::screenContext());
    gallery::showParameterPage(*screen, ParameterMode::Export);
    auto *page = screen->findChild<ParamsExport *>();
    page->findChild<QToolButton *>(QLatin1String(tabButton))->click();
    TransferPage::setChooser([&file](TransferPage::ExplorerMode, const QString &filter, const QSize &, QWidget *) {
        TransferPage::Choice choice;
        choice.accepted = true;
        // The archive's folder of the category, as unpacked on the stick.
        const QHash<QString, QString> folders = {{QStringLiteral("ParameterDb"), QStringLiteral("/Parameters")},
                                                 {QStringLiteral("pavrik.ini"), QStringLiteral("/Settings")},
                                                 {QStringLiteral("ProfileDb"), QStringLiteral("/Profiles")}};
        choice.directory = c_stick + folders.value(filter);
        choice.files = QStringList(file.isEmpty() ? choice.directory + QLatin1Char('/') + filter : file);
        return choice;
    });
    for (const QString &explorer : explorers) {
        for (QToolButton *button : page->findChildren<QToolButton *>(explorer))
            if (button->isVisibleTo(page))
                button->click();
    }
    TransferPage::setChooser({});
    return screen;
}

QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

std::unique_ptr<QWidget> progress(bool busy)
{
    ProgressDialog dialog(nullptr, false);
    if (busy)
        dialog.setText(text("ParamsDataExport", "Files are being exported."), true);
    else
        dialog.setText(text("ParamsDataExport", "Export finished.") + QLatin1Char('\n')
                           + text("ApplicationDataExporter", "Parameter exported successfully.") + QLatin1Char('\n')
                           + text("ApplicationDataExporter", "Settings exported successfully.") + QLatin1Char('\n')
                           + text("ApplicationDataExporter", "Logfile exported successfully.") + QLatin1Char('\n'),
                       false);
    return gallery::picture(dialog);
}

// The import's report when a profile file could not be copied after the
// store was reset: the category, why, and that the store kept its data.
std::unique_ptr<QWidget> importKept()
{
    ProgressDialog dialog(nullptr, false);
    const QString why = text("ApplicationDataReplacer", "The file needs %1 MB on the panel's disk, which has %2 MB "
                                                        "free: too little would be left for the program's data.")
                            .arg(QLocale().toString(3), QLocale().toString(120));
    dialog.setText(text("ParamsDataImport", "Import finished.") + QLatin1Char('\n')
                       + text("ApplicationDataReplacer", "Parameter database imported successfully.")
                       + QLatin1Char('\n') + text("ApplicationDataReplacer", "Profile import failed.")
                       + QLatin1Char('\n') + why + QLatin1Char('\n')
                       + text("ApplicationDataReplacer", "The previous data were kept.") + QLatin1Char('\n'),
                   false);
    return gallery::picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("exchange_userexport"), [](const gallery::Context &) {
                          return buildTab("BTN_GoTo_UserExport", {QStringLiteral("BTN_Explorer")}, QString());
                      }});
    gallery::addPage({QStringLiteral("exchange_userimport"), [](const gallery::Context &) {
                          return buildTab("BTN_GoTo_UserImport",
                                          {QStringLiteral("BTN_Explorer_Parameters"),
                                           QStringLiteral("BTN_Explorer_Settings"),
                                           QStringLiteral("BTN_Explorer_Profiles")},
                                          QString());
                      }});
    gallery::addPage({QStringLiteral("exchange_assetimport"), [](const gallery::Context &) {
                          return buildTab("BTN_GoTo_3DAssetsImport", {QStringLiteral("BTN_Explorer")},
                                          QStringLiteral("/media/usb0/TK_machine_3d_assets.zip"));
                      }});
    gallery::addPage({QStringLiteral("exchange_progress_busy"), [](const gallery::Context &) { return progress(true); }});
    gallery::addPage({QStringLiteral("exchange_progress_done"), [](const gallery::Context &) { return progress(false); }});
    gallery::addPage({QStringLiteral("exchange_import_kept"), [](const gallery::Context &) { return importKept(); }});
});

} // namespace
