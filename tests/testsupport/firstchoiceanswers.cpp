#include "testsupport/firstchoiceanswers.h"

#include "dialogs/confirmationdialog.h"

namespace testsupport {

FirstChoiceAnswers::FirstChoiceAnswers(QStringList &asked)
{
    ConfirmationDialog::setAnswerProvider([&asked](const QString &text, const QStringList &) {
        asked << text;
        return int(ConfirmationDialog::FirstAccept);
    });
}

FirstChoiceAnswers::~FirstChoiceAnswers()
{
    ConfirmationDialog::setAnswerProvider({});
}

} // namespace testsupport
