#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QString>

class QWidget;

namespace gallery {

// What one widget paints of texts and pictures. The widget paints itself,
// without its children, into a device that draws nothing but notes each text
// and picture with its place, colour and the clip the painter gave it. So the
// lint sees what a label, a button's style sheet or an item delegate really
// shows, whatever set its font, colour or elision.
class PaintRecorder
{
public:
    struct Text
    {
        QString text;
        QFont font;
        QColor colour; // the pen, with the painter's opacity in its alpha
        QRectF ink;    // where its glyphs put ink, in widget coordinates
        QRegion clip;  // where the painter let them show, in widget coordinates
    };

    // A picture with transparent parts: an icon, a check mark.
    struct Icon
    {
        QColor colour; // its most frequent opaque colour
        QRectF place;  // in widget coordinates
        QRegion clip;
        QRectF ink;  // where its opaque pixels lie, in widget coordinates
        QImage mask; // its opaque pixels at the size it is drawn (place's size)
    };

    struct Recording
    {
        QList<Text> texts;
        QList<Icon> icons;
        // Larger pictures (photographs, drawings, a dialog's picture), in
        // widget coordinates: what they cover is content too.
        QList<QRectF> pictures;
        // The box of everything it painted (backgrounds, frames, lines,
        // texts, pictures) where its painter let it.
        QRectF drawn;
        // Where it filled with an opaque brush (its background, a frame's
        // face): what lies there under it is hidden.
        QRegion filled;
    };

    PaintRecorder() = delete;

    static Recording record(QWidget &widget);
};

} // namespace gallery
