#pragma once

#include <QWidget>

class PavrikToolButton;

namespace navigation {

// The page of the measure side menu while nothing is selected: the plug
// buttons (side, flow, upside) and the buttons that step through the pieces.
class MainMeasurePage : public QWidget
{
    Q_OBJECT

public:
    explicit MainMeasurePage(QWidget *parent = nullptr);
    ~MainMeasurePage() override;

public slots:
    void setPlugFlowButtonsVisible(bool visible);
    void setPlugSideButtonVisible(bool visible);
    void setFlowButtonVisible(bool visible);
    void setPiecesButtonsVisible(bool visible);
    void setToggleUpsideVisible(bool visible);

signals:
    void switchPlugFlow();
    void switchPlugSide();
    void switchUpside();
    void previousPieceRequested();
    void nextPieceRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();

    PavrikToolButton *_plugSideButton;
    PavrikToolButton *_plugFlowButton;
    PavrikToolButton *_upsideButton;
    PavrikToolButton *_previousButton;
    PavrikToolButton *_nextButton;
};

} // namespace navigation
