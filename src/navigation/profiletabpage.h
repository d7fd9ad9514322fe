#pragma once

#include <QWidget>

class PavrikToolButton;

namespace navigation {

// The "Profiles" tab of the draw side menu: mirror the drawing horizontally
// or vertically and switch its start and end. The menu connects the buttons.
class ProfileTabPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProfileTabPage(QWidget *parent = nullptr);
    ~ProfileTabPage() override;

    PavrikToolButton *mirrorHorizontalButton() const;
    PavrikToolButton *mirrorVerticalButton() const;
    PavrikToolButton *switchStartButton() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();

    PavrikToolButton *_mirrorHorizontalButton;
    PavrikToolButton *_mirrorVerticalButton;
    PavrikToolButton *_switchStartButton;
};

} // namespace navigation
