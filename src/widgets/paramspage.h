#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

/**
 * The base of the settings, service and exchange pages of the Parameter
 * screen: the page's heading above its content, renamed on a language
 * change.
 */
class ParamsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ParamsPage(QWidget *parent = nullptr);
    ~ParamsPage() override;

protected:
    virtual QString pageTitle() const = 0;
    // Sets the page's texts; a page's constructor calls it once.
    virtual void retranslate();
    void changeEvent(QEvent *event) override;
    // Where a page puts its content, below the heading.
    QVBoxLayout *pageLayout() const { return _layout; }

private:
    QVBoxLayout *_layout;
    QLabel *_title;
};
