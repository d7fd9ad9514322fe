#pragma once

#include "navigation/quantityfield.h"

#include <QWidget>

class PavrikToolButton;
class QuantityEdit;

namespace navigation {

// The measure page of a line: its length, a one-time move along it and the
// button that pins a point. Lengths cross it in millimetres.
class LineMeasurePage : public QWidget
{
    Q_OBJECT

public:
    explicit LineMeasurePage(bool small, QWidget *parent = nullptr);
    ~LineMeasurePage() override;

    void setLineLength(int lineIndex, double length);
    void setMoveEditorVisible(bool visible);
    // Puts the cursor into the move field without showing it.
    void focusMoveOffsetEditor(int lineIndex);
    void setPinPointVisible(bool visible);

    QString lengthText() const;
    // Writes the text into the length field and commits it as Return would.
    void setLengthText(const QString &text);

public slots:
    void onLineLengthChanged();
    void onMoveOffsetChanged();

signals:
    void lineLengthChanged(int lineIndex, double length);
    void moveOffsetChanged(int lineIndex, double offset);
    void togglePinnedPoint();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void setUnitResources();
    void updateLineLength(double length);
    void resetMoveField();

    QuantityEdit *_lengthEdit;
    QuantityEdit *_moveEdit;
    PavrikToolButton *_pinButton;
    QuantityField _length;
    int _lineIndex = -1;
};

} // namespace navigation
