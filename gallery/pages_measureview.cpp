// Gallery page of the measure editor's profile tile: the middle piece of a
// tapered gutter in three plugged pieces, with the point-set indicator, the
// neighbouring piece's end and the backside shown and a measure selected;
// beside it an untapered hat profile with a line selected.

#include "gallery.h"

#include "animation/graphicview.h"
#include "animation/profilemeasureview.h"
#include "animation/profilestate.h"
#include "animation/viewsetting.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// One outline point: its place and, for the points of an arc, the arc's
// segment count, angle and radius.
struct Point
{
    double x = 0.0;
    double y = 0.0;
    int arcSegments = 0;
    double arcAngle = 0.0;
    double arcRadius = 0.0;
};

void appendOutline(profile::ProfileDescriptor &profile, const QVector<Point> &points, TaperedPointSet set, int piece)
{
    for (const Point &p : points) {
        profile::ProfilePoint point(p.x, p.y);
        if (p.arcSegments > 0)
            point.setArcValues(p.arcSegments, p.arcAngle, p.arcRadius, 0.0);
        profile.appendPoint(point, set, piece);
    }
}

// A gutter of 1.0 mm sheet: a hook of 15, a back of 90, a bottom that
// narrows from 120 to 90 along the run and a rounded front of radius 20
// (main) or 30 (tapered end), bent into three pieces of 2000 that plug into
// each other.
QSharedPointer<profile::ProfileDescriptor> gutter()
{
    auto profile = QSharedPointer<profile::ProfileDescriptor>::create();
    profile->setId(QUuid::createUuid());
    profile->setName(QStringLiteral("Gutter"));
    profile->setType(ProfileType::TAPERED_PLUGGABLE);
    profile->setLength(2000.0);
    profile->setPrecutType(PrecutType::RECTANGULAR);
    profile->setPieces(3);
    profile->setTotalLength(5800.0);
    profile->setOverlap(100.0);
    profile->setPlugFlow(PlugFlow::FIRST);
    profile->setPlugSide(PlugSide::FIRST);
    const double s = 0.70710678;
    const auto shape = [s](double bottom, double radius) {
        return QVector<Point>{{15, -90},
                              {0, -90},
                              {0, 0},
                              {bottom, 0, 2, -90, radius},
                              {bottom + radius * s, -radius * (1 - s), 2, -90, radius},
                              {bottom + radius, -radius, 2, -90, radius},
                              {bottom + radius, -70}};
    };
    for (int piece = 0; piece < 3; ++piece) {
        appendOutline(*profile, shape(120 - 10 * piece, 20 + 10.0 * piece / 3), TaperedPointSet::MAIN, piece);
        appendOutline(*profile, shape(110 - 10 * piece, 20 + 10.0 * (piece + 1) / 3), TaperedPointSet::TAPERED,
                      piece);
        for (int k = 0; k < 7; ++k) {
            profile::BendPoint bend;
            if (k > 0 && k < 6) {
                bend.setPointIndex(k);
                bend.setBend1(k);
            }
            profile->appendBend(bend, piece);
        }
    }
    return profile;
}

// A hat of 40 flanges, 50 high and 100 across.
QSharedPointer<profile::ProfileDescriptor> hat()
{
    auto profile = QSharedPointer<profile::ProfileDescriptor>::create();
    profile->setId(QUuid::createUuid());
    profile->setName(QStringLiteral("Hat"));
    profile->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    profile->setLength(2500.0);
    profile->setPrecutType(PrecutType::RECTANGULAR);
    appendOutline(*profile, {{-40, 0}, {0, 0}, {0, -50}, {100, -50}, {100, 0}, {140, 0}}, TaperedPointSet::MAIN, 0);
    for (int k = 0; k < 6; ++k) {
        profile::BendPoint bend;
        if (k > 0 && k < 5) {
            bend.setPointIndex(k);
            bend.setBend1(k);
        }
        profile->appendBend(bend, 0);
    }
    return profile;
}

void switchOn(graphics::GraphicView *view, ViewSetting::Setting key)
{
    view->updateViewSetting(view->viewSetting(key).setOn(true));
}

// One tile as the measure editor sets it up, on its own profile state,
// arranged by the caller.
ProfileMeasureView *measureTile(const QSharedPointer<profile::ProfileDescriptor> &profile, QWidget *parent,
                                const std::function<void(ProfileState &, ProfileMeasureView &)> &arrange)
{
    auto pipeline = std::make_shared<Pipeline>();
    pipeline->setProfile(profile);
    auto state = QSharedPointer<ProfileState>::create(pipeline);
    state->resetProfile();
    auto *view = new ProfileMeasureView(state, parent);
    view->setMeasuringEnabled(true);
    view->setLabelingEnabled(true);
    arrange(*state, *view);
    return view;
}

std::unique_ptr<QWidget> buildProfileMeasureViews(const gallery::Context &)
{
    auto page = std::make_unique<QWidget>();
    page->setStyleSheet(QStringLiteral("background: %1;").arg(Style::GREY.name()));
    auto *layout = new QHBoxLayout(page.get());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(measureTile(gutter(), page.get(),
                                  [](ProfileState &state, ProfileMeasureView &view) {
                                      state.setPieceIndex(1);
                                      view.setSchematicColorsEnabled(true);
                                      switchOn(view.graphicView(), ViewSetting::BACKSIDE_PROFILE);
                                      switchOn(view.graphicView(), ViewSetting::PLUGGED_PIECE_PROFILE);
                                      // From the back's foot to the front's top.
                                      state.selectMeasure(MeasureType::POINT_TO_POINT, {2, 6}, 0, {2});
                                  }),
                      3);
    layout->addWidget(measureTile(hat(), page.get(),
                                  [](ProfileState &state, ProfileMeasureView &) {
                                      state.selectLine(TaperedPointSet::BOTH, 2);
                                  }),
                      2);
    return page;
}

const gallery::Registration registration([] {
    gallery::addDisplayPage({QStringLiteral("profile-measure-view"), &buildProfileMeasureViews});
});

} // namespace
