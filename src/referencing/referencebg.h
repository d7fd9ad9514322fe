#pragma once

#include "referencing/referencebase.h"

// The page that moves the back gauge's left and right axes forward and
// backward by hand, in HAND mode.
class ReferenceBg : public ReferenceBase
{
    Q_OBJECT

public:
    explicit ReferenceBg(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferenceBg() override;

protected:
    QString groupTitle() const override;
    QString sideName(bool left) const override;
    QString upText() const override;
    QString downText() const override;
    int controlMode() const override;
};
