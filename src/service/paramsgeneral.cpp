#include "service/paramsgeneral.h"

#include "widgets/pavriktoolbutton.h"

// 903 and 930 themselves are edited bit by bit on their own tabs; 918 and
// 919 are not the operator's.
ParamsGeneral::ParamsGeneral(ScreenContext &context, QWidget *parent)
    : ParamsDisplayBase(context, parent)
{
    setObjectName(QStringLiteral("ParamsGeneral"));
    _general = addTab(Icon::General, {{900.0, 902.0}, {904.0, 917.0}, {920.0, 929.0}, {931.0, 999.0}});
    _general->setObjectName(QStringLiteral("BTN_General"));
    _switches = addTab(Icon::Endswitch, {{903.01, 903.99}});
    _switches->setObjectName(QStringLiteral("BTN_Switches"));
    _electricAxis = addTab(Icon::Hardware, {{930.01, 930.99}});
    _electricAxis->setObjectName(QStringLiteral("BTN_Electric_Axis"));
    connect(_general, &QAbstractButton::clicked, this, &ParamsGeneral::slot_BTN_General_pressed);
    connect(_switches, &QAbstractButton::clicked, this, &ParamsGeneral::slot_BTN_Switches_pressed);
    connect(_electricAxis, &QAbstractButton::clicked, this, &ParamsGeneral::slot_BTN_Electric_Axis_pressed);
    retranslate();
}

ParamsGeneral::~ParamsGeneral() = default;

QString ParamsGeneral::pageTitle() const
{
    return tr("General");
}

void ParamsGeneral::retranslate()
{
    ParamsDisplayBase::retranslate();
    setLanguageResources();
}

void ParamsGeneral::setLanguageResources()
{
    _general->setText(tr("General parameters"));
    _switches->setText(tr("Switches"));
    _electricAxis->setText(tr("Electric axis configuration"));
}

void ParamsGeneral::slot_BTN_General_pressed()
{
    selectTab(_general);
}

void ParamsGeneral::slot_BTN_Switches_pressed()
{
    selectTab(_switches);
}

void ParamsGeneral::slot_BTN_Electric_Axis_pressed()
{
    selectTab(_electricAxis);
}
