#pragma once

#include "explorer/explorergriditem.h"

#include <QString>

/**
 * The tile of one file in the file explorer: the file icon and the file name.
 * A drag carries the text "File" and the path (UTF-8) under the format "Path".
 */
class ExplorerFileItem : public ExplorerGridItem
{
    Q_OBJECT

public:
    ExplorerFileItem(const QString &filePath, QWidget *parent = nullptr);
    ~ExplorerFileItem() override;

    QString filePath() const { return _filePath; }

    void drawItemPixmap(QPixmap &pixmap) override;
    QMimeData *mimeData() const override;
    // The file name, elided to the drawing area less its margins.
    QString itemText() const override;

private:
    void drawFileIcon(QPixmap &pixmap);

    QString _filePath;
};
