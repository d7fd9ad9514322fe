// pavrik_checkmarks DIR: writes the check-box and radio-button marks that the
// style sheets name (ok_/cancel_ in blue, grey and inverted) into DIR, made
// from the OK and Cancel drawings of the icon set. Run it after changing
// those drawings and commit the pictures into resources/icons:
//
//   QT_QPA_PLATFORM=offscreen build/release/bin/pavrik_checkmarks resources/icons

#include "widgets/colorsvg.h"
#include "widgets/style.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// The size of the indicators of the application's sheets; in the 50 px
// indicator of the entry forms' check boxes the mark stands centred. Style
// sheets draw such pictures at their own size, so a larger one would be cut.
const QSize c_size(40, 40);

// The drawing alone, in one colour. The blue marks take the colour of the
// check boxes' text in the application's sheet, which shows on the blue
// background of the application as well as on white entry forms.
QImage plain(Icon::Name name, const QColor &color)
{
    return utils::ColorSvg(name, color, c_size).asPixmap().toImage();
}

// The drawing cut light out of a dark rounded square: the mark on a page of
// the same light colour, where a bare mark would not stand out.
QImage inverted(Icon::Name name)
{
    QImage image(c_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Style::BLUE_2);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), c_size), 5, 5);
    const QSize inner = c_size * 0.7;
    const QPoint corner((c_size.width() - inner.width()) / 2, (c_size.height() - inner.height()) / 2);
    painter.drawPixmap(corner, utils::ColorSvg(name, Style::WHITE, inner).asPixmap());
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pavrik_checkmarks DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const struct
    {
        const char *file;
        QImage image;
    } marks[] = {
        {"ok_blue.png", plain(Icon::OK, Style::BLUE_5)},
        {"cancel_blue.png", plain(Icon::Cancel, Style::BLUE_5)},
        {"ok_grey.png", plain(Icon::OK, Style::GREY_3)},
        {"cancel_grey.png", plain(Icon::Cancel, Style::GREY_3)},
        {"ok_inv.png", inverted(Icon::OK)},
        {"cancel_inv.png", inverted(Icon::Cancel)},
    };
    int failed = 0;
    for (const auto &mark : marks) {
        const QString path = dir.filePath(QString::fromLatin1(mark.file));
        const bool saved = !mark.image.isNull() && mark.image.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        failed += saved ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
