/*
 * Lets the user pick a folder for each of five categories and copies the exported files found
 * there over the live ones. The rows share one index: it selects the widgets, the chosen folder,
 * the object names and, through fileName(), the file to look for. A press on start asks first,
 * then sorts out the usable files, keeps copies for the stores about to be reset, takes the stores
 * concerned offline and hands the paths to the run. When that run reports back, the rows marked as
 * closed are opened again before databaseImported() is emitted.
 */
#include "appdata/paramsdataimport.h"

#include "appdata/applicationdatareplacer.h"
#include "material/materialprovider.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "profile/profileprovider.h"
#include "tool/itoolpersistentstorage.h"
#include "widgets/pavriktoolbutton.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// Both tables are read with the EXPLORER value as index, so their order must follow the enum.
const char *const c_pathLabels[] = {"imParameterPathLabel", "imSettingsPathLabel", "imToolsPathLabel",
                                    "imMaterialPathLabel", "imProfilePathLabel"};
const char *const c_rowNames[] = {"Parameters", "Settings", "Tools", "Materials", "Profiles"};

} // namespace

ParamsDataImport::ParamsDataImport(const DataProviders &providers, const ScreenContext &context, QWidget *parent)
    : TransferPage(context, parent)
    , _providers(providers)
    , _filenames({QStringLiteral("ParameterDb"), QStringLiteral("pavrik.ini"), QStringLiteral("logfile"),
                  QStringLiteral("ToolDb"), QStringLiteral("MaterialDb"), QStringLiteral("ProfileDb")})
{
    setObjectName(QStringLiteral("ParamsDataImport"));
    createUi();
    for (int index = 0; index < ROW_COUNT; ++index) {
        // The buttons are null until createUi() has run, so they are connected after it. The
        // lambdas capture row by value, as each must keep its own.
        const auto row = EXPLORER(index);
        connect(_rows[row].explorer, &QAbstractButton::clicked, this,
                [this, row]() { openExplorer(ChooseFile, fileName(row), row); });
        connect(_rows[row].clear, &QAbstractButton::clicked, this, [this, row]() {
            _rows[row].folder.clear();
            setImportEnabled();
        });
    }
    connect(_startButton, &QAbstractButton::clicked, this, &ParamsDataImport::doImport);
    setLanguageResources();
}

ParamsDataImport::~ParamsDataImport() = default;

// TOOLS is 2 and reads entry 3, "ToolDb"; PROFILES is 4 and reads entry 5, "ProfileDb"; SETTINGS
// is 1 and reads entry 1, "pavrik.ini".
QString ParamsDataImport::fileName(EXPLORER row) const
{
    // The rows skip the log category, which is exported only.
    return _filenames.at(row == PARAMETERS || row == SETTINGS ? row : row + 1);
}

void ParamsDataImport::createUi()
{
    auto *content = new QFrame;
    auto *grid = new QGridLayout(content);
    grid->setSpacing(8);
    for (int index = 0; index < ROW_COUNT; ++index) {
        Row &row = _rows[index];
        const QString name = QLatin1String(c_rowNames[index]);
        row.caption = new QLabel(content);
        row.caption->setObjectName(QStringLiteral("LB_") + name);
        row.explorer = setUpExplorerButton();
        row.explorer->setObjectName(QStringLiteral("BTN_Explorer_") + name);
        row.path = setUpPathLabel(QLatin1String(c_pathLabels[index]));
        row.clear = setUpClearButton();
        row.clear->setObjectName(QStringLiteral("BTN_Clear_") + name);
        grid->addWidget(row.caption, index, 0);
        grid->addWidget(row.explorer, index, 1);
        grid->addWidget(row.path, index, 2);
        grid->addWidget(row.clear, index, 3);
    }

    _startButton = setUpStartButton();
    _startButton->setObjectName(QStringLiteral("BTN_Start"));
    _group = setUpScrolledGroup(content, _startButton);
}

void ParamsDataImport::setLanguageResources()
{
    const QString captions[] = {tr("Parameters"), tr("Settings"), tr("Tools"), tr("Materials"), tr("Profiles")};
    for (int index = 0; index < ROW_COUNT; ++index) {
        _rows[index].caption->setText(captions[index]);
        _rows[index].explorer->setText(tr("Select directory"));
    }
    _startButton->setText(tr("Start import"));
}

void ParamsDataImport::openExplorer(ExplorerMode mode, const QString &filter, EXPLORER row)
{
    // The folder counts, not the file picked in it: the import takes the
    // category's exact file name from there.
    const Choice choice = choose(mode, filter);
    // A cancelled choice keeps the folder picked before.
    if (choice.accepted && !choice.directory.isEmpty())
        _rows[row].folder = choice.directory;
    setImportEnabled();
}

// Redraws each row from its folder string, so a change to a folder must be followed by this call.
// One chosen folder is enough to enable the start button.
void ParamsDataImport::setImportEnabled()
{
    bool anyFolder = false;
    for (const Row &row : _rows) {
        row.path->setText(row.folder);
        row.clear->setVisible(!row.folder.isEmpty());
        anyFolder = anyFolder || !row.folder.isEmpty();
    }
    _startButton->setEnabled(anyFolder);
}

void ParamsDataImport::doImport()
{
    if (!confirmOverwrite(tr("Imported files overwrite existing ones. Do you want to continue?")))
        return;

    QList<QString> paths;
    for (int index = 0; index < ROW_COUNT; ++index) {
        Row &row = _rows[index];
        // Drops a mark left from before, because importFinished() reopens whatever is marked.
        row.closed = false;
        if (!row.folder.isEmpty())
            paths.append(row.folder + QLatin1Char('/') + fileName(EXPLORER(index)));
    }
    // The role is read now, after the answer: without it the replacer
    // refuses the whole import and no store may be touched. A database file
    // that could not replace its store's leaves that store as it is.
    QString refused;
    QList<ApplicationDataReplacer::Target> kept;
    // Without the role this block is skipped: the run still starts with the full list of paths,
    // while the stores stay online.
    if (ApplicationDataReplacer::roleAllowsImport()) {
        paths = ApplicationDataReplacer::usablePaths(paths, refused);
        for (int index = 0; index < ROW_COUNT; ++index) {
            const auto row = EXPLORER(index);
            const QString path = _rows[row].folder + QLatin1Char('/') + fileName(row);
            // A row without a folder would yield a path such as "/ToolDb", so the folder is tested
            // as well as the list.
            if (_rows[row].folder.isEmpty() || !paths.contains(path))
                continue;
            // The reset would lose the data in use if the file then could not
            // be copied (the stick pulled, a full disk): the replacer puts
            // this copy back then. Without it the store stays as it is.
            if (resetsStore(row)) {
                if (!ApplicationDataReplacer::keepPrevious(path, refused)) {
                    // The path leaves the list too, or the run would copy the file over a store
                    // that is still open.
                    paths.removeAll(path);
                    continue;
                }
                kept.append(ApplicationDataReplacer::targetOf(path));
            }
            takeOffline(row);
        }
    }

    // The lambda works on its own copies, so later changes to the rows do not reach the run. What
    // was refused up front leads the report.
    startRun(tr("Files are being imported."), [providers = _providers, paths, refused, kept]() {
        ApplicationDataReplacer replacer(providers, paths);
        replacer.setKept(kept);
        return refused + replacer.startImport();
    });
}

// Must name the same rows for which takeOffline() calls factoryReset(); a row left out here would
// be reset without a kept copy.
bool ParamsDataImport::resetsStore(EXPLORER row)
{
    return row == TOOLS || row == MATERIALS || row == PROFILES;
}

// Resets are done while the connection is still open, then it is closed. The parameters are closed
// without a reset, which is why no copy is kept for them.
void ParamsDataImport::takeOffline(EXPLORER row)
{
    switch (row) {
    case PARAMETERS:
        _providers.parameterProvider()->closeConnection();
        break;
    case TOOLS:
        _providers.toolProvider()->factoryReset();
        _providers.toolProvider()->closeConnection();
        break;
    case MATERIALS:
        _providers.materialProvider()->factoryReset();
        _providers.materialProvider()->closeConnection();
        break;
    case PROFILES:
        _providers.profileProvider()->factoryReset();
        _providers.profileProvider()->closeConnection();
        break;
    default:
        // SETTINGS has no connection here. Leaving before the mark is set keeps importFinished()
        // from handling the row.
        return;
    }
    _rows[row].closed = true;
}

void ParamsDataImport::bringOnline(EXPLORER row)
{
    switch (row) {
    case PARAMETERS:
        _providers.parameterProvider()->openConnection();
        break;
    case TOOLS:
        _providers.toolProvider()->openConnection();
        break;
    case MATERIALS:
        _providers.materialProvider()->openConnection();
        break;
    case PROFILES:
        _providers.profileProvider()->openConnection();
        break;
    default:
        break;
    }
    _rows[row].closed = false;
}

void ParamsDataImport::runFinished(const QString &report)
{
    importFinished(report);
}

// The report is only shown, not examined: closed stores are reopened whatever it says, and
// listeners to the signal find them open.
void ParamsDataImport::importFinished(const QString &report)
{
    for (int index = 0; index < ROW_COUNT; ++index) {
        if (_rows[index].closed)
            bringOnline(EXPLORER(index));
    }
    showResult(tr("Import finished."), report);
    emit databaseImported();
}
