#pragma once

#include <QRect>
#include <QSizePolicy>
#include <QWidget>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QToolButton;

/**
 * The strip of five buttons over a process-table row's number cell: copy the
 * row, insert a new row, insert the copied row, delete the row, or close.
 * It records the chosen action and tells its owner, which carries it out on
 * the table. The strip places itself once, at construction, just inside the
 * cell and running to the right beyond it.
 */
class RowModifySelector : public QWidget
{
    Q_OBJECT

public:
    enum State : int { None = 0, CopyRow = 1, InsertCopiedRow = 2, InsertNewRow = 3, DeleteRow = 4 };

    static constexpr int c_cellInset = 4;
    static constexpr int c_buttonCount = 5;

    RowModifySelector(QWidget *parent, QRect cell);
    ~RowModifySelector() override;

    int getState();
    void setCopiedRowAvailable(bool available);

signals:
    void signalRowSelected();
    void signalRowCloseRequest();

public slots:
    void buttonCopyRowPressed();
    void buttonInsertRowPressed();
    void buttonInsertRowNewPressed();
    void buttonDeleteRowPressed();
    void buttonClosePressed();

private:
    void setupUi();
    QToolButton *setupButton(const QString &name, QSizePolicy sizePolicy);
    void placeOnCell();
    void choose(State state);

    int _state = None;
    QRect _cell;
    QGridLayout *_mainLayout = nullptr;
    QFrame *_frame = nullptr;
    QHBoxLayout *_buttonLayout = nullptr;
    QToolButton *_copyButton = nullptr;
    QToolButton *_insertNewButton = nullptr;
    QToolButton *_insertCopiedButton = nullptr;
    QToolButton *_deleteButton = nullptr;
    QToolButton *_closeButton = nullptr;
};
