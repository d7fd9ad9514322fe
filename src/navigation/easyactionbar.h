/*
 * Declares a bar that adds only layout, texts and sizes to its buttons; users connect to the
 * buttons it hands out, which exist from construction on.
 */
#pragma once

#include <QWidget>

class PavrikToolButton;

namespace navigation {

// The file buttons of the easy side menu: new, delete, save, save as.
class EasyActionBar : public QWidget
{
    Q_OBJECT

public:
    explicit EasyActionBar(bool small, QWidget *parent = nullptr);
    ~EasyActionBar() override;

    PavrikToolButton *newButton() const { return _newButton; }
    PavrikToolButton *deleteButton() const { return _deleteButton; }
    PavrikToolButton *saveButton() const { return _saveButton; }
    PavrikToolButton *saveAsButton() const { return _saveAsButton; }

    void setLanguageResources();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Const, since the buttons are created for one look and resizeEvent derives the same style
    // from it again.
    const bool _small;
    PavrikToolButton *_newButton;
    PavrikToolButton *_deleteButton;
    PavrikToolButton *_saveButton;
    PavrikToolButton *_saveAsButton;
};

} // namespace navigation
