#pragma once

#include "datasheet/torvanekdata.h"

#include <QSize>
#include <QVector>
#include <QWidget>

class QGridLayout;
class QLabel;

// One page of the data-sheet dialog: its own copy of the record, shown as
// rows of a fixed German label and a value. An editable value is a line edit
// that a tap opens in the text entry; a read-only value is a label. The rows
// are fixed German texts, the same in every language, as on the printed
// sheet's service copy.
class DataSheetEditor : public QWidget
{
    Q_OBJECT

public:
    // The entries it opens fit the panel.
    DataSheetEditor(const QSize &panel, QWidget *parent);
    ~DataSheetEditor() override;

    // Replaces the page's record and refills its values.
    void setTorvanekData(TorvanekData data);
    TorvanekData torvanekData() const;

    void setData(TorvanekData::DataTag tag, QString text);
    QString data(TorvanekData::DataTag tag) const;

    // Sets every value of the page from the record.
    virtual void updateUi() = 0;

protected:
    struct Row
    {
        const char *label; // UTF-8, never translated
        TorvanekData::DataTag tag;
        bool editable;
    };

    // The page's grid, margins and padding as every page has them.
    QGridLayout *createPageGrid();
    // Keeps the rows at the top of the page.
    static void addBottomSpacer(QGridLayout *grid, int row, int columnSpan);
    // A group: a plain widget with its own grid, the underlined title in row
    // 0 (none when the title is empty) and the rows from row 1.
    QWidget *createGroup(const QString &title, const QVector<Row> &rows);
    QLabel *createLabel(const char *text);
    // The value of a row; remembered with its tag for filling and taps.
    QWidget *createValue(const Row &row);

    // A drive page: the left and right drive groups above the left and right
    // adjustment groups. Each group's tags follow one another from its first.
    struct DrivesPage
    {
        const char *titles[4]; // left drive, right drive, left and right adjustment
        TorvanekData::DataTag firstTags[4];
        // The back gauge: no encoder rows, its drive number and the whole
        // pivot adjustment read-only, its drive groups in one column.
        bool backGauge;
    };
    void createDrivesUi(const DrivesPage &page);

    // The bodies of updateUi(), eventFilter() and the filter installation,
    // shared by all pages over the values in the order they were created.
    void fillValues();
    bool tapValue(QObject *watched, QEvent *event);
    void installEventFilterOnValues();

private:
    struct Value
    {
        QWidget *widget;
        TorvanekData::DataTag tag;
        bool editable;
    };

    const QSize _panel;
    TorvanekData _data;
    QVector<Value> _values;
};
