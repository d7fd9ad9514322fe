#pragma once

#include <QWidget>

class PavrikToolButton;
class ScreenContext;
class StateToolButton;

namespace keyboard {
class KeyBoard;
} // namespace keyboard

namespace navigation {

// The menu of the Parameter screen: one button per page and the digit pad of
// the pages' number fields. On the smallest panel the menu is narrower, the
// buttons show icons only and the digit pad folds out over the lower buttons
// behind a toggle.
class ParameterSideMenu : public QWidget
{
    Q_OBJECT

public:
    // On the small panel of the context the menu has the narrow column and
    // the folding pad; a changed panel takes effect at the next resize.
    explicit ParameterSideMenu(const ScreenContext &context, QWidget *parent = nullptr);
    ~ParameterSideMenu() override;

    void enableButtonParamMachine(bool enable);
    void enableButtonParamUpgradekits(bool enable);

public slots:
    void userRoleChanged();
    void expandDigitPad(bool expand = true);

signals:
    void Param_Program_Request();
    void Param_General_Request();
    void Param_Machine_Request();
    void Param_Tools_Request();
    void Param_Update_Request();
    void Param_Export_Request();
    void Param_Diagnostics_Request();
    void Param_Statistics_Request();
    void Param_Upgradekits_Request();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void createPageButtonGroup(QWidget *buttons, Qt::ToolButtonStyle style);
    void setLanguageResources();
    void showDigitPad();
    void showLowerButtons(bool visible);
    QList<PavrikToolButton *> pageButtons() const;

    const ScreenContext &_context;
    PavrikToolButton *_programButton = nullptr;
    PavrikToolButton *_generalButton = nullptr;
    PavrikToolButton *_machineButton = nullptr;
    PavrikToolButton *_diagnosticsButton = nullptr;
    PavrikToolButton *_exportButton = nullptr;
    PavrikToolButton *_toolsButton = nullptr;
    PavrikToolButton *_updateButton = nullptr;
    PavrikToolButton *_statisticsButton = nullptr;
    PavrikToolButton *_upgradeButton = nullptr;
    keyboard::KeyBoard *_digitPad = nullptr;
    StateToolButton *_digitPadToggle = nullptr;
    bool _upgradeKitsAllowed = false;
};

} // namespace navigation
