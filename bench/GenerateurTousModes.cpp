#include "GenerateurTousModes.h"

#include "m6809/FichesMnemoniques.h"
#include "shell/NotationHexa.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace olbrask::bench {

using namespace Qt::Literals::StringLiterals;

namespace {

// One line of a block: label, mnemonic, operand, comment; the comment names the mode.
struct Ligne {
    QString etiquette;
    QString mnemonique;
    QString operande;
    QString commentaire;
};

// The names of one block's symbols: a letter and the block's number.
struct Noms {
    QString debut, page, zp1, zp2, haut, pres, arriere, loin;

    explicit Noms(int bloc) {
        const QString n = QString::number(bloc).rightJustified(4, u'0');
        debut = u"D"_s + n;
        page = u"G"_s + n;
        zp1 = u"Z"_s + n;
        zp2 = u"Y"_s + n;
        haut = u"H"_s + n;
        pres = u"P"_s + n;
        arriere = u"A"_s + n;
        loin = u"L"_s + n;
    }
};

// The indexed forms, in turn for the mnemonics' indexed column, then all of them on LDA.
const QStringList& formesIndexees() {
    static const QStringList formes = {
        u",X"_s,       u",Y"_s,        u",U"_s,     u",S"_s,     u"5,X"_s,   u"-16,X"_s,
        u"15,Y"_s,     u"-1,U"_s,      u"16,S"_s,   u"-128,X"_s, u"127,X"_s, u"128,X"_s,
        u"-129,X"_s,   u"$1234,Y"_s,   u"A,X"_s,    u"B,Y"_s,    u"D,U"_s,   u",X+"_s,
        u",X++"_s,     u",-X"_s,       u",--X"_s,   u",S++"_s,   u",-U"_s,   u"[,Y]"_s,
        u"[,Y++]"_s,   u"[,--U]"_s,    u"[A,S]"_s,  u"[B,X]"_s,  u"[D,Y]"_s, u"[5,X]"_s,
        u"[-128,S]"_s, u"[$1234,U]"_s, u"[$C100]"_s};
    return formes;
}

// The operands of the register instructions, which the immediate column holds.
QString operandeRegistres(QStringView mnemonique) {
    static const std::array<std::pair<QStringView, QString>, 9> operandes{{
        {u"TFR", u"X,Y"_s},
        {u"EXG", u"D,U"_s},
        {u"PSHS", u"PC,U,Y,X,DP,B,A,CC"_s},
        {u"PULS", u"D,X"_s},
        {u"PSHU", u"S,X,A"_s},
        {u"PULU", u"PC,S,Y"_s},
        {u"ANDCC", u"#$EF"_s},
        {u"ORCC", u"#$50"_s},
        {u"CWAI", u"#$EF"_s},
    }};
    for (const auto& [nom, operande] : operandes)
        if (nom == mnemonique) return operande;
    return {};
}

QString nom(const m6809::FicheMnemonique& f) {
    return QString::fromUtf16(f.nom.data(), static_cast<qsizetype>(f.nom.size()));
}

// Every mnemonic in each mode it has but the relative ones, with an operand that suits
// the mode.
void modesDesMnemoniques(std::vector<Ligne>& lignes, const Noms& n) {
    using m6809::Mode;
    std::size_t indexe = 0;
    int direct = 0, etendu = 0;
    for (const m6809::FicheMnemonique& f : m6809::FichesMnemoniques) {
        const QString m = nom(f);
        if (f.a(Mode::Inherent)) lignes.push_back({{}, m, {}, u"; inherent"_s});
        if (const m6809::Instruction* immediat = f.instruction(Mode::Immediat)) {
            QString operande = operandeRegistres(m);
            if (operande.isEmpty())
                operande = immediat->octetsOperande() == 2 ? u"#$1234"_s : u"#$12"_s;
            lignes.push_back({{}, m, operande, u"; immediat"_s});
        }
        if (f.a(Mode::Direct))
            lignes.push_back({{}, m, direct++ % 2 ? n.zp1 : u"<$20"_s, u"; direct"_s});
        if (f.a(Mode::Etendu))
            lignes.push_back({{}, m, etendu++ % 2 ? u"$C000"_s : u">$0020"_s, u"; etendu"_s});
        if (f.a(Mode::Indexe)) {
            const QStringList& formes = formesIndexees();
            lignes.push_back({{}, m, formes[indexe++ % formes.size()], u"; indexe"_s});
        }
    }
}

// The relative rows: the short branches back to a label just before them, the long
// ones forward to the block's far label.
void branchements(std::vector<Ligne>& lignes, const Noms& n) {
    lignes.push_back({n.arriere, u"NOP"_s, {}, u"; cible"_s});
    for (const m6809::FicheMnemonique& f : m6809::FichesMnemoniques) {
        if (f.a(m6809::Mode::RelatifCourt)) lignes.push_back({{}, nom(f), n.arriere, u"; court"_s});
        if (f.a(m6809::Mode::RelatifLong)) lignes.push_back({{}, nom(f), n.loin, u"; long"_s});
    }
}

// The indexed forms all on one mnemonic, the PC-relative ones, the direct page and data.
void formesParticulieres(std::vector<Ligne>& lignes, const Noms& n) {
    for (const QString& forme : formesIndexees())
        lignes.push_back({{}, u"LDA"_s, forme, u"; indexe"_s});
    lignes.push_back({n.pres, u"LDX"_s, u"<"_s + n.pres + u",PCR"_s, u"; pcr 8"_s});
    lignes.push_back({{}, u"LDY"_s, n.pres + u",PCR"_s, u"; pcr 16"_s});
    lignes.push_back({{}, u"LEAX"_s, u"[<"_s + n.pres + u",PCR]"_s, u"; pcr indirect"_s});
    lignes.push_back({{}, u"LDA"_s, n.loin + u",PCR"_s, u"; pcr en avant"_s});
    lignes.push_back({{}, u"LDA"_s, u"["_s + n.loin + u",PCR]"_s, u"; pcr en avant"_s});
    lignes.push_back({{}, u"LDA"_s, n.zp2, u"; en avant"_s});
    lignes.push_back({{}, u"LDA"_s, n.zp2 + u",X"_s, u"; en avant"_s});
    lignes.push_back({{}, u"LDA"_s, n.zp1 + u",X"_s, u"; indexe 8"_s});
    lignes.push_back({{}, u"ANDCC"_s, u"I"_s, u"; masque"_s});
    lignes.push_back({{}, u"ORCC"_s, u"F"_s, u"; masque"_s});
    lignes.push_back({{}, u"FCB"_s, u"1,2,$FF,"_s + n.page, u"; octets"_s});
    lignes.push_back({{}, u"FDB"_s, u"$1234,"_s + n.haut + u","_s + n.loin, u"; mots"_s});
    lignes.push_back({{}, u"FCC"_s, u"\"ABC\",'D'"_s, u"; texte"_s});
    lignes.push_back({{}, u"SETDP"_s, n.page, u"; page"_s});
    lignes.push_back({{}, u"LDA"_s, u"$2010"_s, u"; direct par SETDP"_s});
    lignes.push_back({{}, u"SETDP"_s, u"0"_s, u"; page"_s});
}

// One block at its own addresses with its own names: constants, a direct-page variable,
// the code, the far label and a second variable defined after its uses.
std::vector<Ligne> bloc(int numero) {
    const Noms n(numero);
    const int base = 0x0400 + (numero % 60) * 0x0400;
    const int page = 0x40 + (numero % 48) * 4;
    const auto org = [](int adresse) {
        return Ligne{{}, u"ORG"_s, u"$"_s + F_ValeurEnHexa4(adresse), u";"_s};
    };
    std::vector<Ligne> lignes;
    lignes.push_back({n.debut, u"EQU"_s, u"$1000"_s, u"; constante"_s});
    lignes.push_back({n.page, u"EQU"_s, u"$20"_s, u"; constante"_s});
    lignes.push_back(org(page));
    lignes.push_back({n.zp1, u"RMB"_s, u"2"_s, u"; variable"_s});
    lignes.push_back(org(base));
    lignes.push_back({n.haut, {}, {}, u";"_s});
    modesDesMnemoniques(lignes, n);
    formesParticulieres(lignes, n);
    branchements(lignes, n);
    lignes.push_back(org(base + 0x0380));
    lignes.push_back({n.loin, u"NOP"_s, {}, u"; loin"_s});
    lignes.push_back(org(page + 2));
    lignes.push_back({n.zp2, u"FCB"_s, u"0"_s, u"; variable"_s});
    return lignes;
}

// The fixed columns of the fixture: label in 1, mnemonic in 12, operand in 19, comment in 40.
void ecrire(QByteArray& sortie, const Ligne& l) {
    QString texte = l.etiquette.leftJustified(11) + l.mnemonique.leftJustified(7) +
                    l.operande.leftJustified(21) + l.commentaire;
    sortie += texte.toLatin1() + "\r\n";
}

} // namespace

QByteArray sourceTousModes(int lignes) {
    QByteArray sortie = "; Tous les modes d'adressage, en blocs a d'autres adresses\r\n";
    qsizetype ecrites = 1;
    const qsizetype fin = lignes - 1; // the END line comes last
    for (int numero = 1; ecrites < fin; ++numero) {
        const std::vector<Ligne> b = bloc(numero);
        if (ecrites + static_cast<qsizetype>(b.size()) <= fin) {
            for (const Ligne& l : b)
                ecrire(sortie, l);
            ecrites += static_cast<qsizetype>(b.size());
            continue;
        }
        // Too few lines are left for a whole block: its inherent lines in turn, valid anywhere.
        std::vector<Ligne> inherents;
        std::copy_if(b.begin(), b.end(), std::back_inserter(inherents),
                     [](const Ligne& l) { return l.commentaire == u"; inherent"_s; });
        for (std::size_t i = 0; ecrites < fin; ++ecrites, ++i)
            ecrire(sortie, inherents[i % inherents.size()]);
    }
    ecrire(sortie, {{}, u"END"_s, {}, u";"_s});
    return sortie;
}

} // namespace olbrask::bench
