#pragma once

#include <QWidget>

class PavrikToolButton;
class QLabel;

// The top bar of a work screen whose own bars are still to come: the
// screen's title and the button back to the Home screen.
class ScreenTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenTitleBar(QWidget *parent = nullptr);
    ~ScreenTitleBar() override;

    void setTitle(const QString &title);
    PavrikToolButton *homeButton() const { return _homeButton; }

signals:
    void homeRequested();

private:
    QLabel *_title;
    PavrikToolButton *_homeButton;
};
