#include "ConversionTexteEnS1S9.h"

#include "EchecFichierOutil.h"
#include "EnregistrementS1.h"
#include "platform/BinaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/OutputName.h"
#include "platform/TextFiles.h"
#include "platform/UserInterface.h"
#include "shell/Horodatage.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype Bloc = 1 << 16;
constexpr qint64 FinMemoire = 0x10000;

// The bytes that are hexadecimal digits, of either case.
constexpr std::array<bool, 256> ChiffresHexa = [] {
    std::array<bool, 256> chiffres{};
    for (unsigned char c : std::string_view("0123456789ABCDEFabcdef"))
        chiffres[c] = true;
    return chiffres;
}();

bool estChiffreHexa(char c) {
    return ChiffresHexa[static_cast<unsigned char>(c)];
}

ResultatTraitement refus(const QString& Message) {
    return {Message, platform::StyleCritique, {}};
}

QString refusCaractere(unsigned char Octet, qint64 Position) {
    QString caractere = u"$"_s + F_ValeurEnHexa2(Octet);
    if (Octet >= 0x20 && Octet <= 0x7E)
        caractere = u"\""_s + QChar(static_cast<char16_t>(Octet)) + u"\" ("_s + caractere + u')';
    else if (Octet == '\r' || Octet == '\n')
        caractere += u" (une fin de ligne)"_s;
    return u"M018 : Le fichier à convertir ne doit contenir que des chiffres HEXADECIMAUX :"_s +
           commun().CRLF + u"le caractère "_s + caractere + u" à la position "_s +
           QString::number(Position) + u" n'en est pas un."_s;
}

QString refusLecture(const platform::FileError& Erreur, const QString& Entree) {
    return texteEchecFichierOutil(u"M016 : Le fichier à convertir ne peut pas être lu."_s, Erreur,
                                  Entree);
}

} // namespace

QString cheminSortieS1S9(const QString& Entree, const QString& Queue) {
    return platform::outputPathBeside(Entree, Queue + F_HorodatageAAMMJJ_HHMM() + u".txt"_s);
}

ResultatTraitement convertirTexteEnS1S9(const QString& Entree, int Adresse, int Taille) {
    platform::BinaryReader lecteur;
    if (const platform::FileError erreur = lecteur.open(Entree); erreur.failed())
        return refus(refusLecture(erreur, Entree));
    // Every character is looked at; only what can fit in memory from the address is kept.
    const qint64 gardes = 2 * (FinMemoire - Adresse) + 1;
    QByteArray chiffres;
    qint64 total = 0;
    for (;;) {
        const QByteArray bloc = lecteur.read(total, Bloc);
        if (lecteur.error().failed()) return refus(refusLecture(lecteur.error(), Entree));
        const char* const fin = bloc.constData() + bloc.size();
        if (const char* refuse = std::find_if_not(bloc.constData(), fin, estChiffreHexa);
            refuse != fin)
            return refus(refusCaractere(static_cast<unsigned char>(*refuse),
                                        total + (refuse - bloc.constData()) + 1));
        if (chiffres.size() < gardes)
            chiffres += bloc.first(qMin(bloc.size(), gardes - chiffres.size()));
        total += bloc.size();
        if (bloc.size() < Bloc) break;
    }
    if (total % 2 != 0)
        return refus(u"M019 : Le fichier à convertir contient un nombre impair de chiffres "_s
                     u"HEXADECIMAUX ("_s +
                     QString::number(total) + u") : son dernier octet est incomplet."_s);
    if (Adresse + total / 2 > FinMemoire)
        return refus(u"M020 : Les "_s + QString::number(total / 2) +
                     u" octets du fichier, implantés à partir de $"_s + F_ValeurEnHexa4(Adresse) +
                     u", dépasseraient l'adresse $FFFF !"_s + commun().CRLF + u"Au plus "_s +
                     QString::number(FinMemoire - Adresse) +
                     u" octets tiennent à partir de cette adresse."_s);

    // Every byte is a digit by now: a letter a to f only needs its capital.
    for (char& c : chiffres)
        if (c >= 'a') c = static_cast<char>(c - ('a' - 'A'));
    const QString donnees = platform::decodeCp1252(chiffres);
    const QString sortie = cheminSortieS1S9(Entree, u"----Traité de Txt en TxtS1S9 "_s);
    platform::TextWriter ecriture;
    platform::FileError erreur = ecriture.open(sortie);
    if (!erreur.failed()) {
        const qsizetype pas = 2 * static_cast<qsizetype>(Taille);
        QString ligne;
        for (qsizetype p = 0; p < donnees.size(); p += pas, Adresse += Taille) {
            ecrireEnregistrementS1(ligne, Adresse,
                                   QStringView(donnees).sliced(p, qMin(pas, donnees.size() - p)));
            ecriture.writeLine(ligne);
        }

        ecriture.writeLine(EnregistrementFinS9);
        erreur = ecriture.close();
    }
    if (erreur.failed())
        return refus(texteEchecFichierOutil(u"M017 : Le fichier converti ne peut pas être écrit."_s,
                                            erreur, sortie));
    return {u"M008 : Conversion au Format S1S9 Terminée."_s, platform::StyleInformation, sortie};
}

} // namespace olbrask
