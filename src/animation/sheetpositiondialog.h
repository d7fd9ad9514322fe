#pragma once

#include <QDialog>

#include <memory>

class PavrikPushButton;
class Pipeline;
class SheetPositionView;

// Laid over the sequence tab's views when a job reaches the first step of a
// piece: where the piece's sheet lies on the machine. A tap on the picture
// or the "Close" button closes it.
class SheetPositionDialog : public QDialog
{
    Q_OBJECT

public:
    SheetPositionDialog(const std::shared_ptr<Pipeline> &pipeline, QWidget *parent = nullptr);
    ~SheetPositionDialog() override;

    void setCurrentPieceIndex(int index);
    void setContinuousPiece(bool continuous);

    SheetPositionView *view() const { return _view; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();

    PavrikPushButton *_closeButton = nullptr;
    SheetPositionView *_view = nullptr;
};
