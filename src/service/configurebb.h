#pragma once

#include "service/configurebeam.h"

// The direction check of the bending beam: up raises its increments, down
// lowers them.
class ConfigureBb : public ConfigureBeam
{
    Q_OBJECT

public:
    ConfigureBb(machine::MachineNodeBase &node, bool smallPanel, QWidget *parent = nullptr);
    ~ConfigureBb() override;

public slots:
    void setLanguageResources() override;
};
