#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

// The label of a chosen folder or file. text() is always the whole path,
// whatever the label shows.
//
// By default the path stays on one line, and a path too long for the label
// is painted elided in the middle: its folders give way first, so that its
// root and its whole last name stay in view while there is room for them;
// its tool tip then shows the whole path.
//
// A wrapping label shows the whole path on as many lines as its width needs
// and asks its layout for their height: a line ends after a "/" where one
// fits, a name too long for a line breaks after a "-", "_", "." or blank,
// and only a run without any of them between two characters.
class PathLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PathLabel(QWidget *parent = nullptr);
    ~PathLabel() override;

    void setWrapping(bool wrapping);
    bool wrapping() const { return _wrapping; }

    // The text as painted at the label's current width; the lines of a
    // wrapping label are joined by "\n".
    QString shownText() const;

    // A long path must not widen the label beyond its place: any width that
    // holds the ellipsis, or a character of a wrapped line, will do.
    QSize minimumSizeHint() const override;
    // A wrapping label would like the width of its longest folder or name,
    // up to about thirty characters: room enough for few lines, and no
    // claim that squeezes its neighbours when space is short.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
    QStringList wrappedLines(int room) const;

    bool _wrapping = false;
};
