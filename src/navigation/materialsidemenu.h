#pragma once

#include <QWidget>

// A side menu that holds only a digit pad.
class MaterialSideMenu : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialSideMenu(bool small, QWidget *parent = nullptr);
    ~MaterialSideMenu() override;

    void setLanguageResources();
};
