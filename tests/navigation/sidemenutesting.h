#pragma once

#include "core/globals.h"
#include "core/pavriksettings.h"

#include <QAbstractButton>
#include <QHash>
#include <QIcon>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QApplication>
#include <QtTest>

// Helpers of the side-menu tests.
namespace sidemenutesting {

// The colour most of an icon's opaque pixels have in one mode and state, or
// an invalid colour when that look has no picture.
inline QColor iconColour(const QIcon &icon, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off,
                         QSize size = QSize(40, 40))
{
    const QImage image = icon.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return most == 0 ? QColor() : QColor::fromRgb(best);
}

// A finger tap on the middle of a widget, as the touch screen sends it: the
// widgets take no touch events, so it arrives as a left-button click.
inline void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Types `text` (digits and ".", a leading "-" for a negative number) with
// the keys of an on-screen digit pad into the focused line edit, then taps
// Enter. The first key replaces the value but keeps its sign, so the sign
// key comes last, where the sign differs from the one wanted.
inline void typeOnPad(QWidget *pad, const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('-'))
            continue;
        tap(pad->findChild<QWidget *>(c == QLatin1Char('.') ? QStringLiteral("BTN_DigitDecimal")
                                                            : QStringLiteral("BTN_Digit") + c));
    }
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(field);
    if (!text.isEmpty() && field->text().startsWith(QLatin1Char('-')) != text.startsWith(QLatin1Char('-')))
        tap(pad->findChild<QWidget *>(QStringLiteral("BTN_DigitPM")));
    QCOMPARE(field->text(), text.isEmpty() ? field->text() : text);
    tap(pad->findChild<QWidget *>(QStringLiteral("BTN_DigitE")));
}

// The height the Graphic screen leaves its side menu on the small panel
// (1024 x 768), between the status bar and the bottom bar.
constexpr int c_smallPanelMenuHeight = 540;

// Sets the panel the next menu is built for.
inline void setPanel(const QSize &size)
{
    PavrikSettings().setFullScreenSize(size);
}

// Whether the panel setPanel() set is the small one: what a screen's context
// answers, for a menu made here without a screen.
inline bool smallPanel()
{
    return PavrikSettings().fullScreenSize() == Globals::SIZE_MIN;
}

// Fails when a shown button, quantity edit or digit key of `menu` overlaps
// another, reaches above or below the menu or is squeezed below its minimum
// height: what a layout does when the menu runs out of height. Digit keys
// stay at least 40 px high, a fingertip.
inline void verifyEverythingFits(QWidget *menu)
{
    QList<QWidget *> items;
    const QList<QWidget *> children = menu->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->isVisibleTo(menu) && (qobject_cast<QAbstractButton *>(child) || child->inherits("QuantityEdit")))
            items << child;
    }
    QVERIFY(!items.isEmpty());
    const auto describe = [](const QWidget *w, const QRect &r) {
        return QStringLiteral("%1 %2 at %3,%4 %5x%6")
            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    QList<QRect> rects;
    for (const QWidget *item : qAsConst(items))
        rects << QRect(item->mapTo(menu, QPoint(0, 0)), item->size());
    for (int i = 0; i < items.size(); ++i) {
        const QString name = describe(items.at(i), rects.at(i));
        QVERIFY2(rects.at(i).top() >= 0 && rects.at(i).bottom() < menu->height(),
                 qPrintable(name + QStringLiteral(" is cut")));
        QVERIFY2(items.at(i)->height() >= items.at(i)->minimumHeight(), qPrintable(name + QStringLiteral(" is squeezed")));
        if (items.at(i)->objectName().startsWith(QLatin1String("BTN_Digit")))
            QVERIFY2(rects.at(i).height() >= 40, qPrintable(name + QStringLiteral(" is too small to touch")));
        for (int j = i + 1; j < items.size(); ++j)
            QVERIFY2(!rects.at(i).intersects(rects.at(j)),
                     qPrintable(name + QStringLiteral(" overlaps ") + describe(items.at(j), rects.at(j))));
    }
}

// A window as a screen holds a side menu: other content at the left, which
// has the focus at first, and the menu at the right. Declare the host before
// the menu it holds.
class Host : public QWidget
{
public:
    Host()
        : elsewhere(new QLineEdit(this))
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(elsewhere, 1);
    }

    void hold(QWidget *menu, QSize size = QSize(1000, 1000))
    {
        layout()->addWidget(menu);
        resize(size);
    }

    // Gives the menu the height the Graphic screen leaves it on the small
    // panel. The window does not grow to the menu's minimum size: like the
    // main window on its panel, it squeezes what does not fit.
    void squeezeToSmallPanel()
    {
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        resize(Globals::SIZE_MIN.width(), c_smallPanelMenuHeight);
    }

    // Shows the window and waits until it has the focus.
    bool showActive()
    {
        show();
        return QTest::qWaitForWindowActive(this);
    }

    QLineEdit *elsewhere;
};

} // namespace sidemenutesting
