/*
 * Declares the clamping beam page, which supplies only its data, title and side names to
 * ReferenceBase.
 */
#pragma once

#include "referencing/referencebase.h"

// ReferenceCb4
class ReferenceCb : public ReferenceBase
{
    Q_OBJECT

public:
    explicit ReferenceCb(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferenceCb() override;

protected:
    QString groupTitle() const override;
    QString sideName(bool left) const override;
};
