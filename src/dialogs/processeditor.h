#pragma once

#include "profile/profileenums.h"

#include <QDialog>
#include <QPair>
#include <QRect>

class DoubleValidator;
class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;
class RfoPowerSelector;
class SignalLineEdit;

namespace keyboard {
class KeyBoard;
}

/**
 * The modal popup that edits one step of the process table: its number, the
 * six option buttons, the bending-beam drop, the clamping-beam correction,
 * the back-gauge move-back and a digit pad. Its one way out is the close
 * button: the values are repaired into their ranges, then
 * processEditorCloseRequested() tells the owner to read them and close the
 * editor. Values are in the display unit system.
 */
class ProcessEditor : public QDialog
{
    Q_OBJECT

public:
    using Range = QPair<double, double>;

    // A `small` editor has the compact digit pad of the small panel.
    ProcessEditor(bool showBbDrop, Range bbDropRange, Range cbCorrectionRange, Range movebackRange,
                  bool movebackEditable, int optionFlags, QRect placement, bool small, QWidget *parent = nullptr);
    ~ProcessEditor() override;

    void setStep(const QString &step);

    Instruction getInstruction();
    void setInstruction(Instruction instruction);
    PowerMode getPowerModeState();
    void setPowerModeState(PowerMode powerMode);
    bool getSwapState();
    void setSwapState(bool swap);
    Stamping getStampState();
    void setStampState(Stamping stamping);
    bool getTeachState();
    void setTeachState(bool teachIn);
    BackgaugeUnderTable getBackgaugeUnderTable() const;
    void setBackgaugeUnderTable(BackgaugeUnderTable backgaugeUnderTable);

    double getBbDrop() const;
    double getCbCorrection() const;
    double getHgMoveback() const;
    void setBbDrop(double value);
    void setCbCorrection(double value);
    void setHgMoveback(double value);

    void setLanguageResources();

signals:
    void processEditorCloseRequested();

public slots:
    void onProcessEditorCloseRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupUi(bool small);
    static void addValueRow(QGridLayout *grid, int row, QLabel *label, SignalLineEdit *field);
    DoubleValidator *installValidator(SignalLineEdit *field, Range range);
    static void repair(SignalLineEdit *field, const DoubleValidator *validator);

    QFrame *_panel = nullptr;
    QLabel *_stepLabel = nullptr;
    RfoPowerSelector *_options = nullptr;
    QLabel *_bbDropLabel = nullptr;
    SignalLineEdit *_bbDropField = nullptr;
    QLabel *_cbCorrectionLabel = nullptr;
    SignalLineEdit *_cbCorrectionField = nullptr;
    QLabel *_movebackLabel = nullptr;
    SignalLineEdit *_movebackField = nullptr;
    keyboard::KeyBoard *_digitPad = nullptr;
    QToolButton *_closeButton = nullptr;
    QRect _placement;
    DoubleValidator *_bbDropValidator = nullptr;
    DoubleValidator *_cbCorrectionValidator = nullptr;
    DoubleValidator *_movebackValidator = nullptr;
    QString _step;
};
