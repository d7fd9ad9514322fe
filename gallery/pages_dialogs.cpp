// Gallery pages of the dialogs area: every message, progress, entry and
// password dialog as the operator meets it, over a dimmed screen.

#include "gallery.h"

#include "core/datetimemanager.h"
#include "core/pavriksettings.h"
#include "dialogs/colorpicker.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/datetimedialog.h"
#include "dialogs/inputdialog.h"
#include "dialogs/numberinputdialog.h"
#include "dialogs/passwordchangedialog.h"
#include "dialogs/precutdialog.h"
#include "dialogs/progressdialog.h"
#include "dialogs/resetdialog.h"
#include "dialogs/rolechangedialog.h"
#include "dialogs/updateprogressdialog.h"
#include "screens/screencontext.h"
#include "widgets/style.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace {

using gallery::picture;
using gallery::sample;

// Texts of the program's own parts go through the program's translations.
QString text(const char *context, const char *source)
{
    // Qt returns the source text itself when it finds no translation, so context and wording must
    // match the program's own exactly, or the page silently stays in the source language.
    return QCoreApplication::translate(context, source);
}

std::unique_ptr<QWidget> messageBox(const gallery::Context &)
{
    // The labels go in the same order as in questionBox(), where the middle one is "Discard"; here
    // that one is left empty.
    ConfirmationDialog dialog(text("SecureStorage", "Do you want to reset connections (wifi and network drives)? "
                                                    "This removes the data stored within the secure storage.\n\n"
                                                    "Really reset?"),
                              text("SecureStorage", "Reset"), QString(), text("SecureStorage", "Cancel"));
    return picture(dialog);
}

std::unique_ptr<QWidget> questionBox(const gallery::Context &context)
{
    // Wording that belongs to the program is looked up with text() in its own context, while the
    // gallery's example wording goes through sample() with the page's language.
    ConfirmationDialog dialog(
        sample(context, "The profile has been changed. Do you want to save it before opening another profile?"),
        text("navigation::EasyActionBar", "Save"), sample(context, "Discard"),
        text("ConfirmationDialog", "Cancel"));
    return picture(dialog);
}

std::unique_ptr<QWidget> progressBusy(const gallery::Context &context)
{
    ProgressDialog dialog;
    // The flag is true while the work goes on; progressFinished() passes false with its closing
    // message.
    dialog.setText(sample(context, "Exporting application data. Please wait ..."),
                   true);
    return picture(dialog);
}

std::unique_ptr<QWidget> progressFinished(const gallery::Context &context)
{
    ProgressDialog dialog;
    dialog.setText(sample(context,
                          "The application data was exported to TORVANEK-EXPORT-TBS3200-4711-20240612-093015.zip."),
                   false);
    return picture(dialog);
}

// Brings the dialog to the middle of an update by calling its step methods in the order of a run:
// step 1 is started and stopped, steps 2 and 3 are started and left open.
std::unique_ptr<QWidget> updateRunning(const gallery::Context &)
{
    UpdateProgressDialog dialog(gallery::screenContext().machineNode(), true, true, true, true);
    dialog.startStep1();
    dialog.stopStep1();
    dialog.startStep2();
    dialog.startStep3();
    // The callback holds the dialog by reference, and the dialog ends with this function, so
    // picture() has to run it before returning. The same holds for the other callbacks here.
    return picture(dialog, [&dialog] {
        // Children are found by object name and used without a null check, so renaming one in the
        // dialog means changing it here too.
        dialog.findChild<QProgressBar *>(QStringLiteral("PB_Step3"))->setValue(3);
        dialog.findChild<QLabel *>(QStringLiteral("LB_Heading"))->setText(
            QCoreApplication::translate("UpdateProgressDialog", "Applying update"));
    });
}

std::unique_ptr<QWidget> updateFailed(const gallery::Context &context)
{
    UpdateProgressDialog dialog(gallery::screenContext().machineNode(), false, true, true, false);
    dialog.startStep2();
    dialog.startStep3();
    dialog.findChild<QProgressBar *>(QStringLiteral("PB_Step3"))->setValue(2);
    dialog.stopStep6();
    dialog.setText(sample(context, "The controller could not be updated. Please contact the service."));
    return picture(dialog);
}

// Uses a fixed moment instead of the clock, which keeps the picture the same from run to run.
std::unique_ptr<QWidget> dateTime(const gallery::Context &context)
{
    DateTimeManager::DateTime now;
    now.setYear(2024);
    now.setMonth(6);
    now.setDay(12);
    now.setHours(12);
    now.setMinutes(5);
    // Only the exact language code "en" gets the 12-hour format; any other gets 24 hours. At 12:05
    // the hour figure is 12 in both.
    now.setFormat(context.language == QLatin1String("en") ? DateTimeManager::Format12h
                                                          : DateTimeManager::Format24h);
    now.setSystemClockSynched(false);
    DateTimeDialog dialog;
    // Handed over once all fields are set, as later changes to the local value are not passed on
    // here.
    dialog.setDateAndTime(now);
    return picture(dialog);
}

std::unique_ptr<QWidget> colorPicker(const gallery::Context &)
{
    ColorPicker dialog;
    return picture(dialog, [&dialog] {
        // Paints the preview directly, without choosing a colour in the picker. The arg() calls
        // fill the lowest free placeholder first, so they must stay in the order red, green, blue.
        dialog.findChild<QFrame *>(QStringLiteral("FR_Preview"))
            ->setStyleSheet(QStringLiteral("background-color:rgb(%1, %2, %3)")
                                .arg(Style::BLUE_9.red())
                                .arg(Style::BLUE_9.green())
                                .arg(Style::BLUE_9.blue()));
    });
}

std::unique_ptr<QWidget> textEntry(const gallery::Context &context)
{
    InputDialog dialog(false, InputDialogBase::SingleLine, gallery::screenContext().panelSize());
    dialog.setText(sample(context, "Angle 40x40 galvanised"));
    return picture(dialog);
}

std::unique_ptr<QWidget> textEntryMultiLine(const gallery::Context &context)
{
    // The sample text contains a line break, hence the multi-line mode; textEntry() uses the
    // single-line mode with the first flag false.
    InputDialog dialog(true, InputDialogBase::MultiLine, gallery::screenContext().panelSize());
    dialog.setText(sample(context, "Machine installed in hall 3.\nBending beam tool 30° changed on 2024-05-02."));
    return picture(dialog);
}

std::unique_ptr<QWidget> numberEntry(const gallery::Context &)
{
    NumberInputDialog dialog(nullptr, text("LegalMode", "Machine number"), gallery::screenContext().isSmallPanel());
    // Accepts whole numbers from 1 to 99999, so 4711 is acceptable while 0 and 100000 are not. The
    // dialog gets only a pointer to this local object, which therefore has to live until the
    // picture is taken.
    QIntValidator validator(1, 99999);
    dialog.setValidator(&validator);
    dialog.setText(QStringLiteral("4711"));
    return picture(dialog);
}

// A value edit in its host, the precut dialog, in the hint of a value the
// editor refuses: a fixed precut of 0 for a tapered profile.
std::unique_ptr<QWidget> valueEdits(const gallery::Context &context)
{
    profile::ProfileBaseData data;
    data.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    data.precutType = PrecutType::RECTANGULAR;
    data.precut = 0.0;
    data.precutFixed = true;
    // The dialog is built from the finished data, so the profile's type and precut fields have to
    // be filled in before this line.
    PrecutDialog dialog(data, gallery::screenContext().panelSize());
    // Half the screen and a little more, as the measure tab opens it.
    dialog.setFixedSize((context.screen * 0.55).expandedTo(dialog.minimumSizeHint()));
    // The operator makes the precut of 0 a fixed one.
    return picture(dialog, [&dialog] {
        // No object name is given, so this takes the first checkbox Qt finds; another one placed
        // ahead of it in the dialog would be clicked instead. Without a checkbox the picture shows
        // the dialog as it opened.
        if (auto *fixed = dialog.findChild<QCheckBox *>())
            fixed->click();
    });
}

std::unique_ptr<QWidget> roleChange(const gallery::Context &)
{
    RoleChangeDialog dialog(dx_core::UserRole::SUPERVISOR, gallery::screenContext().settings());
    return picture(dialog, [&dialog] {
        auto *editor = dialog.findChild<QLineEdit *>(QStringLiteral("editor"));
        // The text has to be in the field before the button is clicked, or the dialog would act on
        // an untouched field. The picture then shows its answer to this entry.
        editor->setText(QStringLiteral("guess"));
        dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"))->click();
    });
}

std::unique_ptr<QWidget> passwordChange(const gallery::Context &)
{
    PasswordChangeDialog dialog(gallery::screenContext().settings());
    return picture(dialog, [&dialog] {
        // Only the field is filled and nothing is confirmed, so the page shows the dialog in the
        // middle of an entry and no password change is requested.
        dialog.findChild<QLineEdit *>(QStringLiteral("editor"))->setText(QStringLiteral("secret"));
    });
}

std::unique_ptr<QWidget> resetPrompt(const gallery::Context &)
{
    ResetDialog dialog(gallery::screenContext().panelSize());
    return picture(dialog);
}

// The builders are local to this file and reach the gallery only through this list, so a new
// dialog page needs both a function and an entry here. They capture nothing, which is why plain
// function pointers are enough.
const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("dialogs_message"), &messageBox});
    gallery::addPage({QStringLiteral("dialogs_question"), &questionBox});
    gallery::addPage({QStringLiteral("dialogs_progress_busy"), &progressBusy});
    gallery::addPage({QStringLiteral("dialogs_progress_finished"), &progressFinished});
    gallery::addPage({QStringLiteral("dialogs_update_running"), &updateRunning});
    gallery::addPage({QStringLiteral("dialogs_update_failed"), &updateFailed});
    gallery::addPage({QStringLiteral("dialogs_datetime"), &dateTime});
    gallery::addPage({QStringLiteral("dialogs_colorpicker"), &colorPicker});
    gallery::addPage({QStringLiteral("dialogs_textentry"), &textEntry});
    gallery::addPage({QStringLiteral("dialogs_textentry_multiline"), &textEntryMultiLine});
    gallery::addPage({QStringLiteral("dialogs_numberentry"), &numberEntry});
    gallery::addPage({QStringLiteral("dialogs_valueedit"), &valueEdits});
    gallery::addPage({QStringLiteral("dialogs_rolechange"), &roleChange});
    gallery::addPage({QStringLiteral("dialogs_passwordchange"), &passwordChange});
    gallery::addPage({QStringLiteral("dialogs_reset"), &resetPrompt});
});

} // namespace
