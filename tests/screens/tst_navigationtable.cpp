/*
 * Checks how the navigation table switches between screens in a QStackedWidget and hands opened
 * profiles to the screens whose rows ask for them. The test screens, their rows' preparation
 * callbacks and the table's effects all write into one shared log, so a case can compare the exact
 * order of preparation, content, activation and profile offers. The log lines begin with the
 * number of the screen: 0 is Home, 2 Graphic, 3 Easy, 4 StartTouch, 6 Shear, 7 Hand and 8
 * Parameter. A case adds its rows with add() before it shows anything.
 */
#include "screens/navigationtable.h"

#include "profile/profiledescriptor.h"
#include "screens/screen.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/screentitlebar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

using Creator = profile::ProfileDescriptor::CREATOR;

// A screen that takes the profiles of one creator and logs what reaches it.
class LoggingScreen : public Screen
{
public:
    // The default creator -1 matches none of the creators used here, so such a screen declines the
    // profiles it is offered. The constructor makes the title bar only; the content follows in
    // createContent().
    LoggingScreen(ScreenId id, ScreenContext &context, QStringList *log, int creator = -1)
        : Screen(id, context)
        , _log(log)
        , _creator(creator)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(titleBar());
        retranslate();
    }

    QString title() const override
    {
        return QCoreApplication::translate("LoggingScreen", "Screen %1").arg(int(screenId()));
    }

    // The offer is logged before the creator is checked, so declined offers show up too. A screen
    // that takes the profile asks to be shown first and loads afterwards, which puts the lines of
    // the switch between "offered" and "loads".
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override
    {
        *_log << QStringLiteral("%1 offered %2").arg(int(screenId())).arg(profile->getName());
        if (profile->getCreator() != _creator)
            return;
        emit screenRequested(screenId());
        *_log << QStringLiteral("%1 loads %2").arg(int(screenId())).arg(profile->getName());
    }

    void open(const QString &name, Creator creator)
    {
        auto profile = QSharedPointer<profile::ProfileDescriptor>::create();
        profile->setName(name);
        profile->setCreator(creator);
        emit openProfileRequested(profile);
    }

    QString shownTitle() { return titleBar()->findChild<QLabel *>()->text(); }

protected:
    // The label becomes a direct child of the screen, which tells it from the label inside the
    // title bar when a test searches for it.
    void createContent() override
    {
        *_log << QStringLiteral("%1 content").arg(int(screenId()));
        layout()->addWidget(new QLabel(QStringLiteral("content"), this));
    }
    void activated() override { *_log << QStringLiteral("%1 activated").arg(int(screenId())); }
    void deactivated() override { *_log << QStringLiteral("%1 deactivated").arg(int(screenId())); }

private:
    // Not owned; it points to the log of the test object, which outlives the screens.
    QStringList *_log;
    int _creator;
};

// Translates the test screens' titles into German.
class GermanTitles : public QTranslator
{
public:
    // Installed only when not empty.
    bool isEmpty() const override { return false; }
    // Context and source have to match the call in LoggingScreen::title() letter by letter. A null
    // string for other texts means "not translated here", so Qt goes on to the next translator or
    // the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "LoggingScreen" && QByteArray(source) == "Screen %1")
            return QStringLiteral("Bildschirm %1");
        return QString();
    }
};

} // namespace

class tst_NavigationTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchingActivatesAndDeactivates();
    void contentIsMadeAtTheFirstShow();
    void screensAskByTheirIds();
    void unknownScreenLeavesTheCurrentOne();
    void profilesGoWhereTheRowsSay_data();
    void profilesGoWhereTheRowsSay();
    void profileNobodyTakesIsLogged();
    void languageChangeRenamesTheTitle();

private:
    LoggingScreen *add(ScreenId id, QVector<ScreenId> profilesFrom = {}, int creator = -1);

    std::unique_ptr<testsupport::ScreenFixture> _fixture;
    std::unique_ptr<QStackedWidget> _stack;
    std::unique_ptr<NavigationTable> _table;
    QStringList _log;
};

void tst_NavigationTable::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_NavigationTable::init()
{
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
    _stack = std::make_unique<QStackedWidget>();
    _table = std::make_unique<NavigationTable>(_stack.get());
    _log.clear();
}

void tst_NavigationTable::cleanup()
{
    // The reverse of the order in init(): the table works on the stack by a plain pointer, and the
    // screens, which go with the stack, were made with the fixture's context.
    _table.reset();
    _stack.reset();
    _fixture.reset();
}

// Makes a screen and its row. profilesFrom names the screens whose opened profiles are offered to
// this one, and the callback logs the preparation that runs at each show(). The screen has no
// parent at first; the row puts it into the stack, which then owns it.
LoggingScreen *tst_NavigationTable::add(ScreenId id, QVector<ScreenId> profilesFrom, int creator)
{
    auto *screen = new LoggingScreen(id, _fixture->context(), &_log, creator);
    _table->addRow(
        {id, screen, std::move(profilesFrom), [this, id] { _log << QStringLiteral("%1 before").arg(int(id)); }});
    return screen;
}

void tst_NavigationTable::switchingActivatesAndDeactivates()
{
    LoggingScreen *home = add(ScreenId::Home);
    LoggingScreen *hand = add(ScreenId::Hand);
    QCOMPARE(_stack->count(), 2);
    // The stack already has a current page by now, but the table names no current screen before
    // its first show().
    QCOMPARE(_table->currentScreen(), nullptr);

    QSignalSpy current(_table.get(), &NavigationTable::currentChanged);
    QVERIFY(_table->show(ScreenId::Home));
    QVERIFY(_table->show(ScreenId::Hand));
    // Asked for again, the current screen runs its preparation but is not
    // activated twice.
    QVERIFY(_table->show(ScreenId::Hand));
    // The preparation of the new screen comes before the old one is deactivated. The third show()
    // adds only "7 before", and currentChanged is emitted for the two real switches alone.
    QCOMPARE(_log, (QStringList{"0 content", "0 before", "0 activated", "7 before", "0 deactivated", "7 content",
                                "7 activated", "7 before"}));
    QCOMPARE(_stack->currentWidget(), hand);
    QCOMPARE(_table->currentScreen(), hand);
    QVERIFY(hand->isActive());
    QVERIFY(!home->isActive());
    QCOMPARE(current.count(), 2);
}

void tst_NavigationTable::contentIsMadeAtTheFirstShow()
{
    // The stack's first page is its current one from the start; the others
    // stand without their content until they are shown.
    LoggingScreen *home = add(ScreenId::Home);
    LoggingScreen *hand = add(ScreenId::Hand);
    LoggingScreen *shear = add(ScreenId::Shear);
    QCOMPARE(_log, QStringList{"0 content"});
    QVERIFY(home->hasContent());
    QVERIFY(!hand->hasContent());
    // Direct children only: the title bar has a label of its own from the start, which would be
    // found otherwise.
    QVERIFY(!hand->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly));

    // Made before the screen turns visible and is activated, and only once.
    _stack->show();
    QVERIFY(_table->show(ScreenId::Hand));
    QVERIFY(_table->show(ScreenId::Home));
    QVERIFY(_table->show(ScreenId::Hand));
    // The first switch deactivates nobody, since Home was the stack's page but was never shown
    // through the table. The second show of Hand has no "7 content" line.
    QCOMPARE(_log, (QStringList{"0 content", "7 before", "7 content", "7 activated", "0 before", "7 deactivated",
                                "0 activated", "7 before", "0 deactivated", "7 activated"}));
    QVERIFY(hand->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)->isVisible());

    // A caller that needs the content before the first show makes it; the
    // show then makes nothing more.
    _log.clear();
    shear->ensureContent();
    shear->ensureContent();
    QVERIFY(_table->show(ScreenId::Shear));
    QCOMPARE(_log, (QStringList{"6 content", "6 before", "7 deactivated", "6 activated"}));
}

void tst_NavigationTable::screensAskByTheirIds()
{
    LoggingScreen *home = add(ScreenId::Home);
    LoggingScreen *parameter = add(ScreenId::Parameter);
    QVERIFY(_table->show(ScreenId::Home));
    // The table answers the signal within the emit, so the new screen can be checked on the next
    // line without waiting.
    emit home->screenRequested(ScreenId::Parameter);
    QCOMPARE(_table->currentScreen(), parameter);
    emit parameter->screenRequested(ScreenId::Home);
    QCOMPARE(_table->currentScreen(), home);
}

void tst_NavigationTable::unknownScreenLeavesTheCurrentOne()
{
    LoggingScreen *home = add(ScreenId::Home);
    QVERIFY(_table->show(ScreenId::Home));
    _log.clear();
    // ignoreMessage() also fails the test when the warning does not come, so it checks the text as
    // well as keeping it out of the output.
    QTest::ignoreMessage(QtWarningMsg, "No screen 8 to show; the current screen stays.");
    QVERIFY(!_table->show(ScreenId::Parameter));
    QTest::ignoreMessage(QtWarningMsg, "No screen 42 to show; the current screen stays.");
    emit home->screenRequested(static_cast<ScreenId>(42));
    QCOMPARE(_table->currentScreen(), home);
    // A refused request runs no preparation and does not deactivate Home.
    QVERIFY(_log.isEmpty());
}

void tst_NavigationTable::profilesGoWhereTheRowsSay_data()
{
    QTest::addColumn<int>("creator");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("current");
    // Offering does not end with the first screen that takes the profile: 2 loads it, and 3 and 6
    // are still asked.
    QTest::addRow("taken by its own screen")
        << int(Creator::GRAPHIC_MODE) << QStringList{"2 offered P", "2 loads P", "3 offered P", "6 offered P"} << 2;
    QTest::addRow("taken by another screen")
        << int(Creator::SHEAR_MODE) << QStringList{"2 offered P", "3 offered P", "6 offered P", "6 loads P"} << 6;
}

// The graphic screen's profiles are offered to the graphic, easy and shear
// screens, not to the start-touch screen, in row order.
void tst_NavigationTable::profilesGoWhereTheRowsSay()
{
    QFETCH(int, creator);
    QFETCH(QStringList, log);
    QFETCH(int, current);
    // A profile opened on Graphic goes to the rows that list Graphic, here those of Graphic, Easy
    // and Shear. StartTouch lists only itself, so no "4 offered P" may appear.
    LoggingScreen *graphic = add(ScreenId::Graphic, {ScreenId::Graphic, ScreenId::Easy}, Creator::GRAPHIC_MODE);
    add(ScreenId::Easy, {ScreenId::Graphic, ScreenId::Easy}, Creator::EASY_MODE);
    add(ScreenId::StartTouch, {ScreenId::StartTouch}, Creator::SIMPLE_BEND_MODE);
    add(ScreenId::Shear, {ScreenId::Graphic, ScreenId::Shear}, Creator::SHEAR_MODE);
    QVERIFY(_table->show(ScreenId::Graphic));
    _log.clear();

    graphic->open(QStringLiteral("P"), Creator(creator));
    // Takes out the lines that come from switching, which other cases check, and leaves the offers
    // and loads. "2 deactivated" appears only when another screen than Graphic takes the profile.
    _log.removeAll(QStringLiteral("%1 before").arg(current));
    _log.removeAll(QStringLiteral("2 deactivated"));
    _log.removeAll(QStringLiteral("%1 activated").arg(current));
    _log.removeAll(QStringLiteral("%1 content").arg(current));
    QCOMPARE(_log, log);
    QCOMPARE(int(_table->currentScreen()->screenId()), current);
}

void tst_NavigationTable::profileNobodyTakesIsLogged()
{
    LoggingScreen *startTouch = add(ScreenId::StartTouch, {ScreenId::StartTouch}, Creator::SIMPLE_BEND_MODE);
    add(ScreenId::Graphic, {ScreenId::Graphic}, Creator::GRAPHIC_MODE);
    QVERIFY(_table->show(ScreenId::StartTouch));

    // A drawn profile chosen on the start-touch screen: no screen that hears
    // from it takes drawn profiles.
    QTest::ignoreMessage(QtWarningMsg, "No screen takes the profile 'Rinne' of creator 0 opened on screen 4; the "
                                       "current screen stays.");
    // Graphic would take this profile, but its row does not list StartTouch, so it is never asked.
    // StartTouch itself is asked and declines because of the creator.
    startTouch->open(QStringLiteral("Rinne"), Creator::GRAPHIC_MODE);
    QCOMPARE(_table->currentScreen(), startTouch);

    QTest::ignoreMessage(QtWarningMsg, "An empty profile was opened on screen 4; nothing is loaded.");
    // The screens read the name and creator of a profile without a check, so a null one has to be
    // stopped before any of them is offered it.
    emit startTouch->openProfileRequested({});
    QCOMPARE(_table->currentScreen(), startTouch);
}

void tst_NavigationTable::languageChangeRenamesTheTitle()
{
    LoggingScreen *hand = add(ScreenId::Hand);
    QCOMPARE(hand->shownTitle(), QStringLiteral("Screen 7"));
    GermanTitles german;
    // The application posts the change to its windows.
    QCoreApplication::installTranslator(&german);
    // The change arrives as a posted event, so the title is not new right after
    // installTranslator(). QTRY_COMPARE runs the event loop until it is.
    QTRY_COMPARE(hand->shownTitle(), QStringLiteral("Bildschirm 7"));
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(hand->shownTitle(), QStringLiteral("Screen 7"));
}

QTEST_MAIN(tst_NavigationTable)
#include "tst_navigationtable.moc"
