// The dialogs around the letter pad (text entry, role change, password
// change, reset) on each panel: shown as the operator meets them, with their
// sheets polished, none is wider or taller than the panel, and none needs
// more room than the panel has.

#include "dialogs/inputdialog.h"
#include "dialogs/passwordchangedialog.h"
#include "dialogs/resetdialog.h"
#include "dialogs/rolechangedialog.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/userrole.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <functional>
#include <memory>

using DialogMaker = std::function<QDialog *(const QSize &panel)>;
// QTest keeps table cells as QVariant, so the type has to be declared here before addColumn() and
// QFETCH can carry a maker.
Q_DECLARE_METATYPE(DialogMaker)

class tst_EntryDialogSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitThePanel_data();
    void fitThePanel();

private:
    // The settings the role and password dialogs write through.
    std::unique_ptr<SettingsService> _settings;
};

void tst_EntryDialogSizes::initTestCase()
{
    // Comes first, ahead of the settings objects created below.
    testsupport::isolateStandardPaths();
    PavrikSettings().setLocale(QLocale(QLocale::German));
    _settings = std::make_unique<SettingsService>();
}

void tst_EntryDialogSizes::fitThePanel_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<DialogMaker>("make");

    // The makers run later, in fitThePanel(), so building the table creates no dialog. The role
    // and password makers read _settings when called, which initTestCase() has filled by then.
    const QList<QPair<const char *, DialogMaker>> dialogs = {
        {"text entry", [](const QSize &panel) { return new InputDialog(false, InputDialogBase::SingleLine, panel); }},
        {"text entry, multi-line",
         [](const QSize &panel) { return new InputDialog(true, InputDialogBase::MultiLine, panel); }},
        {"role change", [this](const QSize &) { return new RoleChangeDialog(dx_core::UserRole::SUPERVISOR, *_settings); }},
        {"password change", [this](const QSize &) { return new PasswordChangeDialog(*_settings); }},
        {"reset", [](const QSize &panel) { return new ResetDialog(panel); }},
    };
    // Two panels times five dialogs give ten rows.
    for (const QSize &panel : {Globals::SIZE_MIN, QSize(1920, 1080)}) {
        for (const auto &dialog : dialogs) {
            QTest::addRow("%s, %dx%d", dialog.first, panel.width(), panel.height()) << panel << dialog.second;
        }
    }
}

void tst_EntryDialogSizes::fitThePanel()
{
    QFETCH(QSize, panel);
    QFETCH(DialogMaker, make);

    // The role and password makers ignore their panel argument, so the size is stored in the
    // settings too, before the dialog is built.
    PavrikSettings().setFullScreenSize(panel);
    std::unique_ptr<QDialog> dialog(make(panel));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The frame counts as well, which is why the size is read after the window is exposed.
    const QSize shown = dialog->frameGeometry().size();
    // Checked apart from the shown size: a dialog held to the panel's size can still have contents
    // that need more, and these would be squeezed.
    const QSize needed = dialog->minimumSizeHint();
    const QString sizes = QStringLiteral("shown %1x%2, needs %3x%4")
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(needed.width())
                              .arg(needed.height());
    QVERIFY2(shown.width() <= panel.width() && shown.height() <= panel.height(), qPrintable(sizes));
    QVERIFY2(needed.width() <= panel.width() && needed.height() <= panel.height(), qPrintable(sizes));
}

QTEST_MAIN(tst_EntryDialogSizes)
#include "tst_entrydialogsizes.moc"
