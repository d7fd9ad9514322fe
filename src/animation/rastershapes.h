#pragma once

#include <QPainterPath>

class QBrush;
class QLineF;
class QPainter;
class QTransform;

namespace animation {

class PaintedArea;

// Qt's raster engine draws a wide round-capped line, and fills any shape with
// antialiasing, through its general outline rasteriser, which renders in
// bands of a few dozen device rows and walks every edge of the shape whole
// for each band: a shape as tall as the view costs about the square of its
// height, however little of it a partial repaint shows. The machine view's
// live positions redraw tall beams and long sheet lines many times a second;
// these draw the same shapes for a fraction of that.

// Draws the line with the painter's pen. A tall line with an opaque
// round-capped pen is drawn as the flat-capped line, which Qt rasterises
// directly, and a disc at either end: the same pixels, but for the
// antialiasing where the discs meet the line. A short line, and any other
// pen, is drawn as QPainter draws it (discs over a translucent line's ends
// would darken them).
void drawRoundCappedLine(QPainter *painter, const QLineF &line);

// The area the path fills, mapped by the transform into the device and cut
// at every `rows`-th device row into strips, with the path's fill rule.
// Curves are flattened as finely as Qt's rasteriser flattens them.
// With a painted area in device coordinates, the strips that cannot reach it
// are left out; its pixels come out as with every strip, as each strip is
// closed, and what a closed outline adds to a row comes to nothing beyond it.
QPainterPath rowStrips(const QPainterPath &path, const QTransform &toDevice, int rows,
                       const PaintedArea *painted = nullptr);

// Fills the path with the brush as QPainter::fillPath does; a tall path in
// strips of rows no taller than one band of Qt's rasteriser, and in a
// partial repaint only those that reach the repainted region.
void fillInStrips(QPainter *painter, const QPainterPath &path, const QBrush &brush);

} // namespace animation
