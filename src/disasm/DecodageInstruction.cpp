#include "DecodageInstruction.h"

#include "ErreursDesassemblage.h"
#include "FormesLigne.h"
#include "LecteurPaires.h"
#include "MessagesDesassemblage.h"
#include "TableDecodageCodes.h"
#include "TableDecodagePostBytes.h"
#include "TexteAffichable.h"
#include "frm_Affich_Désassembleur.h"
#include "m6809/FormesIndexees.h"
#include "m6809/Instructions.h"
#include "m6809/ModesAdressage.h"
#include "m6809/PostBytesRegistres.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"
#include "shell/NotationHexa.h"
#include "shell/NotationSignee.h"

#include <array>
#include <bit>
#include <optional>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The second half of the first line of D001 to D005, by code.
QString attenteDeLaBalise(QStringView code) {
    if (code == u"D001") return u"trouver un Post-Byte sur 1 octet (Deux caractères en hexa). "_s;
    if (code == u"D002")
        return u"trouver un octet après le Post-Byte (Deux caractères en hexa). "_s;
    if (code == u"D003")
        return u"trouver deux octets après le Post-Byte (Quatre caractères en hexa). "_s;
    if (code == u"D004")
        return u"trouver un code Hexa_Opérande sur 1 octet (Deux caractères en hexa). "_s;
    return u"trouver un code Hexa_Opérande sur 2 octets (Quatre caractères en hexa). "_s;
}

// The register of each bit of a list's post-byte, bit 0 first, on each stack.
constexpr auto RegistresDesBits = [] {
    std::array<std::array<std::u16string_view, 8>, 2> noms{};
    for (const m6809::Pile pile : {m6809::Pile::S, m6809::Pile::U})
        for (const m6809::RegistreListe& r : m6809::RegistresListe)
            if (std::has_single_bit(r.bits))
                noms[static_cast<std::size_t>(pile)]
                    [static_cast<std::size_t>(std::countr_zero(r.bits))] =
                        m6809::F_NomDuRegistre(r.sur(pile));
    return noms;
}();

// The register list of a push, bit 7 first, or of a pull, bit 0 first.
void listeDeRegistres(int octet, bool tirage, m6809::Pile pile, TexteCourt& liste) {
    const auto& noms = RegistresDesBits[static_cast<std::size_t>(pile)];
    for (int i = 0; i < 8; ++i) {
        const int bit = tirage ? i : 7 - i;
        if ((octet >> bit & 1) == 0) continue;
        if (!liste.estVide()) liste << u',';
        liste << QStringView(noms[static_cast<std::size_t>(bit)]);
    }
}

// The operand's prefix in the assembler's notation; none for a mode no instruction has.
std::optional<QStringView> prefixeDuMode(m6809::Mode mode) {
    switch (mode) {
    case m6809::Mode::Direct:
        return u"<";
    case m6809::Mode::Immediat:
        return u"#";
    case m6809::Mode::Etendu:
        return u">";
    case m6809::Mode::Inherent:
    case m6809::Mode::Indexe:
    case m6809::Mode::RelatifCourt:
    case m6809::Mode::RelatifLong:
        return QStringView();
    default:
        return std::nullopt;
    }
}

} // namespace

bool DecodageInstruction::executer() {
    ModuleCommun& m = commun();
    LigneDesassemblage& l = f_.LigneEnCours;
    lireCode();
    // A pair that is no byte is looked up as it is written.
    const LigneCodeDecodage* ligne =
        code_ >= 0 ? F_RechercheMnemoniqueDuCode(code_, adresse_)
                   : F_RechercheMnemoniqueDuCode(codeAffiche_, hexa4(adresse_));
    if (!ligne) return false;
    ligne_ = ligne;
    l.poser(Champ::Mnemonique, m.MnemoniqueTrouve);

    const std::optional<QStringView> prefixe = prefixeDuMode(ligne->mode);
    if (!prefixe)
        return erreur(u"|err D011 : Type d'adressage inconnu, la valeur détectée est "_s +
                      m.ModeAdressage + m.CRLF + F_LigneContact());
    const QStringView taille = ligne->taille;
    if (taille.size() == 2 && taille[1] == u'+') return operandeIndexe();
    const int octets = taille.size() == 1 ? taille[0].unicode() - u'0' - octetsCode_ : -1;
    if (octets == 0) return true;
    if (octets == 1) return operandeUnOctet(*prefixe);
    if (octets == 2) return operandeDeuxOctets(*prefixe);
    return erreur(u"|err D010 : Dans la table des Mnémoniques, on ne trouve pas le code "_s +
                  m.CodeLongueurInstr + m.CRLF + F_LigneContact());
}

void DecodageInstruction::lireCode() {
    LigneDesassemblage& l = f_.LigneEnCours;
    const QByteArrayView premiere = lecteur_.paireEnCours();
    code_ = hexa::octet(premiere);
    lecteur_.NbOctetsLigne = code_ < 0 ? 0 : 1;
    if (code_ == 0x10 || code_ == 0x11) {
        const QByteArrayView seconde = lecteur_.lire();
        const int octet = hexa::octet(seconde);
        if (octet >= 0) {
            code_ = code_ << 8 | octet;
            ++lecteur_.NbOctetsLigne;
            octetsCode_ = 2;
            l.poser(Champ::MnemoniqueHexa, hexaOctets4(code_));
            return;
        }
        if (!seconde.isEmpty()) lecteur_.rendre();
    }
    // A pair that is no byte is the unknown code of its error line, as shown.
    if (code_ < 0) {
        codeAffiche_ = F_TexteAffichable(premiere);
        l.poser(Champ::MnemoniqueHexa, codeAffiche_);
    } else {
        l.poser(Champ::MnemoniqueHexa, hexaOctets2(code_));
    }
}

bool DecodageInstruction::operandeUnOctet(QStringView Prefixe) {
    int octet = 0;
    if (!lireOctet(u"D004", octet)) return false;
    octet_ = octet;
    LigneDesassemblage& l = f_.LigneEnCours;
    TexteCourt operande;
    const m6809::Instruction& instruction = *ligne_->instruction;
    switch (instruction.operation) {
    case m6809::Operation::Empilement:
    case m6809::Operation::Depilement:
        listeDeRegistres(octet, instruction.operation == m6809::Operation::Depilement,
                         m6809::F_PileDuGroupe(instruction.groupe), operande);
        break;
    case m6809::Operation::Transfert:
    case m6809::Operation::Echange:
        if (!paireDeRegistres(octet, operande)) return false;
        break;
    default:
        if (texte::commencePar(Prefixe, u'<')) {
            operandeDirect(octet, operande);
            if (!commun().MessageErreurEnCours.isEmpty()) return false;
        } else {
            operande << Prefixe << '$' << hexaOctets2(octet);
        }
    }
    l.poser(Champ::OperandeHexa, hexaOctets2(octet));
    l.poser(Champ::Operande, operande);
    return true;
}

// A direct-page operand names its whole address once the direct page is known, and the
// address enters the constant table.
void DecodageInstruction::operandeDirect(int Octet, TexteCourt& Operande) {
    const QString& page = f_.Registres.DPReference;
    Operande << u"<$";
    if (!texte::aUnNonBlanc(page)) {
        Operande << hexaOctets2(Octet);
        return;
    }
    TexteCourt adresse;
    adresse << page << hexaOctets2(Octet);
    Operande << adresse;
    f_.SP_AjoutTabconstante(adresse);
    if (!commun().MessageErreurEnCours.isEmpty()) erreur(commun().MessageErreurEnCours);
}

bool DecodageInstruction::paireDeRegistres(int Octet, TexteCourt& Operande) {
    const m6809::RegistrePaire* source = m6809::F_PremierRegistre(Octet);
    const m6809::RegistrePaire* destination = m6809::F_SecondRegistre(Octet);
    QString message;
    if ((Octet >> 4) == (Octet & 0xF))
        message =
            u"|err D014 : EXG ou TFR : Les poids Fort et Faible de l'opérande ne doivent pas "_s
            u"être identique !"_s;
    else if (!source)
        message =
            u"|err D015 : EXG ou TFR : Le poids Fort de l'opérande ne correspond pas à 0, 1, "_s
            u"2, 3, 4, 5, 8, 9, A ou B"_s;
    else if (!destination)
        message =
            u"|err D016 : EXG ou TFR : Le poids Faible de l'opérande ne correspond pas à 0, "_s
            u"1, 2, 3, 4, 5, 8, 9, A ou B"_s;
    if (message.isEmpty()) {
        Operande << QStringView(source->nom()) << u',' << QStringView(destination->nom());
        return true;
    }
    LigneDesassemblage& l = f_.LigneEnCours;
    l.poser(Champ::OperandeHexa, hexaOctets2(Octet));
    l.poser(Champ::Mnemonique, ligne_->mnemonique);
    TexteCourt operande;
    operande << '$' << hexaOctets2(Octet);
    l.poser(Champ::Operande, operande);
    return erreur(message);
}

bool DecodageInstruction::operandeDeuxOctets(QStringView Prefixe) {
    int mot = 0;
    if (!lireMot(u"D005", mot)) return false;
    ModuleCommun& m = commun();
    if (texte::commencePar(Prefixe, u'#') && mot <= 255) {
        TexteCourt valeur;
        valeur << "; %" << QStringView(F_MotHexaEnBinaireGroupe(F_ValeurEnHexa4(mot))).right(9)
               << "   &";
        valeur.decimal(mot);
        f_.Commentaire = QByteArrayView(valeur);
    }
    TexteCourt chiffres;
    chiffres << hexaOctets4(mot);
    f_.SP_AjoutTabconstante(chiffres);
    if (!m.MessageErreurEnCours.isEmpty()) return erreur(m.MessageErreurEnCours);
    LigneDesassemblage& l = f_.LigneEnCours;
    TexteCourt operande;
    operande << Prefixe << u'$' << chiffres;
    l.poser(Champ::Operande, operande);
    l.poser(Champ::OperandeHexa, chiffres);
    return true;
}

bool DecodageInstruction::operandeIndexe() {
    ModuleCommun& m = commun();
    LigneDesassemblage& l = f_.LigneEnCours;
    int postByte = 0;
    if (!lireOctet(u"D001", postByte)) return false;
    postByte_ = postByte;
    const PostByteDecode* e = F_DecodagePostByteIndexe(postByte, adresse_);
    if (!e) return false;
    formeIndexee_ = e->forme;
    const m6809::FormeIndexee& forme = *e->forme;
    const QString& modele = e->modele;
    if (!texte::contient(modele, u'n')) {
        l.poser(Champ::OperandeHexa, hexaOctets2(postByte));
        l.poser(Champ::Operande, modele);
        return true;
    }
    TexteCourt N;
    TexteCourt operandeHexa;
    operandeHexa << hexaOctets2(postByte);
    std::int32_t decalage = 0;
    if (!deplacementIndexe(postByte, forme, e->octetsDeplacement, N, operandeHexa, decalage))
        return false;
    TexteCourt operande;
    // The assembler sizes an offset by its value: where that would choose another size
    // than the post-byte's, the operand carries the size mark. An 8-bit offset from the
    // program counter always has it, within the brackets of an indirect form.
    const bool indirect = e->nature == &IndexeIndirect;
    const bool constant =
        forme.base == m6809::Base::Registre && forme.deplacement == m6809::Deplacement::Constant;
    const char16_t* marque = u"";
    if ((forme.base == m6809::Base::CompteurProgramme && forme.octetsDeplacement == 1) ||
        (constant && forme.octetsDeplacement == 1 &&
         (indirect ? decalage == 0 : decalage >= -16 && decalage <= 15)))
        marque = u"<";
    else if (constant && forme.octetsDeplacement == 2 && decalage >= -128 && decalage <= 127)
        marque = u">";
    if (e->nature == &IndexeDirect)
        operande << marque << N << QStringView(modele).sliced(1);
    else if (indirect)
        operande << u'[' << marque << N << QStringView(modele).sliced(2);
    else
        return erreur(
            u"|err D013 : Revoir la table des adressages indexés, le mode d'adressage est différent de "_s
            u"\"INDEXE direct\" et de \"INDEXE indirect\", la valeur de retour est \""_s +
            m.TypeIndexe + u'"' + m.CRLF + F_LigneContact());
    l.poser(Champ::OperandeHexa, operandeHexa);
    l.poser(Champ::Operande, operande);
    return true;
}

bool DecodageInstruction::deplacementIndexe(int PostByte, const m6809::FormeIndexee& Forme,
                                            int OctetsDeplacement, TexteCourt& N,
                                            TexteCourt& OperandeHexa, std::int32_t& Decalage) {
    if (Forme.deplacement == m6809::Deplacement::CinqBits) {
        N.decimal(m6809::F_DeplacementCinqBits(PostByte));
        return true;
    }
    std::int32_t& decalage = Decalage;
    if (OctetsDeplacement == 1) {
        int octet = 0;
        if (!lireOctet(u"D002", octet)) return false;
        decalage = octetSigne(octet);
        N.decimal(decalage);
        OperandeHexa << ' ' << hexaOctets2(octet);
    } else if (OctetsDeplacement == 2) {
        int mot = 0;
        if (!lireMot(u"D003", mot)) return false;
        decalage = motSigne(mot);
        N << '$' << hexaOctets4(mot);
        OperandeHexa << ' ' << hexaOctets4(mot);
    } else if (OctetsDeplacement != 0) {
        return erreur(
            u"|err D012 : Revoir la table des adressages indexés, existence d'une valeur "_s
            u"autre que 0, 1 ou 2 !"_s +
            commun().CRLF + F_LigneContact());
    }
    if (Forme.base == m6809::Base::CompteurProgramme) {
        const std::int32_t cible = adresse_ + octetsCode_ + 1 + OctetsDeplacement + decalage;
        N.vider();
        N << '$' << hexaOctets4(cible & 0xFFFF);
    }
    return true;
}

bool DecodageInstruction::repriseParAssembleur() const {
    switch (ligne_->instruction->groupe) {
    case m6809::Groupe::PaireRegistres:
        return m6809::F_PremierRegistre(octet_)->bits == m6809::F_SecondRegistre(octet_)->bits;
    case m6809::Groupe::ListeRegistresS:
    case m6809::Groupe::ListeRegistresU:
        return octet_ != 0;
    default:
        break;
    }
    if (!formeIndexee_) return true;
    if (formeIndexee_->deplacement == m6809::Deplacement::CinqBits)
        return m6809::F_DeplacementCinqBits(postByte_) != 0;
    // The assembler writes an offset from the program counter under the field of X.
    return formeIndexee_->base != m6809::Base::CompteurProgramme ||
           (postByte_ & 0x60) == m6809::F_BitsRegistreIndex(0);
}

bool DecodageInstruction::lireOctet(const char16_t* CodeBalise, int& Octet) {
    const QByteArrayView p = lecteur_.lire();
    if (p.isEmpty()) return erreurFinDeFichier();
    Octet = hexa::octet(p);
    if (Octet < 0) {
        lecteur_.rendre();
        return erreurBalise(CodeBalise, p);
    }
    ++lecteur_.NbOctetsLigne;
    octets_[static_cast<std::size_t>(nbOctets_++)] = static_cast<std::uint8_t>(Octet);
    return true;
}

bool DecodageInstruction::lireMot(const char16_t* CodeBalise, int& Mot) {
    const QByteArrayView premiere = lecteur_.lire();
    if (premiere.isEmpty()) return erreurFinDeFichier();
    const int fort = hexa::octet(premiere);
    if (fort < 0) {
        // Both pairs are shown; neither is a byte of this instruction.
        const QByteArrayView seconde = lecteur_.lire();
        const QByteArray lu = premiere.toByteArray() + seconde.toByteArray();
        if (!seconde.isEmpty()) lecteur_.rendre();
        lecteur_.rendre();
        return erreurBalise(CodeBalise, lu);
    }
    ++lecteur_.NbOctetsLigne;
    const QByteArrayView seconde = lecteur_.lire();
    if (seconde.isEmpty()) return erreurFinDeFichier();
    const int faible = hexa::octet(seconde);
    if (faible < 0) {
        lecteur_.rendre();
        return erreurBalise(CodeBalise, premiere.toByteArray() + seconde.toByteArray());
    }
    ++lecteur_.NbOctetsLigne;
    Mot = fort << 8 | faible;
    octets_[static_cast<std::size_t>(nbOctets_++)] = static_cast<std::uint8_t>(fort);
    octets_[static_cast<std::size_t>(nbOctets_++)] = static_cast<std::uint8_t>(faible);
    return true;
}

bool DecodageInstruction::erreur(const QString& Message) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = Message;
    const LigneDesassemblage& l = f_.LigneEnCours;
    noterErreur(l, m.MessageErreurEnCours);
    return false;
}

bool DecodageInstruction::erreurBalise(const char16_t* Code, QByteArrayView Lu) {
    const QString& crlf = commun().CRLF;
    const QString suite = u"|    "_s + QString(LgAvantOperande, u' ') + u"      {           "_s;
    return erreur(u"|err "_s + QString::fromUtf16(Code) +
                  u" : Balise mal placée, on s'attend ici à "_s + attenteDeLaBalise(Code) + crlf +
                  suite + u"Au lieu de cela, on trouve \""_s + F_TexteAffichable(Lu) + u'"' + crlf +
                  suite + u"Derniers caractères lus \""_s +
                  F_TexteAffichable(f_.DerniersCarLus.texte()) + u'"');
}

bool DecodageInstruction::erreurFinDeFichier() {
    return erreur(F_MessageFinDeFichier());
}

} // namespace olbrask
