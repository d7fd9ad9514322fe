#pragma once

#include "service/configurebeam.h"

// The direction check of the clamping beam: up raises its increments, down
// lowers them.
class ConfigureCb : public ConfigureBeam
{
    Q_OBJECT

public:
    ConfigureCb(machine::MachineNodeBase &node, bool smallPanel, QWidget *parent = nullptr);
    ~ConfigureCb() override;

public slots:
    void setLanguageResources() override;
};
