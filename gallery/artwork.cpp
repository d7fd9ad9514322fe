// pavrik_artwork SOURCE TARGET: renders the artwork drawings of SOURCE
// (resources/artwork, made by draw_artwork.py there) into the PNG pictures
// the program loads, in TARGET (resources/artwork/png, listed in artwork.qrc). Run it after changing the
// drawings and commit the pictures:
//
//   QT_QPA_PLATFORM=offscreen build/release/bin/pavrik_artwork resources/artwork resources/artwork/png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pavrik_artwork SOURCE TARGET\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir target(QString::fromLocal8Bit(argv[2]));
    // Each picture at the size the screens show it at most.
    QList<QPair<QString, QString>> pictures = {
        {QStringLiteral("splash.svg"), QStringLiteral("splash.png")},
        {QStringLiteral("Torvanek_Logo2020_white.svg"), QStringLiteral("Torvanek_Logo2020_white.png")},
        {QStringLiteral("Torvanek_Logo2020_white_small.svg"), QStringLiteral("Torvanek_Logo2020_white_small.png")}};
    // The flags of the user-interface languages.
    const QStringList flags = {QStringLiteral("germany"), QStringLiteral("uk-usa"), QStringLiteral("spain"),
                               QStringLiteral("france"), QStringLiteral("italy"), QStringLiteral("denmark"),
                               QStringLiteral("finland"), QStringLiteral("netherlands"), QStringLiteral("norway"),
                               QStringLiteral("sweden"), QStringLiteral("poland"), QStringLiteral("russia"),
                               QStringLiteral("turkey"), QStringLiteral("slovakia"),
                               QStringLiteral("czech-republic")};
    for (const QString &flag : flags) {
        const QString name = flag + QStringLiteral("-flag-icon-128");
        pictures.append({name + QStringLiteral(".svg"), QStringLiteral("flags/") + name + QStringLiteral(".png")});
    }
    int failures = 0;
    for (const auto &picture : pictures) {
        QSvgRenderer renderer(source.filePath(picture.first));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(picture.first));
            ++failures;
            continue;
        }
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path = target.filePath(picture.second);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
