#pragma once

#include "widgets/icon.h"

#include <QMargins>
#include <QPixmap>
#include <QWidget>

class QGridLayout;
class QLabel;

// One live machine value of the progress side menu: the element's picture,
// the value in large digits and its unit. Empty until a value arrives.
class ProgressLine : public QWidget
{
    Q_OBJECT

public:
    // A `small` line has the smaller digits and the stacked compact grid of
    // the small panel.
    ProgressLine(Icon::Name icon, bool small, QWidget *parent = nullptr);
    ~ProgressLine() override;

    void setValue(const QString &value);
    QString value() const;
    // The unit column is as wide as the length unit, whatever this line
    // shows, so that the values of all lines end at the same place.
    void setUnit(const QString &unit);
    QString unit() const;
    // Compact: two lines share a row.
    void updateStyle(bool compact);
    bool isCompact() const { return _compact; }
    // Condensed: small picture and digits in one row with thin margins, so
    // that a digit pad opened on the small panel keeps keys a finger can
    // hit. Lines that share a row keep their compact grid.
    void setCondensed(bool condensed);
    bool isCondensed() const { return _condensed; }
    int valueFontSize() const { return _valueFontSize; }
    int unitFontSize() const { return _unitFontSize; }

private:
    void fitUnitColumn();
    void setStyle(QSize iconSize, int valueFont, int unitFont, int valueFontMinimum, int unitFontMinimum);

    QLabel *_iconLabel;
    QLabel *_valueLabel;
    QLabel *_unitLabel;
    QGridLayout *_grid;
    int _valueFontSize = 56;
    int _unitFontSize = 44;
    QPixmap _picture;
    const bool _small;
    bool _compact = false;
    bool _condensed = false;
    QMargins _margins;
};
