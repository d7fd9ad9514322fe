#pragma once

#include "animation/viewsetting.h"

#include <QDialog>
#include <QMap>
#include <QVector>

class QCheckBox;
class QLabel;
class QPushButton;

// The dialog behind a view's settings button: one check box per display
// option that the view offers, OK and Cancel. It works on its own copy of the
// view's options; the view takes settings() only after OK.
class ViewSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ViewSettingsDialog(const QMap<ViewSetting::Setting, ViewSetting> &settings, QWidget *parent = nullptr);
    ~ViewSettingsDialog() override;

    // The options with the on flags as the operator left them.
    QMap<ViewSetting::Setting, ViewSetting> settings() const;

    // The text of an option in the dialog; empty for INVALID.
    static QString settingText(ViewSetting::Setting setting);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();

    QVector<QCheckBox *> _checkBoxes;
    QVector<QLabel *> _labels;
    QPushButton *_okButton = nullptr;
    QPushButton *_cancelButton = nullptr;
    QMap<ViewSetting::Setting, ViewSetting> _settings;
};
