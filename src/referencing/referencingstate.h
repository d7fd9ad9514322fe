#pragma once

namespace referencing {

class ReferencingProcess;

// What the operator does next in one referencing state: each state sets the
// process's step and its short description.
class ReferencingState
{
public:
    virtual ~ReferencingState() = default;
    virtual void reference(ReferencingProcess *process) = 0;
};

class ReferencingStateError : public ReferencingState
{
public:
    void reference(ReferencingProcess *process) override;
};

// The clamping beam is not referenced and the bending beam stands open.
class ReferencingStateInit : public ReferencingState
{
public:
    void reference(ReferencingProcess *process) override;
};

class ReferencingStateCB : public ReferencingState
{
public:
    void reference(ReferencingProcess *process) override;
};

class ReferencingStateBB : public ReferencingState
{
public:
    void reference(ReferencingProcess *process) override;
};

class ReferencingStateBG : public ReferencingState
{
public:
    void reference(ReferencingProcess *process) override;
};

class ReferencingStateFinished : public ReferencingState
{
public:
    void reference(ReferencingProcess *process) override;
};

} // namespace referencing
