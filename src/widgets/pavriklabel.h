#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QTimer>

// The text label of the screens. It paints its text itself, with its own
// font size, left and right padding and alignment. A text that does not fit
// rests elided on the right and, while AppTimer's scroll window is open and
// the label is shown, scrolls to the left until its end is in view.
//
// A label given a smallest font size first sets a text that does not fit in
// smaller steps of its font, down to that size, and only then elides it (or,
// where it is allowed to, breaks it onto two lines).
//
// Alignment is judged by its horizontal part only; the text is always
// centred vertically.
class PavrikLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PavrikLabel(QWidget *parent = nullptr);
    ~PavrikLabel() override;

    // A font size above 0 becomes the label's font size (in pixels, through
    // its style sheet); 0 or less keeps the font. Hides QLabel::setText.
    void setText(const QString &text, int fontSize = -1);
    // Hides QLabel::setAlignment. The label can no longer become narrower
    // than its current text.
    void setAlignment(Qt::Alignment alignment);
    // A right padding below 0 stands for the left one.
    void setPadding(int left, int right);
    // What the current text needs: its width, the contents margins and 2.
    int textLength() const;
    // In pixels; 0, the default, keeps the label's font whatever the width.
    void setSmallestFontSize(int pixels);
    // A text too long for one line even at the smallest font size is broken
    // between its words onto two lines where the label is tall enough for
    // them, in the largest step of its font that lets them fit, rather than
    // elided. Off by default.
    void setTwoLinesWhenLong(bool twoLines);
    // Whether the text stands on two lines now.
    bool isTwoLines() const { return _twoLines; }

    QFont shownFont() const { return _labelFont; }

    QString shownText() const { return _shownText; }
    double scrollOffset() const { return _scrollOffset; }
    int textTop() const { return _textTop; }
    int availableWidth() const { return _availableWidth; }
    Qt::Alignment drawingAlignment() const { return _drawingAlignment; }

public slots:
    void updateCoordinates();
    void elideTexts();
    // One tick of the scrolling text.
    void refreshLabel();
    // Back to the resting text at the offset of the alignment.
    void resetLabel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void scrollStart();

    double _scrollOffset = 0.0;
    int _textTop = 0;
    QTimer _tickTimer;
    Qt::Alignment _drawingAlignment = Qt::AlignLeft;
    Qt::Alignment _configuredAlignment = Qt::AlignLeft;
    double _scrollStep = 2.0;
    int _textWidth = 0;
    int _availableWidth = 0;
    QString _shownText;
    QString _leftElidedText;
    QString _rightElidedText;
    QFont _labelFont;
    int _leftPadding = 0;
    int _rightPadding = 0;
    int _smallestFontSize = 0;
    bool _twoLinesWhenLong = false;
    bool _twoLines = false;
};
