#include "testsupport/directtaps.h"

#include <QScrollArea>
#include <QScroller>
#include <QWidget>

namespace testsupport {

void takeTapsDirectly(QWidget &root)
{
    if (auto *area = qobject_cast<QScrollArea *>(&root))
        QScroller::ungrabGesture(area);
    for (QScrollArea *area : root.findChildren<QScrollArea *>())
        QScroller::ungrabGesture(area);
}

} // namespace testsupport
