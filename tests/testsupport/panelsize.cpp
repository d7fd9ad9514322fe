#include "testsupport/panelsize.h"

#include "core/globals.h"
#include "core/pavriksettings.h"

namespace testsupport {

PanelSize::PanelSize(const QSize &size)
    : _before(PavrikSettings().fullScreenSize())
{
    PavrikSettings().setFullScreenSize(size);
}

PanelSize::~PanelSize()
{
    PavrikSettings().setFullScreenSize(_before);
}

QVector<PanelSize::Panel> PanelSize::both()
{
    QVector<Panel> panels;
    for (const QSize &size : {Globals::SIZE_MIN, QSize(1920, 1080)})
        panels.append({size, QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height())});
    return panels;
}

} // namespace testsupport
