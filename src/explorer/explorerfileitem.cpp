#include "explorer/explorerfileitem.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QMimeData>

ExplorerFileItem::ExplorerFileItem(const QString &filePath, QWidget *parent)
    : ExplorerGridItem(parent)
    , _filePath(filePath)
{
}

ExplorerFileItem::~ExplorerFileItem() = default;

void ExplorerFileItem::drawItemPixmap(QPixmap &pixmap)
{
    if (!pixmap.isNull())
        return;
    ExplorerGridItem::drawItemPixmap(pixmap);
    drawFileIcon(pixmap);
}

void ExplorerFileItem::drawFileIcon(QPixmap &pixmap)
{
    drawIconInDrawingRect(pixmap, Icon::File);
}

QMimeData *ExplorerFileItem::mimeData() const
{
    auto *data = new QMimeData;
    data->setText(QStringLiteral("File"));
    data->setData(QStringLiteral("Path"), _filePath.toUtf8());
    return data;
}

QString ExplorerFileItem::itemText() const
{
    const QString name = QFileInfo(_filePath).fileName();
    return fontMetrics().elidedText(name, Qt::ElideRight, c_drawingRect.width() - 2 * c_drawingOffset.x());
}
