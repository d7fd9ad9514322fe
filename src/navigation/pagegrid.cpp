/*
 * Installs the box as the page's own layout, so the page must not have one yet; the returned grid
 * belongs to that box, not to the caller.
 */
#include "navigation/pagegrid.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace navigation {

QGridLayout *createPageGrid(QWidget *page, Qt::Alignment gridAlignment, int top)
{
    auto *box = new QVBoxLayout(page);
    box->setContentsMargins(0, top, 0, 0);
    auto *grid = new QGridLayout;
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    box->addLayout(grid);
    box->setAlignment(grid, gridAlignment);
    box->addStretch();
    return grid;
}

} // namespace navigation
