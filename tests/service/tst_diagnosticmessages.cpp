#include "service/diagnosticmessages.h"

#include "core/machineglobal.h"
#include "testsupport/diagnosticnode.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The machine's message texts as the diagnostics page shows them, taken from
// the node the messages are given.

using Element = machine::MachineGlobal::ELEMENT;

namespace {

// A message word: the message number above the element's bit.
int word(unsigned number, Element element)
{
    return int((number << 23) | element);
}

} // namespace

class tst_DiagnosticMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void takesTheReportsOfItsNode();

private:
    testsupport::DiagnosticNode *_processWide = nullptr;
};

void tst_DiagnosticMessages::initTestCase()
{
    testsupport::isolateStandardPaths();
    qRegisterMetaType<QVector<Element>>();
    auto node = std::make_unique<testsupport::DiagnosticNode>();
    _processWide = node.get();
    machine::installControl(std::move(node));
}

// Given a node, the texts are that node's; the process-wide node may report
// another machine's messages meanwhile.
void tst_DiagnosticMessages::takesTheReportsOfItsNode()
{
    testsupport::DiagnosticNode own;
    DiagnosticMessages messages(own);
    QSignalSpy changed(&messages, &DiagnosticMessages::changed);

    _processWide->report({word(3, Element::GENERAL)});
    QCOMPARE(changed.count(), 0);
    QVERIFY(messages.texts().value(Element::GENERAL).isEmpty());

    own.report({word(201, Element::CB_LEFT)});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QVector<Element>>(), QVector<Element>{Element::CB_LEFT});
    QVERIFY(!messages.texts().value(Element::CB_LEFT).isEmpty());
    QVERIFY(messages.texts().value(Element::GENERAL).isEmpty());
}

QTEST_GUILESS_MAIN(tst_DiagnosticMessages)
#include "tst_diagnosticmessages.moc"
