#include "FichierObjet.h"

#include "frm_Affich_Assembleur.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString remplissageFF(std::int32_t Octets) {
    return QString(2 * static_cast<qsizetype>(Octets > 0 ? Octets : 0), u'F');
}

namespace {

// The digits of a text that holds blanks inside, without them: on the stack for a
// line's code cells, in a text of its own for a long fill.
struct ChiffresSansBlancs {
    explicit ChiffresSansBlancs(QStringView texte) {
        char16_t* chiffres = court_;
        if (texte.size() > 64) {
            long_.resize(texte.size());
            chiffres = reinterpret_cast<char16_t*>(long_.data());
        }
        qsizetype n = 0;
        for (QChar c : texte)
            if (c != u' ') chiffres[n++] = c.unicode();
        vue = QStringView(chiffres, n);
    }
    QStringView vue;

private:
    char16_t court_[64];
    QString long_;
};

} // namespace

void FichierObjet::inserer(QStringView CodeHexaATraiter, std::int16_t code) {
    const QStringView texte = texte::sansBlancs(CodeHexaATraiter);
    if (code == 1) {
        fichier_.write(texte);
        return;
    }
    if (code != 0) return;
    // Most cells hold no blank inside: they go as they are.
    if (!texte::contient(texte, u' ')) return envoyer(texte);
    envoyer(ChiffresSansBlancs(texte).vue);
}

void FichierObjet::envoyer(QStringView Chiffres) {
    if (Chiffres.isEmpty()) return;
    if (reprise_) reprendre();
    fichier_.write(Chiffres);
    octets_ += Chiffres.size() / 2;
}

QString F_EnTeteBlocObjet(QStringView Adresse4) {
    const QString& crlf = commun().CRLF;
    return crlf + crlf + u"Code Objet à implanter à l'adresse  $"_s + Adresse4.toString() + crlf +
           QString(41, u'-') + crlf;
}

void FichierObjet::ecrireEnTete(QStringView Adresse4) {
    fichier_.write(F_EnTeteBlocObjet(Adresse4));
}

void FichierObjet::reprendreApresReservation(bool AvecContinuite, std::int32_t FinDuCode) {
    // A second RMB before any code keeps the end of the code written before the first.
    if (!reprise_) reprise_ = Reprise{AvecContinuite, FinDuCode};
}

void FichierObjet::reprendre() {
    const Reprise r = *reprise_;
    reprise_.reset();
    if (adresseLigne_ == r.finDuCode) return;
    if (!r.avecContinuite) {
        ecrireEnTete(F_ValeurEnHexa4(adresseLigne_));
    } else if (adresseLigne_ > r.finDuCode) {
        fichier_.write(remplissageFF(adresseLigne_ - r.finDuCode));
    }
}

// The one writer of the object-code file; nothing is written when no file is open.
void frm_Affich_Assembleur::SD_InsertionCodesHexaDansFichierObjet(QStringView CodeHexaATraiter,
                                                                  std::int16_t code) {
    if (NumFicObjet) NumFicObjet->inserer(CodeHexaATraiter, code);
}

} // namespace olbrask
