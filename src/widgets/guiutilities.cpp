#include "widgets/guiutilities.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int c_arrowGap = 8;

QWindow *mainWindow()
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        const QString name = window->objectName();
        if (name.contains(QLatin1String("PavrikMainWindow")) || name.contains(QLatin1String("Fixture")))
            return window;
    }
    return nullptr;
}

} // namespace

QRect GuiUtilities::mainWindowRect(const QRect &fallback)
{
    const QWindow *window = mainWindow();
    return window ? window->geometry() : fallback;
}

QPoint GuiUtilities::mainWindowGlobalPosition()
{
    const QWindow *window = mainWindow();
    return window ? window->mapToGlobal(window->geometry().topLeft()) : QPoint(0, 0);
}

bool GuiUtilities::comboBoxItemsFit(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QStyle *style = box->style();
    const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    // A sheet may move the arrow into the field, and its picture may reach
    // past its box: the text keeps a gap before the arrow's box begins.
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    const int room = std::min(field.right(), arrow.left() - 1) - field.left() + 1 - c_arrowGap;
    const QFontMetrics metrics(box->font());
    for (int index = 0; index < box->count(); ++index) {
        if (metrics.horizontalAdvance(box->itemText(index)) > room)
            return false;
    }
    return true;
}

void GuiUtilities::fitComboBoxItems(QComboBox *box, std::initializer_list<int> smallerFontSizes)
{
    box->setStyleSheet(QString());
    box->ensurePolished();
    if (comboBoxItemsFit(box))
        return;
    for (const int size : smallerFontSizes) {
        box->setStyleSheet(QStringLiteral("QComboBox { font-size: %1px; }").arg(size));
        box->ensurePolished();
        if (comboBoxItemsFit(box))
            return;
    }
}

int GuiUtilities::fittingPixelSize(QFont font, const QStringList &texts, qreal width, int largest, int smallest)
{
    for (int size = largest; size > smallest; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (std::all_of(texts.cbegin(), texts.cend(),
                        [&](const QString &text) { return metrics.horizontalAdvance(text) <= width; }))
            return size;
    }
    return smallest;
}
