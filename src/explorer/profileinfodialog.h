#pragma once

#include <QDialog>
#include <QSharedPointer>

#include <functional>

class Material;
class QLabel;

namespace profile {
class ProfileDescriptor;
}

/**
 * The card of one stored profile that the profile explorer shows: name, type,
 * material with its colour, lengths, precut and, for pluggable profiles, the
 * subdivision into pieces, and how far the profile is sequenced. Close
 * rejects, Load accepts (the explorer then opens the profile). Only reads.
 *
 * Every text is computed once in the constructor, in the display unit system
 * current at that moment.
 */
class ProfileInfoDialog : public QDialog
{
    Q_OBJECT

public:
    // Asked by exec() instead of showing the card while set: receives the
    // built dialog (so its texts can be read) and returns its result,
    // QDialog::Accepted for Load and QDialog::Rejected for Close.
    using AnswerProvider = std::function<int(ProfileInfoDialog *dialog)>;

    // The material may be null (the profile's material is not in the store).
    ProfileInfoDialog(const QSharedPointer<profile::ProfileDescriptor> &profile,
                      const QSharedPointer<Material> &material, QWidget *parent = nullptr);
    ~ProfileInfoDialog() override;

    // A parentless label; the layout that receives it adopts it.
    QLabel *createLabel(const QString &text, Qt::Alignment alignment) const;
    QString materialName(const QSharedPointer<Material> &material) const;
    QString subdivision(const QSharedPointer<profile::ProfileDescriptor> &profile) const;

    static void setAnswerProvider(AnswerProvider provider);

public slots:
    int exec() override;

private:
    static AnswerProvider &answerProvider();
};
