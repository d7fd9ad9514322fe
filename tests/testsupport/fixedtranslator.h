#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

namespace testsupport {

// A translation that answers only the texts it was given, each by its
// context and source text, installed for the object's life. A page built
// under it shows which of its texts it translates, and in which context,
// whatever the shipped catalogues hold.
class FixedTranslator : public QTranslator
{
public:
    using Key = QPair<QByteArray, QByteArray>; // context, source text

    explicit FixedTranslator(QHash<Key, QString> answers);
    ~FixedTranslator() override;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;

private:
    QHash<Key, QString> _answers;
};

} // namespace testsupport
