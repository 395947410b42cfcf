#include "BoiteMessage.h"

#include "platform/UserInterface.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace olbrask::platform {

namespace {

QStyle::StandardPixmap iconeDe(int style) {
    switch (style) {
    case StyleCritique:
        return QStyle::SP_MessageBoxCritical;
    case StyleExclamation:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// What the box may take of its screen around the text: its icon, margins, button
// row and the window manager's frame.
constexpr int RetraitLargeur = 120;
constexpr int RetraitHauteur = 150;
// What the window manager's title bar takes beside the title: its icon, buttons and
// borders.
constexpr int RetraitTitre = 160;

// The width the title bar needs to show the title whole, in a bold title font.
int largeurTitre(const QString& titre) {
    QFont police = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(titre) + RetraitTitre;
}

} // namespace

BoiteMessage::BoiteMessage(const QString& text, const QString& title, int style, QWidget* parent)
    : QDialog(parent), texte_(new QLabel(this)), defilement_(new QScrollArea(this)),
      boutons_(nullptr), ok_(nullptr) {
    setWindowTitle(title);
    setModal(true);

    texte_->setTextFormat(Qt::PlainText);
    texte_->setWordWrap(false);
    texte_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    texte_->setText(shownMessageLines(text).join(u'\n'));
    texte_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    defilement_->setWidget(texte_);
    defilement_->setWidgetResizable(false);
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setFocusPolicy(Qt::NoFocus);
    defilement_->viewport()->setBackgroundRole(QPalette::Window);

    auto* icone = new QLabel(this);
    if (style == StyleCritique || style == StyleExclamation || style == StyleInformation) {
        const int cote = this->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icone->setPixmap(this->style()->standardIcon(iconeDe(style)).pixmap(cote, cote));
    }
    boutons_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok_ = boutons_->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(boutons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grille = new QGridLayout(this);
    grille->addWidget(icone, 0, 0, Qt::AlignTop);
    // A box widened for its title keeps its text beside the icon.
    grille->addWidget(defilement_, 0, 1, Qt::AlignLeft);
    grille->setColumnStretch(1, 1);
    grille->addWidget(boutons_, 1, 0, 1, 2);
    grille->setSizeConstraint(QLayout::SetFixedSize);
    dimensionner();
    ok_->setFocus();
}

// The text whole when the screen holds it; else as much as it holds, with scroll bars.
// The box is at least as wide as its title, within the screen: the row of the button
// spans the box and holds it that wide.
void BoiteMessage::dimensionner() {
    const QScreen* ecran = parentWidget() ? parentWidget()->screen() : screen();
    const QRect disponible = ecran->availableGeometry();
    const QSize voulu = texte_->sizeHint();
    texte_->resize(voulu);
    const QSize maxi(disponible.width() - RetraitLargeur, disponible.height() - RetraitHauteur);
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool horizontale = voulu.width() > maxi.width();
    bool verticale = voulu.height() > maxi.height();
    // A scroll bar takes its room from the other direction.
    horizontale = horizontale || (verticale && voulu.width() + barre > maxi.width());
    verticale = verticale || (horizontale && voulu.height() + barre > maxi.height());
    defilement_->setFixedSize(qMin(maxi.width(), voulu.width() + (verticale ? barre : 0)),
                              qMin(maxi.height(), voulu.height() + (horizontale ? barre : 0)));
    const QMargins marges = layout()->contentsMargins();
    boutons_->setMinimumWidth(qMin(largeurTitre(windowTitle()), disponible.width()) -
                              marges.left() - marges.right());
}

} // namespace olbrask::platform
