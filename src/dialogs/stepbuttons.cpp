/*
 * Supplies the panel and the icons for button strips, so that strips built from them look alike.
 */
#include "dialogs/stepbuttons.h"

#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHBoxLayout>

namespace stepbuttons {

// The frame belongs to the parent and the layout to the frame, so the caller deletes neither.
// Whatever `buttonLayout` pointed to before is overwritten.
QFrame *createFrame(QWidget *parent, QSizePolicy sizePolicy, QHBoxLayout *&buttonLayout)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(sizePolicy);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    buttonLayout = new QHBoxLayout(frame);
    buttonLayout->setObjectName(QStringLiteral("gridLayout"));
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    return frame;
}

QIcon offIcon(Icon::Name name)
{
    return IconProvider().icon(name, Style::GREY_3, Style::GREY_3, Style::BLUE_3, Style::BLUE_3,
                               Style::ICON_SIZE_60);
}

} // namespace stepbuttons
