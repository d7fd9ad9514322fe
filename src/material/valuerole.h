#pragma once

#include <Qt>

namespace material {

// The roles under which the material models hand out their cell values:
// display, edit and the program's own roles. Qt's decoration, font, size,
// alignment, colour and check-state roles expect values of their own type and
// get none, so generic views and tools never misread a cell.
inline bool isValueRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole || role >= Qt::UserRole;
}

} // namespace material
