#pragma once

#include "profile/dataproviders.h"
#include "profile/profilebasedata.h"

#include <QWidget>

class QComboBox;
class QuantityEdit;

/**
 * The base data of a profile as the operator enters them: its length, its
 * material and its precut, lengths in the display unit system. The rest of
 * the record passes through unchanged. After every change inputChanged tells
 * whether the input is acceptable: a length above 0 and a stored material.
 */
class ProfileBaseDataEditor : public QWidget
{
    Q_OBJECT

public:
    ProfileBaseDataEditor(const profile::ProfileBaseData &data, const DataProviders &providers,
                          QWidget *parent = nullptr);
    ~ProfileBaseDataEditor() override;

    void setBaseData(const profile::ProfileBaseData &data);
    // Lengths in mm.
    profile::ProfileBaseData baseData() const;
    bool inputIsAcceptable() const;

signals:
    void inputChanged(bool acceptable);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void takeInput();
    void showValues();

    DataProviders _providers;
    profile::ProfileBaseData _data;
    QuantityEdit *_length = nullptr;
    QuantityEdit *_precut = nullptr;
    QComboBox *_material = nullptr;
};
