#pragma once

#include "profile/profilebasedata.h"

#include <QDialog>

class PavrikPushButton;
class PrecutEditor;

/**
 * The modal dialog around PrecutEditor: OK is enabled only while the input is
 * acceptable; after acceptance baseData() holds the edited precut values.
 */
class PrecutDialog : public QDialog
{
    Q_OBJECT

public:
    // Its entries fit the panel.
    PrecutDialog(const profile::ProfileBaseData &data, const QSize &panel, QWidget *parent = nullptr);
    ~PrecutDialog() override;

    profile::ProfileBaseData baseData() const;

private:
    PrecutEditor *_editor = nullptr;
    PavrikPushButton *_okButton = nullptr;
};
