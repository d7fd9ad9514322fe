#include "machine/machinenodebase.h"
#include "machine/machinenodesimulator.h"
#include "parameter/parameterdescriptor.h"

#include <QtTest>

class tst_MachineNodeBase : public QObject
{
    Q_OBJECT

private slots:
    void controlIsOneSimulator();
    void setParameterReportsTheParameter();
};

void tst_MachineNodeBase::controlIsOneSimulator()
{
    machine::MachineNodeBase *node = machine::control();
    QVERIFY(node);
    QCOMPARE(machine::control(), node);
    QVERIFY(dynamic_cast<machine::MachineNodeSimulator *>(node));
}

void tst_MachineNodeBase::setParameterReportsTheParameter()
{
    machine::MachineNodeSimulator node;
    QSignalSpy changed(&node, &machine::MachineNodeBase::parameterChanged);
    const ParameterDescriptor bit(903.13, QString(), 1, 0, 1, ParameterType(ParameterType::BOOL),
                                  false);
    // Without a controller nothing takes the parameter.
    QVERIFY(!node.setParameter(bit));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 903);
    QCOMPARE(changed.at(0).at(1).toDouble(), 1.0);
}

QTEST_GUILESS_MAIN(tst_MachineNodeBase)
#include "tst_machinenodebase.moc"
