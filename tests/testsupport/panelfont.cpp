#include "testsupport/panelfont.h"

#include <QApplication>

namespace testsupport {

PanelFont::PanelFont()
    : _before(QApplication::font())
{
    QApplication::setFont(QFont(QStringLiteral("Arial")));
}

PanelFont::~PanelFont()
{
    QApplication::setFont(_before);
}

} // namespace testsupport
