/*
 * Places two drawing widgets side by side and forwards every setting to the one that draws it. The
 * total length, length, overlap and pieces highlights go to the top view, the spacing highlight to
 * the front view. No drawing state is held here.
 */
#include "dialogs/pluggableprofileindicator.h"

#include "dialogs/profilefrontview.h"
#include "dialogs/profiletopview.h"

#include <QHBoxLayout>

namespace {

constexpr int c_viewSpacing = 16;

} // namespace

PluggableProfileIndicator::PluggableProfileIndicator(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    _topView = new ProfileTopView(this);
    _frontView = new ProfileFrontView(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(c_viewSpacing);
    layout->addWidget(_topView);
    layout->addWidget(_frontView);
    setContentsMargins(0, 0, 0, 0);
}

PluggableProfileIndicator::~PluggableProfileIndicator() = default;

void PluggableProfileIndicator::setTapered(bool tapered)
{
    _topView->setTapered(tapered);
}

void PluggableProfileIndicator::setContinuous(bool continuous)
{
    _topView->setContinuous(continuous);
}

// The view is a child of this widget, which deletes it; callers must not.
ProfileTopView *PluggableProfileIndicator::topView() const
{
    return _topView;
}

ProfileFrontView *PluggableProfileIndicator::frontView() const
{
    return _frontView;
}

// Switching one highlight on does not switch another off here, so the caller reports both the loss
// and the gain of focus.
void PluggableProfileIndicator::setTotalLengthFocussed(bool focus)
{
    _topView->setTotalLengthFocussed(focus);
}

void PluggableProfileIndicator::setLengthFocussed(bool focus)
{
    _topView->setLengthFocussed(focus);
}

void PluggableProfileIndicator::setOverlapFocussed(bool focus)
{
    _topView->setOverlapFocussed(focus);
}

void PluggableProfileIndicator::setPiecesFocussed(bool focus)
{
    _topView->setPiecesFocussed(focus);
}

void PluggableProfileIndicator::setSpacingFocussed(bool focus)
{
    _frontView->setSpacingFocussed(focus);
}

void PluggableProfileIndicator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The schematic keeps its size: it never scales with the form.
    _topView->setFixedSize(c_topViewSize);
    _frontView->setFixedSize(c_frontViewSize);
}
