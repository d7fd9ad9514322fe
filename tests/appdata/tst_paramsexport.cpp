/*
 * Drives the export and import sub-pages of the Parameter screen by simulated mouse clicks and
 * checks the report text, the written files and the rows the stores serve. Two hooks stand in for
 * the modal dialogs: the question gets _answer, the file dialog gets _choice, and both log what
 * was asked. A typical test sets the dialog's choice, taps a button through tap(), waits in
 * reportOf() for the worker's report and then queries the stores. Import tests of program data
 * first produce their input with exportAll(). The hooks outlive a single test, so cleanup() takes
 * them off again.
 */
#include "appdata/paramsexport.h"

#include "appdata/appdatacase.h"
#include "appdata/applicationdatareplacer.h"
#include "appdata/paramsassetimport.h"
#include "appdata/paramsdataexport.h"
#include "appdata/paramsdataimport.h"
#include "core/compressor.h"
#include "core/freespace.h"
#include "core/pavriksettings.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/progressdialog.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "modes/parametermode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/profiledatabase.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "testsupport/panelsize.h"
#include "testsupport/schemaversion.h"
#include "testsupport/testenvironment.h"
#include "testsupport/ziparchive.h"
#include "tool/itoolpersistentstorage.h"
#include "widgets/pathlabel.h"
#include "widgets/pavriktoolbutton.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

// Tests compare the whole list of asked questions with this one entry, which checks the wording
// and also that the question came exactly once.
const QString c_question = QStringLiteral("Imported files overwrite existing ones. Do you want to continue?");

// Long enough for a whole export under the sanitizers; only a hang ends it.
constexpr int c_hangGuardMs = 600000;

// On the box, not in the middle of a wide row where the text may end.
void toggle(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
}

// Gives the folder back on success and a null string on failure, so a caller needs just one
// isEmpty() check before building paths from it.
QString unpack(const QString &archive, const QString &folder)
{
    utils::Compressor compressor;
    return compressor.decompress(archive, folder) ? folder : QString();
}

// Keeps the global pool to one busy thread while it lives, so that a worker
// started meanwhile waits: the time between the page's checks and resets on
// the GUI thread and the worker's copy, when a stick can be pulled.
class HeldPool
{
public:
    HeldPool()
        : _threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        // The limit drops before the blocker starts. With one thread allowed and that one taken, a
        // job started later is queued instead of run.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        // The semaphore holds no permits yet, so this job sleeps in acquire() and occupies the
        // only thread until the destructor releases it.
        QThreadPool::globalInstance()->start([this]() { _gate.acquire(); });
    }
    // The order matters: the release ends the blocker, waitForDone() then lets the queued worker
    // run to its end, and only after that is the old limit restored. The wait also keeps _gate
    // alive for as long as the blocker's lambda uses it. Since waitForDone() does not run the
    // event loop, anything the worker queued for the GUI thread is delivered later, while
    // reportOf() waits.
    ~HeldPool()
    {
        _gate.release();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(_threads);
    }
    // The blocker's lambda points to this very object, and the saved thread count must be put back
    // once only, so there can be no copies.
    HeldPool(const HeldPool &) = delete;
    HeldPool &operator=(const HeldPool &) = delete;

private:
    QSemaphore _gate;
    // Read in the constructor's initializer list, before the body lowers the limit to one.
    const int _threads;
};

// The rows a store of the import page's category serves, sorted.
QStringList rowsOf(const DataProviders &stores, const QString &category)
{
    // Each row joins the id with a value that can change: the width for tools, the name for
    // materials, name and info for profiles. Comparing two such lists thus shows added and lost
    // entries as well as edited ones.
    QStringList rows;
    if (category == QLatin1String("Tools")) {
        for (const tool::ToolDescriptor &tool : stores.toolProvider()->getTools())
            rows << tool.getUniqueId() + QLatin1Char(' ') + QString::number(tool.getWidth());
    } else if (category == QLatin1String("Materials")) {
        for (const QSharedPointer<Material> &material : stores.materialProvider()->materials())
            rows << material->id().toString() + QLatin1Char(' ') + material->name();
    } else {
        // Any category other than the first two ends up here, so a misspelt one would silently be
        // read as profiles.
        for (const auto &profile : stores.profileProvider()->profiles())
            rows << profile->id().toString() + QLatin1Char(' ') + profile->getName() + QLatin1Char(' ')
                        + profile->getInfo();
    }
    // Makes two lists comparable even if a store serves its entries in another order after it was
    // reopened.
    rows.sort();
    return rows;
}

// One change of that store through its provider, marked by the tag; whether
// the store took it.
bool changeStore(const DataProviders &stores, const QString &category, const QString &tag, const QString &scratch)
{
    // A new tool is made from a known one: BWZ-STANDARD-10 is exported as XML, the file is renamed
    // to the tag and then imported. The tool is expected to take its id from the file name, which
    // the lookup at the end confirms.
    if (category == QLatin1String("Tools")) {
        const QSharedPointer<IToolPersistentStorage> tools = stores.toolProvider();
        tools->exportToResource(scratch, QStringLiteral("BWZ-STANDARD-10"), 0, false);
        const QString file = scratch + QLatin1Char('/') + tag + QStringLiteral(".xml");
        // QFile::rename() does not overwrite, so it fails if the export wrote nothing and also if
        // the tag was already used with the same scratch folder. That is why the callers use a
        // different tag for each change.
        if (!QFile::rename(scratch + QStringLiteral("/BWZ-STANDARD-10.xml"), file))
            return false;
        tools->importFromResource(file);
        // The store is asked for the tool rather than relying on the import call, so the result
        // tells whether the tag is really served.
        return tools->getTool(tag).getUniqueId() == tag;
    }
    if (category == QLatin1String("Materials")) {
        // value(0) yields a null pointer for an empty list, where first() would not be allowed.
        const QSharedPointer<Material> material = stores.materialProvider()->materials().value(0);
        if (!material)
            return false;
        // Renames an existing material, so the number of rows stays the same and one row differs.
        material->setName(tag);
        return stores.materialProvider()->save(material);
    }
    const QSharedPointer<profile::ProfileProvider> profiles = stores.profileProvider();
    if (profiles->profiles().isEmpty())
        return false;
    // Saves a copy of the first profile under the tag as a new entry of the user's own folder.
    // save() answers with the profile's id, and a null id means that it was not stored.
    return !profiles->save(QSharedPointer<profile::ProfileDescriptor>::create(*profiles->profiles().first()), tag,
                           profile::ProfileDatabase::_myProfilesFolderId, tag)
                .isNull();
}

} // namespace

// The Export/Import page as the Parameter screen holds it, over real stores
// in the case folder; the file dialog and the overwrite question answered by
// the test.
class tst_ParamsExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function and
    // each of its data rows. A slot ending in _data supplies the rows for the slot of the same
    // name.
    void initTestCase();
    void init();
    void cleanup();

    void tabButtonsSwitchTheSubPages();
    void sizeRuleFollowsThePanel_data();
    void sizeRuleFollowsThePanel();
    void exportButtonFollowsFolderAndCategories();
    void exportWritesTheArchiveAndReports();
    void exportFailuresReachTheReport_data();
    void exportFailuresReachTheReport();
    void importBringsTheExportedDataBack();
    void importRowsFollowTheDialog();
    void refusedImportsLeaveTheStores_data();
    void refusedImportsLeaveTheStores();
    void failedCopiesKeepTheStores_data();
    void failedCopiesKeepTheStores();
    void savesWaitForTheReopenedParameterStore();
    void assetArchiveIsInstalled_data();
    void assetArchiveIsInstalled();
    void chosenPathsStandWhole_data();
    void chosenPathsStandWhole();

private:
    // Searches the whole page by object name. A name that matches nothing gives a warning and
    // null, so a renamed widget can be recognised in the log. Names shared by several sub-pages,
    // such as BTN_Start, have to be looked up from the sub-page instead.
    template<typename Widget>
    Widget *child(const QString &name) const
    {
        Widget *widget = _page->findChild<Widget *>(name);
        if (!widget)
            qWarning("no %s", qPrintable(name));
        return widget;
    }
    // Taps the tab button and then the named button of the sub-page.
    void tap(QWidget *page, const QString &button) const;
    // The final text of the sub-page's progress dialog, once the run ended.
    QString reportOf(TransferPage *page) const;
    // The next file dialog answers with this choice.
    void answerDialog(bool accepted, const QString &directory, const QStringList &files = {});
    // The role goes through the settings, so a test can change it while the page is open or while
    // a worker is still waiting.
    void setRole(dx_core::UserRole::USER_ROLE role) const { PavrikSettings().setRole(role); }
    QString exportAll();
    // The folder exportAll's archive was unpacked to.
    QString exportAllUnpacked();

    // Declared before _screen, so it is destroyed after it: the screen is built on this case's
    // context.
    std::unique_ptr<appdatatest::AppDataCase> _case;
    std::unique_ptr<ParameterMode> _screen;
    // Not owned: it is a child of _screen and valid only from init() until cleanup() destroys the
    // screen.
    ParamsExport *_page = nullptr;
    // Each question put to the user, in order and logged even when the answer is a refusal.
    QStringList _asked;
    // Read at the moment the question is asked, so a test may still change it after the page is
    // set up, up to the click on the start button.
    int _answer = ConfirmationDialog::FirstAccept;
    // Each file dialog asked for, as mode + ":" + filter.
    QStringList _dialogs;
    // Stays in force for further file dialogs until the next answerDialog() call.
    TransferPage::Choice _choice;
};

void tst_ParamsExport::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ParamsExport::init()
{
    // The case comes first because the screen needs its context, and both hooks are installed
    // before the screen exists, so no real dialog can open in between.
    _case = std::make_unique<appdatatest::AppDataCase>();
    // Set anew for every test, because some rows lower the role to USER and cleanup() does not
    // raise it again.
    setRole(dx_core::UserRole::SUPERVISOR);
    _asked.clear();
    _dialogs.clear();
    _answer = ConfirmationDialog::FirstAccept;
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &captions) {
        _asked << text;
        // _answer counts only for a dialog with exactly OK, no middle button and Cancel. With
        // other captions the question is refused, so the import does not start and the test's
        // report check fails.
        if (captions != QStringList({QStringLiteral("OK"), QString(), QStringLiteral("Cancel")}))
            return int(ConfirmationDialog::Rejected);
        return _answer;
    });
    TransferPage::setChooser([this](TransferPage::ExplorerMode mode, const QString &filter, const QSize &, QWidget *) {
        // The hook gives the same choice whatever was requested, so the request is logged for the
        // tests to check. The mode is written as a number: choosing the tool row gives "5:ToolDb".
        _dialogs.append(QString::number(mode) + QLatin1Char(':') + filter);
        return _choice;
    });
    _screen = std::make_unique<ParameterMode>(_case->context());
    _screen->resize(1920, 1080);
    // The page is chosen before the screen is shown, so the export page must be visible right
    // away, as the check at the end demands.
    _screen->changeState(ParameterMode::Export);
    _screen->show();
    _page = _screen->findChild<ParamsExport *>();
    // A failure here makes Qt Test skip the test function, so the tests can use _page without
    // checking it.
    QVERIFY(_page && _page->isVisible());
}

void tst_ParamsExport::cleanup()
{
    // The screen goes first, while the hooks and the stores it works with still exist. The case
    // goes last, after everything that uses its stores and folders.
    _screen.reset();
    TransferPage::setChooser({});
    ConfirmationDialog::setAnswerProvider({});
    // Takes off the probe that the disk-full rows install; left in place, it would report zero
    // free bytes to later tests too.
    utils::FreeSpace::setProbe(nullptr);
    // Undoes the panel size that a size test stored, so the next test starts from the full HD
    // layout again.
    PavrikSettings().setFullScreenSize(QSize(1920, 1080));
    _case.reset();
}

// Replaces all three parts at once. With no files given the list is emptied, so a file chosen for
// an earlier dialog cannot slip into the next one.
void tst_ParamsExport::answerDialog(bool accepted, const QString &directory, const QStringList &files)
{
    _choice.accepted = accepted;
    _choice.directory = directory;
    _choice.files = files;
}

void tst_ParamsExport::tap(QWidget *page, const QString &button) const
{
    const char *tabs[] = {"BTN_GoTo_UserExport", "BTN_GoTo_UserImport", "BTN_GoTo_3DAssetsImport"};
    // The index matches the order of the tab widget's pages. A page that is neither of the two
    // import types counts as the export page.
    int index = 0;
    if (qobject_cast<ParamsDataImport *>(page))
        index = 1;
    else if (qobject_cast<ParamsAssetImport *>(page))
        index = 2;
    // The sub-page has to be in front first, because a button on a hidden tab would fail the
    // visibility check below.
    QTest::mouseClick(child<PavrikToolButton>(QLatin1String(tabs[index])), Qt::LeftButton);
    // Searched from the sub-page and not from the whole page, since BTN_Explorer and BTN_Start
    // exist on more than one of them.
    auto *target = page->findChild<PavrikToolButton *>(button);
    // QVERIFY2 returns from this helper only: the failure is recorded, but the calling test goes
    // on with its next line.
    QVERIFY2(target, qPrintable(button));
    QVERIFY2(target->isVisible() && target->isEnabled(), qPrintable(button));
    QTest::mouseClick(target, Qt::LeftButton);
}

QString tst_ParamsExport::reportOf(TransferPage *page) const
{
    ProgressDialog *dialog = page->progressDialog();
    // No dialog means that no run was started, and the text is empty. Rows that cancel the
    // question expect just that, while a run that never reports gives "<no report>".
    if (!dialog)
        return QString();
    auto *ok = dialog->findChild<QPushButton *>();
    // The OK button shows once the worker's report is in.
    if (!QTest::qWaitFor([ok]() { return ok && ok->isVisible(); }, c_hangGuardMs))
        return QStringLiteral("<no report>");
    // Read before the click on OK, since the dialog need not outlast it.
    const QString text = dialog->findChild<QLabel *>()->text();
    QTest::mouseClick(ok, Qt::LeftButton);
    return text;
}

// Every category of the case exported by taps; the archive's path.
QString tst_ParamsExport::exportAll()
{
    // Gives an empty string on any failure: a report that mentions "failed", one that does not
    // begin with the finished line, or a stick that does not hold exactly one archive.
    auto *exportPage = _page->findChild<ParamsDataExport *>();
    answerDialog(true, _case->stick());
    tap(exportPage, QStringLiteral("BTN_Explorer"));
    // Some boxes are checked from the start, so only the unchecked ones are clicked; a click on
    // every box would switch those off.
    for (QCheckBox *category : exportPage->findChildren<QCheckBox *>())
        if (!category->isChecked())
            toggle(category);
    tap(exportPage, QStringLiteral("BTN_Start"));
    const QString report = reportOf(exportPage);
    if (report.contains(QLatin1String("failed")) || !report.startsWith(QLatin1String("Export finished.\n")))
        return QString();
    const QStringList archives = QDir(_case->stick()).entryList({QStringLiteral("*.zip")}, QDir::Files);
    // A second archive on the stick would leave open which one is meant, so this works once per
    // test on an otherwise archive-free stick.
    return archives.size() == 1 ? _case->stick() + QLatin1Char('/') + archives.first() : QString();
}

QString tst_ParamsExport::exportAllUnpacked()
{
    const QString archive = exportAll();
    // The archive is unpacked beside the stick, inside the case folder, so the stick keeps only
    // what the export wrote. A failed export and a failed unpacking both give an empty string.
    return archive.isEmpty() ? QString() : unpack(archive, _case->path() + QStringLiteral("/unpacked"));
}

void tst_ParamsExport::tabButtonsSwitchTheSubPages()
{
    auto *tabs = child<QTabWidget>(QStringLiteral("TABW_ImportExport"));
    // The tab bar is hidden, so the buttons are the way to switch pages and must stay in step with
    // the current tab.
    QVERIFY(!tabs->tabBar()->isVisible());
    const QStringList buttons = {"BTN_GoTo_UserExport", "BTN_GoTo_UserImport", "BTN_GoTo_3DAssetsImport",
                                 "BTN_GoTo_DataSheetExport"};
    // Collects all checked buttons, so comparing with a list of one name also proves that the
    // others are off.
    const auto checked = [this, &buttons]() {
        QStringList names;
        for (const QString &name : buttons)
            if (child<PavrikToolButton>(name)->isChecked())
                names << name;
        return names;
    };
    QCOMPARE(tabs->currentWidget(), _page->findChild<ParamsDataExport *>());
    QCOMPARE(checked(), QStringList(buttons.first()));
    // The sequence moves forwards and backwards and ends on the first tab. The repeated 3 shows
    // that clicking a button that is already checked does not uncheck it.
    for (int index : {2, 1, 3, 3, 0}) {
        QTest::mouseClick(child<PavrikToolButton>(buttons.at(index)), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), index);
        QCOMPARE(checked(), QStringList(buttons.at(index)));
    }
    // tap() and chosenPathsStandWhole() rely on this order of the pages.
    QCOMPARE(tabs->widget(1), _page->findChild<ParamsDataImport *>());
    QCOMPARE(tabs->widget(2), _page->findChild<ParamsAssetImport *>());
    QCOMPARE(child<PavrikToolButton>(buttons.last())->fullText(), QStringLiteral("TORVANEK"));
    // This button shows text only, so the size rule test leaves it out of its style check.
    QCOMPARE(child<PavrikToolButton>(buttons.last())->toolButtonStyle(), Qt::ToolButtonTextOnly);
}

void tst_ParamsExport::sizeRuleFollowsThePanel_data()
{
    // Expected size and style of the explorer and start buttons: 140 x 70 with the icon alone on
    // the small panel, 300 x 90 with text under the icon on the large one.
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<int>("style");
    QTest::addRow("smallest panel") << QSize(1024, 768) << QSize(140, 70) << int(Qt::ToolButtonIconOnly);
    QTest::addRow("full HD") << QSize(1920, 1080) << QSize(300, 90) << int(Qt::ToolButtonTextUnderIcon);
}

void tst_ParamsExport::sizeRuleFollowsThePanel()
{
    QFETCH(QSize, panel);
    QFETCH(QSize, buttonSize);
    QFETCH(int, style);

    // The setting takes effect at the next resize.
    PavrikSettings().setFullScreenSize(panel);
    // One pixel more than the panel each way. init() already gave the screen 1920 x 1080, so the
    // full HD row would otherwise change nothing and cause no resize event.
    _screen->resize(panel + QSize(1, 1));
    for (QWidget *tab : {static_cast<QWidget *>(_page->findChild<ParamsDataExport *>()),
                         static_cast<QWidget *>(_page->findChild<ParamsDataImport *>()),
                         static_cast<QWidget *>(_page->findChild<ParamsAssetImport *>())}) {
        // Each tab is brought to the front and the events are processed, because a page that was
        // never shown has not been laid out and its buttons would not have their final size.
        _page->findChild<QTabWidget *>()->setCurrentWidget(tab);
        QApplication::processEvents();
        for (PavrikToolButton *button : tab->findChildren<PavrikToolButton *>()) {
            // The prefix covers the single BTN_Explorer as well as the per-category ones such as
            // BTN_Explorer_Tools. Other buttons, such as the clear buttons, are not checked here.
            if (!button->objectName().startsWith(QLatin1String("BTN_Explorer"))
                && button->objectName() != QLatin1String("BTN_Start"))
                continue;
            QCOMPARE(button->size(), buttonSize);
            QCOMPARE(int(button->toolButtonStyle()), style);
        }
    }
    for (const char *name : {"BTN_GoTo_UserExport", "BTN_GoTo_UserImport", "BTN_GoTo_3DAssetsImport"})
        QCOMPARE(int(child<PavrikToolButton>(QLatin1String(name))->toolButtonStyle()), style);
}

void tst_ParamsExport::exportButtonFollowsFolderAndCategories()
{
    auto *exportPage = _page->findChild<ParamsDataExport *>();
    auto *start = exportPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Start"));
    auto *clear = exportPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Clear"));
    auto *path = child<QLabel>(QStringLiteral("exPathLabel"));
    const QList<QCheckBox *> categories = exportPage->findChildren<QCheckBox *>();
    QCOMPARE(categories.size(), 6);
    QList<bool> checked;
    for (const QCheckBox *category : categories)
        checked << category->isChecked();
    // Three of the six categories are on by default. exportWritesTheArchiveAndReports() starts
    // from this choice, and its report names parameter, settings and logfile.
    QCOMPARE(checked, QList<bool>({true, true, true, false, false, false}));
    QVERIFY(!start->isEnabled());
    QVERIFY(!clear->isVisible());

    answerDialog(true, _case->stick());
    tap(exportPage, QStringLiteral("BTN_Explorer"));
    // The export asks in mode 4 with an empty filter, while the import rows ask in mode 5 with a
    // file name.
    QCOMPARE(_dialogs.last(), QStringLiteral("4:"));
    QCOMPARE(path->text(), _case->stick());
    QVERIFY(start->isEnabled() && clear->isVisible());

    // A cancelled or empty dialog keeps the folder.
    answerDialog(false, _case->path());
    tap(exportPage, QStringLiteral("BTN_Explorer"));
    answerDialog(true, QString());
    tap(exportPage, QStringLiteral("BTN_Explorer"));
    QCOMPARE(path->text(), _case->stick());

    for (QCheckBox *category : categories)
        if (category->isChecked())
            toggle(category);
    // The folder is still set, so the missing category alone disables the button.
    QVERIFY(!start->isEnabled());
    // The last box was off at the start, which shows that one category is enough, whichever it is.
    toggle(categories.at(5));
    QVERIFY(start->isEnabled());

    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(path->text().isEmpty());
    QVERIFY(!clear->isVisible());
    // The last category is still checked here, so it is the missing folder alone that disables the
    // button.
    QVERIFY(!start->isEnabled());
}

void tst_ParamsExport::exportWritesTheArchiveAndReports()
{
    // The two numbers appear again in the archive name, TORVANEK-EXPORT-KOR-3100-1234 followed by
    // fourteen digits.
    QVERIFY(_case->configureMachine(3100, 1234));
    auto *exportPage = _page->findChild<ParamsDataExport *>();
    answerDialog(true, _case->stick());
    tap(exportPage, QStringLiteral("BTN_Explorer"));
    tap(exportPage, QStringLiteral("BTN_Start"));
    QCOMPARE(reportOf(exportPage), QStringLiteral("Export finished.\nParameter exported successfully.\n"
                                                  "Settings exported successfully.\nLogfile exported successfully.\n"));
    // The export asks no question; only the imports ask before overwriting.
    QVERIFY(_asked.isEmpty());

    // Hidden entries and folders are listed too, so a leftover working folder such as
    // tmpExportFolder would make the count two.
    const QStringList left = QDir(_case->stick()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^TORVANEK-EXPORT-KOR-3100-1234-\\d{14}\\.zip$")).match(left.first()).hasMatch(),
             qPrintable(left.first()));
    // An archive listing can hold folder entries, which end in a slash. The pattern keeps only
    // names whose last character is something else.
    QStringList files = testsupport::zipEntries(_case->stick() + QLatin1Char('/') + left.first()).filter(
        QRegularExpression(QStringLiteral("[^/]$")));
    // The order of entries in the archive does not matter, so they are brought into the
    // alphabetical order of the expected list.
    files.sort();
    const QString logName = QStringLiteral("logfile_%1.txt").arg(QDate::currentDate().toString("yyyyMMdd"));
    QCOMPARE(files, QStringList({"Logfile/" + logName, "Parameters/ParameterDb", "Settings/pavrik.ini"}));

    // The page keeps its choice for the next run.
    QCOMPARE(child<QLabel>(QStringLiteral("exPathLabel"))->text(), _case->stick());
    QVERIFY(exportPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Start"))->isEnabled());
}

void tst_ParamsExport::exportFailuresReachTheReport_data()
{
    QTest::addColumn<QString>("situation");
    // The %1 stands for the target path, which is known only once the case folder exists; the test
    // fills it in.
    QTest::addColumn<QString>("report");
    QTest::addRow("vanished target") << "vanished"
                                     << "Export finished.\nExport directory '%1/tmpExportFolder' could not be created.";
    QTest::addRow("read-only target") << "readonly"
                                      << "Export finished.\nExport directory '%1/tmpExportFolder' could not be created.";
    QTest::addRow("target turned into a file")
        << "file" << "Export finished.\nExport directory '%1/tmpExportFolder' could not be created.";
}

void tst_ParamsExport::exportFailuresReachTheReport()
{
    QFETCH(QString, situation);
    QFETCH(QString, report);

    auto *exportPage = _page->findChild<ParamsDataExport *>();
    const QString target = _case->path() + QStringLiteral("/target");
    // The folder must exist when it is chosen. It is spoilt only afterwards, so the fault falls
    // between the choice and the tap on the start button.
    QVERIFY(QDir().mkpath(target));
    answerDialog(true, target);
    tap(exportPage, QStringLiteral("BTN_Explorer"));
    if (situation == QLatin1String("readonly")) {
        // Root may write in spite of the permission bits, so the export would succeed and the row
        // would prove nothing.
        if (geteuid() == 0)
            QSKIP("permissions do not hold for root");
        // Read and execute let the folder be listed and entered, but nothing can be created in it.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        QVERIFY(QDir(target).removeRecursively());
    }
    // A plain file now occupies the path, so no folder can be made below it.
    if (situation == QLatin1String("file")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    tap(exportPage, QStringLiteral("BTN_Start"));
    const QString text = reportOf(exportPage);
    // Done before the comparisons, because a failing QCOMPARE leaves the function at once and the
    // folder would stay read-only. In the vanished row there is nothing to change, and the failed
    // call is ignored.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(text, report.arg(target));
    // Shows that the failed export left nothing behind in the target. A folder that does not exist
    // also gives an empty list, so the vanished row passes as well.
    if (situation != QLatin1String("file"))
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_ParamsExport::importBringsTheExportedDataBack()
{
    const DataProviders &stores = _case->stores();
    QVERIFY(_case->configureMachine(3100, 1234));
    // Read after the machine is configured and before the export, so this is the value the archive
    // holds and the import has to restore.
    const double oldLength = stores.parameterProvider()->parameter(907)->getValueAsPrimitiveType();
    const QSharedPointer<profile::ProfileProvider> profiles = stores.profileProvider();
    // The info text marks the state at the time of the export. It is overwritten later, and the
    // import must bring this text back.
    const QUuid mine = profiles->save(QSharedPointer<profile::ProfileDescriptor>::create(*profiles->profiles().first()),
                                      QStringLiteral("Mine"), profile::ProfileDatabase::_myProfilesFolderId,
                                      QStringLiteral("before the export"));
    QVERIFY(!mine.isNull());
    const QString archive = exportAll();
    QVERIFY(!archive.isEmpty());
    const QString unpacked = unpack(archive, _case->path() + QStringLiteral("/unpacked"));
    QVERIFY(!unpacked.isEmpty());

    // One of each changed after the export.
    const QSharedPointer<ParameterDescriptor> length = stores.parameterProvider()->parameter(907);
    length->setValue(2500.0);
    QVERIFY(stores.parameterProvider()->save(length));
    const QSharedPointer<Material> material = stores.materialProvider()->materials().first();
    const QString materialName = material->name();
    material->setName(QStringLiteral("Changed after the export"));
    QVERIFY(stores.materialProvider()->save(material));
    // Saving a profile that already exists gives back its own id, so this overwrites the entry
    // rather than adding a second one.
    QCOMPARE(profiles->save(profiles->profile(mine), QStringLiteral("Mine"), profile::ProfileDatabase::_myProfilesFolderId,
                            QStringLiteral("after the export")),
             mine);

    auto *importPage = _page->findChild<ParamsDataImport *>();
    // Parallel lists: the folder name also ends the name of the row's button, and the file at the
    // same position is the filter its dialog must ask for. For example, Tools belongs to
    // BTN_Explorer_Tools and "5:ToolDb".
    const QStringList folders = {"Parameters", "Settings", "Tools", "Materials", "Profiles"};
    const QStringList files = {"ParameterDb", "pavrik.ini", "ToolDb", "MaterialDb", "ProfileDb"};
    for (int row = 0; row < folders.size(); ++row) {
        answerDialog(true, unpacked + QLatin1Char('/') + folders.at(row),
                     {unpacked + QLatin1Char('/') + folders.at(row) + QLatin1Char('/') + files.at(row)});
        tap(importPage, QStringLiteral("BTN_Explorer_") + folders.at(row));
        QCOMPARE(_dialogs.last(), QStringLiteral("5:") + files.at(row));
    }
    // Both spies exist before the start. The page's signal and the screen's own must each come
    // once for the whole run, not once for each of the five categories.
    QSignalSpy imported(_page, &ParamsExport::databaseImported);
    QSignalSpy screenImported(_screen.get(), &ParameterMode::databaseImported);
    tap(importPage, QStringLiteral("BTN_Start"));
    QCOMPARE(reportOf(importPage), QStringLiteral("Import finished.\n"
                                                  "Parameter database imported successfully.\n"
                                                  "Settings imported successfully.\n"
                                                  "Tool database imported successfully.\n"
                                                  "Material database imported successfully.\n"
                                                  "Profile database imported successfully.\n"));
    QCOMPARE(_asked, QStringList(c_question));
    QCOMPARE(imported.count(), 1);
    QCOMPARE(screenImported.count(), 1);
    // The stores are asked again after the import instead of relying on values held from before,
    // so these checks see what the providers serve now.
    QCOMPARE(stores.parameterProvider()->parameter(907)->getValueAsPrimitiveType(), oldLength);
    QCOMPARE(stores.materialProvider()->material(material->id())->name(), materialName);
    QCOMPARE(profiles->profile(mine)->getInfo(), QStringLiteral("before the export"));
    // The stores are open again: a save goes through.
    length->setValue(3000.0);
    QVERIFY(stores.parameterProvider()->save(length));

    // The rows stay for the same import again.
    QCOMPARE(child<QLabel>(QStringLiteral("imProfilePathLabel"))->text(), unpacked + QStringLiteral("/Profiles"));
    QVERIFY(importPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Start"))->isEnabled());
}

void tst_ParamsExport::importRowsFollowTheDialog()
{
    auto *importPage = _page->findChild<ParamsDataImport *>();
    auto *start = importPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Start"));
    auto *clear = importPage->findChild<PavrikToolButton *>(QStringLiteral("BTN_Clear_Tools"));
    auto *path = child<QLabel>(QStringLiteral("imToolsPathLabel"));
    QVERIFY(!start->isEnabled());

    // The row shows the chosen folder, not the file, and a file name other than ToolDb does not
    // keep the button disabled. One filled row is enough to start.
    answerDialog(true, _case->stick(), {_case->stick() + QStringLiteral("/ToolDb.old")});
    tap(importPage, QStringLiteral("BTN_Explorer_Tools"));
    QCOMPARE(path->text(), _case->stick());
    QVERIFY(clear->isVisible() && start->isEnabled());
    answerDialog(false, _case->path());
    tap(importPage, QStringLiteral("BTN_Explorer_Tools"));
    QCOMPARE(path->text(), _case->stick());

    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(path->text().isEmpty());
    QVERIFY(!clear->isVisible());
    QVERIFY(!start->isEnabled());
}

void tst_ParamsExport::refusedImportsLeaveTheStores_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("report");
    // The signal also follows a failed or refused import; only a cancelled question ends without
    // it.
    QTest::addColumn<bool>("signalled");

    QTest::addRow("settings only") << "settings" << "Import finished.\nSettings imported successfully.\n" << true;
    QTest::addRow("Cancel at the question") << "cancel" << "" << false;
    QTest::addRow("role USER") << "user"
                               << "Import finished.\nOnly a supervisor or a developer may import application data.\n"
                               << true;
    QTest::addRow("text file named MaterialDb") << "text" << "Import finished.\nMaterial import failed.\n" << true;
    QTest::addRow("truncated MaterialDb") << "truncated" << "Import finished.\nMaterial import failed.\n" << true;
    QTest::addRow("missing MaterialDb") << "missing" << "Import finished.\nMaterial import failed.\n" << true;
    QTest::addRow("MaterialDb of a newer program")
        << "newer"
        << "Import finished.\nMaterial import failed.\n"
           "The file comes from a newer program version, which this version cannot read.\n"
        << true;
}

void tst_ParamsExport::refusedImportsLeaveTheStores()
{
    QFETCH(QString, situation);
    QFETCH(QString, report);
    QFETCH(bool, signalled);

    const DataProviders &stores = _case->stores();
    // The export comes before the change below, so the archive holds the old material name and a
    // wrongly replaced store would give itself away.
    const QString unpacked = exportAllUnpacked();
    QVERIFY(!unpacked.isEmpty());
    // A change a reset or a replacement would undo.
    const QSharedPointer<Material> material = stores.materialProvider()->materials().first();
    material->setName(QStringLiteral("Changed after the export"));
    QVERIFY(stores.materialProvider()->save(material));

    const QString materials = unpacked + QStringLiteral("/Materials");
    const QString materialDb = materials + QStringLiteral("/MaterialDb");
    // The files are spoilt before the page sees them, unlike in failedCopiesKeepTheStores(). Each
    // QFile closes at the end of its branch, so the new content is on disk when the import starts.
    if (situation == QLatin1String("text")) {
        QFile::remove(materialDb);
        QFile file(materialDb);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database\n");
    } else if (situation == QLatin1String("truncated")) {
        QFile file(materialDb);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    } else if (situation == QLatin1String("missing")) {
        QVERIFY(QFile::remove(materialDb));
    } else if (situation == QLatin1String("newer")) {
        // The number has to stay above the schema version the program itself writes, or the file
        // would no longer count as newer.
        QVERIFY(testsupport::setSchemaVersion(materialDb, 12));
    }
    auto *importPage = _page->findChild<ParamsDataImport *>();
    const bool settingsRow = situation == QLatin1String("settings") || situation == QLatin1String("user")
                             || situation == QLatin1String("cancel");
    // The cancel and role rows choose the settings folder, so their outcome does not depend on a
    // material file.
    answerDialog(true, settingsRow ? unpacked + QStringLiteral("/Settings") : materials);
    tap(importPage, settingsRow ? QStringLiteral("BTN_Explorer_Settings") : QStringLiteral("BTN_Explorer_Materials"));
    if (situation == QLatin1String("cancel"))
        _answer = ConfirmationDialog::Rejected;
    // The role is lowered only after the folder was chosen and before the start. The question
    // still comes first, and the refusal is found in the report.
    if (situation == QLatin1String("user"))
        setRole(dx_core::UserRole::USER);

    QSignalSpy imported(_page, &ParamsExport::databaseImported);
    tap(importPage, QStringLiteral("BTN_Start"));
    QCOMPARE(_asked, QStringList(c_question));
    // After a cancelled question there is no progress dialog, so reportOf() returns the empty text
    // that row expects.
    QCOMPARE(reportOf(importPage), report);
    QCOMPARE(imported.count(), signalled ? 1 : 0);
    // Neither reset nor closed: the change is there and saves go on.
    QCOMPARE(stores.materialProvider()->material(material->id())->name(), QStringLiteral("Changed after the export"));
    // A closed parameter store refuses saves, as savesWaitForTheReopenedParameterStore() shows, so
    // a successful one proves that it is open.
    const QSharedPointer<ParameterDescriptor> length = stores.parameterProvider()->parameter(907);
    QVERIFY(stores.parameterProvider()->save(length));
}

void tst_ParamsExport::failedCopiesKeepTheStores_data()
{
    QTest::addColumn<QString>("category");
    // What goes wrong once the page has checked the file and reset the store.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("report");

    const QString kept = QStringLiteral("The previous data were kept.\n");
    // The %1 stays in the text until the test knows the size of the exported file.
    const QString full = QStringLiteral("The file needs %1 MB on the panel's disk, which has 0 MB free: too little "
                                        "would be left for the program's data.\n");
    const QString noCopy =
        QStringLiteral("The data in use could not be copied aside first, so nothing was replaced.\n");
    const QStringList categories = {"Tools", "Materials", "Profiles"};
    const QStringList failed = {"Tool import failed.\n", "Material import failed.\n", "Profile import failed.\n"};
    const QStringList succeeded = {"Tool database imported successfully.\n",
                                   "Material database imported successfully.\n",
                                   "Profile database imported successfully.\n"};
    const QString finished = QStringLiteral("Import finished.\n");
    // Five rows for each of the three categories, four faults and one success, so each store goes
    // through the same situations. With the role row below that makes sixteen.
    for (int index = 0; index < categories.size(); ++index) {
        // addRow() formats like printf and needs a char pointer; the named array keeps the bytes
        // alive for all five calls.
        const QByteArray name = categories.at(index).toLatin1();
        QTest::addRow("%s: the file vanished from the stick", name.constData())
            << categories.at(index) << "vanished" << finished + failed.at(index) + kept;
        QTest::addRow("%s: the file damaged", name.constData())
            << categories.at(index) << "damaged" << finished + failed.at(index) + kept;
        QTest::addRow("%s: the disk full", name.constData())
            << categories.at(index) << "full" << finished + failed.at(index) + full + kept;
        // This is the fault whose report lacks the line about kept data: it already says that
        // nothing was replaced.
        QTest::addRow("%s: no copy aside possible", name.constData())
            << categories.at(index) << "aside" << finished + failed.at(index) + noCopy;
        QTest::addRow("%s: imported", name.constData())
            << categories.at(index) << "none" << finished + succeeded.at(index);
    }
    // The role's refusal comes first, followed by the usual failure and kept lines, because the
    // store was already reset when the worker noticed it.
    QTest::addRow("Materials: the role lost meanwhile")
        << "Materials" << "role"
        << finished + "Only a supervisor or a developer may import application data.\n" + failed.at(1) + kept;
}

// The page resets the tool, material and profile stores before the worker
// copies the chosen file; whatever fails after the reset, the store serves
// exactly the rows it served before the import.
void tst_ParamsExport::failedCopiesKeepTheStores()
{
    QFETCH(QString, category);
    QFETCH(QString, fault);
    QFETCH(QString, report);

    const DataProviders &stores = _case->stores();
    const QString unpacked = exportAllUnpacked();
    QVERIFY(!unpacked.isEmpty());
    const QStringList exported = rowsOf(stores, category);
    QVERIFY(changeStore(stores, category, QStringLiteral("AFTER-EXPORT"), _case->path()));
    const QStringList before = rowsOf(stores, category);
    // Without a difference between the two states, the final comparison could not tell a kept
    // store from an imported one.
    QVERIFY(before != exported);

    const PavrikSettings settings;
    const QStringList categories = {"Tools", "Materials", "Profiles"};
    const QStringList files = {"ToolDb", "MaterialDb", "ProfileDb"};
    const QStringList live = {settings.databaseToolDirectory(), settings.databaseMaterialDirectory(),
                              settings.databaseProfileDirectory()};
    const int index = categories.indexOf(category);
    const QString folder = unpacked + QLatin1Char('/') + category;
    const QString file = folder + QLatin1Char('/') + files.at(index);
    // Rounds the file size up to whole megabytes: 1,048,576 bytes give 1 and one byte more gives
    // 2. Only this report has a %1 to fill.
    if (fault == QLatin1String("full"))
        report = report.arg(QLocale().toString((QFileInfo(file).size() + (1 << 20) - 1) >> 20));
    // A folder is put where the copy of the current data would go, so no file can be written under
    // that name.
    if (fault == QLatin1String("aside"))
        QVERIFY(QDir().mkpath(ApplicationDataReplacer::previousPath(live.at(index))));
    auto *importPage = _page->findChild<ParamsDataImport *>();
    answerDialog(true, folder);
    tap(importPage, QStringLiteral("BTN_Explorer_") + category);

    QSignalSpy imported(_page, &ParamsExport::databaseImported);
    {
        // Within this block the worker stays queued: the tap runs the page's checks and resets,
        // then the fault is set. The closing brace releases the pool and waits for the worker, so
        // the fault is always in place before the copy starts. If a QVERIFY leaves early, the
        // destructor still frees the pool.
        HeldPool pool;
        tap(importPage, QStringLiteral("BTN_Start"));
        if (fault == QLatin1String("vanished")) {
            QVERIFY(QFile::remove(file));
        } else if (fault == QLatin1String("damaged")) {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            // Half a database passed the page's check while it was whole, so the damage has to be
            // noticed by the worker. The file object closes at the end of this branch, before the
            // worker runs.
            QVERIFY(damaged.resize(damaged.size() / 2));
        } else if (fault == QLatin1String("full")) {
            // Reports zero free bytes for any path. It is installed only now, after the page's own
            // checks, and cleanup() removes it.
            utils::FreeSpace::setProbe([](const QString &) { return qint64(0); });
        } else if (fault == QLatin1String("role")) {
            setRole(dx_core::UserRole::USER);
        }
    }
    // Waiting for the report runs the event loop, which lets the page finish the import before the
    // rows are read.
    const QString text = reportOf(importPage);
    QCOMPARE(rowsOf(stores, category), fault == QLatin1String("none") ? exported : before);
    QCOMPARE(text, report);
    QCOMPARE(_asked, QStringList(c_question));
    // The signal comes once whether the import succeeded or failed.
    QCOMPARE(imported.count(), 1);
    // Open again: the store takes the next change.
    QVERIFY(changeStore(stores, category, QStringLiteral("AFTER-IMPORT"), _case->path()));
}

void tst_ParamsExport::savesWaitForTheReopenedParameterStore()
{
    const QSharedPointer<ParameterProvider> store = _case->stores().parameterProvider();
    const QSharedPointer<ParameterDescriptor> length = store->parameter(907);
    // Puts the store into the closed state an import leaves it in while the file is replaced.
    store->closeConnection();
    // Each call covers one warning and has to come before it. The test fails if the warning does
    // not appear, so the refusal must be logged both times.
    QTest::ignoreMessage(QtWarningMsg, "Parameter not saved: the parameter database is closed for an import.");
    QVERIFY(!store->save(length));
    QTest::ignoreMessage(QtWarningMsg, "Parameter not saved: the parameter database is closed for an import.");
    // One parameter was given and refused, and the result is 1: a value other than zero is no sign
    // of success here.
    QCOMPARE(store->saveBatch({*length}), 1);
    store->openConnection();
    QVERIFY(store->save(length));
}

void tst_ParamsExport::assetArchiveIsInstalled_data()
{
    // The one file the archive contains. A normal entry loses its leading folder when installed:
    // assets/models/new.obj becomes models/new.obj below the asset folder. The entry with ../
    // climbs out of the unpacking folder, so the whole import must fail and install nothing.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("installed");

    QTest::addRow("upper-case archive name") << "assets/models/new.obj" << int(ConfirmationDialog::FirstAccept)
                                             << "Import finished.\nMachine 3D assets imported successfully.\n\n"
                                             << QStringList({"models/new.obj"});
    QTest::addRow("entry with ../") << "assets/../../evil.obj" << int(ConfirmationDialog::FirstAccept)
                                    << "Import finished.\nMachine 3D assets import failed.\n\n" << QStringList();
    QTest::addRow("Cancel at the question") << "assets/models/new.obj" << int(ConfirmationDialog::Rejected)
                                            << QString() << QStringList();
}

void tst_ParamsExport::assetArchiveIsInstalled()
{
    QFETCH(QString, entry);
    QFETCH(int, answer);
    QFETCH(QString, report);
    QFETCH(QStringList, installed);
    if (testsupport::zipPython().isEmpty())
        QSKIP("python3 is needed to build the archive");

    // The name is in upper case and has a prefix, while the dialog asks for machine_3d_assets.zip.
    // The first row shows that such an archive is accepted all the same.
    const QString archive = _case->stick() + QStringLiteral("/TK_MACHINE_3D_ASSETS.ZIP");
    QVERIFY(testsupport::makeZip(archive, {entry}));
    auto *assetPage = _page->findChild<ParamsAssetImport *>();
    answerDialog(true, _case->stick(), {archive});
    tap(assetPage, QStringLiteral("BTN_Explorer"));
    QCOMPARE(_dialogs.last(), QStringLiteral("5:machine_3d_assets.zip"));
    // This sub-page shows the archive itself, where the import rows show the folder.
    QCOMPARE(child<QLabel>(QStringLiteral("assetPathLabel"))->text(), archive);

    _answer = answer;
    QSignalSpy imported(_page, &ParamsExport::assetsImported);
    QSignalSpy screenImported(_screen.get(), &ParameterMode::assetsImported);
    tap(assetPage, QStringLiteral("BTN_Start"));
    QCOMPARE(reportOf(assetPage), report);
    // An empty report stands for a run that never began, so no signal may come from the page or
    // from the screen.
    const int runs = report.isEmpty() ? 0 : 1;
    QCOMPARE(imported.count(), runs);
    QCOMPARE(screenImported.count(), runs);
    QStringList files;
    QDirIterator it(_case->assets(), QDir::Files, QDirIterator::Subdirectories);
    // Lists the files of all subfolders relative to the asset folder. No row expects more than
    // one, so the order needs no sorting.
    while (it.hasNext())
        files << QDir(_case->assets()).relativeFilePath(it.next());
    QCOMPARE(files, installed);
    // The file must not have landed in the case folder either, which the listing of the asset
    // folder alone would not show.
    QVERIFY(!QFileInfo::exists(_case->path() + QStringLiteral("/evil.obj")));
}

void tst_ParamsExport::chosenPathsStandWhole_data()
{
    QTest::addColumn<QSize>("panel");
    // The index of the sub-page in the tab widget: 0 for export, 1 for import, 2 for the 3D
    // models.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    // The 3D model page shows the chosen file, the other two show the folder.
    QTest::addColumn<bool>("showsTheFile");

    for (const testsupport::PanelSize::Panel &panel : testsupport::PanelSize::both()) {
        QTest::addRow("export %s", panel.name.constData())
            << panel.size << 0 << "BTN_Explorer" << "exPathLabel" << false;
        QTest::addRow("import %s", panel.name.constData())
            << panel.size << 1 << "BTN_Explorer_Parameters" << "imParameterPathLabel" << false;
        QTest::addRow("3D models %s", panel.name.constData())
            << panel.size << 2 << "BTN_Explorer" << "assetPathLabel" << true;
    }
}

// An export folder's whole name is read beside its button on either panel,
// on more lines where the small panel has less room; shortened in the middle
// it no longer told which export it was.
void tst_ParamsExport::chosenPathsStandWhole()
{
    QFETCH(QSize, panel);
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(bool, showsTheFile);
    const testsupport::PanelSize panelSize(panel);
    _screen->resize(panel);
    // As long as a real export's name, to force the text to wrap. Neither the folder nor the file
    // is created, since only the shown text matters here.
    const QString folder = _case->stick() + QStringLiteral("/TORVANEK-EXPORT-KOR-3100-1234-20261217093015");
    const QString file = folder + QStringLiteral("/TK_machine_3d_assets.zip");
    // Folder and file are both given, so each page picks the one it displays.
    answerDialog(true, folder, {file});
    auto *page = qobject_cast<QWidget *>(_page->findChild<QTabWidget *>()->widget(tab));
    tap(page, button);
    // Lets the layout react to the new text before any heights are measured.
    QApplication::processEvents();

    auto *path = child<PathLabel>(label);
    const QString chosen = showsTheFile ? file : folder;
    QCOMPARE(path->text(), chosen);
    QString shown = path->shownText();
    // Only line breaks may have been added. Once they are removed the text must equal the path, so
    // a single character dropped or replaced by an ellipsis fails the check.
    QCOMPARE(shown.remove(QLatin1Char('\n')), chosen);
    // The label must be at least as tall as its wrapped text needs at its present width, or the
    // last lines would be cut off.
    QVERIFY(path->height() >= path->heightForWidth(path->width()));
    // A label can be tall enough and still be clipped by the widget around it. The visible region
    // counts only the part that really shows.
    QVERIFY(path->visibleRegion().boundingRect().height() >= path->heightForWidth(path->width()));
}

// Creates the application object and runs the test slots. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ParamsExport)
#include "tst_paramsexport.moc"
