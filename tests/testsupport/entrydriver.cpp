#include "testsupport/entrydriver.h"

#include "dialogs/inputdialog.h"
#include "dialogs/numberinputdialog.h"
#include "testsupport/modaldriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace testsupport {

void enterText(QWidget *field, const QString &text, QWidget *outer)
{
    whenModalShown<InputDialog>(
        [text](InputDialog *entry) {
            entry->setText(text);
            QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
        },
        outer);
    QTest::mouseClick(field, Qt::LeftButton);
}

void enterNumber(QWidget *field, const QString &keys, QWidget *outer)
{
    whenModalShown<NumberInputDialog>(
        [keys](NumberInputDialog *pad) {
            // The keys replace what the pad shows.
            pad->setText(QString());
            for (const QChar key : keys) {
                const QString name = key == QLatin1Char('.') ? QStringLiteral("BTN_DigitDecimal")
                                                             : QStringLiteral("BTN_Digit") + key;
                QTest::mouseClick(pad->findChild<QAbstractButton *>(name), Qt::LeftButton);
            }
            QTest::mouseClick(pad->findChild<QAbstractButton *>(QStringLiteral("BTN_DigitE")), Qt::LeftButton);
        },
        outer);
    QTest::mouseClick(field, Qt::LeftButton);
}

void chooseEntry(QComboBox *list, int row)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        qWarning("the list of the combo box did not open");
    // An open list takes no tap within a double click's time: that is still
    // the finger that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect cell = view->visualRect(view->model()->index(row, list->modelColumn()));
    // On a loaded machine the list may still count a tap as the opening
    // finger's: it then stays open, and the tap is given again. A choice may
    // also give the list a new view.
    const QPointer<QAbstractItemView> shown(view);
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, cell.center());
        if (QTest::qWaitFor([shown] { return !shown || !shown->isVisible(); }, 2000))
            return;
    }
    qWarning("the list of the combo box took no tap");
}

} // namespace testsupport
