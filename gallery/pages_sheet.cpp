// Gallery pages of the flat sheet: the sheet view of a tapered cover profile
// (selected, as a rectangular blank, and of a pluggable profile's last piece
// and whole), and the sheet position dialog over the second of three pieces.

#include "gallery.h"

#include "animation/profilesheetview.h"
#include "animation/profilestate.h"
#include "animation/sheetpositiondialog.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QUuid>
#include <QWidget>

#include <memory>

namespace {

// A cover of 1.5 mm sheet, 3000 mm long: a flange of 20, up 60, across 160
// narrowing to 120 at the other end, down 60 and a flange of 20; bent in
// four steps.
QSharedPointer<profile::ProfileDescriptor> cover(int pieces)
{
    auto profile = QSharedPointer<profile::ProfileDescriptor>::create();
    profile->setId(QUuid::createUuid());
    profile->setName(QStringLiteral("Cover"));
    profile->setType(pieces > 1 ? ProfileType::TAPERED_PLUGGABLE : ProfileType::TAPERED_NOT_PLUGGABLE);
    profile->setLength(3000.0);
    profile->setPrecut(420.0);
    profile->setPrecutType(PrecutType::RECTANGULAR);
    profile->setPrecutFixed(true);
    const QVector<QPointF> main = {{-20, 0}, {0, 0}, {0, -60}, {160, -60}, {160, 0}, {180, 0}};
    const QVector<QPointF> tapered = {{0, 0}, {20, 0}, {20, -60}, {140, -60}, {140, 0}, {160, 0}};
    const QVector<int> steps = {0, 1, 3, 4, 2, 0};
    for (int i = 0; i < main.size(); ++i) {
        profile->appendPoint(profile::ProfilePoint(main.at(i).x(), main.at(i).y()), TaperedPointSet::MAIN, 0);
        profile->appendPoint(profile::ProfilePoint(tapered.at(i).x(), tapered.at(i).y()), TaperedPointSet::TAPERED,
                             0);
        profile::BendPoint bend;
        if (steps.at(i) > 0) {
            bend.setPointIndex(i);
            bend.setBend1(steps.at(i));
        }
        profile->appendBend(bend, 0);
    }
    if (pieces > 1) {
        profile->setPieces(pieces);
        profile->setTotalLength(3000.0 * pieces);
        profile->setPlugFlow(PlugFlow::FIRST);
        profile->setPlugSide(PlugSide::FIRST);
    }
    return profile;
}

std::shared_ptr<Pipeline> pipelineOf(int pieces)
{
    auto pipeline = std::make_shared<Pipeline>();
    pipeline->setProfile(cover(pieces));
    return pipeline;
}

enum class Shown { SelectedLine, Blank, LastPiece, WholeProfile };

// One sheet tile as the measure tab sets it up, on its own profile state.
ProfileSheetView *sheetTile(Shown shown, QWidget *parent)
{
    const bool pieces = shown == Shown::LastPiece || shown == Shown::WholeProfile;
    auto pipeline = pipelineOf(pieces ? 3 : 1);
    auto state = QSharedPointer<ProfileState>::create(pipeline);
    state->resetProfile();
    auto *view = new ProfileSheetView(state, parent);
    view->setSelectionEnabled(true, true);
    view->setBendTableButtonVisible(false);
    view->setEditPointSetButtonVisible(true);
    view->setPieceIndicatorVisible(pieces);
    if (shown == Shown::LastPiece)
        state->setPieceIndex(2);
    if (shown == Shown::WholeProfile)
        state->setPieceIndex(-1);
    if (shown == Shown::SelectedLine)
        state->selectLine(TaperedPointSet::MAIN, 2);
    if (shown == Shown::Blank)
        view->setDisplayPrecut(true);
    return view;
}

std::unique_ptr<QWidget> buildSheetViews(const gallery::Context &)
{
    auto page = std::make_unique<QWidget>();
    page->setStyleSheet(QStringLiteral("background: %1;").arg(Style::GREY.name()));
    auto *layout = new QGridLayout(page.get());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(sheetTile(Shown::SelectedLine, page.get()), 0, 0);
    layout->addWidget(sheetTile(Shown::Blank, page.get()), 0, 1);
    layout->addWidget(sheetTile(Shown::LastPiece, page.get()), 1, 0);
    layout->addWidget(sheetTile(Shown::WholeProfile, page.get()), 1, 1);
    return page;
}

// The sequence tab lays the dialog exactly over its views; here it covers
// the screen.
class OverTheViews : public QWidget
{
public:
    OverTheViews()
    {
        _dialog = new SheetPositionDialog(pipelineOf(3), this);
        _dialog->setWindowFlags(Qt::Widget);
        _dialog->setCurrentPieceIndex(1);
        _dialog->show();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        _dialog->setGeometry(rect());
    }

private:
    SheetPositionDialog *_dialog = nullptr;
};

std::unique_ptr<QWidget> buildSheetPositionDialog(const gallery::Context &)
{
    return std::make_unique<OverTheViews>();
}

const gallery::Registration registration([] {
    gallery::addDisplayPage({QStringLiteral("sheet-view"), &buildSheetViews});
    gallery::addPage({QStringLiteral("sheet-position-dialog"), &buildSheetPositionDialog});
});

} // namespace
