#include "screens/screen.h"

#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "screens/statusrecord.h"
#include "widgets/screentitlebar.h"

#include <QEvent>

Screen::Screen(ScreenId id, ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _id(id)
    , _context(context)
{
}

Screen::~Screen() = default;

void Screen::activate()
{
    if (_active)
        return;
    _active = true;
    activated();
}

void Screen::deactivate()
{
    if (!_active)
        return;
    _active = false;
    deactivated();
}

void Screen::ensureContent()
{
    if (_contentMade)
        return;
    // Set first: what the content's making shows or asks must not make it
    // a second time.
    _contentMade = true;
    createContent();
}

void Screen::setVisible(bool visible)
{
    // Before the widget turns visible, so that the content is shown with it
    // and polished once.
    if (visible)
        ensureContent();
    QWidget::setVisible(visible);
}

void Screen::openProfile(QSharedPointer<profile::ProfileDescriptor>) {}

void Screen::retranslate()
{
    if (_titleBar)
        _titleBar->setTitle(title());
}

void Screen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

ScreenTitleBar *Screen::titleBar()
{
    if (!_titleBar) {
        // Named by retranslate(), which the screen's constructor calls once
        // it can answer title().
        _titleBar = new ScreenTitleBar(this);
    }
    return _titleBar;
}

void Screen::keepStatusReports()
{
    if (!_statusReports)
        _statusReports = std::make_unique<StatusRecord>(_context.machineNode(), _context.jobNode());
}

Status *Screen::createStatusHeader(bool withProfileInfo, bool withDetails)
{
    // Made in the screen, which holds it in its own layout: made apart, the
    // header would be styled anew with all its parts when placed there.
    auto *header = new Status(_context.settings(), withProfileInfo, withDetails, this);
    machine::MachineNodeBase *node = &_context.machineNode();
    connect(node, &machine::MachineNodeBase::machineOnlineStatusChanged, header, &Status::setMachineOnlineStatus);
    connect(node, &machine::MachineNodeBase::messageReceived, header, &Status::slot_jobMessage);
    connect(node, &machine::MachineNodeBase::bendingStepUpdated, header, &Status::onPieceUpdated);
    header->setMachineOnlineStatus(node->machineOnlineStatus());
    job::JobNode *jobNode = &_context.jobNode();
    connect(jobNode, &job::JobNode::jobChanged, header, &Status::slot_jobChanged);
    connect(jobNode, &job::JobNode::jobPreview, header, &Status::slot_jobPreview);
    if (_statusReports) {
        _statusReports->replay(*header);
        _statusReports.reset();
    }
    return header;
}
