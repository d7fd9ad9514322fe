#pragma once

#include "tool/tooldescriptor.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QSize>
#include <QVector>
#include <QWidget>

class PavrikListView;
class PreviewDelegate;
class QStandardItemModel;

/**
 * A vertical list of tool tiles to choose one tool from. A selection is
 * reported by machinePartSelected() with the tool's unique id (queued, after
 * the tap), a cleared selection by machinePartDeselected(). After a kinetic
 * scroll the list comes to rest on the tile under its centre, with a strip of
 * its neighbour in view.
 */
class PreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWidget(QWidget *parent = nullptr);
    ~PreviewWidget() override;

    void initToolList(const QVector<tool::ToolDescriptor> &tools);
    void clearToolList();
    tool::ToolDescriptor getSelectedTool();
    void setSelectedTool(const QString &uniqueId);
    int getSelectedIndex();
    void updateScrollPosition(const QString &uniqueId);
    // The size the list is given: a tile of a single tool fills it; with
    // several, a strip of the next tile shows below the current one.
    void setSize(QSize size);
    QSize tileSize() const;

    void handleItemSelection(const QItemSelection &selected, const QItemSelection &deselected);
    QModelIndex selectedItem() const;
    void centerViewOnTool();

    PavrikListView *listView() const;

signals:
    void machinePartSelected(QString newSelected);
    void machinePartDeselected();

private:
    QModelIndex indexOf(const QString &uniqueId) const;
    void applyTileSize();
    tool::ToolDescriptor toolAt(int row) const;

    int _selectedIndex = -1;
    PavrikListView *_listView = nullptr;
    QStandardItemModel *_model = nullptr;
    PreviewDelegate *_delegate = nullptr;
    QSize _size;
};
