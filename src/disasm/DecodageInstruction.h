#pragma once

#include "TexteCourt.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <span>

namespace olbrask {

class frm_Affich_Désassembleur;
namespace m6809 {
struct FormeIndexee;
}
class LecteurPaires;
struct LigneCodeDecodage;

// Decodes the instruction that begins with the pair in hand into the columns of the
// line: the operation code, the operand bytes, the mnemonic and the operand in the
// assembler's notation. The bytes read count in the reader's NbOctetsLigne; a pair that
// is no byte (a tag) is given back, so that the next item starts with it.
class DecodageInstruction {
public:
    DecodageInstruction(frm_Affich_Désassembleur& f, LecteurPaires& Lecteur, std::int32_t Adresse)
        : f_(f), lecteur_(Lecteur), adresse_(Adresse) {}

    // False when an error was recorded: MessageErreurEnCours holds it.
    bool executer();

    // The number of code bytes (1, or 2 after a page prefix) once decoded.
    int octetsCode() const { return octetsCode_; }
    // The row of the code and the operand bytes, post-byte included, once decoded.
    const LigneCodeDecodage& ligne() const { return *ligne_; }
    std::span<const std::uint8_t> octetsOperande() const {
        return std::span(octets_).first(static_cast<std::size_t>(nbOctets_));
    }
    // False for the decoded instructions that the assembler writes with other bytes,
    // or not at all: register pairs of two sizes, an empty register list, the 5-bit
    // offsets of zero and the offsets from the program counter under another
    // register's field.
    bool repriseParAssembleur() const;

private:
    void lireCode();
    bool operandeUnOctet(QStringView Prefixe);
    bool operandeDeuxOctets(QStringView Prefixe);
    bool operandeIndexe();
    bool deplacementIndexe(int PostByte, const m6809::FormeIndexee& Forme, int OctetsDeplacement,
                           TexteCourt& N, TexteCourt& OperandeHexa, std::int32_t& Decalage);
    void operandeDirect(int Octet, TexteCourt& Operande);
    bool paireDeRegistres(int Octet, TexteCourt& Operande);

    // The next pair as a byte; false after its error (a misplaced tag, or the end of
    // the input).
    bool lireOctet(const char16_t* CodeBalise, int& Octet);
    bool lireMot(const char16_t* CodeBalise, int& Mot);

    bool erreur(const QString& Message);
    bool erreurBalise(const char16_t* Code, QByteArrayView Lu);
    bool erreurFinDeFichier();

    frm_Affich_Désassembleur& f_;
    LecteurPaires& lecteur_;
    std::int32_t adresse_;
    int code_ = 0;      // the operation code, with its page prefix
    int octet_ = -1;    // the byte of a one-byte operand
    int postByte_ = -1; // the post-byte of an indexed operand, and its form
    const m6809::FormeIndexee* formeIndexee_ = nullptr;
    // A first pair that is no byte, as its error line shows it.
    QString codeAffiche_;
    int octetsCode_ = 1;
    const LigneCodeDecodage* ligne_ = nullptr;
    std::array<std::uint8_t, 3> octets_{};
    int nbOctets_ = 0;
};

} // namespace olbrask
