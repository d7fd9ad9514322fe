#pragma once

#include <Qt>

class QGridLayout;
class QWidget;

namespace navigation {

// The layout of a side-menu page: a grid with spacing 1 and no margins, at
// the top of a vertical box that a stretch fills below it. `gridAlignment`
// places the grid in the box; `top` is the box's top margin.
QGridLayout *createPageGrid(QWidget *page, Qt::Alignment gridAlignment, int top = 0);

} // namespace navigation
