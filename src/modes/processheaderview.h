#pragma once

#include <QHeaderView>

class QToolButton;
class ScreenContext;

namespace process {

// The column header of the process table: an icon of the machine element
// with a short caption over the quantity, back-gauge, angle, lift-up and
// hem-gap columns, nothing over the others, and over the icon column the
// power-mode-all button, which switches the power mode of every row.
// On the small panel the icons take the whole height and the captions go.
class ProcessHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // The context must outlive the header; its settings tell the panel.
    ProcessHeaderView(ScreenContext &context, Qt::Orientation orientation, QWidget *parent = nullptr);
    ~ProcessHeaderView() override;

    void setPowermodeEnabled(bool enabled);
    // Emits updatePowerModeAll(false) when the button was checked.
    void uncheckPowermode();

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

signals:
    void updatePowerModeAll(bool on);

private:
    ScreenContext &_context;
    QToolButton *_powerModeAll;
};

} // namespace process
