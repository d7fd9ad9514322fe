// The role change, password change and reset dialogs: the three masked
// password prompts over the role passwords.

#include "dialogs/passwordchangedialog.h"
#include "dialogs/resetdialog.h"
#include "dialogs/rolechangedialog.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/rolepassword.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using dx_core::UserRole;
using testsupport::whenModalShown;

// Each test starts from the state init() builds: the role is User, all three roles share one
// default password, and no role has a stored password of its own. Dialogs that run through exec()
// are operated from a whenModalShown() callback registered beforehand, the others are shown and
// operated step by step. Results are read back through a fresh PavrikSettings, not from the
// dialog.
class tst_PasswordDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roleChangeAcceptsStoredAndDefaultPasswords_data();
    void roleChangeAcceptsStoredAndDefaultPasswords();
    void roleChangeRefusesAndKeepsTheError();
    void roleChangeCancelStoresNothing_data();
    void roleChangeCancelStoresNothing();
    void roleOutsideTheRolesOpensNothing();
    void passwordChangeStoresTheNewHashAndAccepts();
    void passwordChangeDifferingRepetitionStartsAgain();
    void passwordChangeCancelLeavesTheHash();
    void resetPromptChecksTheCurrentRole();

private:
    // The settings the dialogs write through, as the screens hand them.
    std::unique_ptr<SettingsService> _settings;
};

namespace {

const QString DefaultPassword = QStringLiteral("Default-0");
// The capital letter and the blank matter: the rows on case and blanks alter this text slightly
// and expect a refusal.
const QString StoredPassword = QStringLiteral("Stored 1");

QLineEdit *editor(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("editor"));
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// The label must exist, since the result of findChild() is used unchecked. Tests on a missing
// label cannot go through here.
QString label(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

// Types the entry as with a keyboard and taps OK.
void enter(QWidget *dialog, const QString &text)
{
    QLineEdit *edit = editor(dialog);
    // Selecting and deleting first makes the entry independent of what an earlier step left in the
    // editor, such as a refused password.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::mouseClick(button(dialog, "acceptBtn"), Qt::LeftButton);
}

// Gives the hash stored for the role, or an empty string while the role still has only its default
// password. Any number other than the user's and the supervisor's reads the developer's entry.
QString storedHash(int role)
{
    PavrikSettings settings;
    switch (role) {
    case UserRole::USER:
        return settings.value(PWD_USER).toString();
    case UserRole::SUPERVISOR:
        return settings.value(PWD_SUPPORT).toString();
    default:
        return settings.value(PWD_DEVELOPER).toString();
    }
}

} // namespace

void tst_PasswordDialogs::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PasswordDialogs::init()
{
    PavrikSettings settings;
    // Removes what the previous test stored, including changed passwords and the role, so the
    // tests do not depend on their order.
    settings.clear();
    settings.setFullScreenSize(QSize(1920, 1080));
    settings.setLocale(QLocale(QLocale::English));
    // The hash is made from role and password together, so each role needs its own call although
    // the password is the same.
    settings.setDefaultPwdUser(RolePassword::hash(UserRole::USER, DefaultPassword));
    settings.setDefaultPwdSupport(RolePassword::hash(UserRole::SUPERVISOR, DefaultPassword));
    settings.setDefaultPwdDeveloper(RolePassword::hash(UserRole::DEVELOPER, DefaultPassword));
    settings.setRole(UserRole::USER);
    settings.sync();
    // Created last, when the settings already hold the start state. The assignment also destroys
    // the service of the previous test.
    _settings = std::make_unique<SettingsService>();
}

void tst_PasswordDialogs::roleChangeAcceptsStoredAndDefaultPasswords_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("changed"); // the role's password was changed before
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    QTest::addRow("supervisor default") << int(UserRole::SUPERVISOR) << false << DefaultPassword << true;
    QTest::addRow("supervisor stored") << int(UserRole::SUPERVISOR) << true << StoredPassword << true;
    // A changed password does not replace the default one: both open the role afterwards.
    QTest::addRow("supervisor default after change") << int(UserRole::SUPERVISOR) << true << DefaultPassword
                                                     << true;
    QTest::addRow("developer stored") << int(UserRole::DEVELOPER) << true << StoredPassword << true;
    // StoredPassword is never stored in this row, so it is just a wrong password and must be
    // refused.
    QTest::addRow("never stored: only the default") << int(UserRole::DEVELOPER) << false << StoredPassword
                                                    << false;
    QTest::addRow("same role again") << int(UserRole::USER) << false << DefaultPassword << true;
    QTest::addRow("case matters") << int(UserRole::SUPERVISOR) << true << StoredPassword.toLower() << false;
    QTest::addRow("blanks matter") << int(UserRole::SUPERVISOR) << true << StoredPassword + QLatin1Char(' ')
                                   << false;
}

void tst_PasswordDialogs::roleChangeAcceptsStoredAndDefaultPasswords()
{
    QFETCH(int, role);
    QFETCH(bool, changed);
    QFETCH(QString, password);
    QFETCH(bool, accepted);

    // The password is stored before the dialog and the spy exist, so the spy records only what
    // happens from the dialog on.
    if (changed)
        QVERIFY(RolePassword::store(*_settings, role, RolePassword::hash(role, StoredPassword)));
    RoleChangeDialog dialog(role, *_settings);
    QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);
    whenModalShown<RoleChangeDialog>([password, accepted](RoleChangeDialog *shown) {
        QCOMPARE(editor(shown)->echoMode(), QLineEdit::Password);
        QVERIFY(!button(shown, "acceptBtn")->isEnabled());
        enter(shown, password);
        // A refused password leaves the dialog open. Without this click exec() would not return
        // and the test would hang.
        if (!accepted)
            QTest::mouseClick(button(shown, "rejectBtn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(PavrikSettings().role(), accepted ? role : int(UserRole::USER));
    // Checks that the key itself is present, because role() alone would not tell a stored value
    // from a fallback.
    QVERIFY(PavrikSettings().contains(ROLE));
    // The screens that follow the role hear of a new one.
    QCOMPARE(heard.contains({ROLE}), accepted && role != int(UserRole::USER));
}

// Follows one wrong entry step by step. Unlike the password change and reset dialogs, this one
// keeps its error message when the entry is emptied.
void tst_PasswordDialogs::roleChangeRefusesAndKeepsTheError()
{
    RoleChangeDialog dialog(UserRole::SUPERVISOR, *_settings);
    QCOMPARE(label(&dialog, "LB_Role"), QStringLiteral("Role: Supervisor"));
    QCOMPARE(label(&dialog, "LB_Pwd"), QStringLiteral("Please enter current password!"));
    dialog.show();
    // Keyboard focus is given only in an active window, so the focus check below needs the
    // activation and the wait.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), editor(&dialog));

    QTest::keyClicks(editor(&dialog), QStringLiteral("guess"));
    QVERIFY(button(&dialog, "acceptBtn")->isEnabled());
    QTest::mouseClick(button(&dialog, "acceptBtn"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(label(&dialog, "LB_ErrorMessage"), QStringLiteral("The password you entered is incorrect!"));
    // The wrong entry stays in the editor but fully selected, so one Backspace is enough to remove
    // all of it.
    QCOMPARE(editor(&dialog)->selectedText(), QStringLiteral("guess"));
    // The next key replaces the wrong entry; emptying it keeps the error.
    QTest::keyClick(editor(&dialog), Qt::Key_Backspace);
    QVERIFY(!button(&dialog, "acceptBtn")->isEnabled());
    QCOMPARE(label(&dialog, "LB_ErrorMessage"), QStringLiteral("The password you entered is incorrect!"));
    QCOMPARE(PavrikSettings().role(), int(UserRole::USER));
}

void tst_PasswordDialogs::roleChangeCancelStoresNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addRow("cancel") << false;
    QTest::addRow("escape") << true;
}

void tst_PasswordDialogs::roleChangeCancelStoresNothing()
{
    QFETCH(bool, escape);
    RoleChangeDialog dialog(UserRole::DEVELOPER, *_settings);
    whenModalShown<RoleChangeDialog>([escape](RoleChangeDialog *shown) {
        // This password would be accepted if it were confirmed. The unchanged role therefore shows
        // that typing alone stores nothing.
        QTest::keyClicks(editor(shown), DefaultPassword);
        if (escape)
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            QTest::mouseClick(button(shown, "rejectBtn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(PavrikSettings().role(), int(UserRole::USER));
}

// Uses 7, a number outside the three roles. The caption falls back to "Developer", but the check
// must not: DefaultPassword is the developer's valid default, and still the dialog stays open and
// the role stays User.
void tst_PasswordDialogs::roleOutsideTheRolesOpensNothing()
{
    RoleChangeDialog dialog(7, *_settings);
    QCOMPARE(label(&dialog, "LB_Role"), QStringLiteral("Role: Developer"));
    dialog.show();
    enter(&dialog, DefaultPassword);
    QVERIFY(dialog.isVisible());
    QCOMPARE(PavrikSettings().role(), int(UserRole::USER));
}

void tst_PasswordDialogs::passwordChangeStoresTheNewHashAndAccepts()
{
    // The dialog is given no role and works on the current one, so the role has to be set before
    // it is created.
    PavrikSettings().setRole(UserRole::SUPERVISOR);
    QVERIFY(RolePassword::store(*_settings, UserRole::SUPERVISOR,
                                RolePassword::hash(UserRole::SUPERVISOR, StoredPassword)));

    PasswordChangeDialog dialog(*_settings);
    QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);
    // Collected by reference in the callback and compared after exec(), which shows the whole
    // sequence of prompts at once.
    QStringList messages;
    whenModalShown<PasswordChangeDialog>([&messages](PasswordChangeDialog *shown) {
        QCOMPARE(editor(shown)->echoMode(), QLineEdit::Password);
        messages << label(shown, "LB_Message");
        // The default password opens the change as well.
        enter(shown, DefaultPassword);
        messages << label(shown, "LB_Message");
        // An accepted step empties the editor, so the next password does not start with the
        // previous one.
        QCOMPARE(editor(shown)->text(), QString());
        enter(shown, QStringLiteral("fresh"));
        messages << label(shown, "LB_Message");
        // The third entry repeats the second. Only this match stores the new hash and closes the
        // dialog with Accepted.
        enter(shown, QStringLiteral("fresh"));
        // Nothing typed stays behind in the editor.
        QCOMPARE(editor(shown)->text(), QString());
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(messages, QStringList({"Please enter current password!", "Please enter your new password!",
                                    "Please confirm new password!"}));
    QCOMPARE(storedHash(UserRole::SUPERVISOR), RolePassword::hash(UserRole::SUPERVISOR, QStringLiteral("fresh")));
    // Only the current role's password may change; the user's entry is still empty, as init() left
    // it.
    QCOMPARE(storedHash(UserRole::USER), QString());
    // The spy compares the complete argument list, so only a signal for the supervisor's key
    // counts.
    QVERIFY(heard.contains({PWD_SUPPORT}));
    // The new password opens the role, the old one no longer, the default still.
    QVERIFY(RolePassword::matches(UserRole::SUPERVISOR, QStringLiteral("fresh")));
    // StoredPassword was valid until this change, so a match here would mean the old hash is still
    // in use.
    QVERIFY(!RolePassword::matches(UserRole::SUPERVISOR, StoredPassword));
    QVERIFY(RolePassword::matches(UserRole::SUPERVISOR, DefaultPassword));
    QCOMPARE(PavrikSettings().role(), int(UserRole::SUPERVISOR));
}

// Covers two failures in one dialog: a wrong current password, which keeps the first step, and a
// repetition that differs, which returns to it. The error text is the same in both cases, so the
// prompt in LB_Message tells which step is active.
void tst_PasswordDialogs::passwordChangeDifferingRepetitionStartsAgain()
{
    PasswordChangeDialog dialog(*_settings);
    dialog.show();
    enter(&dialog, QStringLiteral("wrong"));
    QCOMPARE(label(&dialog, "LB_Message"), QStringLiteral("Please enter current password!"));
    QCOMPARE(label(&dialog, "LB_ErrorMessage"), QStringLiteral("The password you entered is incorrect!"));
    QCOMPARE(editor(&dialog)->selectedText(), QStringLiteral("wrong"));
    // Emptying the entry clears the error.
    QTest::keyClick(editor(&dialog), Qt::Key_Backspace);
    QCOMPARE(label(&dialog, "LB_ErrorMessage"), QString());

    enter(&dialog, DefaultPassword);
    enter(&dialog, QStringLiteral("one"));
    // "two" does not repeat "one", so the new password is dropped and nothing is stored.
    enter(&dialog, QStringLiteral("two"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(label(&dialog, "LB_Message"), QStringLiteral("Please enter current password!"));
    QCOMPARE(label(&dialog, "LB_ErrorMessage"), QStringLiteral("The password you entered is incorrect!"));
    QCOMPARE(storedHash(UserRole::USER), QString());

    // Back at the first step: the current password is asked for again.
    enter(&dialog, QStringLiteral("one"));
    QCOMPARE(label(&dialog, "LB_Message"), QStringLiteral("Please enter current password!"));
    // The right password leads on to the second step again, so the failed attempt has not blocked
    // the dialog.
    enter(&dialog, DefaultPassword);
    QCOMPARE(label(&dialog, "LB_Message"), QStringLiteral("Please enter your new password!"));
}

void tst_PasswordDialogs::passwordChangeCancelLeavesTheHash()
{
    PasswordChangeDialog dialog(*_settings);
    whenModalShown<PasswordChangeDialog>([](PasswordChangeDialog *shown) {
        enter(shown, DefaultPassword);
        // Cancels at the last moment: the new password is typed and confirmed with OK, but not yet
        // repeated, so it must not reach the settings.
        enter(shown, QStringLiteral("fresh"));
        QTest::mouseClick(button(shown, "rejectBtn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(storedHash(UserRole::USER), QString());
}

void tst_PasswordDialogs::resetPromptChecksTheCurrentRole()
{
    // Gives another role a valid password, so that the prompt can be shown to check the current
    // role, User, and not just any role.
    QVERIFY(RolePassword::store(*_settings, UserRole::SUPERVISOR,
                                RolePassword::hash(UserRole::SUPERVISOR, StoredPassword)));
    ResetDialog dialog(QSize(1920, 1080));
    QCOMPARE(dialog.findChildren<QLabel *>(QStringLiteral("LB_RoleChange_Role")).first()->text(),
             QStringLiteral("Role: User"));
    // Kept for comparison after the dialog: accepting the prompt must change neither the role nor
    // the stored password.
    const QString userHash = storedHash(UserRole::USER);
    whenModalShown<ResetDialog>([](ResetDialog *shown) {
        QCOMPARE(editor(shown)->echoMode(), QLineEdit::Password);
        // The supervisor's password is not the user's.
        enter(shown, StoredPassword);
        QVERIFY(shown->isVisible());
        QCOMPARE(label(shown, "LB_ErrorMessage"), QStringLiteral("The password you entered is incorrect!"));
        QTest::keyClick(editor(shown), Qt::Key_Backspace);
        // Emptying the entry clears the error here, as in the password change dialog, and also
        // disables OK.
        QCOMPARE(label(shown, "LB_ErrorMessage"), QString());
        QVERIFY(!button(shown, "acceptBtn")->isEnabled());
        enter(shown, DefaultPassword);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(PavrikSettings().role(), int(UserRole::USER));
    QCOMPARE(storedHash(UserRole::USER), userHash);

    // A second dialog is needed for the other way out: Escape must end it with Rejected, without
    // any password typed.
    ResetDialog escaped(QSize(1920, 1080));
    whenModalShown<ResetDialog>([](ResetDialog *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    QCOMPARE(escaped.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_PasswordDialogs)
#include "tst_passworddialogs.moc"
