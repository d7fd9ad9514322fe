/*
 * Declares the pivot variant of ReferenceBase, which overrides just the group title and the side
 * names.
 */
#pragma once

#include "referencing/referencebase.h"

// ReferencePivot4
class ReferencePivot : public ReferenceBase
{
    Q_OBJECT

public:
    explicit ReferencePivot(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferencePivot() override;

protected:
    QString groupTitle() const override;
    QString sideName(bool left) const override;
};
