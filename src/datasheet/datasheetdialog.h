#pragma once

#include "datasheet/torvanekdata.h"

#include <QDialog>
#include <QSize>

class QScrollArea;
class QStackedWidget;

// Lets service staff correct single texts of the data-sheet record before the
// sheet is written. One of five pages is shown per opening; OK takes over
// the corrections of the shown page, Cancel none. The caller keeps one
// dialog, hands it its record before each opening and reads it back when the
// dialog is finished.
class DataSheetDialog : public QDialog
{
    Q_OBJECT

public:
    enum DataSheetPage {
        GeneralPage = 0,
        ControlPage = 1,
        DrivesCbPage = 2,
        DrivesBbPage = 3,
        DrivesBgPage = 4,
    };

    // Centred on the panel, and its entries fit it.
    DataSheetDialog(const QSize &panel, QWidget *parent);
    ~DataSheetDialog() override;

    void setPage(DataSheetDialog::DataSheetPage page);
    void setTorvanekData(TorvanekData data);
    TorvanekData torvanekData() const;

    QSize sizeHint() const override;

public slots:
    void onAccepted();
    void onRejected();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setTorvanekDataAtEditors(TorvanekData data);
    void moveToScreenCenter();

    QWidget *_content = nullptr;
    QScrollArea *_scrollArea = nullptr;
    QStackedWidget *_pages = nullptr;
    const QSize _panel;
    TorvanekData _data;
};
