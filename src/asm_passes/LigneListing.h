#pragma once

#include "ChampFixe.h"

#include <QString>
#include <cstdint>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// The fixed prefix of every line of the assembler's files: the line number and the
// code of the line in hexadecimal, 31 characters with its separators.
struct EnregLigneEnCours {
    ChampFixe<5> NumLigne;
    ChampFixe<4> AdresseHexa;
    ChampFixe<4> MnemoniqueHexa;
    ChampFixe<7> OperandeHexa;
    ChampFixe<1> ExtensionOperandeHexa;
    ChampFixe<4> AdresseBranchementHexa;

    static constexpr int separateurApresNumero = 2;
    static constexpr int separateurApresAdresse = 1;
    static constexpr int separateurApresMnemonique = 1;
    static constexpr int separateurFinal = 2;
    // The prefix without the line number and its two blanks (option G).
    static constexpr int longueurSansNumero = ChampFixe<4>::largeur + separateurApresAdresse +
                                              ChampFixe<4>::largeur + separateurApresMnemonique +
                                              ChampFixe<7>::largeur + ChampFixe<1>::largeur +
                                              ChampFixe<4>::largeur + separateurFinal;
    static constexpr int longueur =
        ChampFixe<5>::largeur + separateurApresNumero + longueurSansNumero;

    // The cells of the line's code blank: opcode, operand bytes, branch address.
    void viderCodes() {
        MnemoniqueHexa = QStringView();
        OperandeHexa = QStringView();
        AdresseBranchementHexa = QStringView();
    }
};
static_assert(EnregLigneEnCours::longueur == 31);

// The mnemonic cell between its two blanks.
struct EnregZoneMnemonique {
    static constexpr int largeur = 1 + 6 + 1;
    ChampFixe<6> Mnemonique;
};

// The source zones of the line in hand, and their trimmed texts.
struct ZonesLigne {
    QString ZoneEtiquette;
    EnregZoneMnemonique ZoneMnemonique;
    QString ZoneOperande;
    QString SeparateurCommentaire = QStringLiteral(" ");
    QString ZoneCommentaire;
    QString TxEtiquette;
    QString TxMnemonique;
    QString TxOperande;
    // The room of an operand zone that was padded when read back in place, kept while
    // the zone sees other lines, so that the next one padded does not take new room.
    QString PlaceOperandeRelue;
};

// The columns and blank counts that follow from the label width E and the operand
// width O; columns count from 1.
struct DispositionZones {
    int TailleZoneEtiquette = 0;
    int TailleZoneOperande = 0;
    int ColonneEtiquette = 0;
    int ColonneMnemonique = 0;
    int ColonneOperande = 0;
    int NbEspacesAvantEtiquette = 0;
    int NbEspacesAvantMnemonique = 0;
    int NbEspacesAvantCommentaire = 0;
    // E and O blanks: the zones of a line that has none.
    QString ZoneEtiquetteVide;
    QString ZoneOperandeVide;

    static DispositionZones pour(int TailleEtiquette, int TailleOperande);
    // The first column of the comment on a line whose operand fits its zone.
    int colonneCommentaire() const { return ColonneOperande + TailleZoneOperande + 1; }
};

// The trimmed text followed by blanks up to the width; a longer text comes back
// unchanged, or (MiniUn) followed by one blank.
QString F_CompleteEspacesADroite(QStringView Texte, std::int16_t Largeur);
QString F_CompleteEspacesADroiteMiniUn(QStringView Texte, std::int16_t Largeur);

// How the zones read back take the characters of the line: copied into texts of
// their own, or seen in place, as passes 2 and 3 read their files. Zones seen in place
// are texts that refer to the line's characters without a copy: they hold while that
// line is in hand and unchanged. A pass forgets them (S_OubliZones) before it reads
// its next line's zones, and they take characters of their own (S_ZonesEnPropre) when
// its reading ends.
enum class Relecture { Copie, SurPlace };

// Reads a line of the intermediate files back into its zones (passes 2 and 3).
// The label zone is read first and alone when the rest is not wanted (a comment
// line whose ";" stands in the label column).
void S_LectureZoneEtiquette(QStringView Ligne, const DispositionZones& Disposition,
                            ZonesLigne& Zones, Relecture Mode = Relecture::Copie);
void S_LectureAutresZones(QStringView Ligne, const DispositionZones& Disposition, ZonesLigne& Zones,
                          Relecture Mode = Relecture::Copie);
// The zones empty, whatever line they saw.
void S_OubliZones(ZonesLigne& Zones);
void S_ZonesEnPropre(ZonesLigne& Zones);
// S_ZonesEnPropre when a pass's reading of its file ends, however it ends.
struct ZonesEnPropre {
    ZonesLigne& Zones;
    ~ZonesEnPropre() { S_ZonesEnPropre(Zones); }
};

// A whole line, the prefix (with or without its number) and the zones, into a file.
void S_EcritureLigne(platform::TextWriter& Fichier, const EnregLigneEnCours& Ligne, bool AvecNumero,
                     const ZonesLigne& Zones);

// F_CompleteEspacesADroite (MiniUn) into an existing text, in the room it already has.
void S_CompleteEspacesADroiteDans(QString& Cible, QStringView Texte, std::int16_t Largeur,
                                  bool MiniUn);

} // namespace olbrask
