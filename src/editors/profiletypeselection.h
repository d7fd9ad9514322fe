#pragma once

#include "editors/profiletypewidget.h"
#include "profile/profileenums.h"

#include <QWidget>

/**
 * The first page of the new-profile wizard: the operator chooses the kind of
 * profile with two columns of tiles, "Not Pluggable" or "Pluggable" on the
 * left, "Not Tapered", "Tapered" or (for pluggable profiles only)
 * "Continuous" on the right. The right column shows once a left tile is
 * chosen; its tiles are smaller and pictured as pluggable while "Pluggable"
 * is.
 *
 * After every tap selectionComplete() tells whether both columns hold a
 * choice (or "Pluggable" and "Continuous"); type() is the last complete or
 * half-made combination. The page also emits once while it is built, before
 * anyone can be connected: a caller works out the first state itself.
 */
class ProfileTypeSelection : public QWidget
{
    Q_OBJECT

public:
    // A `small` page has the compact tiles and margins of the small panel.
    ProfileTypeSelection(ProfileType type, bool small, QWidget *parent = nullptr);
    ~ProfileTypeSelection() override;

    ProfileType type() const;

signals:
    void selectionComplete(bool enable);

public slots:
    void onClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUi(bool small);
    void setType();
    void setPluggableState(ProfileTypeWidget *sender);
    void setTaperedState(ProfileTypeWidget *sender);
    void evaluateType();
    void showTapered();
    void isSelectionComplete();
    static bool isSelected(const ProfileTypeWidget *tile);
    int columnWidth() const;

    ProfileType _type;
    ProfileTypeWidget *_pluggable = nullptr;
    ProfileTypeWidget *_notPluggable = nullptr;
    ProfileTypeWidget *_tapered = nullptr;
    ProfileTypeWidget *_notTapered = nullptr;
    ProfileTypeWidget *_continuous = nullptr;
    QWidget *_leftColumn = nullptr;
    QWidget *_rightColumn = nullptr;
};
