#include "explorer/explorerfileitem.h"

#include <QFileInfo>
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
    // Parameter files and update archives differ late in their names: the
    // band shows as much of the name as its lines hold, cut at the right.
    return fitCaption(QFileInfo(_filePath).fileName());
}
