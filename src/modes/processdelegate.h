#pragma once

#include "profile/profileenums.h"

#include <QColor>
#include <QItemDelegate>
#include <QPointer>

namespace process {

class ProcessModel;

// Paints the cells of the process table (the value texts, red where a value
// is out of its range, the icon grid of a step's options, the frame of the
// current row) and gives them their editors: the row popup in the number
// column, the row editor behind the icon column and number fields in the
// value columns.
//
// A typed value reaches the model only when Return was pressed in its own
// editor: leaving a field any other way writes nothing. Before it is written
// the value is completed from the neighbouring rows (a negative back gauge is
// taken from the row above, or from the precut in the first row) and clamped
// to the column's limits. Used only with a ProcessModel.
class ProcessDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    // Number fields are never narrower than this; a narrow cell's field
    // grows to the left.
    static constexpr int c_minimumEditorWidth = 120;
    // The pen of the current row's frame; editors keep clear of it.
    static constexpr int c_frameWidth = 4;

    // The row editor opens as a child of the parent, beside the table; a
    // `small` delegate's editor has the compact pad of the small panel.
    explicit ProcessDelegate(bool small, QWidget *parent = nullptr);
    ~ProcessDelegate() override;

    // None of these repaints; the view updates its viewport.
    void setCurrentRow(int row);
    // The two columns are not used; the whole row is framed.
    void setHighlightCurrentRow(bool highlight, int firstColumn = 0, int lastColumn = 0);
    // The current row is the step the machine runs.
    void setHighlightRunningRow(bool highlight);
    // The job's precut in mm: the back gauge the first row is measured from.
    void setPrecut(double precut);
    // Whether the row editor offers the bending-beam drop.
    void setBbDropSupported(bool supported);

    bool eventFilter(QObject *object, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    // Return or Enter in an editor, with the editor's number (0 for the
    // popup and the row editor); the view moves on to the next cell.
    void returnPressed(double value);
    // The row popup inserted or removed a row there.
    void currentRowChanged(int row) const;
    // A number field is about to open.
    void digitPadRequested() const;

public slots:
    void slot_Row_Selected();
    void slot_Row_CloseRequest();
    void slot_ProcessEditor_CloseRequest();

private:
    QPixmap powerModeAsPixmap(PowerMode powerMode, const QSize &size) const;
    QPixmap instructionAsPixmap(Instruction instruction, const QSize &size) const;
    void paintIconGrid(QPainter *painter, const QRect &cell, const QModelIndex &index) const;
    void paintRowFrame(QPainter *painter, const QRect &cell) const;
    QColor textColor(const ProcessModel *model, const QModelIndex &index) const;
    void writeLineEdit(QWidget *editor, ProcessModel *model, const QModelIndex &index) const;
    void writeRowEditor(QWidget *editor, ProcessModel *model, const QModelIndex &index) const;

    int _currentRow = 0;
    bool _highlightCurrentRow = false;
    bool _highlightRunningRow = false;
    QColor _activeColor;
    QColor _inactiveColor;
    double _precut = 0.0;
    bool _bbDropSupported = false;
    const bool _small;
    // The editor in which Return was pressed last, until the next key.
    mutable QPointer<QObject> _returnEditor;
};

} // namespace process
