#include "DecoupageLigne.h"

#include "asm_encoding/Erreur.h"
#include "asm_encoding/S_VerifNomEtiquetteNonReserve.h"
#include "asm_encoding/TableCodesOperation.h"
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
QString commentaireOuPointVirgule(QStringView ligne) {
    const qsizetype p = ligne.indexOf(u';');
    return p < 0 ? u";"_s : ligne.sliced(p).toString();
}

qsizetype premierNonBlanc(QStringView texte, qsizetype depuis) {
    while (depuis < texte.size() && texte[depuis] == u' ')
        ++depuis;
    return depuis;
}

// The text from the label column on: what stands left of the source's label column
// is dropped, and a free-form line keeps its label in column 1.
struct Rebasage {
    QString depuisColonneEtiquette;
    std::optional<QString> ligneCommentaire; // a comment line written as it is
};

Rebasage rebaser(const QString& L, const QString& NumLigne, int c, const DispositionZones& d) {
    const int versCommentaire = d.NbEspacesAvantCommentaire - d.NbEspacesAvantEtiquette;
    const int versMnemonique = d.NbEspacesAvantMnemonique - d.NbEspacesAvantEtiquette;
    if (c != 1) {
        const qsizetype n = L.size();
        if (n < c) return {texte::blancs(versCommentaire) + commentaireOuPointVirgule(L), {}};
        if (n == c) return {commentaireOuPointVirgule(L), {}};
        return {L.mid(c - 1), {}};
    }
    if (L.startsWith(u';')) return {{}, NumLigne + texte::blancs(d.NbEspacesAvantEtiquette) + L};
    if (L.startsWith(u' ')) {
        const QStringView T = texte::sansBlancs(L);
        if (T.startsWith(u';'))
            return {{}, NumLigne + texte::blancs(d.NbEspacesAvantCommentaire) + T.toString()};
        QString rebasee(versMnemonique, u' ');
        rebasee.append(T);
        return {rebasee, {}};
    }
    return {L, {}};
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
           commun().CRLF +
           u"|       commentaire par l'ajout d'un point virgule en tout début du "_s
           u"commentaire."_s;
}

void operandeVide(ZonesLigne& z, const DispositionZones& d) {
    assignerTexte(z.ZoneOperande, d.ZoneOperandeVide);
    viderTexte(z.TxOperande);
}

// The comment zone from a text: it always begins with ";".
void commentaireDans(QString& zone, QStringView texte) {
    if (texte.startsWith(u';')) {
        assignerTexte(zone, texte);
        return;
    }
    viderTexte(zone);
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
    if (R.contains(u'\'')) {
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
    assignerTexte(z.TxOperande, texte::sansBlancs(z.ZoneOperande));
    if (finOperande == texte.size()) {
        assignerTexte(z.ZoneCommentaire, u";");
        return;
    }
    commentaireDans(z.ZoneCommentaire, texte.sliced(premierNonBlanc(texte, finOperande)));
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
    if (!z.TxOperande.contains(u'{')) return; // every token begins with "{"
    for (const FormeProtegee& f : formesProtegees) {
        const qsizetype p = z.TxOperande.indexOf(f.jeton);
        if (p < 0) continue;
        z.ZoneOperande = z.TxOperande;
        z.ZoneOperande.replace(p, f.jeton.size(), f.forme.toString());
        z.TxOperande = texte::sansBlancs(z.ZoneOperande).toString();
    }
}

} // namespace

bool estMnemoniqueInherent(QStringView Mnemonique) {
    const LigneCodesOperation* ligne = F_LigneCodesOperation(Mnemonique);
    return ligne != nullptr && !ligne->inherent.empty();
}

ResultatDecoupage S_DecoupageLigneSource(const QString& Ligne, const QString& NumLigne,
                                         int ColonneEtiquetteSource,
                                         const DispositionZones& Disposition, ZonesLigne& Zones) {
    using Genre = ResultatDecoupage::Genre;
    const DispositionZones& d = Disposition;
    const int E = d.TailleZoneEtiquette;
    const int O = d.TailleZoneOperande;

    Rebasage rebasage = rebaser(Ligne, NumLigne, ColonneEtiquetteSource, d);
    if (rebasage.ligneCommentaire) return {Genre::LigneCommentaire, *rebasage.ligneCommentaire};
    const QString& S = rebasage.depuisColonneEtiquette;
    if (S.startsWith(u';'))
        return {Genre::LigneCommentaire, NumLigne + texte::blancs(d.NbEspacesAvantEtiquette) + S};

    // Label: the characters before the first blank. Positions below are from 0.
    const qsizetype m = S.size();
    const qsizetype blanc = S.indexOf(u' ');
    const qsizetype p = blanc < 0 ? m - 1 : blanc;
    if (!S.startsWith(u' ')) {
        const QStringView etiquette = QStringView(S).left(p + (blanc < 0 ? 1 : 0));
        if (etiquette.size() > E) {
            encodage::enregistrerErreur(u"    "_s, messageA100(etiquette.toString(), E));
            return {Genre::Erreur, {}};
        }
        S_CompleteEspacesADroiteDans(Zones.ZoneEtiquette, etiquette, static_cast<std::int16_t>(E),
                                     false);
    } else {
        assignerTexte(Zones.ZoneEtiquette, d.ZoneEtiquetteVide);
    }
    assignerTexte(Zones.TxEtiquette, texte::sansBlancs(Zones.ZoneEtiquette));
    S_VerifNomEtiquetteNonReserve(Zones.TxEtiquette);
    if (!commun().MessageErreurEnCours.isEmpty()) return {Genre::Erreur, {}};

    // A comment right after the label.
    qsizetype q = p;
    if (p < m - 1) {
        q = premierNonBlanc(S, p);
        if (S[q] == u';') {
            Zones.ZoneMnemonique.Mnemonique = QStringView();
            viderTexte(Zones.TxMnemonique);
            operandeVide(Zones, d);
            assignerTexte(Zones.ZoneCommentaire, QStringView(S).sliced(q));
            return {Genre::Zones, {}};
        }
    }

    // Mnemonic: a single character that ends the line is no mnemonic.
    qsizetype r = m - 1;
    if (q < m - 1) {
        const qsizetype finMot = S.indexOf(u' ', q);
        r = finMot < 0 ? m - 1 : finMot;
        const QStringView mot = QStringView(S).sliced(q, (finMot < 0 ? m : finMot) - q);
        assignerTexte(Zones.TxMnemonique, mot.first(qMin<qsizetype>(mot.size(), 6)));
        texte::majusculesSurPlace(Zones.TxMnemonique);
        Zones.ZoneMnemonique.Mnemonique = Zones.TxMnemonique;
        assignerTexte(Zones.TxMnemonique,
                      texte::sansBlancs(Zones.ZoneMnemonique.Mnemonique.texte()));
    }

    // Operand and comment.
    if (r == m - 1) {
        operandeVide(Zones, d);
        assignerTexte(Zones.ZoneCommentaire, u";");
    } else {
        const QStringView R = QStringView(S).sliced(premierNonBlanc(S, r));
        if (estMnemoniqueInherent(Zones.TxMnemonique)) {
            operandeVide(Zones, d);
            commentaireDans(Zones.ZoneCommentaire, texte::sansBlancs(R));
        } else if (Zones.TxMnemonique == u"FCC"_s) {
            const qsizetype pointVirgule = R.indexOf(u';');
            if (pointVirgule < 0) {
                encodage::enregistrerErreur(u"    "_s, messageA129());
                return {Genre::Erreur, {}};
            }
            Zones.TxOperande = texte::sansBlancs(R.first(pointVirgule)).toString();
            Zones.ZoneOperande = Zones.TxOperande.size() > O
                                     ? Zones.TxOperande
                                     : F_CompleteEspacesADroiteMiniUn(Zones.TxOperande,
                                                                      static_cast<std::int16_t>(O));
            Zones.ZoneCommentaire = texte::sansBlancs(R.sliced(pointVirgule)).toString();
        } else {
            decouperOperande(R, d, Zones);
        }
    }
    restaurerFormesProtegees(Zones);
    return {Genre::Zones, {}};
}

} // namespace olbrask
