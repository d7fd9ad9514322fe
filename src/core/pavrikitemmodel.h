#pragma once

#include <QAbstractItemModel>

// The common base of the program's own item models. It fixes the custom roles
// through which the models talk to the touch views and their delegates, and
// the kind of a row; it has no data of its own.
class PavrikItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum PavrikItemModelRoles {
        IdRole = Qt::UserRole,          // the item's identity (a material's QUuid)
        DragIsOverIndexRole,            // a dragged item hovers over this one
        IsDraggedRole,                  // this item is being dragged
        ItemTypeRole,                   // a ModelItemType as int
        TextDecorationRole,             // an Icon::Name as int; invalid for none
        IsDeletableRole,
        IsLockedRole,
        ResetValueRole,                 // the value an edit resets to
        CustomItemRole                  // the model's raw value (a thickness in mm)
    };
    Q_ENUM(PavrikItemModelRoles)

    enum ModelItemType {
        Data = 0,
        Divider = 1                     // a separator row without data
    };
    Q_ENUM(ModelItemType)

    explicit PavrikItemModel(QObject *parent = nullptr);
    ~PavrikItemModel() override;

    // The range tests of the flat models, counted through the virtual
    // rowCount and columnCount of the invalid parent.
    bool isRowInRange(int row) const;
    bool isColumnInRange(int column) const;
    bool isIndexInRange(const QModelIndex &index) const;
};
