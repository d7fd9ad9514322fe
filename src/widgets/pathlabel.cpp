#include "widgets/pathlabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

PathLabel::PathLabel(QWidget *parent)
    : QLabel(parent, Qt::WindowFlags())
{
    // A path may hold anything a file name may, markup included.
    setTextFormat(Qt::PlainText);
}

PathLabel::~PathLabel() = default;

QRect PathLabel::textArea() const
{
    const int inset = margin();
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}

QString PathLabel::shownText() const
{
    const QString whole = text();
    const QFontMetrics metrics = fontMetrics();
    const int room = qMax(textArea().width(), 0);
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    // The folders give way before the last name: that is what was chosen.
    const int slash = whole.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        const QString name = whole.mid(slash);
        const QString folders = metrics.elidedText(whole.left(slash), Qt::ElideMiddle,
                                                   room - metrics.horizontalAdvance(name));
        if (!folders.isEmpty() && metrics.horizontalAdvance(folders + name) <= room)
            return folders + name;
    }
    return metrics.elidedText(whole, Qt::ElideMiddle, room);
}

QSize PathLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    const int insets = width() - textArea().width();
    hint.setWidth(insets + fontMetrics().horizontalAdvance(QChar(0x2026)));
    return hint;
}

bool PathLabel::event(QEvent *event)
{
    // The whole path only where the label shortens it; a tip repeating the
    // label would hide what is beneath it for nothing.
    if (event->type() == QEvent::ToolTip) {
        if (shownText() != text())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void PathLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shownText(), foregroundRole());
}
