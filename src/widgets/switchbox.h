#pragma once

#include <QWidget>

// A painted on/off switch for finger operation. A tap toggles it; the
// release may land outside it, as a finger often does.
class SwitchBox : public QWidget
{
    Q_OBJECT

public:
    explicit SwitchBox(QWidget *parent = nullptr);
    ~SwitchBox() override;

    // Only a change emits toggled().
    void setChecked(bool checked);
    bool isChecked() const;
    void toggle();

    QSize sizeHint() const override;

signals:
    void toggled(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool _on = false;
    bool _pressed = false;
};
