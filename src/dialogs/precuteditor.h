#pragma once

#include "profile/profilebasedata.h"

#include <QWidget>

class ComboBox;
class QCheckBox;
class QLabel;
class ValueEdit;

/**
 * The inputs of a profile's precut: its width in the display unit, its type
 * (rectangular or tapered, where the profile type asks for one), whether it is
 * fixed for all pieces and whether it is taken from the base profile. The
 * editor works on a copy of the record it was given; baseData() returns the
 * edited values in millimetres. Validity is reported by inputChanged() after
 * every change and marked on the fields; there is no message.
 */
class PrecutEditor : public QWidget
{
    Q_OBJECT

public:
    // Its entries fit the panel.
    PrecutEditor(const profile::ProfileBaseData &data, const QSize &panel, QWidget *parent = nullptr);
    ~PrecutEditor() override;

    profile::ProfileBaseData baseData() const;
    // Also marks the fields with their state hints.
    bool inputIsAcceptable() const;

    bool pluggable() const;
    // Every profile type but the plain one asks for a precut type.
    bool tapered() const;
    bool continuous() const;

    void updateVisibility();

signals:
    void inputChanged(bool isAcceptable);

public slots:
    void checkInput();
    void onPrecutEdited(const QString &precut);
    void onPrecutFixedClicked(bool checked);
    void onPrecutFixedFromProfileClicked(bool checked);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createUi();
    QLabel *createLabel(const QString &text, Qt::Alignment alignment) const;
    QWidget *createCheckRow(QCheckBox *box, QLabel *label);
    double precutInMm() const;
    void showPrecut(double mm);

    const QSize _panel;
    profile::ProfileBaseData _data;
    ValueEdit *_precutEdit = nullptr;
    QLabel *_precutLabel = nullptr;
    QLabel *_unitLabel = nullptr;
    ComboBox *_typeBox = nullptr;
    QLabel *_typeLabel = nullptr;
    QCheckBox *_fixedBox = nullptr;
    QLabel *_fixedLabel = nullptr;
    QWidget *_fixedRow = nullptr;
    QCheckBox *_fromProfileBox = nullptr;
    QLabel *_fromProfileLabel = nullptr;
    QWidget *_fromProfileRow = nullptr;
};
