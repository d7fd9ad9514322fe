#pragma once

#include "service/configurebeam.h"

// The direction check of the back gauge: forward lowers its increments,
// backward raises them.
class ConfigureBg : public ConfigureBeam
{
    Q_OBJECT

public:
    ConfigureBg(machine::MachineNodeBase &node, bool smallPanel, QWidget *parent = nullptr);
    ~ConfigureBg() override;

public slots:
    void setLanguageResources() override;
};
