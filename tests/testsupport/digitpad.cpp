#include "testsupport/digitpad.h"

#include "keyboard/digitbutton.h"

#include <QApplication>
#include <QtTest>

namespace testsupport {

namespace {

QString keyName(QChar key)
{
    if (key.isDigit())
        return QStringLiteral("BTN_Digit") + key;
    switch (key.unicode()) {
    case '.':
        return QStringLiteral("BTN_DigitDecimal");
    case '-':
        return QStringLiteral("BTN_DigitPM");
    case '<':
        return QStringLiteral("BTN_DigitR");
    case '\n':
        return QStringLiteral("BTN_DigitE");
    default:
        return QString();
    }
}

} // namespace

bool tapDigitPad(QWidget *container, const QString &keys)
{
    for (const QChar key : keys) {
        auto *button = container->findChild<keyboard::DigitButton *>(keyName(key));
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return true;
}

bool showActive(QWidget *widget)
{
    widget->show();
    QApplication::setActiveWindow(widget);
    return QTest::qWaitForWindowActive(widget);
}

} // namespace testsupport
