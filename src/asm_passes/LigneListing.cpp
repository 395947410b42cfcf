#include "LigneListing.h"

#include "platform/TextFiles.h"
#include "platform/Texte.h"

#include <algorithm>
#include <cstring>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

QString complete(QStringView texte, std::int16_t largeur, bool miniUn) {
    QString resultat;
    S_CompleteEspacesADroiteDans(resultat, texte, largeur, miniUn);
    return resultat;
}

// The text from a column (from 1) on, at most n characters of it; nothing past the end.
QStringView depuisColonne(QStringView ligne, int colonne, qsizetype n = -1) {
    const qsizetype debut = colonne - 1;
    if (debut < 0 || debut >= ligne.size()) return {};
    const QStringView reste = ligne.sliced(debut);
    return n < 0 || n >= reste.size() ? reste : reste.first(n);
}

// The ";" that opens the comment: a ";" right after an apostrophe belongs to a
// character constant, and the next one is taken instead (once only).
qsizetype debutCommentaire(QStringView queue) {
    const qsizetype p = texte::indexDe(queue, u';');
    if (p > 0 && queue[p - 1] == u'\'') {
        const qsizetype suivant = texte::indexDe(queue, u';', p + 1);
        if (suivant >= 0) return suivant;
    }
    return p;
}

} // namespace

namespace {

// A fixed field at its place in a line being laid out.
template <int Largeur>
char16_t* poser(char16_t* ligne, const ChampFixe<Largeur>& champ) {
    std::memcpy(ligne, champ.texte().constData(), Largeur * sizeof(char16_t));
    return ligne + Largeur;
}

char16_t* poser(char16_t* ligne, char16_t c) {
    *ligne = c;
    return ligne + 1;
}

char16_t* poser(char16_t* ligne, QStringView texte) {
    texte::copier(ligne, texte.utf16(), texte.size());
    return ligne + texte.size();
}

} // namespace

void S_EcritureLigne(platform::TextWriter& Fichier, const EnregLigneEnCours& Ligne, bool AvecNumero,
                     const ZonesLigne& Zones) {
    // The whole line is laid out once, then goes to the file in one piece: on the stack
    // as a rule, in a text of its own when its comment is very long.
    const qsizetype taille = EnregLigneEnCours::longueur + Zones.ZoneEtiquette.size() +
                             EnregZoneMnemonique::largeur + Zones.ZoneOperande.size() +
                             Zones.SeparateurCommentaire.size() + Zones.ZoneCommentaire.size();
    char16_t pile[512];
    QString tas;
    char16_t* const debut =
        taille <= 512 ? pile : reinterpret_cast<char16_t*>((tas.resize(taille), tas.data()));
    char16_t* p = debut;
    if (AvecNumero) p = poser(poser(poser(p, Ligne.NumLigne), u' '), u' ');
    p = poser(poser(p, Ligne.AdresseHexa), u' ');
    p = poser(poser(p, Ligne.MnemoniqueHexa), u' ');
    p = poser(poser(p, Ligne.OperandeHexa), Ligne.ExtensionOperandeHexa);
    p = poser(poser(poser(p, Ligne.AdresseBranchementHexa), u' '), u' ');
    p = poser(poser(p, Zones.ZoneEtiquette), u' ');
    p = poser(poser(p, Zones.ZoneMnemonique.Mnemonique), u' ');
    p = poser(poser(p, Zones.ZoneOperande), Zones.SeparateurCommentaire);
    p = poser(p, Zones.ZoneCommentaire);
    Fichier.writeLine(QStringView(debut, p - debut));
}

void S_CompleteEspacesADroiteDans(QString& Cible, QStringView Texte, std::int16_t Largeur,
                                  bool MiniUn) {
    const QStringView net = texte::sansBlancs(Texte);
    const qsizetype n = net.size();
    const qsizetype total = n > Largeur ? (MiniUn ? n + 1 : n) : Largeur;
    // A zone read back from a file of the passes is most often padded already.
    if (net.data() == Texte.data() && Texte.size() == total) {
        texte::assignerTexte(Cible, Texte);
        return;
    }
    if (texte::vueDans(net, Cible)) {
        texte::assignerTexte(Cible, net);
        Cible.resize(total, u' ');
        return;
    }
    if (Cible.size() != total) texte::fixerLongueur(Cible, total);
    char16_t* sortie = reinterpret_cast<char16_t*>(Cible.data());
    texte::copier(sortie, net.utf16(), n);
    texte::blanchir(sortie + n, total - n);
}

DispositionZones DispositionZones::pour(int TailleEtiquette, int TailleOperande) {
    DispositionZones d;
    d.TailleZoneEtiquette = TailleEtiquette;
    d.TailleZoneOperande = TailleOperande;
    d.ZoneEtiquetteVide = texte::blancs(TailleEtiquette);
    d.ZoneOperandeVide = texte::blancs(TailleOperande);
    d.ColonneEtiquette = EnregLigneEnCours::longueur + 1;
    d.ColonneMnemonique = EnregLigneEnCours::longueur + TailleEtiquette + 1 + 1;
    d.ColonneOperande = d.ColonneMnemonique + ChampFixe<6>::largeur + 1;
    d.NbEspacesAvantEtiquette =
        EnregLigneEnCours::longueur - decltype(EnregLigneEnCours::NumLigne)::largeur;
    d.NbEspacesAvantMnemonique = d.NbEspacesAvantEtiquette + TailleEtiquette + 1;
    d.NbEspacesAvantCommentaire = d.NbEspacesAvantEtiquette + TailleEtiquette +
                                  EnregZoneMnemonique::largeur + TailleOperande + 1;
    return d;
}

QString F_CompleteEspacesADroite(QStringView Texte, std::int16_t Largeur) {
    return complete(Texte, Largeur, false);
}

QString F_CompleteEspacesADroiteMiniUn(QStringView Texte, std::int16_t Largeur) {
    return complete(Texte, Largeur, true);
}

namespace {

inline void prendre(QString& Zone, QStringView Texte, Relecture Mode) {
    if (Mode == Relecture::Copie)
        texte::assignerTexte(Zone, Texte);
    else
        // As QString::fromRawData, inline: the texts of the line are set at every line.
        Zone = QString(QString::DataPointer::fromRawData(Texte.utf16(), Texte.size()));
}

} // namespace

void S_LectureZoneEtiquette(QStringView Ligne, const DispositionZones& Disposition,
                            ZonesLigne& Zones, Relecture Mode) {
    const QStringView etiquette =
        depuisColonne(Ligne, Disposition.ColonneEtiquette, Disposition.TailleZoneEtiquette);
    prendre(Zones.ZoneEtiquette, etiquette, Mode);
    prendre(Zones.TxEtiquette, texte::sansBlancs(etiquette), Mode);
}

void S_LectureAutresZones(QStringView Ligne, const DispositionZones& Disposition, ZonesLigne& Zones,
                          Relecture Mode) {
    const QStringView mnemonique =
        depuisColonne(Ligne, Disposition.ColonneMnemonique, ChampFixe<6>::largeur);
    Zones.ZoneMnemonique.Mnemonique = mnemonique;
    // The cell pads the text with blanks: both trim alike.
    prendre(Zones.TxMnemonique, texte::sansBlancs(mnemonique), Mode);

    const QStringView queue = depuisColonne(Ligne, Disposition.ColonneOperande);
    const qsizetype p = debutCommentaire(queue);
    // Without a comment the whole tail is the operand; the files always hold one.
    const QStringView operande = p < 0 ? queue : queue.first(p > 0 ? p - 1 : 0);
    // The zone is the trimmed operand padded with blanks: its text is the trimmed operand.
    const QStringView net = texte::sansBlancs(operande);
    prendre(Zones.TxOperande, net, Mode);
    const auto O = static_cast<std::int16_t>(Disposition.TailleZoneOperande);
    const qsizetype total = net.size() > O ? net.size() + 1 : O;
    // An operand zone read back is most often padded already: it is then seen as it is.
    // The zone's own room, when it has one, waits aside while it sees the line.
    const bool vue =
        Mode == Relecture::SurPlace && net.data() == operande.data() && operande.size() == total;
    if (vue) {
        if (Zones.ZoneOperande.isDetached()) Zones.ZoneOperande.swap(Zones.PlaceOperandeRelue);
        prendre(Zones.ZoneOperande, operande, Mode);
    } else {
        // A zone that saw the line before is not written over: that line is gone.
        if (Mode == Relecture::SurPlace && !Zones.ZoneOperande.isDetached()) {
            Zones.ZoneOperande.swap(Zones.PlaceOperandeRelue);
            // The room kept aside may be a view of an earlier line as well.
            if (!Zones.ZoneOperande.isDetached()) Zones.ZoneOperande = QString();
        }
        S_CompleteEspacesADroiteDans(Zones.ZoneOperande, operande, O, true);
    }
    prendre(Zones.ZoneCommentaire, p < 0 ? QStringView() : queue.sliced(p), Mode);
}

void S_OubliZones(ZonesLigne& Zones) {
    for (QString* zone : {&Zones.ZoneEtiquette, &Zones.ZoneOperande, &Zones.ZoneCommentaire,
                          &Zones.TxEtiquette, &Zones.TxMnemonique, &Zones.TxOperande})
        *zone = QString();
}

void S_ZonesEnPropre(ZonesLigne& Zones) {
    // What waits aside may still see the last line: it is never read.
    if (!Zones.PlaceOperandeRelue.isDetached()) Zones.PlaceOperandeRelue = QString();
    for (QString* zone : {&Zones.ZoneEtiquette, &Zones.ZoneOperande, &Zones.ZoneCommentaire,
                          &Zones.TxEtiquette, &Zones.TxMnemonique, &Zones.TxOperande})
        if (!zone->isDetached()) *zone = QString(zone->constData(), zone->size());
}

} // namespace olbrask
