#include "testsupport/screenstates.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace testsupport {

QStringList widgetStates(const QWidget &screen)
{
    QStringList states;
    const QList<QWidget *> widgets = screen.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(&screen))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text() + (button->isChecked() ? QStringLiteral(" [checked]") : QString());
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            text = edit->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            text = group->title();
        states << QStringLiteral("%1 %2%3 '%4' {%5}")
                          .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
                               widget->isEnabled() ? QString() : QStringLiteral(" disabled"), text,
                               widget->styleSheet());
    }
    return states;
}

void compareScreens(QWidget &actual, QWidget &expected)
{
    QCOMPARE(widgetStates(actual), widgetStates(expected));
    QCOMPARE(actual.size(), expected.size());
    QVERIFY2(actual.grab().toImage() == expected.grab().toImage(), "the two screens' pictures differ");
}

} // namespace testsupport
