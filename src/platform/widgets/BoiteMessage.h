#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace olbrask::platform {

// The modal box of a message: its lines in a fixed-pitch font, never wrapped, the box
// as wide as its longest line while the screen allows it, then scrolling, and never
// narrower than its title; OK only.
class BoiteMessage : public QDialog {
public:
    // style: 16 critical, 48 exclamation, 64 information.
    BoiteMessage(const QString& text, const QString& title, int style, QWidget* parent);

    QLabel& texte() const { return *texte_; }
    QPushButton& ok() const { return *ok_; }

private:
    void dimensionner();

    QLabel* texte_;
    QScrollArea* defilement_;
    QDialogButtonBox* boutons_;
    QPushButton* ok_;
};

} // namespace olbrask::platform
