#include "BenchJob.h"
#include "disasm/TableDecodageCodes.h"
#include "disasm/TableDecodagePostBytes.h"
#include "shell/NotationHexa.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>

namespace olbrask::bench {

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes an input of the disassembler: a program of a chosen number of bytes made of
// every operation code in turn, with operands of every kind (addresses inside the
// program, short branches nearby, every indexed post-byte), and now and then a data
// tag, a comment and a block of $FF.
class GenerateurEntree {
public:
    GenerateurEntree(int Octets, int Debut) : octets_(Octets), debut_(Debut) {}

    QByteArray texte() {
        const auto table = F_TableDecodageCodes();
        for (std::size_t rang = 0; reste() > 0; ++rang) {
            if (rang % 61 == 60) balise();
            if (rang % 509 == 508) blocFF();
            const LigneCodeDecodage& ligne = table[(rang * 97) % table.size()];
            instruction(ligne);
        }
        return texte_;
    }

private:
    int reste() const { return octets_ - ecrits_; }

    void octet(int valeur) {
        texte_ += F_ValeurEnHexa2(valeur & 0xFF).toLatin1();
        ++ecrits_;
    }
    void mot(int valeur) {
        octet(valeur >> 8);
        octet(valeur);
    }
    std::uint32_t hasard() {
        graine_ = graine_ * 1103515245u + 12345u;
        return graine_ >> 8;
    }
    int adresseDansLeProgramme() { return debut_ + static_cast<int>(hasard() % octets_); }

    void instruction(const LigneCodeDecodage& ligne) {
        const QString taille =
            QString::fromUtf16(ligne.taille.data(), static_cast<qsizetype>(ligne.taille.size()));
        // A code above $FF is a prefix byte and its code byte.
        const int octetsCode = ligne.code > 0xFF ? 2 : 1;
        const int longueur = taille.left(1).toInt();
        // Room for the longest indexed form.
        if (reste() < longueur + 3) {
            while (reste() > 0)
                octet(0x12);
            return;
        }
        if (octetsCode == 2)
            mot(ligne.code);
        else
            octet(ligne.code);
        if (taille.endsWith(u'+')) return postByte();
        const int operande = longueur - octetsCode;
        if (operande == 1)
            octet(ligne.mode == m6809::Mode::RelatifCourt ? hasard() % 40 - 20 : hasard());
        if (operande == 2)
            mot(ligne.mode == m6809::Mode::Immediat ? hasard() : adresseDansLeProgramme());
    }

    void postByte() {
        int p = 0;
        const PostByteDecode* e = nullptr;
        while (!e) {
            p = static_cast<int>(hasard() & 0xFF);
            e = F_PostByteDecode(F_ValeurEnHexa2(p));
        }
        octet(p);
        if (p >= 0x80 && e->octetsDeplacement == 1) octet(hasard());
        if (p >= 0x80 && e->octetsDeplacement == 2) mot(adresseDansLeProgramme());
    }

    void balise() {
        switch (hasard() % 4) {
        case 0:
            if (reste() < 1) return;
            texte_ += "{-";
            octet(hasard());
            break;
        case 1:
            if (reste() < 2) return;
            texte_ += "{=";
            mot(adresseDansLeProgramme());
            break;
        case 2:
            if (reste() < 5) return;
            texte_ += "{_";
            for (char c : QByteArrayLiteral("HELLO"))
                octet(c);
            break;
        default:
            texte_ += "{;Boucle";
            break;
        }
        texte_ += "}}";
    }

    void blocFF() {
        for (int i = 0; i < 6 && reste() > 0; ++i)
            octet(0xFF);
    }

    const int octets_;
    const int debut_;
    int ecrits_ = 0;
    std::uint32_t graine_ = 6809;
    QByteArray texte_;
};

} // namespace

int generateHex(const QStringList& arguments) {
    QString fichier;
    int octets = 54 * 1024;
    int debut = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& x = arguments[i];
        if (x == u"--bytes" && i + 1 < arguments.size())
            octets = arguments[++i].toInt();
        else if (x == u"--start" && i + 1 < arguments.size())
            debut = arguments[++i].toInt(nullptr, 16);
        else if (fichier.isEmpty() && !x.startsWith(u"--"))
            fichier = x;
        else
            fichier.clear();
    }
    if (fichier.isEmpty() || octets <= 0 || debut < 0 || debut + octets > 65536) {
        std::fprintf(stderr, "usage: olbrask-bench generate-hex FILE [--bytes N] [--start HHHH]"
                             " (the program fits below $10000)\n");
        return 2;
    }
    QFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
        return 2;
    }
    sortie.write(GenerateurEntree(octets, debut).texte());
    std::printf("generate-hex: %s, %d bytes from $%04X\n", qPrintable(fichier), octets, debut);
    return 0;
}

} // namespace olbrask::bench
