#include "DecodageInstruction.h"

#include "FormesLigne.h"
#include "LecteurPaires.h"
#include "MessagesDesassemblage.h"
#include "PaireHexa.h"
#include "TableDecodageCodes.h"
#include "TableDecodagePostBytes.h"
#include "asm_encoding/ModesAdressage.h"
#include "frm_Affich_Desassembleur.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"
#include "shell/NotationHexa.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

QString enMajuscules(QStringView p) {
    QString texte(p.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < p.size(); ++i)
        texte[i] = paire::majuscule(p[i]);
    return texte;
}

// The second half of the first line of D001 to D005, by code.
QString attenteDeLaBalise(const QString& code) {
    if (code == u"D001") return u"trouver un Post-Byte sur 1 octet (Deux caractères en hexa). "_s;
    if (code == u"D002")
        return u"trouver un octet après le Post-Byte (Deux caractères en hexa). "_s;
    if (code == u"D003")
        return u"trouver deux octets après le Post-Byte (Quatre caractères en hexa). "_s;
    if (code == u"D004")
        return u"trouver un code Hexa_Opérande sur 1 octet (Deux caractères en hexa). "_s;
    return u"trouver un code Hexa_Opérande sur 2 octets (Quatre caractères en hexa). "_s;
}

// The registers of a push, bit 7 first; the second is the other stack's.
constexpr std::array<const char16_t*, 8> RegistresPile{u"PC", u"",  u"Y", u"X",
                                                       u"DP", u"B", u"A", u"CC"};

// The register list of PSHS, PSHU (bit 7 first) or PULS, PULU (bit 0 first).
QString listeDeRegistres(int octet, bool tirage, const char16_t* autrePile) {
    QStringList noms;
    for (int i = 0; i < 8; ++i) {
        const int rang = tirage ? 7 - i : i;
        if ((octet & (0x80 >> rang)) == 0) continue;
        noms << QString::fromUtf16(rang == 1 ? autrePile
                                             : RegistresPile[static_cast<std::size_t>(rang)]);
    }
    return noms.join(u',');
}

// The register of a half of the TFR and EXG post-byte; nullptr for the codes it lacks.
const char16_t* registreDePaire(int code) {
    static constexpr std::array<const char16_t*, 16> noms{
        u"D", u"X", u"Y",  u"U",  u"S",    u"PC",   nullptr, nullptr,
        u"A", u"B", u"CC", u"DP", nullptr, nullptr, nullptr, nullptr};
    return noms[static_cast<std::size_t>(code & 0xF)];
}

} // namespace

bool DecodageInstruction::executer() {
    ModuleCommun& m = commun();
    LigneDesassemblage& l = f_.LigneEnCours;
    lireCode();
    S_RechercheMnemoniqueDuCode(l.champ(Champ::MnemoniqueHexa),
                                l.champ(Champ::AdresseHexa).toString());
    if (!m.MessageErreurEnCours.isEmpty()) return false;
    l.poser(Champ::Mnemonique, m.MnemoniqueTrouve);

    const QString& mode = m.ModeAdressage;
    QString prefixe;
    if (mode == mode::Direct)
        prefixe = u"<"_s;
    else if (mode == mode::Immediat)
        prefixe = u"#"_s;
    else if (mode == mode::Etendu)
        prefixe = u">"_s;
    else if (mode != mode::Inherent && mode != mode::Indexe && mode != mode::RelatifCourt &&
             mode != mode::RelatifLong)
        return erreur(u"|err D011 : Type d'adressage inconnu, la valeur détectée est "_s + mode +
                      m.CRLF + F_LigneContact());

    const QString& taille = m.CodeLongueurInstr;
    if (taille == u"2+" || taille == u"3+") return operandeIndexe();
    const int octets = taille.size() == 1 ? taille[0].unicode() - u'0' - octetsCode_ : -1;
    if (octets == 0) return true;
    if (octets == 1) return operandeUnOctet(prefixe);
    if (octets == 2) return operandeDeuxOctets(prefixe);
    return erreur(u"|err D010 : Dans la table des Mnémoniques, on ne trouve pas le code "_s +
                  taille + m.CRLF + F_LigneContact());
}

bool DecodageInstruction::lireCode() {
    const QStringView premiere = lecteur_.paireEnCours();
    QString code = enMajuscules(premiere);
    lecteur_.NbOctetsLigne = paire::estOctet(premiere) ? 1 : 0;
    if (code == u"10" || code == u"11") {
        const QStringView seconde = lecteur_.lire();
        if (paire::estOctet(seconde)) {
            code += enMajuscules(seconde);
            ++lecteur_.NbOctetsLigne;
            octetsCode_ = 2;
        } else if (!seconde.isEmpty()) {
            lecteur_.rendre();
        }
    }
    f_.LigneEnCours.poser(Champ::MnemoniqueHexa, code);
    return true;
}

bool DecodageInstruction::operandeUnOctet(const QString& Prefixe) {
    QString octet;
    if (!lireOctet(u"D004"_s, octet)) return false;
    LigneDesassemblage& l = f_.LigneEnCours;
    const QStringView code = texte::sansBlancs(l.champ(Champ::MnemoniqueHexa));
    const int valeur = paire::octetMajuscule(octet);
    QString operande;
    if (code == u"34" || code == u"36") {
        operande = listeDeRegistres(valeur, false, code == u"34" ? u"U" : u"S");
    } else if (code == u"35" || code == u"37") {
        operande = listeDeRegistres(valeur, true, code == u"35" ? u"U" : u"S");
    } else if (code == u"1F" || code == u"1E") {
        if (!paireDeRegistres(octet, operande)) return false;
    } else {
        operande = operandeOctet(Prefixe, octet);
        if (!commun().MessageErreurEnCours.isEmpty()) return false;
    }
    l.poser(Champ::OperandeHexa, octet);
    l.poser(Champ::Operande, operande);
    return true;
}

QString DecodageInstruction::operandeOctet(const QString& Prefixe, const QString& Octet) {
    if (Prefixe != u"<") return Prefixe + u'$' + Octet;
    const QString& page = f_.Registres.DPReference;
    if (!texte::aUnNonBlanc(page)) return u"<$"_s + Octet;
    f_.SP_AjoutTabconstante(page + Octet);
    if (!commun().MessageErreurEnCours.isEmpty()) erreur(commun().MessageErreurEnCours);
    return u"<$"_s + page + Octet;
}

bool DecodageInstruction::paireDeRegistres(const QString& Octet, QString& Operande) {
    LigneDesassemblage& l = f_.LigneEnCours;
    const int valeur = paire::octetMajuscule(Octet);
    const char16_t* source = registreDePaire(valeur >> 4);
    const char16_t* destination = registreDePaire(valeur);
    QString message;
    if ((valeur >> 4) == (valeur & 0xF))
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
        Operande = QString::fromUtf16(source) + u',' + QString::fromUtf16(destination);
        return true;
    }
    l.poser(Champ::OperandeHexa, Octet);
    l.poser(Champ::Mnemonique,
            texte::sansBlancs(l.champ(Champ::MnemoniqueHexa)) == u"1F" ? u"TFR"_s : u"EXG"_s);
    l.poser(Champ::Operande, u'$' + Octet);
    return erreur(message);
}

bool DecodageInstruction::operandeDeuxOctets(const QString& Prefixe) {
    QString mot;
    if (!lireMot(u"D005"_s, mot)) return false;
    ModuleCommun& m = commun();
    const std::int32_t valeur = F_HexaEnValeur(mot, mot);
    if (Prefixe == u"#" && valeur <= 255)
        f_.Commentaire =
            u"; %"_s + F_MotHexaEnBinaireGroupe(mot).right(9) + u"   &"_s + QString::number(valeur);
    f_.SP_AjoutTabconstante(mot);
    if (!m.MessageErreurEnCours.isEmpty()) return erreur(m.MessageErreurEnCours);
    LigneDesassemblage& l = f_.LigneEnCours;
    l.poser(Champ::Operande, Prefixe + u'$' + mot);
    l.poser(Champ::OperandeHexa, mot);
    return true;
}

bool DecodageInstruction::operandeIndexe() {
    ModuleCommun& m = commun();
    LigneDesassemblage& l = f_.LigneEnCours;
    QString postByte;
    if (!lireOctet(u"D001"_s, postByte)) return false;
    S_DecodagePostByteIndexe(postByte, l.champ(Champ::AdresseHexa).toString());
    if (!m.MessageErreurEnCours.isEmpty()) return false;
    const QString& modele = m.ModeleOperandeIndexe;
    if (!modele.contains(u'n')) {
        l.poser(Champ::OperandeHexa, postByte);
        l.poser(Champ::Operande, modele);
        return true;
    }
    QString N;
    QString operandeHexa = postByte;
    if (!deplacementIndexe(postByte, N, operandeHexa)) return false;
    QString operande;
    if (m.TypeIndexe == IndexeDirect)
        operande = N + modele.mid(1);
    else if (m.TypeIndexe == IndexeIndirect)
        operande = u'[' + N + modele.mid(2);
    else
        return erreur(
            u"|err D013 : Revoir la table des adressages indexés, le mode d'adressage est différent de "_s
            u"\"INDEXE direct\" et de \"INDEXE indirect\", la valeur de retour est \""_s +
            m.TypeIndexe + u'"' + m.CRLF + F_LigneContact());
    // The 8-bit offsets from the program counter.
    const int valeur = paire::octetMajuscule(postByte);
    if (valeur >= 0x80 && (valeur & 0xF) == 0xC) operande.prepend(u'<');
    l.poser(Champ::OperandeHexa, operandeHexa);
    l.poser(Champ::Operande, operande);
    return true;
}

bool DecodageInstruction::deplacementIndexe(const QString& PostByte, QString& N,
                                            QString& OperandeHexa) {
    const ModuleCommun& m = commun();
    const int valeur = paire::octetMajuscule(PostByte);
    if (valeur < 0x80) {
        const int cinqBits = valeur & 0x1F;
        N = QString::number(cinqBits >= 16 ? cinqBits - 32 : cinqBits);
        return true;
    }
    const QString adresse = f_.LigneEnCours.champ(Champ::AdresseHexa).toString();
    std::int32_t decalage = 0;
    if (m.NbOctetsDeplacement == 1) {
        QString octet;
        if (!lireOctet(u"D002"_s, octet)) return false;
        decalage = F_OctetHexaEnDecimalSigne(octet, adresse);
        N = QString::number(decalage);
        OperandeHexa += u' ' + octet;
    } else if (m.NbOctetsDeplacement == 2) {
        QString mot;
        if (!lireMot(u"D003"_s, mot)) return false;
        decalage = F_MotHexaEnDecimalSigne(mot);
        N = u'$' + mot;
        OperandeHexa += u' ' + mot;
    } else if (m.NbOctetsDeplacement != 0) {
        return erreur(
            u"|err D012 : Revoir la table des adressages indexés, existence d'une valeur "_s
            u"autre que 0, 1 ou 2 !"_s +
            m.CRLF + F_LigneContact());
    }
    const int chiffreFaible = valeur & 0xF;
    if (chiffreFaible == 0xC || chiffreFaible == 0xD) {
        const std::int32_t cible = adresse_ + octetsCode_ + 1 + m.NbOctetsDeplacement + decalage;
        N = u'$' + F_ValeurEnHexa4(cible & 0xFFFF);
    }
    return true;
}

bool DecodageInstruction::lireOctet(const QString& CodeBalise, QString& Octet) {
    const QStringView p = lecteur_.lire();
    if (p.isEmpty()) return erreurFinDeFichier();
    if (!paire::estOctet(p)) {
        lecteur_.rendre();
        return erreurBalise(CodeBalise, p);
    }
    ++lecteur_.NbOctetsLigne;
    Octet = enMajuscules(p);
    return true;
}

bool DecodageInstruction::lireMot(const QString& CodeBalise, QString& Mot) {
    const QStringView premiere = lecteur_.lire();
    if (premiere.isEmpty()) return erreurFinDeFichier();
    if (!paire::estOctet(premiere)) {
        // Both pairs are shown; neither is a byte of this instruction.
        const QStringView seconde = lecteur_.lire();
        const QString lu = premiere.toString() + seconde.toString();
        if (!seconde.isEmpty()) lecteur_.rendre();
        lecteur_.rendre();
        return erreurBalise(CodeBalise, lu);
    }
    ++lecteur_.NbOctetsLigne;
    const QStringView seconde = lecteur_.lire();
    if (seconde.isEmpty()) return erreurFinDeFichier();
    if (!paire::estOctet(seconde)) {
        lecteur_.rendre();
        return erreurBalise(CodeBalise, premiere.toString() + seconde.toString());
    }
    ++lecteur_.NbOctetsLigne;
    Mot = enMajuscules(premiere) + enMajuscules(seconde);
    return true;
}

bool DecodageInstruction::erreur(const QString& Message) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = Message;
    const LigneDesassemblage& l = f_.LigneEnCours;
    S_AjoutErreur(l.champ(Champ::NumLigne).toString(), l.champ(Champ::AdresseHexa).toString(),
                  m.MessageErreurEnCours);
    return false;
}

bool DecodageInstruction::erreurBalise(const QString& Code, QStringView Lu) {
    const QString& crlf = commun().CRLF;
    const QString suite =
        u"|    "_s + formes::blancs(LgAvantOperande).toString() + u"      {           "_s;
    return erreur(u"|err "_s + Code + u" : Balise mal placée, on s'attend ici à "_s +
                  attenteDeLaBalise(Code) + crlf + suite + u"Au lieu de cela, on trouve \""_s +
                  Lu.toString() + u'"' + crlf + suite + u"Derniers caractères lus \""_s +
                  f_.DerniersCarLus + u'"');
}

bool DecodageInstruction::erreurFinDeFichier() {
    return erreur(F_MessageFinDeFichier());
}

} // namespace olbrask
