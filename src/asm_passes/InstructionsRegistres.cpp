#include "MessagesPasse.h"
#include "asm_encoding/S_RechercheCodeOperation.h"
#include "frm_Affich_Assembleur.h"
#include "m6809/PostBytesRegistres.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <array>
#include <optional>
#include <vector>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- TFR and EXG: a pair of registers ----

const m6809::RegistrePaire* registrePaire(QStringView nom) {
    for (const m6809::RegistrePaire& r : m6809::RegistresPaire)
        if (nom == QStringView(r.nom())) return &r;
    return nullptr;
}

// ---- PSHS, PULS, PSHU, PULU: a list of registers ----

// What tells the hardware stack's instructions from the user stack's.
struct Pile {
    m6809::Pile pile;
    QString instructions; // "PSHS ou PULS"
    QString codeDernierVide, texteDernierVide;
    QString codeVideEntre, codeInterdit, codeInconnu, codeDouble, codeDAvecAB;
};

const Pile& pileS() {
    static const Pile pile{
        m6809::Pile::S, u"PSHS ou PULS"_s,
        u"A004"_s,      u" : PSHS ou PULS, le dernier registre de la ligne n'est pas définit !"_s,
        u"A017"_s,      u"A006"_s,
        u"A007"_s,      u"A008"_s,
        u"A015"_s};
    return pile;
}

const Pile& pileU() {
    static const Pile pile{
        m6809::Pile::U,
        u"PSHU ou PULU"_s,
        u"A009"_s,
        u" : PSHU ou PULU : Il y a un problème dans l'opérande, vérifier si il n'y aurait pas "_s
        u"une virgule terminant l'opérande !"_s,
        u"A018"_s,
        u"A011"_s,
        u"A012"_s,
        u"A013"_s,
        u"A016"_s};
    return pile;
}

QStringView nomDansListe(std::size_t rang, const Pile& pile) {
    return m6809::F_NomDuRegistre(m6809::RegistresListe[rang].sur(pile.pile));
}

int rangDansListe(QStringView nom, const Pile& pile) {
    for (std::size_t i = 0; i < m6809::RegistresListe.size(); ++i)
        if (nom == nomDansListe(i, pile)) return static_cast<int>(i);
    return -1;
}

int rangDansListe(m6809::Registre registre) {
    for (std::size_t i = 0; i < m6809::RegistresListe.size(); ++i)
        if (m6809::RegistresListe[i].registre == registre) return static_cast<int>(i);
    return -1;
}

// The postbyte of a register list, or the error (code, rest of the message).
struct ErreurRegistre {
    QString code;
    QString reste;
};

struct ResultatListe {
    QString postbyte;
    std::optional<ErreurRegistre> erreur;
};

ResultatListe postbyteListe(const QString& TxOperande, const Pile& pile) {
    const QStringList items = TxOperande.split(u',');
    if (items.back().isEmpty())
        return {{}, ErreurRegistre{pile.codeDernierVide, pile.texteDernierVide}};

    const QStringView pileElleMeme = m6809::F_NomDuRegistre(m6809::F_RegistreDeLaPile(pile.pile));
    std::array<int, m6809::RegistresListe.size()> comptes{};
    for (const QString& item : items) {
        const QStringView nom = texte::sansBlancs(item);
        const int rang = rangDansListe(nom, pile);
        if (rang >= 0) {
            ++comptes[static_cast<std::size_t>(rang)];
            continue;
        }
        if (nom.isEmpty())
            return {{},
                    ErreurRegistre{pile.codeVideEntre, u" : "_s + pile.instructions +
                                                           u", on détecte un registre inconnu "_s
                                                           u"entre deux virgules."_s}};
        if (nom == pileElleMeme)
            return {{},
                    ErreurRegistre{pile.codeInterdit,
                                   u" : "_s + pile.instructions + u", le registre "_s +
                                       pileElleMeme.toString() +
                                       u" ne doit pas se trouver dans l'opérande."_s}};
        return {{},
                ErreurRegistre{pile.codeInconnu, u" : "_s + pile.instructions +
                                                     u", le registre "_s + item +
                                                     u" est inconnu."_s}};
    }

    int dernierDouble = -1;
    for (std::size_t i = 0; i < comptes.size(); ++i)
        if (comptes[i] > 1) dernierDouble = static_cast<int>(i);
    if (dernierDouble >= 0)
        return {{},
                ErreurRegistre{
                    pile.codeDouble,
                    u" : "_s + pile.instructions + u", le registre "_s +
                        nomDansListe(static_cast<std::size_t>(dernierDouble), pile).toString() +
                        u" est en double dans l'opérande."_s}};
    const auto present = [&](m6809::Registre r) {
        return comptes[static_cast<std::size_t>(rangDansListe(r))] > 0;
    };
    if (present(m6809::Registre::D) && (present(m6809::Registre::A) || present(m6809::Registre::B)))
        return {{},
                ErreurRegistre{pile.codeDAvecAB,
                               u" : "_s + pile.instructions +
                                   u", si il y a l'accumulateur D dans l'opérande, alors on "_s
                                   u"ne doit pas trouver les accumulateurs A ou B."_s}};

    int postbyte = 0;
    for (std::size_t i = 0; i < comptes.size(); ++i)
        if (comptes[i] > 0) postbyte |= m6809::RegistresListe[i].bits;
    return {F_ValeurEnHexa2(postbyte), std::nullopt};
}

// ---- the window's side ----

void enregistrer(frm_Affich_Assembleur& f, const ErreurRegistre& erreur) {
    ModuleCommun& m = commun();
    const QString& adresse = f.LigneEnCours.AdresseHexa;
    m.MessageErreurEnCours = u"err "_s + erreur.code + u" à l'adresse $"_s + adresse + erreur.reste;
    S_AjoutErreur(f.LigneEnCours.NumLigne, adresse, m.MessageErreurEnCours);
}

// The opcode of the line, then opcode and postbyte to the object code.
void envoyerOpcodeEtPostbyte(frm_Affich_Assembleur& f) {
    ModuleCommun& m = commun();
    S_RechercheCodeOperation(f.Zones.TxMnemonique, m.ModeAdressage, f.LigneEnCours.AdresseHexa);
    if (messageEnCours()) return;
    f.LigneEnCours.MnemoniqueHexa = m.CodeOperation;
    f.SD_InsertionCodesHexaDansFichierObjet(
        f.LigneEnCours.MnemoniqueHexa.texte() + f.LigneEnCours.OperandeHexa.texte(), 0);
}

void traiterListe(frm_Affich_Assembleur& f, const Pile& pile) {
    const ResultatListe resultat = postbyteListe(f.Zones.TxOperande, pile);
    if (resultat.erreur) {
        enregistrer(f, *resultat.erreur);
        return;
    }
    f.LigneEnCours.OperandeHexa = resultat.postbyte;
    envoyerOpcodeEtPostbyte(f);
}

} // namespace

void frm_Affich_Assembleur::SG_Trait_TFR_EXG_DansLect03() {
    const qsizetype p = Zones.ZoneOperande.indexOf(u',');
    if (p < 0) {
        enregistrer(*this, {u"A001"_s, u" : TFR ou EXG, il manque une virgule dans l'opérande."_s});
        return;
    }
    // Cut from the trimmed operand, not trimmed again: " B" is no register.
    const QStringView operande = Zones.TxOperande;
    const QStringView premier = operande.first(std::min(p, operande.size()));
    const QStringView second = operande.sliced(std::min(p + 1, operande.size()));
    const QString connus = u"de D, X, Y, U, S, PC, A, B, CC ou DP."_s;
    const m6809::RegistrePaire* r1 = registrePaire(premier);
    if (premier.isEmpty()) {
        enregistrer(*this, {u"A005"_s, u" : TFR ou EXG, le premier registre n'est pas définit."_s});
        return;
    }
    if (!r1) {
        enregistrer(*this,
                    {u"A002"_s, u" : TFR ou EXG, le premier registre est différent "_s + connus});
        return;
    }
    const m6809::RegistrePaire* r2 = registrePaire(second);
    if (second.isEmpty()) {
        enregistrer(*this,
                    {u"A010"_s, u" : TFR ou EXG, le deuxième registre n'est pas définit."_s});
        return;
    }
    if (!r2) {
        enregistrer(*this,
                    {u"A003"_s, u" : TFR ou EXG, le deuxième registre est différent "_s + connus});
        return;
    }
    LigneEnCours.OperandeHexa = QStringView(hexa2(r1->code << 4 | r2->code));
    if (r1->bits != r2->bits) {
        enregistrer(*this, {u"A019"_s,
                            u" : TFR ou EXG, les deux registres doivent avoir la même taille."_s +
                                suiteMessage() + u"Le premier est sur "_s +
                                QString::number(r1->bits) + u" bits     Le second est sur "_s +
                                QString::number(r2->bits) + u" bits."_s});
        return;
    }
    envoyerOpcodeEtPostbyte(*this);
}

void frm_Affich_Assembleur::SH_Trait_PSHS_PULS_DansLect03() {
    traiterListe(*this, pileS());
}

void frm_Affich_Assembleur::SI_Trait_PSHU_PULU_DansLect03() {
    traiterListe(*this, pileU());
}

} // namespace olbrask
