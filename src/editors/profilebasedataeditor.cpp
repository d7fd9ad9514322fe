#include "editors/profilebasedataeditor.h"

#include "core/unittransformer.h"
#include "material/materialprovider.h"
#include "widgets/quantityedit.h"
#include "widgets/style.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double c_maximumLengthMm = 100000.0;
constexpr int c_minimumWidth = 480;

QString lengthText(double mm)
{
    return UnitTransformer(mm, UnitTransformer::METRIC).valueToString(-1);
}

double lengthFromText(const QString &text)
{
    bool ok = false;
    const double typed = QLocale().toDouble(text, &ok);
    const double value = ok ? typed : text.toDouble(&ok);
    return ok ? UnitTransformer(value).value(UnitTransformer::METRIC) : 0.0;
}

} // namespace

ProfileBaseDataEditor::ProfileBaseDataEditor(const profile::ProfileBaseData &data, const DataProviders &providers,
                                             QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _data(data)
{
    setObjectName(QStringLiteral("profileBaseDataEditor"));
    // Wide enough for long material names, narrow enough for the small panel.
    setMinimumWidth(c_minimumWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);

    _length = new QuantityEdit(this);
    _length->setObjectName(QStringLiteral("QE_Length"));
    _length->setName(tr("Length"));
    _precut = new QuantityEdit(this);
    _precut->setObjectName(QStringLiteral("QE_Precut"));
    _precut->setName(tr("Precut"));

    auto *materialLabel = new QLabel(tr("Material"), this);
    materialLabel->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;")
                                     .arg(Style::WHITE.name())
                                     .arg(Style::FONTSIZE_21));
    _material = new QComboBox(this);
    _material->setObjectName(QStringLiteral("CB_Material"));
    _material->setMinimumHeight(Style::BUTTON_SIZE_Material.height());
    _material->setStyleSheet(QStringLiteral("QComboBox { font-size: %1px; color: %2; background-color: %3; }")
                                 .arg(Style::FONTSIZE_21)
                                 .arg(Style::BLACK.name(), Style::WHITE.name()));
    if (_providers.materialProvider()) {
        auto materials = _providers.materialProvider()->materials();
        std::sort(materials.begin(), materials.end(), [](const auto &a, const auto &b) {
            return QString::localeAwareCompare(a->name(), b->name()) < 0;
        });
        for (const auto &material : qAsConst(materials))
            _material->addItem(material->name(), material->id());
    }

    layout->addWidget(_length);
    layout->addWidget(_precut);
    layout->addWidget(materialLabel);
    layout->addWidget(_material);
    layout->addStretch(1);

    connect(_length, &QuantityEdit::valueCommitted, this, &ProfileBaseDataEditor::takeInput);
    connect(_precut, &QuantityEdit::valueCommitted, this, &ProfileBaseDataEditor::takeInput);
    connect(_material, QOverload<int>::of(&QComboBox::activated), this, &ProfileBaseDataEditor::takeInput);
    showValues();
}

ProfileBaseDataEditor::~ProfileBaseDataEditor() = default;

void ProfileBaseDataEditor::setBaseData(const profile::ProfileBaseData &data)
{
    _data = data;
    showValues();
    emit inputChanged(inputIsAcceptable());
}

profile::ProfileBaseData ProfileBaseDataEditor::baseData() const
{
    return _data;
}

bool ProfileBaseDataEditor::inputIsAcceptable() const
{
    return _data.length > 0.0 && !_data.materialId.isNull() && _material->findData(_data.materialId) >= 0;
}

void ProfileBaseDataEditor::showEvent(QShowEvent *event)
{
    // The display unit system may have changed since the last showing.
    showValues();
    QWidget::showEvent(event);
}

void ProfileBaseDataEditor::takeInput()
{
    _data.length = std::clamp(lengthFromText(_length->valueString()), 0.0, c_maximumLengthMm);
    _data.precut = std::clamp(lengthFromText(_precut->valueString()), 0.0, c_maximumLengthMm);
    _data.materialId = _material->currentData().toUuid();
    emit inputChanged(inputIsAcceptable());
}

void ProfileBaseDataEditor::showValues()
{
    const double maximum = UnitTransformer(c_maximumLengthMm, UnitTransformer::METRIC)
                               .value(UnitTransformer::getUnitSystem());
    for (QuantityEdit *edit : {_length, _precut}) {
        edit->setUnit(UnitTransformer::label());
        edit->setValueRange(0.0, maximum, UnitTransformer::getDecimals());
    }
    _length->setValueString(lengthText(_data.length));
    _precut->setValueString(lengthText(_data.precut));
    _material->setCurrentIndex(_material->findData(_data.materialId));
}
