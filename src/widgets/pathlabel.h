#pragma once

#include <QLabel>
#include <QString>

// The label of a chosen folder or file. A path too long for the label is
// painted elided in the middle: its folders give way first, so that its root
// and its whole last name stay in view while there is room for them; its
// tool tip then shows the whole path. text() is always the whole path,
// whatever the label shows.
class PathLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PathLabel(QWidget *parent = nullptr);
    ~PathLabel() override;

    // The text as painted at the label's current width.
    QString shownText() const;

    // A long path must not widen the label beyond its place: any width that
    // holds the ellipsis will do.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};
