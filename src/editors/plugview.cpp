#include "editors/plugview.h"

#include "animation/profilestate.h"
#include "widgets/style.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int c_margin = 40;
constexpr int c_pieceHeight = 60;
constexpr int c_rowStep = 24;

} // namespace

PlugView::PlugView(const QSharedPointer<ProfileState> &state, QWidget *parent)
    : TiledViewWidget(parent)
    , _state(state)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Style::WHITE);
    setPalette(colours);
    auto repaint = [this] { update(); };
    connect(_state.data(), &ProfileState::reset, this, repaint);
    connect(_state.data(), &ProfileState::currentPieceChanged, this, repaint);
    connect(_state.data(), &ProfileState::plugViewUpsideDownChanged, this, repaint);
}

PlugView::~PlugView() = default;

void PlugView::paintEvent(QPaintEvent *event)
{
    TiledViewWidget::paintEvent(event);
    const int count = _state->piecesCount();
    if (count < 1 || width() <= 2 * c_margin)
        return;
    double total = 0.0;
    QVector<double> lengths;
    for (int index = 0; index < count; ++index) {
        lengths << std::max(0.0, _state->piece(index).length());
        total += lengths.last();
    }
    const double overlap = std::max(0.0, _state->overlap());
    const double span = total - overlap * (count - 1);
    if (span <= 0.0)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = (width() - 2.0 * c_margin) / span;
    const bool upsideDown = _state->plugViewUpsideDown();
    const bool plugFirst = _state->plugSide() != PlugSide::SECOND;
    const int rows = count * c_rowStep + c_pieceHeight;
    const int top = std::max(c_margin, (height() - rows) / 2);
    double start = 0.0;
    for (int index = 0; index < count; ++index) {
        const int row = upsideDown ? count - 1 - index : index;
        // The piece that plugs over its neighbour is drawn in front, so the
        // plug side reads from which overlap is covered.
        const int drawnRow = plugFirst ? row : count - 1 - row;
        const QRectF piece(c_margin + start * scale, top + drawnRow * c_rowStep, lengths[index] * scale,
                           c_pieceHeight);
        const bool current = index == _state->pieceIndex();
        painter.setPen(QPen(Style::BLUE, 2));
        painter.setBrush(current ? Style::GREEN : Style::GREY);
        painter.drawRect(piece);
        start += lengths[index] - overlap;
    }
}
