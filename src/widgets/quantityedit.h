#pragma once

#include <QVector>
#include <QWidget>

class PavrikLabel;
class QGridLayout;
class SignalLineEdit;

// The labelled value field of the side-menu pages: a name at the top left, a
// unit at the top right and the value across the whole width below them, on
// a dark blue tile as high as a large side-menu button.
//
// The value field is a SignalLineEdit, so the first key replaces the value
// and leaving without a commit restores it. A commit of a refused value (one
// of the invalid entries or a whole-number multiple of one) silently brings
// back the earlier value; valueCommitted() follows every commit either way.
class QuantityEdit : public QWidget
{
    Q_OBJECT

public:
    // A small panel (1024 x 768) gets the smaller value font.
    explicit QuantityEdit(bool small, QWidget *parent = nullptr);
    ~QuantityEdit() override;

    // The name takes what the width leaves beside the unit at this moment;
    // a name too long for it at 16 px is set a step smaller, down to 12 px,
    // rather than elided.
    void setName(const QString &name);
    int nameLabelWidth() const;
    void setUnit(const QString &unit);
    void setValueString(const QString &value);
    QString valueString() const;
    // Decimals 0 installs a whole-number validator with the bounds rounded.
    void setValueRange(double lowest, double highest, int decimals);
    void setInvalidEntries(QVector<double> entries);
    void selectEditField();

public slots:
    void checkValueAndCommit();

signals:
    void valueCommitted();
    void digitPadRequested();
    void focused();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showUnitAt(int fontSize);

    const bool _small;
    QGridLayout *_grid;
    PavrikLabel *_name;
    SignalLineEdit *_value;
    PavrikLabel *_unit;
    QVector<double> _invalidEntries;
};
