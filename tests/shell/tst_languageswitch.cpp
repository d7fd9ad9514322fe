#include "shell/pavrikmainwindow.h"

#include "appdata/paramsdatasheetexport.h"
#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "keyboard/keyboard.h"
#include "keyboard/letterbutton.h"
#include "modes/parametermode.h"
#include "settings/paramsprogram.h"
#include "shell/homemode.h"
#include "testsupport/directtaps.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"

#include <QFile>
#include <QGridLayout>
#include <QMetaEnum>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Language = QLocale::Language;

// What the operator meets in a language: its compiled catalogue, read on its
// own, and the keyboard's letter pad as the keyboard's tests list it.
class Expected
{
public:
    explicit Expected(const QString &code)
        : _code(code)
    {
        _loaded = _catalogue.load(QStringLiteral(":/Translations/pavrik_%1.qm").arg(code));
    }

    bool loaded() const { return _loaded; }

    // The catalogue's text for a source; a text it does not translate is
    // reported by the caller as such, not taken as its source.
    QString text(const char *context, const char *source) const
    {
        return _catalogue.translate(context, source);
    }

    QString describe(const char *context, const char *source) const
    {
        return QStringLiteral("pavrik_%1.qm, %2: \"%3\"").arg(_code, QLatin1String(context), QLatin1String(source));
    }

private:
    QString _code;
    QTranslator _catalogue;
    bool _loaded = false;
};

struct PadKey
{
    int row;
    int column;
    QString name;
    QString label;
};

// The lower-case keys of a language's letter pad, by place, from the table
// the keyboard's own tests read (one line per key and state).
QVector<PadKey> lowerCasePad(const QString &language)
{
    QVector<PadKey> keys;
    QFile file(QFINDTESTDATA("../keyboard/data/letterpads.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().split(QLatin1Char('\t'));
        // language, row, column, span, form key, name, state, shown, label, ...
        if (fields.size() < 9 || fields.at(0) != language || fields.at(6) != QLatin1String("0")
            || fields.at(7) != QLatin1String("1"))
            continue;
        QString label = fields.at(8);
        label.replace(QLatin1String("\\s"), QLatin1String(" ")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
        keys.append({fields.at(1).toInt(), fields.at(2).toInt(), fields.at(5), label});
    }
    return keys;
}

[[nodiscard]] bool touch(QWidget *widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled()) {
        qWarning("cannot touch %s", widget ? qPrintable(widget->objectName()) : "a widget that is not there");
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return true;
}

// A side-menu button by the caption it shows in the language of the moment.
PavrikToolButton *buttonCaptioned(QWidget *parent, const QString &caption)
{
    QStringList shown;
    for (auto *button : parent->findChildren<PavrikToolButton *>()) {
        if (button->isVisible() && button->fullText() == caption)
            return button;
        if (button->isVisible())
            shown << button->fullText();
    }
    qWarning("no button \"%s\" among \"%s\"", qPrintable(caption), qPrintable(shown.join(QStringLiteral("\", \""))));
    return nullptr;
}

const char *const HomeTexts[] = {"Manual Mode", "Easy Mode", "Start Touch Mode", "Shear Mode", "Graphic Mode",
                                 "Reference", "Parameter", "Service", "Info", "Shut down"};
const char *const HomeButtons[] = {"BTN_HandMode", "BTN_EasyMode", "BTN_PavrikStartMode", "BTN_ShearMode",
                                   "BTN_GraphicMode", "BTN_Referencing", "BTN_Parameter", "BTN_Service",
                                   "BTN_Legal", "BTN_ShutDown"};

} // namespace

// The operator chooses each of the program's languages on the Program page's
// Language tab, by touch, in one running main window, and meets it on the
// screens that are built (Home, the Parameter screen's side menu), in a
// question the program asks and on the keyboard of a text entry.
class tst_LanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyScreenFollowsTheLanguageTab_data();
    void everyScreenFollowsTheLanguageTab();

private:
    std::unique_ptr<testsupport::MainWindowCase> _case;
    PavrikMainWindow *_window = nullptr;
};

void tst_LanguageSwitch::initTestCase()
{
    testsupport::isolateStandardPaths();
    _case = std::make_unique<testsupport::MainWindowCase>();
    // The factory reset, whose question this test reads, is offered to a
    // supervisor.
    PavrikSettings().setRole(dx_core::UserRole::SUPERVISOR);
    _window = &_case->open();
    _window->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    testsupport::takeTapsDirectly(*_window);
}

void tst_LanguageSwitch::cleanupTestCase()
{
    _case.reset();
    PavrikSettings().setLocale(QLocale(QLocale::English));
    QCoreApplication::removeTranslator(&language::translator());
}

void tst_LanguageSwitch::everyScreenFollowsTheLanguageTab_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("button");

    // German first: every later row switches from a translated language.
    const struct
    {
        const char *code;
        Language language;
        const char *button;
    } rows[] = {
        {"de", QLocale::German, "BTN_German"},          {"en", QLocale::English, "BTN_English"},
        {"cs", QLocale::Czech, "BTN_Czech"},            {"da", QLocale::Danish, "BTN_Danish"},
        {"es", QLocale::Spanish, "BTN_Spanish"},        {"fi", QLocale::Finnish, "BTN_Finnish"},
        {"fr", QLocale::French, "BTN_French"},          {"it", QLocale::Italian, "BTN_Italian"},
        {"nb", QLocale::NorwegianBokmal, "BTN_Norwegian"}, {"nl", QLocale::Dutch, "BTN_Dutch"},
        {"pl", QLocale::Polish, "BTN_Polish"},          {"ru", QLocale::Russian, "BTN_Russian"},
        {"sk", QLocale::Slovak, "RB_Slovakian"},        {"sv", QLocale::Swedish, "BTN_Swedish"},
        {"tr", QLocale::Turkish, "RB_Turkish"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s", row.code) << QString::fromLatin1(row.code) << int(row.language)
                                      << QString::fromLatin1(row.button);
}

void tst_LanguageSwitch::everyScreenFollowsTheLanguageTab()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(QString, button);
    const Expected expected(code);
    QVERIFY2(expected.loaded(), qPrintable(code));
    // English is the source's language: there the catalogue may say what
    // the source says. Every other language has its own words for these.
    const bool ownWords = code != QLatin1String("en");
    const auto translated = [&](const char *context, const char *source) {
        const QString text = expected.text(context, source);
        if (text.isEmpty())
            qWarning("%s is not translated", qPrintable(expected.describe(context, source)));
        return text;
    };
    const char *const sideMenu = "navigation::ParameterSideMenu";

    if (_window->screenStack()->currentWidget() != _window->homeScreen())
        _window->showHomeMode();
    HomeMode *home = _window->homeScreen();

    // Home, Parameter, Program (in the language of the moment), the
    // Language tab, the language.
    QVERIFY(touch(home->findChild<QWidget *>(QStringLiteral("BTN_Parameter"))));
    ParameterMode *parameters = _window->parameterScreen();
    QVERIFY(touch(buttonCaptioned(parameters, QCoreApplication::translate(sideMenu, "Program"))));
    auto *program = parameters->findChild<ParamsProgram *>();
    QVERIFY(program && program->isVisible());
    QVERIFY(touch(program->findChild<QWidget *>(QStringLiteral("BTN_ParameterLanguage"))));
    auto *choice = program->findChild<QAbstractButton *>(button);
    QVERIFY(choice);
    // A radio button takes the tap on its indicator, at its left.
    const bool radio = button.startsWith(QLatin1String("RB_"));
    QVERIFY(choice->isVisible());
    QTest::mouseClick(choice, Qt::LeftButton, {},
                      radio ? QPoint(12, choice->height() / 2) : choice->rect().center());
    // The screens re-translate when the event loop hands them the change,
    // before the operator's next tap can reach them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(int(PavrikSettings().locale().language()), language);
    QCOMPARE(QFileInfo(language::translator().filePath()).fileName(), QStringLiteral("pavrik_%1.qm").arg(code));

    // A question of the page, with its captions, in the language.
    QVERIFY(touch(program->findChild<QWidget *>(QStringLiteral("BTN_ParameterGeneral"))));
    QString question;
    QStringList captions;
    ConfirmationDialog::setAnswerProvider([&](const QString &text, const QStringList &shown) {
        question = text;
        captions = shown;
        return int(ConfirmationDialog::Rejected);
    });
    const auto answers = qScopeGuard([] { ConfirmationDialog::setAnswerProvider({}); });
    QVERIFY(touch(program->findChild<QWidget *>(QStringLiteral("BTN_ApplicationReset"))));
    const char *const reset = "Reset application to factory setting? Please confirm!";
    QCOMPARE(question, translated("ParamsProgram", reset));
    QVERIFY2(!ownWords || question != QLatin1String(reset), qPrintable(expected.describe("ParamsProgram", reset)));
    QVERIFY(captions.contains(translated("ConfirmationDialog", "Cancel")));
    QVERIFY2(PavrikSettings().configDone(), "the reset was refused");

    // The side menu, the data sheet's text entry and its keyboard.
    QVERIFY(touch(buttonCaptioned(parameters, translated(sideMenu, "Export/Import"))));
    QVERIFY(touch(parameters->findChild<QWidget *>(QStringLiteral("BTN_GoTo_DataSheetExport"))));
    auto *sheet = parameters->findChild<ParamsDatasheetExport *>();
    QVERIFY(sheet && sheet->isVisible());
    testsupport::takeTapsDirectly(*sheet);
    const QString padLanguage = QString::fromLatin1(QMetaEnum::fromType<Language>().valueToKey(language));
    const QVector<PadKey> pad = lowerCasePad(padLanguage);
    QVERIFY2(pad.size() > 30, qPrintable(padLanguage));
    QStringList wrongKeys;
    bool entryShown = false;
    testsupport::whenModalShown<InputDialog>([&](InputDialog *entry) {
        entryShown = true;
        auto *keyBoard = entry->findChild<keyboard::KeyBoard *>();
        auto *frame = keyBoard ? keyBoard->findChild<QFrame *>(QStringLiteral("frameLetterPad")) : nullptr;
        auto *grid = frame ? qobject_cast<QGridLayout *>(frame->layout()) : nullptr;
        for (const PadKey &key : pad) {
            QLayoutItem *item = grid ? grid->itemAtPosition(key.row, key.column) : nullptr;
            auto *shown = item ? qobject_cast<keyboard::LetterButton *>(item->widget()) : nullptr;
            if (!shown || shown->objectName() != key.name || shown->text() != key.label)
                wrongKeys << QStringLiteral("%1,%2 %3 \"%4\"").arg(key.row).arg(key.column).arg(key.name, key.label);
        }
        QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("rejectBtn")), Qt::LeftButton);
    });
    QTest::mouseClick(sheet->findChild<QWidget *>(QStringLiteral("CbLeftEngineNoLE")), Qt::LeftButton);
    QVERIFY(entryShown);
    QVERIFY2(wrongKeys.isEmpty(), qPrintable(wrongKeys.join(QStringLiteral("; "))));

    // The Program page again, then Home: every caption in the language.
    QVERIFY(touch(buttonCaptioned(parameters, translated(sideMenu, "Program"))));
    QVERIFY(program->isVisible());
    QVERIFY(touch(parameters->findChild<QWidget *>(QStringLiteral("BTN_Home"))));
    QCOMPARE(_window->screenStack()->currentWidget(), home);
    for (size_t i = 0; i < std::size(HomeTexts); ++i) {
        auto *shown = home->findChild<PavrikToolButton *>(QLatin1String(HomeButtons[i]));
        QVERIFY2(shown, HomeButtons[i]);
        const QString text = expected.text("HomeMode", HomeTexts[i]);
        QVERIFY2(!text.isEmpty(), qPrintable(expected.describe("HomeMode", HomeTexts[i])));
        QCOMPARE(shown->fullText(), text);
    }
    for (const char *own : {"Manual Mode", "Shut down"}) {
        QVERIFY2(!ownWords || expected.text("HomeMode", own) != QLatin1String(own),
                 qPrintable(expected.describe("HomeMode", own)));
    }
}

QTEST_MAIN(tst_LanguageSwitch)
#include "tst_languageswitch.moc"
