#pragma once

#include "widgets/icon.h"
#include "widgets/paramspage.h"

#include <QPair>
#include <QSharedPointer>
#include <QVector>

class EmptyNotice;
class ParameterModel;
class ParameterProvider;
class ParameterProxyModel;
class PavrikTableView;
class PavrikToolButton;
class QGridLayout;
class ScreenContext;
class QHBoxLayout;

/**
 * The base of the parameter-table pages: the machine parameters of one group
 * of numbers at a time, edited in place. A derived page only adds its tab
 * buttons and each tab's number ranges; exactly one tab is chosen, its button
 * disabled. The parameter model saves every edit through the provider, which
 * also sends it to the machine.
 */
class ParamsDisplayBase : public ParamsPage
{
    Q_OBJECT

public:
    using Ranges = QVector<QPair<double, double>>;

    // The table of the context's parameter store.
    explicit ParamsDisplayBase(ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsDisplayBase() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Sets the table's ranges to those of the chosen tab.
    virtual void updateUi();

    // How often the table was reloaded from the provider.
    int reloadCount() const { return _reloads; }
    PavrikTableView *tableView() const { return _view; }
    // Whether the table says that the chosen tab holds no parameter.
    bool showsEmptyNotice() const;
    ParameterProxyModel *filter() const { return _filter; }

signals:
    // Reloads the table from the parameter provider: units, tools or the
    // parameters themselves changed.
    void repopulateModel();
    void digitPadRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

    // Adds the next tab button to the tab row; the first one added is chosen.
    PavrikToolButton *addTab(Icon::Name icon, const Ranges &ranges);
    // Chooses the tab of the button: disabled, every other one enabled.
    void selectTab(PavrikToolButton *button);
    QSharedPointer<ParameterProvider> parameters() const { return _parameters; }

private:
    struct Tab
    {
        PavrikToolButton *button;
        Ranges ranges;
    };

    void updateColumnWidth();
    void showUnitSystem();

    ScreenContext &_context;
    QSharedPointer<ParameterProvider> _parameters;
    ParameterModel *_model = nullptr;
    ParameterProxyModel *_filter = nullptr;
    PavrikTableView *_view = nullptr;
    QHBoxLayout *_tabRow = nullptr;
    EmptyNotice *_emptyNotice = nullptr;
    QVector<Tab> _tabs;
    int _reloads = 0;
};
