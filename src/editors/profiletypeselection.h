#pragma once

#include "profile/profileenums.h"

#include <QWidget>

class QButtonGroup;

/**
 * The page on which the operator chooses the kind of a new profile: plain,
 * tapered, pluggable, tapered and pluggable, or continuous. One choice at a
 * time; after each choice selectionComplete tells whether a kind is chosen.
 */
class ProfileTypeSelection : public QWidget
{
    Q_OBJECT

public:
    explicit ProfileTypeSelection(ProfileType type, QWidget *parent = nullptr);
    ~ProfileTypeSelection() override;

    ProfileType type() const;

signals:
    void selectionComplete(bool complete);

private:
    QButtonGroup *_group = nullptr;
};
