#include "BenchJob.h"
#include "GenerateurTousModes.h"
#include "shell/NotationHexa.h"

#include <QFile>
#include <QString>
#include <cstdio>
#include <vector>

namespace olbrask::bench {

using namespace Qt::Literals::StringLiterals;

namespace {

// One statement of the generated source, with the bytes it takes.
struct Instruction {
    QString mnemonique;
    QString operande;
    int taille;
};

// Writes a valid source of a chosen number of lines: constants, labels spread over
// the code, every directive and every addressing mode of the 6809, and the sizes
// followed as the assembler gives them so that every short branch stays in range.
class Generateur {
public:
    Generateur(int lignes, int etiquettes, int constantes)
        : lignes_(lignes), etiquettes_(etiquettes), constantes_(constantes) {}

    QByteArray texte() {
        ligne(u"; Source de mesure : directives, modes d'adressage, etiquettes"_s, {});
        for (int i = 1; i <= constantes_; ++i) {
            // Every tenth constant is made of the one before it.
            const bool calculee = i % 10 == 0 && valeurs_.back() + 3 <= 0xFF;
            const int valeur = calculee ? valeurs_.back() + 3 : (i * 37) & 0xFF;
            valeurs_.push_back(valeur);
            const QString operande =
                calculee ? nomConstante(i - 1) + u"+3"_s : u"$"_s + F_ValeurEnHexa2(valeur);
            ligne(nomConstante(i), {u"EQU"_s, operande, 0});
        }
        const int corps = std::max(lignes_ - static_cast<int>(lignes_texte_) - 1, 1);
        const int pas = std::max(corps / std::max(etiquettes_, 1), 1);
        int etiquette = 0;
        for (int j = 0; j < corps; ++j) {
            if (j % 4000 == 0) {
                ligne({}, {u"ORG"_s, u"$1000"_s, 0});
                adresse_ = 0x1000;
                ++j;
                if (j >= corps) break;
            }
            QString nom;
            if (j % pas == 1 && etiquette < etiquettes_) {
                nom = nomEtiquette(++etiquette);
                adresseEtiquette_ = adresse_;
                etiquetteCourante_ = etiquette;
            }
            const Instruction ins = suivante(etiquette < etiquettes_ ? etiquette + 1 : 0);
            ligne(nom, ins);
            adresse_ += ins.taille;
        }
        ligne({}, {u"END"_s, {}, 0});
        return sortie_;
    }

private:
    static QString nomEtiquette(int i) {
        return u"L"_s + QString::number(i).rightJustified(5, u'0');
    }
    static QString nomConstante(int i) {
        return u"C"_s + QString::number(i).rightJustified(4, u'0');
    }

    void ligne(const QString& etiquette, const Instruction& ins) {
        QString texte =
            ins.mnemonique.isEmpty()
                ? etiquette
                : etiquette.leftJustified(9) + ins.mnemonique.leftJustified(6) + ins.operande;
        if (ins.mnemonique == u"FCC"_s) texte += u"   ; texte"_s;
        sortie_ += texte.toLatin1() + "\r\n";
        ++lignes_texte_;
    }

    // The statements in turn; suivante is the next label, 0 when there is none.
    Instruction suivante(int suivante) {
        const int n = compteur_++;
        const QString cible = suivante ? nomEtiquette(suivante) : QString();
        const QString ici = nomEtiquette(etiquetteCourante_ ? etiquetteCourante_ : 1);
        const QString c = nomConstante(1 + n % constantes_);
        const int valeurC = valeurs_[static_cast<std::size_t>(n % constantes_)];
        switch (n % 48) {
        case 0:
            return {u"LDA"_s, u"#$12"_s, 2};
        case 1:
            return {u"LDX"_s, u"#$1234"_s, 3};
        case 2:
            return {u"CMPY"_s, u"#"_s + c, 4};
        case 3:
            return {u"LDB"_s, u"<$20"_s, 2};
        case 4:
            return {u"STA"_s, c, 2}; // constants lie in the direct page
        case 5:
            return {u"LDD"_s, u"$1234"_s, 3};
        case 6:
            return {u"STX"_s, u">$0040"_s, 3};
        case 7:
            return {u"LDA"_s, u",X"_s, 2};
        case 8:
            return {u"LDB"_s, u"5,Y"_s, 2};
        case 9:
            return {u"LDU"_s, u"-100,U"_s, 3};
        case 10:
            return {u"STD"_s, u"1000,S"_s, 4};
        case 11:
            return {u"LDA"_s, u"B,X"_s, 2};
        case 12:
            return {u"ADDD"_s, u"D,Y"_s, 2};
        case 13:
            return {u"STA"_s, u",X+"_s, 2};
        case 14:
            return {u"LDY"_s, u",--U"_s, 3};
        case 15:
            return {u"LDX"_s, u"[,Y]"_s, 2};
        case 16:
            return {u"JSR"_s, u"[$FFFE]"_s, 4};
        case 17:
            return {u"LDA"_s, c + u",X"_s, 2 + tailleDeplacement(valeurC)};
        case 18:
            return {u"NOP"_s, {}, 1};
        case 19:
            return {u"MUL"_s, {}, 1};
        case 20:
            return {u"SWI2"_s, {}, 2};
        case 21:
            return {u"TFR"_s, u"A,B"_s, 2};
        case 22:
            return {u"PSHS"_s, u"A,B,X,Y"_s, 2};
        case 23:
            return {u"PULU"_s, u"CC,DP,PC"_s, 2};
        case 24:
            return branche(u"BNE"_s, u"LBNE"_s, ici);
        case 25:
            return {u"ANDCC"_s, u"#$EF"_s, 2};
        case 26:
            return {u"ORCC"_s, u"I"_s, 2};
        case 27:
            return {u"FCB"_s, u"1,2,3,4,5,"_s + c, 6};
        case 28:
            return {u"FDB"_s, u"$1234,"_s + (cible.isEmpty() ? ici : cible), 4};
        case 29:
            return {u"FCC"_s, u"\"ABC\",'D'"_s, 4};
        case 30:
            return {u"RMB"_s, u"2"_s, 2};
        case 31:
            return cible.isEmpty() ? Instruction{u"JMP"_s, ici, 3}
                                   : Instruction{u"JMP"_s, cible, 3};
        case 32:
            return cible.isEmpty() ? Instruction{u"LBSR"_s, ici, 3}
                                   : Instruction{u"LBSR"_s, cible, 3};
        case 33:
            return {u"LDA"_s, (cible.isEmpty() ? ici : cible) + u",X"_s, 4};
        case 34:
            return {u"LEAX"_s, (cible.isEmpty() ? ici : cible) + u",PCR"_s, 4};
        case 35:
            return {u"LDB"_s, u"["_s + ici + u",PCR]"_s, 4};
        case 36:
            return branche(u"BRA"_s, u"LBRA"_s, ici);
        case 37:
            return {u"CLRA"_s, {}, 1};
        case 38:
            return {u"INC"_s, u"$30"_s, 2};
        case 39:
            return {u"COM"_s, u"$4000"_s, 3};
        case 40:
            return {u"LEAY"_s, u"1,Y"_s, 2};
        case 41:
            return {u"CMPU"_s, u"#$10"_s, 4};
        case 42:
            return {u"SETDP"_s, u"$00"_s, 0};
        case 43:
            return {u"EXG"_s, u"X,Y"_s, 2};
        case 44:
            return {u"LDS"_s, u"[$1234,X]"_s, 5};
        case 45:
            return branche(u"BEQ"_s, u"LBEQ"_s, ici);
        case 46:
            return {u"ABX"_s, {}, 1};
        default:
            return {u"RTS"_s, {}, 1};
        }
    }

    // A short branch back to the paragraph's label when it reaches it, else a long one.
    Instruction branche(const QString& court, const QString& long_, const QString& cible) {
        const int decalage = adresseEtiquette_ - (adresse_ + 2);
        if (decalage >= -128 && decalage <= 127) return {court, cible, 2};
        return {long_, cible, long_ == u"LBRA"_s ? 3 : 4};
    }

    static int tailleDeplacement(int c) {
        if (c == 0 || (c >= -16 && c <= 15)) return 0;
        return c >= -128 && c <= 127 ? 1 : 2;
    }

    int lignes_;
    int etiquettes_;
    int constantes_;
    QByteArray sortie_;
    qsizetype lignes_texte_ = 0;
    std::vector<int> valeurs_;
    int adresse_ = 0;
    int adresseEtiquette_ = 0;
    int etiquetteCourante_ = 0;
    int compteur_ = 0;
};

} // namespace

int generate(const QStringList& arguments) {
    QString fichier;
    int lignes = 30000, etiquettes = 1500, constantes = 500;
    bool tousModes = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& x = arguments[i];
        const bool valeur = i + 1 < arguments.size();
        if (x == u"--lines" && valeur)
            lignes = arguments[++i].toInt();
        else if (x == u"--labels" && valeur)
            etiquettes = arguments[++i].toInt();
        else if (x == u"--constants" && valeur)
            constantes = arguments[++i].toInt();
        else if (x == u"--all-modes")
            tousModes = true;
        else if (fichier.isEmpty())
            fichier = x;
    }
    if (fichier.isEmpty() || lignes < 10 || etiquettes < 1 || etiquettes > 2000 || constantes < 1 ||
        constantes > 2000) {
        std::fprintf(stderr, "usage: olbrask-bench generate FILE [--lines N (30000)] "
                             "[--labels N (1500, at most 2000)] [--constants N (500)] "
                             "[--all-modes]\n");
        return 2;
    }
    QFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly) ||
        sortie.write(tousModes ? sourceTousModes(lignes)
                               : Generateur(lignes, etiquettes, constantes).texte()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
        return 1;
    }
    return 0;
}

} // namespace olbrask::bench
