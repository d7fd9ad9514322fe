/*
 * Declares the bending beam page, which supplies only its data, title and side names to
 * ReferenceBase.
 */
#pragma once

#include "referencing/referencebase.h"

// ReferenceBb4
class ReferenceBb : public ReferenceBase
{
    Q_OBJECT

public:
    explicit ReferenceBb(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferenceBb() override;

protected:
    QString groupTitle() const override;
    QString sideName(bool left) const override;
};
