#pragma once

#include "navigation/quantityfield.h"

#include <QWidget>

class QuantityEdit;

namespace navigation {

// A measure page of one value field, with an empty cell beside it: the
// common part of the distance and the multi-angle page. The field's name is
// a source text translated in the context of the page's own class.
class SingleValuePage : public QWidget
{
    Q_OBJECT

public:
    ~SingleValuePage() override;

protected:
    // `nameSource` is marked with QT_TR_NOOP by the page; the range is in
    // millimetres for a length.
    SingleValuePage(const QString &objectName, QuantityField::Kind kind, double lowest, double highest,
                    const char *nameSource, bool small, QWidget *parent);

    QuantityField &value();
    // Shows the value, puts the cursor into the field and repaints.
    void updateValue(double value);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void setUnitResources();

    QuantityEdit *_edit;
    QuantityField _value;
    const char *_nameSource;
};

} // namespace navigation
