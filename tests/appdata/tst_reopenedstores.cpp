#include "appdata/appdatacase.h"
#include "appdata/applicationdataexporter.h"
#include "appdata/applicationdatareplacer.h"
#include "appdata/paramsdataimport.h"
#include "core/compressor.h"
#include "core/database.h"
#include "core/pavriksettings.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/progressdialog.h"
#include "editors/profilebase.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/explorerprofileitem.h"
#include "explorer/pavrikexplorer.h"
#include "explorer/profileselectiondialog.h"
#include "material/materialprovider.h"
#include "modes/parametermode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/profiledatabase.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "screens/screencontext.h"
#include "shell/homemode.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/directtaps.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "tool/itoolpersistentstorage.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

// After a data import, and after any reopening of a store, each provider
// serves what the reopened file holds and nothing else: an entry that only
// the provider still remembered from before would be shown, opened and
// written as if the store held it.

namespace {

using ProfilePtr = QSharedPointer<profile::ProfileDescriptor>;

// A store as its file holds it: the exported file's folder and name, its
// table, the column that names an entry and a column whose value the
// provider serves as it is.
struct StoreFile
{
    QString folder;
    QString file;
    QString table;
    QString key;
    QString value;
};

StoreFile storeFile(const QString &category)
{
    if (category == QLatin1String("Profiles"))
        return {category, "ProfileDb", "PROFILES", "profile_id", "profilename"};
    if (category == QLatin1String("Materials"))
        return {category, "MaterialDb", "MATERIALS", "materialid", "materialthickness"};
    if (category == QLatin1String("Tools"))
        return {category, "ToolDb", "TOOLS", "tooluniqueid", "width"};
    return {QStringLiteral("Parameters"), "ParameterDb", "PARAMETERS", "Number", "Value"};
}

// Ids in one spelling, numbers in one notation, on both sides.
QString keyText(const QVariant &key)
{
    const QUuid id(key.toString());
    if (!id.isNull())
        return id.toString();
    bool number = false;
    const double value = key.toString().toDouble(&number);
    return number ? QString::number(value) : key.toString();
}

QString valueText(const QString &category, const QVariant &value)
{
    return category == QLatin1String("Profiles") ? value.toString() : QString::number(value.toDouble());
}

// Runs the statements on the file under a connection of its own, the
// values bound to each one that has placeholders; every row of the last
// one. False, with why in the one row's first column, when one failed.
bool query(const QString &path, const QStringList &statements, const QVariantList &values,
           QList<QVariantList> &rows)
{
    const QString connection = QStringLiteral("reopenedstores-file");
    rows.clear();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (!db.open()) {
            rows.append({db.lastError().text()});
            ok = false;
        }
        for (int s = 0; ok && s < statements.size(); ++s) {
            query.prepare(statements.at(s));
            if (statements.at(s).contains(QLatin1Char('?'))) {
                for (const QVariant &value : values)
                    query.addBindValue(value);
            }
            if (!query.exec()) {
                rows.append({query.lastError().text()});
                ok = false;
            }
        }
        while (ok && query.next()) {
            QVariantList row;
            for (int column = 0; column < query.record().count(); ++column)
                row << query.value(column);
            rows << row;
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// The first row's first column of the last statement, or "<failed: why>".
QString onFile(const QString &path, const QStringList &statements, const QVariantList &values = {})
{
    QList<QVariantList> rows;
    const bool ok = query(path, statements, values, rows);
    const QString first = rows.isEmpty() ? QString() : rows.first().value(0).toString();
    return ok ? first : QStringLiteral("<failed: ") + first + QLatin1Char('>');
}

// "key value" of every entry the file holds, sorted.
QStringList fileRows(const QString &category, const QString &path)
{
    const StoreFile store = storeFile(category);
    QList<QVariantList> found;
    if (!query(path, {QStringLiteral("SELECT %1, %2 FROM %3").arg(store.key, store.value, store.table)}, {}, found))
        return {QStringLiteral("<unreadable>")};
    QStringList rows;
    for (const QVariantList &row : qAsConst(found))
        rows << keyText(row.value(0)) + QLatin1Char(' ') + valueText(category, row.value(1));
    rows.sort();
    return rows;
}

// The rows of that entry.
QStringList rowsOf(const QStringList &rows, const QString &key)
{
    QStringList found;
    for (const QString &row : rows) {
        if (row.startsWith(key + QLatin1Char(' ')))
            found << row;
    }
    return found;
}

// The same, as the provider serves it.
QStringList servedRows(const QString &category, const DataProviders &stores)
{
    QStringList rows;
    if (category == QLatin1String("Profiles")) {
        for (const ProfilePtr &profile : stores.profileProvider()->profiles())
            rows << profile->id().toString() + QLatin1Char(' ') + profile->getName();
    } else if (category == QLatin1String("Materials")) {
        for (const QSharedPointer<Material> &material : stores.materialProvider()->materials())
            rows << material->id().toString() + QLatin1Char(' ') + QString::number(material->thickness());
    } else if (category == QLatin1String("Tools")) {
        for (const tool::ToolDescriptor &tool : stores.toolProvider()->getTools())
            rows << tool.getUniqueId() + QLatin1Char(' ') + QString::number(tool.getWidth());
    } else {
        for (const ParameterDescriptor &parameter : stores.parameterProvider()->parameters().valueList())
            rows << QString::number(parameter.getNo()) + QLatin1Char(' ')
                        + QString::number(parameter.getValueAsPrimitiveType());
    }
    rows.sort();
    return rows;
}

// Whether the provider hands out the entry when asked for it by its key.
bool servesEntry(const QString &category, const DataProviders &stores, const QString &key)
{
    if (category == QLatin1String("Profiles")) {
        const auto profiles = stores.profileProvider();
        // A profile it does not hold loads as a new one.
        return profiles->profile(QUuid(key)) && profiles->load(QUuid(key))->id() == QUuid(key);
    }
    if (category == QLatin1String("Materials"))
        return !stores.materialProvider()->material(QUuid(key)).isNull();
    if (category == QLatin1String("Tools"))
        return stores.toolProvider()->getTool(key).getUniqueId() == key;
    return stores.parameterProvider()->parameter(key.toDouble())->getNo() == key.toDouble();
}

QString liveFile(const QString &category)
{
    const PavrikSettings settings;
    if (category == QLatin1String("Profiles"))
        return settings.databaseProfileDirectory();
    if (category == QLatin1String("Materials"))
        return settings.databaseMaterialDirectory();
    if (category == QLatin1String("Tools"))
        return settings.databaseToolDirectory();
    return settings.databaseParameterDirectory();
}

// The import page's reset, for the stores it resets.
void resetStore(const QString &category, const DataProviders &stores)
{
    if (category == QLatin1String("Profiles"))
        stores.profileProvider()->factoryReset();
    else if (category == QLatin1String("Materials"))
        stores.materialProvider()->factoryReset();
    else if (category == QLatin1String("Tools"))
        stores.toolProvider()->factoryReset();
}

void setOpen(const QString &category, const DataProviders &stores, bool open)
{
    if (category == QLatin1String("Profiles")) {
        const auto profiles = stores.profileProvider();
        open ? profiles->openConnection() : profiles->closeConnection();
    } else if (category == QLatin1String("Materials")) {
        const auto materials = stores.materialProvider();
        open ? materials->openConnection() : materials->closeConnection();
    } else if (category == QLatin1String("Tools")) {
        const auto tools = stores.toolProvider();
        open ? tools->openConnection() : tools->closeConnection();
    } else {
        const auto parameters = stores.parameterProvider();
        open ? parameters->openConnection() : parameters->closeConnection();
    }
}

// Whole and consistent: SQLite finds nothing wrong and no row points at a
// row that is gone.
bool soundFile(const QString &path)
{
    return onFile(path, {QStringLiteral("PRAGMA integrity_check")}) == QLatin1String("ok")
           && onFile(path, {QStringLiteral("PRAGMA foreign_key_check")}).isEmpty();
}

void tap(QWidget *widget, QPoint point = QPoint())
{
    QVERIFY(widget);
    QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton, {}, point.isNull() ? widget->rect().center() : point);
    QCoreApplication::processEvents();
}

// The names on the tiles of the explorer's grid, sorted.
QStringList tileNames(PavrikExplorer *explorer)
{
    QStringList names;
    const auto *grid = explorer->findChild<ExplorerItemGrid *>();
    for (ExplorerGridItem *item : grid->items()) {
        if (const auto *tile = qobject_cast<ExplorerProfileItem *>(item))
            names << tile->profile()->getName();
    }
    names.sort();
    return names;
}

// The names of the profiles the file holds in that folder, sorted.
QStringList namesInFolder(const QString &path, const QUuid &folder)
{
    QList<QVariantList> found;
    if (!query(path, {QStringLiteral("SELECT profilename FROM PROFILES WHERE folder = ?")}, {folder.toString()}, found))
        return {QStringLiteral("<unreadable>")};
    QStringList names;
    for (const QVariantList &row : qAsConst(found))
        names << row.value(0).toString();
    names.sort();
    return names;
}

} // namespace

class tst_ReopenedStores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void providerServesTheReplacedFile_data();
    void providerServesTheReplacedFile();
    void profileHeldFromBeforeTheImport_data();
    void profileHeldFromBeforeTheImport();
    void importPageShowsTheImportedProfiles();

private:
    // Exports every store of the case, takes the category's file from the
    // archive, removes its first entry (by key), which the provider holds
    // at that moment, and changes the value of its second, then brings it
    // in as the import page does: the store reset first where asked, closed,
    // its file replaced, reopened. The removed and the changed entry's keys.
    QStringList importAltered(const QString &category, bool reset);
    // Taps each fixed folder in the explorer of the open dialog and compares
    // its tiles with the profiles the file holds there.
    void lookThroughFolders(ProfileSelectionDialog *dialog, const QString &file);

    std::unique_ptr<appdatatest::AppDataCase> _case;
    std::unique_ptr<testsupport::MainWindowCase> _window;
    QString _imported;
    // What the provider served of the changed entry before the import.
    QStringList _changedBefore;
};

void tst_ReopenedStores::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ReopenedStores::cleanup()
{
    _window.reset();
    _case.reset();
    ConfirmationDialog::setAnswerProvider({});
    TransferPage::setChooser({});
    PavrikSettings().setControlType(0);
}

QStringList tst_ReopenedStores::importAltered(const QString &category, bool reset)
{
    const DataProviders &stores = _case->stores();
    const StoreFile store = storeFile(category);
    ApplicationDataExporter exporter(stores, _case->stick(), QList<bool>({true, true, true, true, true, true}),
                                     {"ParameterDb", "pavrik.ini", "logfile", "ToolDb", "MaterialDb", "ProfileDb"});
    if (exporter.startExport().contains(QLatin1String("failed"))) {
        qWarning("the export failed");
        return {};
    }
    const QString unpacked = _case->path() + QStringLiteral("/unpacked");
    if (!utils::Compressor().decompress(exporter.archivePath(), unpacked))
        return {};
    _imported = unpacked + QLatin1Char('/') + store.folder + QLatin1Char('/') + store.file;

    const QString keys = QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(store.key, store.table);
    const QString removed = onFile(_imported, {keys});
    const QString changed = onFile(_imported, {keys + QStringLiteral(" LIMIT 1 OFFSET 1")});
    const QString newValue = category == QLatin1String("Profiles") ? QStringLiteral("'Renamed in the file'")
                                                                    : store.value + QStringLiteral(" + 0.25");
    const QString foreignKeys = QStringLiteral("PRAGMA foreign_keys = ON");
    const QString deleted = onFile(
        _imported, {foreignKeys, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(store.table, store.key)}, {removed});
    const QString updated = onFile(
        _imported,
        {foreignKeys,
         QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = ?").arg(store.table, store.value, newValue, store.key)},
        {changed});
    if (removed.isEmpty() || changed.isEmpty() || deleted.startsWith(QLatin1String("<failed"))
        || updated.startsWith(QLatin1String("<failed"))) {
        qWarning("the exported %s could not be altered: %s %s", qPrintable(store.file), qPrintable(deleted),
                 qPrintable(updated));
        return {};
    }

    if (reset)
        resetStore(category, stores);
    const QString removedKey = keyText(removed);
    if (!servesEntry(category, stores, removedKey)) {
        qWarning("the provider does not hold %s before the import", qPrintable(removedKey));
        return {};
    }
    _changedBefore = rowsOf(servedRows(category, stores), keyText(changed));
    setOpen(category, stores, false);
    ApplicationDataReplacer replacer(stores, {_imported});
    const QString report = replacer.startImport();
    setOpen(category, stores, true);
    if (!report.contains(QLatin1String("imported successfully"))) {
        qWarning("the import failed: %s", qPrintable(report));
        return {};
    }
    return {removedKey, keyText(changed)};
}

void tst_ReopenedStores::providerServesTheReplacedFile_data()
{
    QTest::addColumn<QString>("category");
    // The import page resets the profile, material and tool stores before it
    // closes them; any reopening must serve the file all the same.
    QTest::addColumn<bool>("reset");

    QTest::addRow("profiles, reset as the import page does") << "Profiles" << true;
    QTest::addRow("profiles, only closed and reopened") << "Profiles" << false;
    QTest::addRow("materials, reset as the import page does") << "Materials" << true;
    QTest::addRow("materials, only closed and reopened") << "Materials" << false;
    QTest::addRow("tools, reset as the import page does") << "Tools" << true;
    QTest::addRow("tools, only closed and reopened") << "Tools" << false;
    QTest::addRow("parameters, closed and reopened as the import page does") << "Parameters" << false;
}

void tst_ReopenedStores::providerServesTheReplacedFile()
{
    QFETCH(QString, category);
    QFETCH(bool, reset);

    _case = std::make_unique<appdatatest::AppDataCase>();
    PavrikSettings().setRole(dx_core::UserRole::SUPERVISOR);
    QVERIFY(_case->configureMachine(3100, 1234));
    const QStringList altered = importAltered(category, reset);
    QCOMPARE(altered.size(), 2);
    const QString removed = altered.at(0);
    const QString changed = altered.at(1);

    // The live file is the altered one: without the first entry, with the
    // second one's new value.
    const QStringList inFile = fileRows(category, liveFile(category));
    QCOMPARE(inFile, fileRows(category, _imported));
    QVERIFY(rowsOf(inFile, removed).isEmpty());
    QCOMPARE(rowsOf(inFile, changed).size(), 1);

    const DataProviders &stores = _case->stores();
    QCOMPARE(servedRows(category, stores), inFile);
    QVERIFY2(!servesEntry(category, stores, removed), qPrintable(removed));
    QVERIFY2(servesEntry(category, stores, changed), qPrintable(changed));
    QCOMPARE(_changedBefore.size(), 1);
    QVERIFY(_changedBefore != rowsOf(inFile, changed));
}

void tst_ReopenedStores::profileHeldFromBeforeTheImport_data()
{
    QTest::addColumn<QString>("operation");
    // Whether the store holds the held profile's own record afterwards.
    QTest::addColumn<bool>("stored");
    // The names My Profiles and a folder made after the import then hold.
    QTest::addColumn<QStringList>("mine");
    QTest::addColumn<QStringList>("gutters");

    const QStringList held = {QStringLiteral("Open on a screen")};
    QTest::addRow("saved again") << "save" << true << held << QStringList();
    QTest::addRow("deleted into the recycle bin") << "delete" << true << QStringList() << QStringList();
    QTest::addRow("deleted for good") << "force delete" << false << QStringList() << QStringList();
    QTest::addRow("copied into a folder") << "copy" << false << QStringList() << held;
    QTest::addRow("moved into a folder") << "move" << true << QStringList() << held;
}

// A screen keeps the profile it has open across the import, though the
// imported file does not hold it; whatever the operator then does with it,
// the store stays whole and the provider serves exactly what it holds.
void tst_ReopenedStores::profileHeldFromBeforeTheImport()
{
    QFETCH(QString, operation);
    QFETCH(bool, stored);
    QFETCH(QStringList, mine);
    QFETCH(QStringList, gutters);

    _case = std::make_unique<appdatatest::AppDataCase>();
    PavrikSettings().setRole(dx_core::UserRole::SUPERVISOR);
    const DataProviders &stores = _case->stores();
    const auto profiles = stores.profileProvider();
    const QUuid myProfiles = profile::ProfileDatabase::_myProfilesFolderId;
    const QStringList altered = importAltered(QStringLiteral("Profiles"), true);
    QCOMPARE(altered.size(), 2);

    const ProfilePtr held = ProfilePtr::create(*profiles->profile(QUuid(altered.at(1))));
    held->setId(QUuid::createUuid());
    held->setName(QStringLiteral("Open on a screen"));
    held->setFolderId(myProfiles);
    held->setReadOnly(false);
    QVERIFY(!profiles->profile(held->id()));
    const auto folders = profiles->folderTreeModel();
    const QUuid folder = folders->folderId(folders->newFolder(QStringLiteral("Gutters"), QUuid()));
    QVERIFY(!folder.isNull());

    if (operation == QLatin1String("save"))
        profiles->save(held);
    else if (operation == QLatin1String("delete"))
        QVERIFY(profiles->deleteProfile(held, false));
    else if (operation == QLatin1String("force delete"))
        profiles->forceDeleteProfile(held);
    else if (operation == QLatin1String("copy"))
        QVERIFY(profiles->copyProfile(held, folder));
    else
        QVERIFY(profiles->moveProfile(held, folder));

    const QString live = liveFile(QStringLiteral("Profiles"));
    QVERIFY(soundFile(live));
    QCOMPARE(servedRows(QStringLiteral("Profiles"), stores), fileRows(QStringLiteral("Profiles"), live));
    QCOMPARE(!onFile(live, {QStringLiteral("SELECT profile_id FROM PROFILES WHERE profile_id = ?")},
                     {held->id().toString()})
                  .isEmpty(),
             stored);
    QCOMPARE(namesInFolder(live, myProfiles), mine);
    QCOMPARE(namesInFolder(live, folder), gutters);
    // The imported file's own profiles are as it brought them.
    QVERIFY(!profiles->profile(QUuid(altered.at(0))));
    QCOMPARE(profiles->profile(QUuid(altered.at(1)))->getName(), QStringLiteral("Renamed in the file"));
}

void tst_ReopenedStores::lookThroughFolders(ProfileSelectionDialog *dialog, const QString &file)
{
    testsupport::takeTapsDirectly(*dialog);
    auto *explorer = dialog->findChild<PavrikExplorer *>();
    auto *tree = explorer->findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"));
    const auto folders = _window->window()->dataProviders().profileProvider()->folderTreeModel();
    for (const QUuid &id : {folders->standardFolderId(), folders->trashFolderId(), folders->myProfilesFolderId()}) {
        const QModelIndex index = folders->index(id);
        QVERIFY(index.isValid());
        tree->scrollTo(index);
        tap(tree->viewport(), tree->visualRect(index).center());
        QCOMPARE(explorer->selectedFolderId(), id);
        QCOMPARE(tileNames(explorer), namesInFolder(file, id));
    }
}

// The operator's road: Home, the Parameter screen, Export/Import, the user
// import of a profile database that lacks some of the shipped profiles and
// holds one of another machine; then from Home into the Graphic screen,
// whose explorer shows in every folder exactly the imported profiles.
void tst_ReopenedStores::importPageShowsTheImportedProfiles()
{
    _window = std::make_unique<testsupport::MainWindowCase>();
    testsupport::CaseDir stick;
    const QString folder = stick.filePath(QStringLiteral("Profiles"));
    const QString file = folder + QStringLiteral("/ProfileDb");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(database::Database::installDbFileTo(QStringLiteral("ProfileDb"), file));
    const QUuid standard = profile::ProfileDatabase::_standardFolderId;
    const QUuid myProfiles = profile::ProfileDatabase::_myProfilesFolderId;
    {
        // An older machine's file: three of today's shipped profiles are not
        // in it, and its operator's own profile is.
        profile::ProfileDatabase other(QFileInfo(file), QStringLiteral("reopenedstores-other"));
        QList<profile::ProfileDescriptor> shipped = other.getProfiles();
        std::sort(shipped.begin(), shipped.end(),
                  [](const auto &a, const auto &b) { return a.getName() < b.getName(); });
        QCOMPARE(shipped.size(), 8);
        for (int i = 0; i < 3; ++i)
            other.removeProfile(shipped.at(i).id());
        profile::ProfileDescriptor own = shipped.last();
        own.setId(QUuid::createUuid());
        own.setName(QStringLiteral("Gutter of the other machine"));
        own.setFolderId(myProfiles);
        own.setReadOnly(false);
        QVERIFY(other.setProfile(own));
    }
    const QStringList importedStandard = namesInFolder(file, standard);
    QCOMPARE(importedStandard.size(), 5);
    QCOMPARE(namesInFolder(file, myProfiles), QStringList{"Gutter of the other machine"});

    // The graphic control, which shows the shipped profiles.
    PavrikSettings().setControlType(0);
    PavrikMainWindow &window = _window->open();
    window.resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PavrikSettings().setRole(dx_core::UserRole::SUPERVISOR);
    // A machine with its tools chosen: the Graphic screen asks for none.
    testsupport::selectToolsAndMaterial(window.screenContext().settings(),
                                        window.dataProviders().materialProvider()->materials().first()->id());
    const auto profiles = window.dataProviders().profileProvider();
    QCOMPARE(profiles->profilesInFolder(standard).size(), 8);
    // This panel's own profile, which the import replaces.
    QVERIFY(!profiles->save(ProfilePtr::create(*profiles->profilesInFolder(standard).first()),
                            QStringLiteral("Mine"), myProfiles, QString())
                 .isNull());

    QStringList asked;
    ConfirmationDialog::setAnswerProvider([&asked](const QString &text, const QStringList &) {
        asked << text;
        return text == ProfileBase::tr("Create new profile or load an existing one?")
                   ? int(ConfirmationDialog::Rejected)
                   : int(ConfirmationDialog::FirstAccept);
    });
    TransferPage::setChooser([folder, file](TransferPage::ExplorerMode, const QString &, const QSize &, QWidget *) {
        return TransferPage::Choice{true, folder, {file}};
    });

    tap(window.homeScreen()->findChild<PavrikToolButton *>(QStringLiteral("BTN_Parameter")));
    ParameterMode *parameters = window.parameterScreen();
    QVERIFY(parameters->isVisible());
    PavrikToolButton *exchange = nullptr;
    for (auto *button : parameters->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == QLatin1String("Export/Import"))
            exchange = button;
    }
    tap(exchange);
    tap(parameters->findChild<PavrikToolButton *>(QStringLiteral("BTN_GoTo_UserImport")));
    auto *importPage = parameters->findChild<ParamsDataImport *>();
    QVERIFY(importPage && importPage->isVisible());
    tap(importPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Explorer_Profiles")));
    tap(importPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Start")));
    ProgressDialog *progress = importPage->progressDialog();
    QVERIFY(progress);
    auto *ok = progress->findChild<QPushButton *>();
    QVERIFY(QTest::qWaitFor([ok]() { return ok && ok->isVisible(); }, 600000));
    QCOMPARE(progress->findChild<QLabel *>()->text(),
             QStringLiteral("Import finished.\nProfile database imported successfully.\n"));
    tap(ok);
    tap(parameters->findChild<PavrikToolButton *>(QStringLiteral("BTN_Home")));

    // Every folder of the explorer, the recycle bin too, against the file.
    bool looked = false;
    testsupport::whenModalShown<ProfileSelectionDialog>([&](ProfileSelectionDialog *dialog) {
        lookThroughFolders(dialog, file);
        looked = true;
        // Closed also after a failed comparison, so the test goes on.
        if (dialog->isVisible())
            tap(dialog->findChild<QPushButton *>(QStringLiteral("closeBtn")));
    });
    tap(window.homeScreen()->findChild<PavrikToolButton *>(QStringLiteral("BTN_GraphicMode")));
    QTRY_VERIFY_WITH_TIMEOUT(looked, 60000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(asked, QStringList({ParamsDataImport::tr("Imported files overwrite existing ones. Do you want to continue?"),
                                 ProfileBase::tr("Create new profile or load an existing one?")}));
    // Nothing of the shipped set the file lacks is left to open.
    QCOMPARE(profiles->profilesInFolder(standard).size(), importedStandard.size());
    QCOMPARE(profiles->profileCount(), importedStandard.size() + 1);
}

QTEST_MAIN(tst_ReopenedStores)
#include "tst_reopenedstores.moc"
