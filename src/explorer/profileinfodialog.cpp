/*
 * Fills the card in one pass of the constructor: a two-column grid of captions and values, then a
 * row with the two buttons. Lengths arrive in millimetres and go through valueText() or
 * lengthText() just before they become text, so the arithmetic stays in millimetres. Which rows
 * follow the length depends on whether the profile is pluggable; subdivision() works out the piece
 * list for that case. exec() either runs the dialog or takes its result from the answer provider,
 * one function shared by all instances.
 */
#include "explorer/profileinfodialog.h"

#include "core/calculator.h"
#include "core/unittransformer.h"
#include "material/material.h"
#include "profile/profiledescriptor.h"
#include "widgets/colorpatch.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString c_commaSpace = QStringLiteral(", ");
const QString c_colon = QStringLiteral(":");
const QString c_space = QStringLiteral(" ");

constexpr int c_swatchSize = 24;
constexpr int c_buttonFontSize = 20;
constexpr int c_buttonPadding = 21;
constexpr int c_buttonMinimumWidth = 150;
constexpr int c_buttonMaximumWidth = 300;
constexpr int c_minimumWidth = 400;

// The translation context is spelled out because a free function has no tr() of its own. The
// context and the English text together form the lookup key, so changing either one loses the
// existing translation.
QString asTranslatedString(ProfileType type)
{
    switch (type) {
    case ProfileType::NOT_TAPERED_NOT_PLUGGABLE:
        return QCoreApplication::translate("QCoreApplication", "not tapered, not pluggable");
    case ProfileType::TAPERED_NOT_PLUGGABLE:
        return QCoreApplication::translate("QCoreApplication", "tapered, not pluggable");
    case ProfileType::NOT_TAPERED_PLUGGABLE:
        return QCoreApplication::translate("QCoreApplication", "not tapered, pluggable");
    case ProfileType::TAPERED_PLUGGABLE:
        return QCoreApplication::translate("QCoreApplication", "tapered, pluggable");
    case ProfileType::CONTINUOUS:
        return QCoreApplication::translate("QCoreApplication", "continuous");
    default:
        return QCoreApplication::translate("QCoreApplication", "undefined");
    }
}

QString asTranslatedString(PrecutType type)
{
    switch (type) {
    case PrecutType::RECTANGULAR:
        return QCoreApplication::translate("QCoreApplication", "rectangular");
    case PrecutType::TAPERED:
        return QCoreApplication::translate("QCoreApplication", "tapered");
    default:
        return QCoreApplication::translate("QCoreApplication", "invalid");
    }
}

// Lengths are stored in millimetres and shown in the display unit system.
QString valueText(double millimetres)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(-1);
}

// For a value that stands alone with its unit. subdivision() uses valueText() instead, because its
// sentences have a separate placeholder for the unit.
QString lengthText(double millimetres)
{
    return valueText(millimetres) + c_space + UnitTransformer::label();
}

} // namespace

ProfileInfoDialog::ProfileInfoDialog(const QSharedPointer<profile::ProfileDescriptor> &profile,
                                     const QSharedPointer<Material> &material, QWidget *parent)
    : QDialog(parent)
{
    // The flags are added to the existing ones, so the window remains a dialog. It has no title
    // bar to close it by, which leaves the buttons and the Escape key.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::X11BypassWindowManagerHint);
    setObjectName(QStringLiteral("ProfileInfoDialog"));
    setStyleSheet(Style::CSS_PROFILEINFODIALOG);
    setMinimumWidth(c_minimumWidth);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(24);
    const Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The labels start without a parent. They become children of the dialog when the grid is added
    // to the main layout at the end of the constructor.
    const auto addCell = [&](const QString &text, int row, int column) {
        grid->addWidget(createLabel(text, textAlignment), row, column, Qt::AlignTop);
    };
    const auto addRow = [&](int row, const QString &caption, const QString &value) {
        addCell(caption + c_colon, row, 0);
        addCell(value, row, 1);
    };

    // Without a profile the grid stays empty and the card consists of the two buttons.
    if (profile) {
        // Rows 0 to 3 are common to both kinds of profile. From row 4 on, the two branches below
        // use the same row numbers for different content, so a new common row means renumbering
        // both.
        const bool pluggable = profile->pluggable();
        const bool continuous = profile->type() == ProfileType::CONTINUOUS;

        addRow(0, tr("Name"), profile->getName());
        addRow(1, tr("Type"), asTranslatedString(profile->type()));

        addCell(tr("Material") + c_colon, 2, 0);
        auto *materialBox = new QHBoxLayout;
        materialBox->setContentsMargins(0, 0, 0, 0);
        materialBox->setSpacing(16);
        materialBox->addWidget(createLabel(materialName(material), textAlignment), 0, Qt::AlignLeft);
        // Without a material there is no colour to show, so no swatch.
        if (material)
            materialBox->addWidget(new ColorPatch(c_swatchSize, c_swatchSize,
                                                  Material::colorValue(material->color()), this),
                                   0, Qt::AlignLeft);
        materialBox->addStretch(0);
        grid->addLayout(materialBox, 2, 1, Qt::AlignTop);

        addRow(3, tr("Length"), lengthText(profile->getLength()));

        // A precut of zero stands for "not given": the card then says where it is determined from
        // instead of showing a length. The fuzzy test also takes tiny rounding remainders for
        // zero.
        const bool precutZero = qFuzzyIsNull(profile->getPrecut());
        const bool precutFixed = profile->precutFixed() || profile->precutFixedFromProfile();
        QString precut = asTranslatedString(profile->precutType());
        QString sequenced;
        // Any state other than 0 and 1 reads as fully sequenced, negative values included.
        switch (profile->sequencedState()) {
        case 0:
            sequenced = tr("no");
            break;
        case 1:
            sequenced = tr("partly");
            break;
        default:
            sequenced = tr("fully");
            break;
        }

        // The parts of the precut text come in a different order in the two branches: type,
        // length, "fixed" here, but type, "fixed", length for pluggable profiles.
        if (!pluggable) {
            precut += c_commaSpace
                + (precutZero ? tr("determined from profile") : lengthText(profile->getPrecut()));
            if (precutFixed)
                precut += c_commaSpace + tr("fixed");
            addRow(4, tr("Precut"), precut);
            addRow(5, tr("Sequenced"), sequenced);
        } else {
            if (precutFixed)
                precut += c_commaSpace + tr("fixed");
            precut += c_commaSpace + (precutZero ? tr("determined from piece") : lengthText(profile->getPrecut()));
            addRow(4, tr("Total Length"), lengthText(profile->totalLength()));
            // The piece count may be fractional and is rounded up, so 2.3 shows as 3. A continuous
            // profile gets neither this row nor the subdivision; rows 5 and 9 are then left unused
            // and the others keep their numbers.
            if (!continuous)
                addRow(5, tr("Pieces"), QString::number(static_cast<qint64>(std::ceil(profile->pieces()))));
            addRow(6, tr("Precut"), precut);
            addRow(7, tr("Overlap"), lengthText(profile->overlap()));
            addRow(8, tr("Spacing"), lengthText(profile->plugSpacing()));
            if (!continuous)
                addRow(9, tr("Subdivision"), subdivision(profile));
            addRow(10, tr("Sequenced"), sequenced);
        }
    }

    // The dialog is the parent of the buttons and deletes them. The object name lets style sheets
    // and findChild() address each one.
    const auto makeButton = [this](const QString &caption, const char *name) {
        auto *button = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), c_buttonPadding,
                                            c_buttonFontSize);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setMinimumWidth(c_buttonMinimumWidth);
        button->setMaximumWidth(c_buttonMaximumWidth);
        return button;
    };
    PavrikPushButton *closeButton = makeButton(tr("Close"), "closeButton");
    PavrikPushButton *loadButton = makeButton(tr("Load"), "loadButton");
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(loadButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(closeButton);
    buttonRow->addWidget(loadButton);
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 32, 48, 32);
    layout->setSpacing(64);
    layout->addLayout(grid);
    layout->addLayout(buttonRow);
    // Applies the style sheet now instead of at the first show, so fonts and size hints read
    // before then are already the styled ones.
    ensurePolished();
}

ProfileInfoDialog::~ProfileInfoDialog() = default;

QLabel *ProfileInfoDialog::createLabel(const QString &text, Qt::Alignment alignment) const
{
    auto *label = new QLabel(text);
    label->setAlignment(alignment);
    // The size hint acts as the minimum, so the layout does not squeeze a label below its text but
    // may give it extra room.
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    return label;
}

QString ProfileInfoDialog::materialName(const QSharedPointer<Material> &material) const
{
    if (!material)
        return QString();
    // Built-in materials carry no name of their own worth showing; they are
    // known by type and thickness, in the operator's units.
    if (!material->deletable())
        return Material::createName(material->type().name,
                                    UnitTransformer(material->thickness(), UnitTransformer::METRIC).value());
    return material->name();
}

// Describes how pieces of equal length, each overlapping the one before, make up the total length.
// The first piece covers its full length and each further one adds length minus overlap. The
// result is one line, or two when a shorter last piece or an uncovered remainder has to be
// mentioned.
QString ProfileInfoDialog::subdivision(const QSharedPointer<profile::ProfileDescriptor> &profile) const
{
    if (!profile)
        return QString();
    const double length = profile->getLength();
    const double total = profile->totalLength();
    const double overlap = profile->overlap();
    const double pieces = profile->pieces();
    // Pieces no longer than their overlap never advance along the total
    // length, so no count of them can be given.
    if (!(length > overlap) || !std::isfinite(length) || !std::isfinite(total) || !std::isfinite(overlap)
        || !std::isfinite(pieces))
        return QObject::tr("Calculation impossible");

    // What the given pieces leave uncovered; negative when they reach too far. With length 1000,
    // overlap 100 and 3 pieces, they cover 1000 + 2 * 900 = 2800: a total of 2500 gives -300, a
    // total of 3000 gives 200. Rounding to 5 decimals keeps floating-point noise from passing for
    // a remainder.
    const double rest =
        utils::Calculator::roundDoubleToDecimals(total - length - (length - overlap) * (pieces - 1.0), 5);
    // The last piece would have to be shortened to nothing or less.
    if (rest <= -length)
        return QObject::tr("Calculation impossible");
    // With a remainder the given pieces are all full ones. Otherwise the full pieces that fit are
    // counted: for a total of 2500 that is floor(2400 / 900) = 2, and the text below adds 1 piece
    // at 1000 - 300 = 700. For a total of 2800 it is 2700 / 900 = 3 with nothing to add.
    const double count = rest > 0.0 ? std::ceil(pieces) : std::floor((total - overlap) / (length - overlap));
    const QString unit = UnitTransformer::label();
    // The count fills %n and selects the plural form; the length and unit are put in afterwards.
    // The lookup context here is QObject, not this class.
    QString text = QObject::tr("%n piece(s) at %1 %2", "<amount> pieces at <length> <length unit>",
                               static_cast<int>(count))
                       .arg(valueText(length), unit);
    if (rest < 0.0 && rest > -length)
        text += QLatin1Char('\n') + QObject::tr("and 1 piece at %1 %2").arg(valueText(length + rest), unit);
    else if (rest > 0.0)
        text += QLatin1Char('\n')
            + QObject::tr("with %1 %2 remaining", "with <length> <length unit> remaining").arg(valueText(rest), unit);
    return text;
}

// Applies to all instances, including ones already built, until it is replaced. An empty function
// brings the normal dialog back.
void ProfileInfoDialog::setAnswerProvider(AnswerProvider provider)
{
    answerProvider() = std::move(provider);
}

int ProfileInfoDialog::exec()
{
    if (const AnswerProvider &provider = answerProvider()) {
        // Any answer other than Accepted counts as Rejected, so a provider returning 7 yields
        // Rejected. The result is stored as well, so result() agrees with the return value, but
        // accepted(), rejected() and finished() are not emitted on this path.
        const int answer = provider(this) == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
        setResult(answer);
        return answer;
    }
    return QDialog::exec();
}

ProfileInfoDialog::AnswerProvider &ProfileInfoDialog::answerProvider()
{
    // Created on first use, so it can be set during static initialisation of another source file.
    // The reference returned lets the setter write to it.
    static AnswerProvider provider;
    return provider;
}
