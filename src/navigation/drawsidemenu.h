#pragma once

#include <QWidget>

class QTabWidget;
class ScreenContext;

namespace keyboard {
class KeyBoard;
} // namespace keyboard

namespace navigation {

class DrawActionBar;
class ProfileTabPage;
class SnapTabPage;

// The touch menu of the drawing tab: the "Profiles" tab (mirror, switch start
// and end), the "Capture" tab with the snap values, an action bar and the
// digit pad. It holds no profile data: requests and committed snap values
// leave as signals. The snap values live in the settings: read when the menu
// is built and at every show, written at every hide.
class DrawSideMenu : public QWidget
{
    Q_OBJECT

public:
    explicit DrawSideMenu(ScreenContext &context, QWidget *parent = nullptr);
    ~DrawSideMenu() override;

    // Millimetres.
    double snapLength() const;
    // Degrees.
    double snapAngle() const;
    int arcSegments() const;

public slots:
    void setMirroringEnabled(bool enabled);
    void setStartEndSwitchEnabled(bool enabled);

signals:
    void createProfileRequested();
    void deleteProfileRequested();
    void switchStartAndEndRequested();
    void mirrorRequested(bool horizontal);
    void removeLastPointRequested();
    void editProfileBaseDataRequested();
    void snapLengthChanged(double length);
    void snapAngleChanged(double angle);
    void arcSegmentsChanged(int segments);
    void focusChangeRequested(bool needFocus);
    void profileModified();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void requestFocusChange();

private:
    void setLanguageResources();
    void setTabWidth(int width);

    ProfileTabPage *_profilePage;
    SnapTabPage *_snapPage;
    QTabWidget *_tabWidget;
    DrawActionBar *_actionBar;
    keyboard::KeyBoard *_keyBoard;
};

} // namespace navigation
