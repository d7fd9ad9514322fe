#pragma once

#include <QWidget>

class PavrikToolButton;

namespace navigation {

// The action bar of the draw side menu: new profile, delete all, undo the
// last point and edit the base data, two by two, or in one row of smaller
// picture-only buttons on the small panel. The menu connects the buttons.
class DrawActionBar : public QWidget
{
    Q_OBJECT

public:
    explicit DrawActionBar(bool small, QWidget *parent = nullptr);
    ~DrawActionBar() override;

    PavrikToolButton *createNewProfileButton() const;
    PavrikToolButton *deleteProfileButton() const;
    PavrikToolButton *undoLastActionButton() const;
    PavrikToolButton *editProfileBaseDataButton() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();

    PavrikToolButton *_newButton;
    PavrikToolButton *_deleteButton;
    PavrikToolButton *_undoButton;
    PavrikToolButton *_editButton;
};

} // namespace navigation
