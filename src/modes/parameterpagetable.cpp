#include "modes/parameterpagetable.h"

#include <QBoxLayout>
#include <QWidget>

ParameterPageTable::ParameterPageTable() = default;

ParameterPageTable::~ParameterPageTable() = default;

void ParameterPageTable::addRow(Row row)
{
    _rows.append(std::move(row));
    _pages.append(nullptr);
}

const ParameterPageTable::Row *ParameterPageTable::row(int state) const
{
    for (const Row &row : _rows) {
        if (row.state == state)
            return &row;
    }
    return nullptr;
}

QWidget *ParameterPageTable::page(int state)
{
    for (int at = 0; at < _rows.size(); ++at) {
        if (_rows.at(at).state != state)
            continue;
        if (!_pages.at(at)) {
            QWidget *made = _rows.at(at).create();
            _pages[at] = made;
            made->hide();
            // Behind the pages of the rows before it that are made already.
            _area->insertWidget(pages().indexOf(made), made);
        }
        return _pages.at(at);
    }
    return nullptr;
}

QList<QWidget *> ParameterPageTable::pages() const
{
    QList<QWidget *> made;
    for (QWidget *page : _pages) {
        if (page)
            made << page;
    }
    return made;
}

bool ParameterPageTable::show(int state)
{
    QWidget *chosen = page(state);
    if (!chosen)
        return false;
    for (QWidget *page : pages()) {
        if (page != chosen)
            page->hide();
    }
    chosen->show();
    return true;
}
