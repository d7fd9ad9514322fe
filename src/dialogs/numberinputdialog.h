#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;

/**
 * Asks for one number by finger: an optional caption, a line edit and the
 * digit pad, then OK or Cancel. OK is enabled exactly while the text is not
 * empty and acceptable to the validator and mask. The pad's sign key turns
 * the sign of the whole text. Accepted (1) means OK; the caller reads text()
 * and converts it.
 */
class NumberInputDialog : public QDialog
{
    Q_OBJECT

public:
    // A null caption gives no caption label; an empty one an empty label.
    // A small panel (1024 x 768) gets the pad's compact keys.
    NumberInputDialog(QWidget *parent, const QString &caption, bool small);
    ~NumberInputDialog() override;

    QString text() const;
    // Sets the text and selects all of it, so the first digit replaces it.
    void setText(const QString &text);
    void setInputMask(const QString &mask);
    void setValidator(const QValidator *validator);

    void textChanged(QPushButton *okButton);
    // Without a leading "-" the text gets one, with it the text loses it.
    QString signToggled(const QString &text) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *_caption = nullptr;
    QLineEdit *_lineEdit = nullptr;
    QPushButton *_okButton = nullptr;
};
