#pragma once

#include "widgets/icon.h"

#include <QIcon>
#include <QSizePolicy>

class QFrame;
class QHBoxLayout;
class QWidget;

// The look shared by the button strips of the process table's editors (the
// step options and the row popup).
namespace stepbuttons {

// A raised panel named "frame" with a gapless row layout named "gridLayout"
// for the buttons, returned through `buttonLayout`.
QFrame *createFrame(QWidget *parent, QSizePolicy sizePolicy, QHBoxLayout *&buttonLayout);

// A button's icon at 60 x 60: grey, blue when disabled.
QIcon offIcon(Icon::Name name);

} // namespace stepbuttons
