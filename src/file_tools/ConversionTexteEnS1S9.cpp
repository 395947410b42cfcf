#include "ConversionTexteEnS1S9.h"

#include "EchecFichierOutil.h"
#include "EnregistrementS1.h"
#include "platform/BinaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/OutputName.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/Horodatage.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype Bloc = 1 << 16;
constexpr qint64 FinMemoire = 0x10000;

bool estChiffreHexa(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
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
        for (qsizetype i = 0; i < bloc.size(); ++i)
            if (!estChiffreHexa(bloc[i]))
                return refus(refusCaractere(static_cast<unsigned char>(bloc[i]), total + i + 1));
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

    const QString donnees = texte::majusculesAscii(platform::decodeCp1252(chiffres));
    const QString sortie = cheminSortieS1S9(Entree, u"----Traité de Txt en TxtS1S9 "_s);
    platform::TextWriter ecriture;
    platform::FileError erreur = ecriture.open(sortie);
    if (!erreur.failed()) {
        const qsizetype pas = 2 * static_cast<qsizetype>(Taille);
        for (qsizetype p = 0; p < donnees.size(); p += pas, Adresse += Taille)
            ecriture.writeLine(enregistrementS1(
                Adresse, QStringView(donnees).sliced(p, qMin(pas, donnees.size() - p))));
        ecriture.writeLine(EnregistrementFinS9);
        erreur = ecriture.close();
    }
    if (erreur.failed())
        return refus(texteEchecFichierOutil(u"M017 : Le fichier converti ne peut pas être écrit."_s,
                                            erreur, sortie));
    return {u"M008 : Conversion au Format S1S9 Terminée."_s, platform::StyleInformation, sortie};
}

} // namespace olbrask
