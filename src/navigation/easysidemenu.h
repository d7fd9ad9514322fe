#pragma once

#include "profile/profileenums.h"

#include <QWidget>

class ScreenContext;
class StateToolButton;

namespace keyboard {
class KeyBoard;
}

namespace navigation {

class EasyActionBar;
class MaterialPage;

// The right-hand column of the table-driven job views: precut, length,
// coating and angle correction of the current job, the file buttons and a
// digit pad. It keeps no job data; every entry leaves as a request.
//
// On the minimum screen (1024 x 768) it is 260 px wide with square buttons,
// and the digit pad shares the space below the entries with the file buttons,
// switched by a toggle; elsewhere it is 372 px wide and shows both.
class EasySideMenu : public QWidget
{
    Q_OBJECT

public:
    // Shows the jobs of the context's job node.
    explicit EasySideMenu(ScreenContext &context, QWidget *parent = nullptr);
    ~EasySideMenu() override;

    MaterialPage *materialPage() const { return _materialPage; }
    EasyActionBar *actionBar() const { return _actionBar; }

    void setSaveButtonsEnabled(bool save, bool saveAs);
    void setAngleCorrectionVisible(bool visible);
    // Applies the toggle's state to the digit pad and the file buttons.
    void showDigitPad();
    void setLanguageResources();

public slots:
    // Unfolds a folded digit pad; an unfolded one stays.
    void expandDigitPad();

signals:
    void createProfileRequested();
    void deleteProfileRequested();
    void saveProfileRequested();
    void saveProfileAsRequested();
    void precutChangeRequested(double precut);
    void lengthChangeRequested(double length);
    void correctionChangeRequested(double correction);
    void coatingChangeRequested(Coating coating = Coating::NO_COATING);
    void profileModified();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const bool _small;
    MaterialPage *_materialPage;
    EasyActionBar *_actionBar;
    keyboard::KeyBoard *_digitPad;
    StateToolButton *_digitPadToggle;
};

} // namespace navigation
