#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace olbrask {

class frm_Affich_Désassembleur;
class LecteurPaires;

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

private:
    bool lireCode();
    bool operandeUnOctet(const QString& Prefixe);
    bool operandeDeuxOctets(const QString& Prefixe);
    bool operandeIndexe();
    bool deplacementIndexe(const QString& PostByte, QString& N, QString& OperandeHexa);
    QString operandeOctet(const QString& Prefixe, const QString& Octet);
    bool paireDeRegistres(const QString& Octet, QString& Operande);

    // The next pair as a byte in upper case into Octet; false after its error (the
    // code of a misplaced tag, or the end of the input).
    bool lireOctet(const QString& CodeBalise, QString& Octet);
    bool lireMot(const QString& CodeBalise, QString& Mot);

    bool erreur(const QString& Message);
    bool erreurBalise(const QString& Code, QStringView Lu);
    bool erreurFinDeFichier();

    frm_Affich_Désassembleur& f_;
    LecteurPaires& lecteur_;
    std::int32_t adresse_;
    int octetsCode_ = 1;
};

} // namespace olbrask
