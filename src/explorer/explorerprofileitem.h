#pragma once

#include "explorer/explorergriditem.h"

#include <QPolygonF>
#include <QRect>
#include <QSharedPointer>

namespace profile {
class ProfileDescriptor;
}

/**
 * The tile of one stored profile in the profile explorer: the profile-type
 * icon at the top left, the info button at the top right, the outline of a
 * profile drawn on the graphic screen (or the icon of the screen that made
 * any other profile) in the middle, and the name in the text band. A drag
 * carries the text "Profile" and the profile id (braced) under the format
 * "ID". The tile shares the record with the explorer and never changes it.
 */
class ExplorerProfileItem : public ExplorerGridItem
{
    Q_OBJECT

public:
    ExplorerProfileItem(QSharedPointer<profile::ProfileDescriptor> profile, QWidget *parent = nullptr);
    ~ExplorerProfileItem() override;

    QSharedPointer<profile::ProfileDescriptor> profile() const { return _profile; }
    // The info button's square in tile coordinates: x 167 to 214, y 0 to 47.
    QRect infoButton() const;
    // The outline as drawn, in tile pixels: the first piece's main points
    // fitted into the drawing area. Empty when nothing is drawn: no profile,
    // another creator than the graphic screen, fewer than two points, all
    // points equal or coordinates that are not finite.
    QPolygonF outline() const;

    void drawItemPixmap(QPixmap &pixmap) override;
    QMimeData *mimeData() const override;
    // The name, elided to two lines of the text band.
    QString itemText() const override;

private:
    void drawInfoIcon(QPixmap &pixmap);
    void drawProfileTypeIcon(QPixmap &pixmap);
    void drawProfile(QPixmap &pixmap);
    void drawProfileCreatorIcon(QPixmap &pixmap);

    QSharedPointer<profile::ProfileDescriptor> _profile;
};
