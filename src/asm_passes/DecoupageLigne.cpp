#include "DecoupageLigne.h"

#include "MessagesPasse.h"
#include "asm_encoding/Erreur.h"
#include "asm_encoding/S_VerifNomEtiquetteNonReserve.h"
#include "m6809/FichesMnemoniques.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// Character constants that would end the operand too early (it ends at a blank or
// a ";") travel as tokens while it is cut.
struct FormeProtegee {
    QStringView forme;
    QStringView jeton;
};
constexpr FormeProtegee formesProtegees[] = {
    {u"' '", u"{'Space'}"},
    {u"';'", u"{'PoinVir'}"},
    {u"';", u"{'PoinVir}"},
};

// The text from the line's first ";" to its end, or ";" when it has none.
QStringView commentaireOuPointVirgule(QStringView ligne) {
    const qsizetype p = texte::indexDe(ligne, u';');
    return p < 0 ? QStringView(u";") : ligne.sliced(p);
}

ResultatDecoupage ligneCommentaire(const QString& NumLigne, int blancs, QStringView texte) {
    QString ligne;
    ligne.reserve(NumLigne.size() + blancs + texte.size());
    ligne += NumLigne;
    ligne.resize(NumLigne.size() + blancs, u' ');
    ligne += texte;
    return {ResultatDecoupage::Genre::LigneCommentaire, ligne, nullptr};
}

QString messageA100(const QString& etiquette, int E) {
    const QString& crlf = commun().CRLF;
    return u"err A100 : La taille de l'étiquette "_s + etiquette + u" ("_s +
           QString::number(etiquette.size()) + u" caractères)"_s + crlf +
           u"|        dépasse la taille du champ étiquette qui est de "_s + QString::number(E) +
           u" caractères."_s + crlf +
           u"|        Si il y a plus de caractères alors augmenter la taille du champ "_s
           u"étiquette."_s;
}

QString messageA129() {
    return u"err A129 : Pour FCC, il est impératif d'indiquer le début de la zone"_s +
           suiteMessage() +
           u"commentaire par l'ajout d'un point virgule en tout début du "_s
           u"commentaire."_s;
}

void operandeVide(ZonesLigne& z, const DispositionZones& d) {
    texte::assignerTexte(z.ZoneOperande, d.ZoneOperandeVide);
    texte::viderTexte(z.TxOperande);
}

// The comment zone from a text: it always begins with ";".
void commentaireDans(QString& zone, QStringView texte) {
    if (texte.startsWith(u';')) {
        texte::assignerTexte(zone, texte);
        return;
    }
    texte::viderTexte(zone);
    zone.append(u';');
    zone.append(texte);
}

// The operand of any mnemonic but the inherent ones and FCC: it ends at a blank or
// a ";", the protected character constants travelling as tokens meanwhile.
void decouperOperande(QStringView R, const DispositionZones& d, ZonesLigne& z) {
    // Every protected form holds an apostrophe: most lines have none to protect.
    QString protegee;
    QStringView texte = R;
    bool place[3] = {false, false, false};
    if (texte::contient(R, u'\'')) {
        protegee = R.toString();
        for (int i = 0; i < 3; ++i) {
            const qsizetype p = protegee.indexOf(formesProtegees[i].forme);
            if (p < 0) continue;
            protegee.replace(p, formesProtegees[i].forme.size(),
                             formesProtegees[i].jeton.toString());
            place[i] = true;
        }
        texte = protegee;
    }
    qsizetype finOperande = 0;
    while (finOperande < texte.size() && texte[finOperande] != u' ' && texte[finOperande] != u';')
        ++finOperande;
    const QStringView operande = texte.first(finOperande);
    S_CompleteEspacesADroiteDans(z.ZoneOperande, operande,
                                 static_cast<std::int16_t>(d.TailleZoneOperande), true);
    // The operand holds no blank: it is its zone trimmed.
    texte::assignerTexte(z.TxOperande, operande);
    if (finOperande == texte.size()) {
        texte::assignerTexte(z.ZoneCommentaire, u";");
        return;
    }
    commentaireDans(z.ZoneCommentaire, texte.sliced(texte::premierNonBlanc(texte, finOperande)));
    // A token that went into the comment gives the comment its text back.
    for (int i = 0; i < 3; ++i)
        if (place[i] && !operande.contains(formesProtegees[i].jeton)) {
            const qsizetype p = z.ZoneCommentaire.indexOf(formesProtegees[i].jeton);
            if (p >= 0)
                z.ZoneCommentaire.replace(p, formesProtegees[i].jeton.size(),
                                          formesProtegees[i].forme.toString());
        }
}

// The protected forms come back in the operand, which then keeps no padding.
void restaurerFormesProtegees(ZonesLigne& z) {
    if (!texte::contient(z.TxOperande, u'{')) return; // every token begins with "{"
    for (const FormeProtegee& f : formesProtegees) {
        const qsizetype p = z.TxOperande.indexOf(f.jeton);
        if (p < 0) continue;
        z.ZoneOperande = z.TxOperande;
        z.ZoneOperande.replace(p, f.jeton.size(), f.forme.toString());
        z.TxOperande = texte::sansBlancs(z.ZoneOperande).toString();
    }
}

using Genre = ResultatDecoupage::Genre;

// An error the split recorded already.
ResultatDecoupage enErreur() {
    return {Genre::Erreur, {}, nullptr};
}

// The zones to check, with the card of their mnemonic: a line cut before any mnemonic
// (a comment alone) has none.
ResultatDecoupage enZones(const m6809::FicheMnemonique* fiche = nullptr) {
    return {Genre::Zones, {}, fiche};
}

// The label zone of a line that has none; false after an error.
bool sansEtiquette(const DispositionZones& d, ZonesLigne& Zones) {
    texte::assignerTexte(Zones.ZoneEtiquette, d.ZoneEtiquetteVide);
    texte::viderTexte(Zones.TxEtiquette);
    S_VerifNomEtiquetteNonReserve(Zones.TxEtiquette);
    return !messageEnCours();
}

// Step 4: a comment right after the label leaves no mnemonic and no operand.
void commentaireSeul(QStringView commentaire, const DispositionZones& d, ZonesLigne& Zones) {
    Zones.ZoneMnemonique.Mnemonique = QStringView();
    texte::viderTexte(Zones.TxMnemonique);
    operandeVide(Zones, d);
    texte::assignerTexte(Zones.ZoneCommentaire, commentaire);
}

// Step 5: the mnemonic word from q, upper case, cut to 6; the position after it.
// A single character that ends the line is no mnemonic.
qsizetype lireMnemonique(QStringView S, qsizetype q, ZonesLigne& Zones) {
    const qsizetype m = S.size();
    if (q >= m - 1) return m - 1;
    const qsizetype finMot = texte::indexDe(S, u' ', q);
    // The word holds no blank: its text is the trimmed mnemonic cell.
    const QStringView mot = S.sliced(q, (finMot < 0 ? m : finMot) - q);
    texte::assignerTexte(Zones.TxMnemonique, mot.first(qMin<qsizetype>(mot.size(), 6)));
    texte::majusculesSurPlace(Zones.TxMnemonique);
    Zones.ZoneMnemonique.Mnemonique = Zones.TxMnemonique;
    return finMot < 0 ? m - 1 : finMot;
}

// Step 6 for FCC: the operand runs to the first ";", blanks included; false after A129.
bool decouperOperandeFCC(QStringView R, const DispositionZones& d, ZonesLigne& Zones) {
    const qsizetype pointVirgule = texte::indexDe(R, u';');
    if (pointVirgule < 0) {
        encodage::enregistrerErreur(u"    "_s, messageA129());
        return false;
    }
    const int O = d.TailleZoneOperande;
    texte::assignerTexte(Zones.TxOperande, texte::sansBlancs(R.first(pointVirgule)));
    if (Zones.TxOperande.size() > O)
        texte::assignerTexte(Zones.ZoneOperande, Zones.TxOperande);
    else
        S_CompleteEspacesADroiteDans(Zones.ZoneOperande, Zones.TxOperande,
                                     static_cast<std::int16_t>(O), true);
    texte::assignerTexte(Zones.ZoneCommentaire, texte::sansBlancs(R.sliced(pointVirgule)));
    return true;
}

// Step 6: R is the text after the mnemonic, from its first non-blank character;
// false after an error.
bool decouperOperandeEtCommentaire(QStringView R, const DispositionZones& d, ZonesLigne& Zones,
                                   const m6809::FicheMnemonique* fiche) {
    // The 35 mnemonics after which no operand is read.
    if (fiche != nullptr && fiche->a(m6809::Mode::Inherent)) {
        // Text written after an inherent mnemonic is comment.
        operandeVide(Zones, d);
        commentaireDans(Zones.ZoneCommentaire, texte::sansBlancs(R));
        return true;
    }
    if (texte::egal(Zones.TxMnemonique, u"FCC")) return decouperOperandeFCC(R, d, Zones);
    decouperOperande(R, d, Zones);
    return true;
}

// Steps 4 to 7, the zones from the label's end on: S is the text from the label
// column, p the position of the blank after the label (from 0), or the last position
// without one.
ResultatDecoupage apresEtiquette(QStringView S, qsizetype p, const DispositionZones& d,
                                 ZonesLigne& Zones) {
    const qsizetype m = S.size();
    qsizetype q = p;
    if (p < m - 1) {
        q = texte::premierNonBlanc(S, p);
        if (S[q] == u';') {
            commentaireSeul(S.sliced(q), d, Zones);
            return enZones();
        }
    }
    const qsizetype r = lireMnemonique(S, q, Zones);
    // The mnemonic's card, looked up once for the split and the checks.
    const m6809::FicheMnemonique* fiche = m6809::F_FicheMnemonique(Zones.TxMnemonique);
    if (r == m - 1) {
        operandeVide(Zones, d);
        texte::assignerTexte(Zones.ZoneCommentaire, u";");
    } else if (!decouperOperandeEtCommentaire(S.sliced(texte::premierNonBlanc(S, r)), d, Zones,
                                              fiche)) {
        return enErreur();
    }
    restaurerFormesProtegees(Zones);
    return enZones(fiche);
}

// The zones of S, the text from the label column on.
ResultatDecoupage depuisEtiquette(QStringView S, const QString& NumLigne, const DispositionZones& d,
                                  ZonesLigne& Zones) {
    if (S.startsWith(u';')) return ligneCommentaire(NumLigne, d.NbEspacesAvantEtiquette, S);

    // Label: the characters before the first blank. Positions below are from 0.
    const int E = d.TailleZoneEtiquette;
    const qsizetype m = S.size();
    const qsizetype blanc = texte::indexDe(S, u' ');
    const qsizetype p = blanc < 0 ? m - 1 : blanc;
    if (S.startsWith(u' ')) {
        if (!sansEtiquette(d, Zones)) return enErreur();
        return apresEtiquette(S, p, d, Zones);
    }
    const QStringView etiquette = S.left(p + (blanc < 0 ? 1 : 0));
    if (etiquette.size() > E) {
        encodage::enregistrerErreur(u"    "_s, messageA100(etiquette.toString(), E));
        return enErreur();
    }
    S_CompleteEspacesADroiteDans(Zones.ZoneEtiquette, etiquette, static_cast<std::int16_t>(E),
                                 false);
    // The label holds no blank: it is its zone trimmed.
    texte::assignerTexte(Zones.TxEtiquette, etiquette);
    S_VerifNomEtiquetteNonReserve(Zones.TxEtiquette);
    if (messageEnCours()) return enErreur();
    return apresEtiquette(S, p, d, Zones);
}

// Step 1 in the column form (c > 1): what stands left of the label column is dropped.
ResultatDecoupage formeEnColonnes(QStringView L, const QString& NumLigne, int c,
                                  const DispositionZones& d, ZonesLigne& Zones) {
    const qsizetype n = L.size();
    if (n == c)
        return ligneCommentaire(NumLigne, d.NbEspacesAvantEtiquette, commentaireOuPointVirgule(L));
    if (n > c) return depuisEtiquette(L.sliced(c - 1), NumLigne, d, Zones);
    // Shorter than the label column: blanks up to the comment column, then the comment.
    if (!sansEtiquette(d, Zones)) return enErreur();
    commentaireSeul(commentaireOuPointVirgule(L), d, Zones);
    return enZones();
}

// Step 1 in the free form (c = 1): a line that begins with a blank is read as
// blanks up to the mnemonic column, then its text.
ResultatDecoupage formeLibre(QStringView L, const QString& NumLigne, const DispositionZones& d,
                             ZonesLigne& Zones) {
    if (L.startsWith(u';')) return ligneCommentaire(NumLigne, d.NbEspacesAvantEtiquette, L);
    if (!L.startsWith(u' ')) return depuisEtiquette(L, NumLigne, d, Zones);
    const QStringView T = texte::sansBlancs(L);
    if (T.startsWith(u';')) return ligneCommentaire(NumLigne, d.NbEspacesAvantCommentaire, T);
    if (!sansEtiquette(d, Zones)) return enErreur();
    return apresEtiquette(T, 0, d, Zones);
}

} // namespace

// The line is moved so that the source's label column becomes the layout's.
ResultatDecoupage S_DecoupageLigneSource(const QString& Ligne, const QString& NumLigne,
                                         int ColonneEtiquetteSource,
                                         const DispositionZones& Disposition, ZonesLigne& Zones) {
    if (ColonneEtiquetteSource != 1)
        return formeEnColonnes(Ligne, NumLigne, ColonneEtiquetteSource, Disposition, Zones);
    return formeLibre(Ligne, NumLigne, Disposition, Zones);
}

} // namespace olbrask
