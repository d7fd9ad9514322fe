// Gallery pages of the 3D tiles of the sequence tab, drawn with OpenGL, each
// maximised in the tab: the machine at the first, a middle and the last step
// of a U with return flanges and of a hemmed cover, on KOR machines of 2540
// and 4040 mm with the built-in tools; the finished part of a tapered and of
// a coated profile; and the machine tile beside the bend table. The tiles
// hold no text: both languages show the same picture.
//
// Maximised, because on a display the tab's 2D tiles draw with OpenGL as
// well, and a window grab shows them blank: only the 3D windows are read
// back.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "editors/graphicsequence.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"
#include "testsupport/builtintools.h"
#include "testsupport/seededparameters.h"
#include "testsupport/sequencedprofile.h"
#include "tool/tooldatabase.h"
#include "view3d/machineview3d.h"
#include "view3d/profileview3d.h"
#include "widgets/style.h"
#include "widgets/tiledview.h"

#include <QHBoxLayout>
#include <QWidget>

namespace {

using namespace testsupport;

// A KOR machine (904) of the given length (907) whose bend table holds the
// parts (102, 302, 503, 505) and whose back gauge reaches their flanges
// (502, 540, 541).
DataProviders machineProviders(double length)
{
    PavrikSettings settings;
    chooseBuiltInKorTools(settings);
    settings.sync();
    const QMap<double, double> parameters{{102, 135.0}, {302, 500.0}, {502, 750.0}, {503, 5.9},
                                          {505, 750.0}, {540, 100.0}, {541, 100.0}, {904, 8.0},
                                          {907, length}};
    return DataProviders(nullptr, nullptr, new tool::ToolDatabase, new SeededParameters(parameters), nullptr);
}

// A U of 100 x 60 with return flanges of 30, bent in four steps.
QSharedPointer<profile::ProfileDescriptor> uProfile()
{
    SequencedProfile u;
    const auto bend = [](double x, double y, int number) {
        return bendPoint(x, y, number, number, PointIndexDirection::FORWARD, Instruction::NO_ACTION);
    };
    u.points = {endPoint(30, -60), bend(0, -60, 1), bend(0, 0, 2), bend(100, 0, 3), bend(100, -60, 4),
                endPoint(70, -60)};
    return descriptorOf(u, QStringLiteral("U"), QUuid(), 1.5);
}

// A U of 40 x 100 x 40, narrowing to 80 wide at its tapered end.
QSharedPointer<profile::ProfileDescriptor> taperedProfile()
{
    SequencedProfile u;
    u.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    u.points = {endPoint(0, -40), bendPoint(0, 0, 1, 1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                bendPoint(100, 0, 2, 2, PointIndexDirection::FORWARD, Instruction::NO_ACTION), endPoint(100, -40)};
    u.taperedPoints = {{10, -40}, {10, 0}, {90, 0}, {90, -40}};
    auto descriptor = descriptorOf(u, QStringLiteral("Tapered U"), QUuid(), 1.5);
    descriptor->setCoating(Coating::NO_COATING);
    return descriptor;
}

// The hemmed cover coated on its upper side.
QSharedPointer<profile::ProfileDescriptor> coatedProfile()
{
    auto descriptor = hemmedCover(QStringLiteral("Cover"));
    descriptor->setCoating(Coating::TOP);
    return descriptor;
}

enum class Shown { First, Middle, Last };

enum class Tile { Machine, MachineAndTable, Profile };

// The whole sequence tab over a pipeline of its own, one 3D tile maximised
// as the operator's button leaves it.
class SequenceTab3D : public QWidget
{
public:
    SequenceTab3D(double machineLength, const QSharedPointer<profile::ProfileDescriptor> &profile,
                  Material::Color color, Shown shown, Tile tile)
        : _providers(machineProviders(machineLength))
        , _context(gallery::screenContext(_providers))
        , _pipeline(std::make_shared<Pipeline>(_providers))
    {
        _pipeline->setClampBeamTool(builtInKorClampBeamTool());
        _pipeline->setProfile(profile);
        auto material = QSharedPointer<Material>::create();
        material->setThickness(1.5);
        material->setColor(color);
        (void)_pipeline->setMaterial(material);

        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Style::GREY);
        setPalette(colours);

        _tab = new GraphicSequence(*_context, _pipeline, nullptr, this);
        _tab->resetProfile();
        _tab->updateLimits();
        const int count = _pipeline->stepCount(0);
        _tab->goToStep(shown == Shown::First ? 0 : shown == Shown::Middle ? count / 2 : count - 1);
        View3D *maximized = tile == Tile::Profile ? static_cast<View3D *>(_tab->profileView3D())
                                                  : static_cast<View3D *>(_tab->machineView3D());
        _tab->tiledView()->setMaximized(maximized);
        // As the tile's own table button asks for it.
        if (tile == Tile::MachineAndTable)
            emit maximized->showBendTableToggled(true);

        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(_tab);
    }

private:
    DataProviders _providers;
    std::unique_ptr<ScreenContext> _context;
    std::shared_ptr<Pipeline> _pipeline;
    GraphicSequence *_tab = nullptr;
};

void addPage(const QString &name, const std::function<std::unique_ptr<QWidget>()> &build)
{
    gallery::Page page{name, [build](const gallery::Context &) { return build(); }};
    page.display = true;
    gallery::addPage(std::move(page));
}

const gallery::Registration registration([] {
    const QVector<QPair<QString, Shown>> steps{
        {QStringLiteral("first"), Shown::First}, {QStringLiteral("middle"), Shown::Middle},
        {QStringLiteral("last"), Shown::Last}};
    for (const double length : {2540.0, 4040.0}) {
        for (const auto &step : steps) {
            const Shown shown = step.second;
            addPage(QStringLiteral("view3d-machine-u-%1-%2").arg(length).arg(step.first), [length, shown] {
                return std::make_unique<SequenceTab3D>(length, uProfile(), Material::Steel, shown, Tile::Machine);
            });
            addPage(QStringLiteral("view3d-machine-hemmed-%1-%2").arg(length).arg(step.first), [length, shown] {
                return std::make_unique<SequenceTab3D>(length, hemmedCover(QStringLiteral("Cover")), Material::Zinc,
                                                       shown, Tile::Machine);
            });
        }
    }
    addPage(QStringLiteral("view3d-machine-table"), [] {
        return std::make_unique<SequenceTab3D>(4040.0, uProfile(), Material::Steel, Shown::Middle,
                                               Tile::MachineAndTable);
    });
    addPage(QStringLiteral("view3d-profile-tapered"), [] {
        return std::make_unique<SequenceTab3D>(2540.0, taperedProfile(), Material::Steel, Shown::Last, Tile::Profile);
    });
    addPage(QStringLiteral("view3d-profile-coated"), [] {
        return std::make_unique<SequenceTab3D>(2540.0, coatedProfile(), Material::Aluminum, Shown::Last,
                                               Tile::Profile);
    });
});

} // namespace
