#pragma once

#include <QListView>
#include <QPoint>

#include <memory>

class PavrikStyle;

// The finger-operated list: it scrolls kinetically and by pixels, draws no
// focus rectangle, and a tap on a row toggles that row's selection and, when
// quicker than 300 ms, emits clicked(); a tap on empty space clears the
// selection. It tells when kinetic scrolling has come to rest, so that a user
// can snap it to whole rows with scrollSmoothly().
class PavrikListView : public QListView
{
    Q_OBJECT

public:
    static constexpr int c_maxClickDuration = 300;

    explicit PavrikListView(QWidget *parent = nullptr);
    ~PavrikListView() override;

    // Content coordinates in pixels, as QScroller defines them.
    void scrollSmoothly(QPoint position);
    void updateListViewStyle();
    quint64 touchTimeElapsed(quint64 timestamp) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void scrollStateChanged();

signals:
    void scrollStateInactive();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<PavrikStyle> _style;
    QPoint _pressPosition;
    quint64 _pressTime = 0;
};
