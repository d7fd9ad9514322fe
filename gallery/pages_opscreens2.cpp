// Gallery pages of the Hand and Parameter screens in the main window: the
// Hand screen without back gauge, in remote mode and after a move the
// machine refused, the Parameter screen on each of its pages.

#include "gallery.h"
#include "samplemachine.h"

#include "core/pavriksettings.h"
#include "machine/machinenodebase.h"
#include "modes/parametermode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"

#include <QLabel>

namespace {

std::unique_ptr<PavrikMainWindow> window()
{
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
        settings.setControlType(0);
        settings.setClock(true);
        settings.sync();
    }
    return std::make_unique<PavrikMainWindow>();
}

void setParameter(const PavrikMainWindow &window, int number, double value)
{
    if (const QSharedPointer<ParameterProvider> provider = window.dataProviders().parameterProvider())
        (void)provider->save(
                QSharedPointer<ParameterDescriptor>::create(number, QString(), value, -10, 10000, ParameterType(), false));
}

enum class HandVariant { WithoutBackGauge, Remote, Refused };

std::unique_ptr<QWidget> buildHand(HandVariant variant)
{
    auto main = window();
    // The pages share the gallery's stores: each sets the back-gauge type.
    setParameter(*main, 551, variant == HandVariant::WithoutBackGauge ? -1 : 0);
    main->showHandMode();
    emit main->screenContext().machineNode().machineOnlineStatusChanged(machine::MachineNodeBase::ONLINE);
    if (variant == HandVariant::Remote)
        emit main->screenContext().machineNode().remoteChanged(1);
    // As the simulator answers every move: the screen tells the refusal.
    if (variant == HandVariant::Refused) {
        if (auto *refusal = main->findChild<QLabel *>(QStringLiteral("LB_MoveRefused")))
            refusal->show();
    }
    return main;
}

std::unique_ptr<QWidget> buildParameter(int page)
{
    auto main = window();
    setParameter(*main, 931, 1);
    // The tables of a configured machine: its whole parameter set.
    gallery::configureKorMachine(main->dataProviders());
    emit main->parameterScreen()->parameterInitialized();
    main->showParameterMode();
    emit main->screenContext().machineNode().statusChanged(machine::MachineNodeBase::ONLINE);
    gallery::showParameterPage(*main->parameterScreen(), page);
    return main;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("modes_hand_nobackgauge"),
                      [](const gallery::Context &) { return buildHand(HandVariant::WithoutBackGauge); }});
    gallery::addPage({QStringLiteral("modes_hand_remote"),
                      [](const gallery::Context &) { return buildHand(HandVariant::Remote); }});
    gallery::addPage({QStringLiteral("modes_hand_refused"),
                      [](const gallery::Context &) { return buildHand(HandVariant::Refused); }});
    const QVector<QPair<QString, int>> pages{{QStringLiteral("program"), ParameterMode::Program},
                                             {QStringLiteral("general"), ParameterMode::General},
                                             {QStringLiteral("machine"), ParameterMode::Machine},
                                             {QStringLiteral("tools"), ParameterMode::Tools},
                                             {QStringLiteral("export"), ParameterMode::Export},
                                             {QStringLiteral("diagnostics"), ParameterMode::Diagnostics},
                                             {QStringLiteral("statistics"), ParameterMode::Statistics},
                                             {QStringLiteral("upgradekits"), ParameterMode::Upgradekits}};
    for (const auto &page : pages) {
        const int state = page.second;
        gallery::addPage({QStringLiteral("modes_parameter_") + page.first,
                          [state](const gallery::Context &) { return buildParameter(state); }});
    }
});

} // namespace
