#include "MessagesPasse.h"
#include "asm_encoding/S_RechercheCodeOperation.h"
#include "frm_Affich_Assembleur.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"

#include <array>
#include <optional>
#include <vector>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- TFR and EXG: a pair of registers ----

struct RegistrePaire {
    std::u16string_view nom;
    char16_t code;
    int bits;
};

// The postbyte codes of the published 6809 encoding of TFR and EXG.
constexpr std::array<RegistrePaire, 10> registresPaire{{
    {u"D", u'0', 16},
    {u"X", u'1', 16},
    {u"Y", u'2', 16},
    {u"U", u'3', 16},
    {u"S", u'4', 16},
    {u"PC", u'5', 16},
    {u"A", u'8', 8},
    {u"B", u'9', 8},
    {u"CC", u'A', 8},
    {u"DP", u'B', 8},
}};

const RegistrePaire* registrePaire(QStringView nom) {
    for (const RegistrePaire& r : registresPaire)
        if (nom == QStringView(r.nom)) return &r;
    return nullptr;
}

// ---- PSHS, PULS, PSHU, PULU: a list of registers ----

// The names a push or pull counts, in the order of their bits from 7 to 0 with D
// between DP and B; the second is the other stack's register (U for S, S for U).
constexpr std::array<std::u16string_view, 9> ordreListe{u"PC", u"",  u"Y", u"X", u"DP",
                                                        u"D",  u"B", u"A", u"CC"};
constexpr int rangAutrePile = 1;
constexpr int rangD = 5;
constexpr int rangB = 6;
constexpr int rangA = 7;

// What tells the hardware stack's instructions from the user stack's.
struct Pile {
    QString instructions; // "PSHS ou PULS"
    QString autrePile;    // the stack register the list may name
    QString pileElleMeme; // the one it may not
    QString codeDernierVide, texteDernierVide;
    QString codeVideEntre, codeInterdit, codeInconnu, codeDouble, codeDAvecAB;
};

const Pile& pileS() {
    static const Pile pile{
        u"PSHS ou PULS"_s,
        u"U"_s,
        u"S"_s,
        u"A004"_s,
        u" : PSHS ou PULS, le dernier registre de la ligne n'est pas définit !"_s,
        u"A017"_s,
        u"A006"_s,
        u"A007"_s,
        u"A008"_s,
        u"A015"_s};
    return pile;
}

const Pile& pileU() {
    static const Pile pile{
        u"PSHU ou PULU"_s,
        u"S"_s,
        u"U"_s,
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

int rangDansListe(QStringView nom, const Pile& pile) {
    for (std::size_t i = 0; i < ordreListe.size(); ++i) {
        const QStringView attendu =
            static_cast<int>(i) == rangAutrePile ? QStringView(pile.autrePile) : ordreListe[i];
        if (nom == attendu) return static_cast<int>(i);
    }
    return -1;
}

QString nomDansListe(int rang, const Pile& pile) {
    if (rang == rangAutrePile) return pile.autrePile;
    return QStringView(ordreListe[static_cast<std::size_t>(rang)]).toString();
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

    std::array<int, ordreListe.size()> comptes{};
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
        if (nom == pile.pileElleMeme)
            return {{},
                    ErreurRegistre{pile.codeInterdit,
                                   u" : "_s + pile.instructions + u", le registre "_s +
                                       pile.pileElleMeme +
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
                ErreurRegistre{pile.codeDouble, u" : "_s + pile.instructions + u", le registre "_s +
                                                    nomDansListe(dernierDouble, pile) +
                                                    u" est en double dans l'opérande."_s}};
    if (comptes[rangD] > 0 && (comptes[rangA] > 0 || comptes[rangB] > 0))
        return {{},
                ErreurRegistre{pile.codeDAvecAB,
                               u" : "_s + pile.instructions +
                                   u", si il y a l'accumulateur D dans l'opérande, alors on "_s
                                   u"ne doit pas trouver les accumulateurs A ou B."_s}};

    // Bits 7 to 0: PC, U or S, Y, X, DP, B, A, CC; D sets B and A.
    const auto present = [&](int rang) { return comptes[static_cast<std::size_t>(rang)] > 0; };
    const bool avecD = present(rangD);
    const bool bits[8] = {present(0),
                          present(rangAutrePile),
                          present(2),
                          present(3),
                          present(4),
                          present(rangB) || avecD,
                          present(rangA) || avecD,
                          present(8)};
    QString texteBits;
    for (bool bit : bits)
        texteBits += bit ? u'1' : u'0';
    return {F_Binaire8EnHexa2(texteBits), std::nullopt};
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
    const RegistrePaire* r1 = registrePaire(premier);
    if (premier.isEmpty()) {
        enregistrer(*this, {u"A005"_s, u" : TFR ou EXG, le premier registre n'est pas définit."_s});
        return;
    }
    if (!r1) {
        enregistrer(*this,
                    {u"A002"_s, u" : TFR ou EXG, le premier registre est différent "_s + connus});
        return;
    }
    const RegistrePaire* r2 = registrePaire(second);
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
    LigneEnCours.OperandeHexa = QString(QChar(r1->code)) + QChar(r2->code);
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
