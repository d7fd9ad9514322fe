#pragma once

#include "profile/profileenums.h"
#include "widgets/style.h"

#include <QColor>
#include <QRect>
#include <QWidget>

class QParallelAnimationGroup;

// Which piece of a profile split into pluggable pieces is shown: up to three
// piece symbols side by side and the caption "Part n of m", or "Total
// Profile" while the whole profile is shown. The caption flashes and grows
// briefly when the piece changes. Laid over a graphics view; takes no input.
class ProfilePieceIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr QColor c_textColor = Style::GREY_12;
    static constexpr QColor c_textColor2 = Style::BLACK;
    static constexpr int c_animationDuration = 200;
    static constexpr int c_textSize = 12;

    explicit ProfilePieceIndicator(QWidget *parent = nullptr);
    ~ProfilePieceIndicator() override;

    // Index bounded to -1 .. count - 1 (-1 the whole profile); a negative
    // count counts as none.
    void setPieceData(int index, int count, PlugFlow flow);
    void setTextOnly(bool textOnly);
    // What the indicator paints, in widget coordinates; null when it paints
    // nothing.
    QRect contentRect() const;
    // The width at the right edge kept for the buttons laid over the same
    // view. The band stands centred while it stays clear of them; otherwise
    // it is centred on the room left of them, and its symbols are drawn
    // smaller where even that room is narrower than the band; the caption
    // keeps its size.
    void setReservedRight(int pixels);
    int reservedRight() const { return _reservedRight; }

    int pieceIndex() const { return _pieceIndex; }
    int pieceCount() const { return _pieceCount; }
    QColor textColor() const { return _textColor; }
    int textSize() const { return _textSize; }
    // The caption as shown.
    QString caption() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the symbols (unscaled 40 high) and the caption are painted, in
    // widget coordinates, and the scale of the symbols.
    struct Layout
    {
        QRectF symbols;
        QRectF caption;
        double scale = 1.0;
    };
    static constexpr int c_edgeMargin = 8;
    static constexpr double c_symbolsHeight = 40.0;
    static constexpr double c_captionHeight = 40.0;

    int bandWidth() const;
    Layout layout() const;
    bool isShown() const;

    int _pieceIndex = -1;
    int _pieceCount = 0;
    PlugFlow _plugFlow = PlugFlow::NONE;
    bool _textOnly = false;
    int _reservedRight = 0;
    QColor _textColor = c_textColor;
    int _textSize = c_textSize;
    QParallelAnimationGroup *_animation = nullptr;
};
