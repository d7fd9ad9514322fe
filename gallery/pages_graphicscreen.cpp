// Gallery pages of the Graphic screen in the main window with a hemmed cover
// of galvanised steel on a KOR machine: its drawing, measure and sequence
// tabs.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "editors/graphicdraw.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "modes/graphicmode.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "screens/navigationtable.h"
#include "screens/screenid.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/builtintools.h"
#include "testsupport/sequencedprofile.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<QWidget> buildGraphic(const gallery::Context &context, int state)
{
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
        settings.setControlType(0);
        settings.setClock(true);
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
    }
    auto main = std::make_unique<PavrikMainWindow>();
    auto *screen = qobject_cast<GraphicMode *>(main->navigation().screen(ScreenId::Graphic));
    // The gallery's empty first profile would bring the new-profile wizard.
    screen->setCheckForValidProfileBaseDataEnabled(false);
    main->showGraphicMode();
    // The screen loads its last profile once the event loop runs.
    QCoreApplication::processEvents();
    auto cover = testsupport::hemmedCover(gallery::sample(context, "Parapet cover", "Mauerabdeckung"));
    // A sheet of 1.5 mm from the gallery's material store, as the cover is drawn for.
    for (const QSharedPointer<Material> &material : main->dataProviders().materialProvider()->materials()) {
        if (qFuzzyCompare(material->thickness(), 1.5)) {
            cover->setMaterial(material->id(), material->thickness());
            break;
        }
    }
    screen->openProfile(cover);
    // The drawing comes in at once rather than stroke by stroke.
    screen->findChild<GraphicDraw *>()->setImmediateMode(true);
    screen->changeState(state);
    return gallery::withNoticesAnswered(std::move(main));
}

const gallery::Registration registration([] {
    const QVector<QPair<QString, int>> tabs{{QStringLiteral("draw"), GraphicMode::Sketch},
                                            {QStringLiteral("measure"), GraphicMode::Dimensioning},
                                            {QStringLiteral("sequence"), GraphicMode::Sequence}};
    for (const auto &tab : tabs) {
        const int state = tab.second;
        gallery::addPage({QStringLiteral("modes_graphic_") + tab.first,
                          [state](const gallery::Context &context) { return buildGraphic(context, state); }});
    }
});

} // namespace
