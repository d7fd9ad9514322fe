#pragma once

#include "core/pavrikitemmodel.h"

#include <QModelIndex>
#include <QRect>

class QPainter;

// How the touch views read the rows of the program's item models.
namespace itemroles {

// A folder's file-system path, filled by the file tree.
constexpr int FileSystemPathRole = Qt::UserRole + 9;

inline bool isDivider(const QModelIndex &index)
{
    const QVariant kind = index.data(PavrikItemModel::ItemTypeRole);
    return kind.isValid() && kind.toInt() == PavrikItemModel::Divider;
}

// The grey bar of a divider row across the rectangle, centred in the divider
// row's height.
void paintDividerBar(QPainter *painter, const QRect &rect);

} // namespace itemroles
