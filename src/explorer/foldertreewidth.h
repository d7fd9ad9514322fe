#pragma once

#include <QObject>
#include <QTimer>

class QTreeView;

// Keeps a folder tree at least as wide as the names it shows need, within
// two bounds, so that a folder is read by its whole name where the layout
// leaves the tree little room; a name that needs more than the upper bound
// scrolls sideways as before. The width follows every change of the model,
// every folder opened or closed and the vertical scroll bar coming and
// going, and narrows again when the long names are no longer shown. Made
// with the tree as parent, it lives as long as the tree.
class FolderTreeWidth : public QObject
{
public:
    FolderTreeWidth(QTreeView *tree, int least, int most);
    ~FolderTreeWidth() override;

    // The width the tree needs to show every visible name whole, with its
    // frame and its vertical scroll bar.
    static int namesWidth(const QTreeView &tree);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitLater();
    void fit();

    QTreeView *_tree;
    int _least;
    int _most;
    QTimer _refit;
};
