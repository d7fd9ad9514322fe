#pragma once

#include "profile/dataproviders.h"
#include "profile/profilebasedata.h"
#include "widgets/iconprovider.h"

#include "editors/tapclock.h"

#include <QSharedPointer>
#include <QWidget>

class ColorPatch;
class ComboBox;
class Material;
class PavrikPushButton;
class PluggableProfileIndicator;
class QCheckBox;
class QGridLayout;
class QLabel;
class SettingsService;
class ValueEdit;

/**
 * The base data of a profile as the operator enters them on the wizard's
 * page: material, piece length and precut; for tapered and pluggable kinds
 * the precut type and its options; for pluggable kinds the overlap and plug
 * spacing and, unless continuous, the total length and the number of pieces
 * with a summary of the subdivision. The rows follow the profile type given
 * by setBaseData().
 *
 * Lengths are kept in the fields in the display unit and handed out in
 * millimetres. Every change ends in checkInput(), which marks each row and
 * emits inputChanged() with the acceptance of the whole page. Nothing is
 * stored; the page reads parameter 907 (machine length), the default length
 * and precut and the last selected material.
 */
class ProfileBaseDataEditor : public QWidget
{
    Q_OBJECT

public:
    // What calculateValue() works out from the others of the relation
    // total = (piece - overlap) x (pieces - 1) + piece.
    enum FormulaVariable : int { TotalLength = 0, PieceLength = 1, Overlap = 2, Pieces = 3, Remainder = 4 };

    // A `small` editor has the compact rows of the small panel.
    ProfileBaseDataEditor(const profile::ProfileBaseData &data, const DataProviders &providers,
                          SettingsService &settings, bool small, QWidget *parent = nullptr);
    ~ProfileBaseDataEditor() override;

    // Takes the type of the data and fills every field from it, replacing
    // what was entered.
    void setBaseData(const profile::ProfileBaseData &data);
    // Lengths in mm; never an undefined precut type.
    profile::ProfileBaseData baseData() const;
    // Also sets the marks and state hints of the rows.
    bool inputIsAcceptable() const;

    // Millimetres (or pieces, not rounded), rounded to 5 decimals; not finite
    // where the relation has no answer.
    double calculateValue(ProfileBaseDataEditor::FormulaVariable variable) const;

signals:
    void inputChanged(bool isAcceptable);

public slots:
    void checkInput();
    void onLengthEdited(const QString &text);
    void onPrecutEdited(const QString &text);
    void onOverlapEdited(const QString &text);
    void onTotalLengthEdited(const QString &text);
    void onPiecesEdited(const QString &text);
    void onSpacingEdited(const QString &text);
    void onPrecutFixedClicked(bool checked);
    void onPrecutFixedFromProfileClicked(bool checked);
    void calculatePieceLength();
    void calculateTotal();
    void calculatePieces();
    void calculateOverlap();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createUi(const profile::ProfileBaseData &data);
    void createConnections();
    void fill(const profile::ProfileBaseData &data, bool building);
    void updateVisibility();
    void updateSubdivision();
    void selectMaterial();
    void showMaterial();
    QString materialName() const;
    QLabel *createLabel(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) const;
    ValueEdit *createField(const char *name, double bottomMm, double topMm, int minimumDecimals);
    QLabel *createMark() const;
    PavrikPushButton *createButton(const QString &text, const char *name);
    QWidget *createCheckRow(QCheckBox *box, QLabel *text);
    void fitBox(ComboBox *box) const;
    void setMark(QLabel *mark, const QPixmap &icon) const;
    bool pluggable() const;
    bool tapered() const;
    bool continuous() const;
    bool subdivisionPossible() const;

    double lengthOf(const ValueEdit *field) const;
    void showLength(ValueEdit *field, double mm);
    int pieces() const;

    DataProviders _providers;
    SettingsService &_settings;
    double _machineLength = 2000.0;
    ProfileType _type = ProfileType::UNDEFINED;
    bool _compact = false;

    QLabel *_materialMark = nullptr;
    QSharedPointer<Material> _material;
    QLabel *_materialCaption = nullptr;
    QWidget *_materialArea = nullptr;
    QLabel *_materialName = nullptr;
    ColorPatch *_materialColor = nullptr;

    QLabel *_lengthMark = nullptr;
    ValueEdit *_length = nullptr;
    QLabel *_lengthCaption = nullptr;
    QLabel *_lengthUnit = nullptr;

    QLabel *_precutMark = nullptr;
    ValueEdit *_precut = nullptr;
    QLabel *_precutCaption = nullptr;
    QLabel *_precutUnit = nullptr;
    ComboBox *_precutType = nullptr;

    QCheckBox *_fixedBox = nullptr;
    QWidget *_fixedRow = nullptr;
    QLabel *_fixedText = nullptr;

    QCheckBox *_fromProfileBox = nullptr;
    QWidget *_fromProfileRow = nullptr;
    QLabel *_fromProfileText = nullptr;

    QLabel *_piecesMark = nullptr;
    ValueEdit *_pieces = nullptr;
    QLabel *_piecesCaption = nullptr;

    QLabel *_overlapMark = nullptr;
    ValueEdit *_overlap = nullptr;
    QLabel *_overlapCaption = nullptr;
    QLabel *_overlapUnit = nullptr;

    QLabel *_totalMark = nullptr;
    ValueEdit *_total = nullptr;
    QLabel *_totalCaption = nullptr;
    QLabel *_totalUnit = nullptr;

    QLabel *_spacingMark = nullptr;
    ValueEdit *_spacing = nullptr;
    QLabel *_spacingCaption = nullptr;
    QLabel *_spacingUnit = nullptr;

    QLabel *_subdivisionMark = nullptr;
    QLabel *_subdivisionFirst = nullptr;
    QLabel *_subdivisionSecond = nullptr;
    QLabel *_subdivisionCaption = nullptr;
    ComboBox *_partialPosition = nullptr;

    PluggableProfileIndicator *_indicator = nullptr;

    PavrikPushButton *_changeMaterial = nullptr;
    PavrikPushButton *_calculateLength = nullptr;
    PavrikPushButton *_calculateTotal = nullptr;
    PavrikPushButton *_calculateOverlap = nullptr;
    PavrikPushButton *_calculatePieces = nullptr;

    TapClock _materialPress;
    mutable IconProvider _icons;
};
