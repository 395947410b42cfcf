#include "ErreursDesassemblage.h"
#include "LecteurLignes.h"
#include "Passe1Desassemblage.h"
#include "Passe2Desassemblage.h"
#include "TablesFinListing.h"
#include "frm_Affich_Désassembleur.h"
#include "platform/BinaryFiles.h"
#include "platform/Hexa.h"
#include "platform/OutputName.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/Horodatage.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "shell/TexteEchecFichier.h"

#include <optional>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// One disassembly, from the checks of the launch to the closing message.
class Desassemblage {
public:
    explicit Desassemblage(frm_Affich_Désassembleur& f) : f_(f) {}
    ~Desassemblage() { f_.NumFicPasse1 = nullptr; }

    void executer() {
        if (!controlesDeDepart()) return;
        platform::ui().setHourglass(true);
        f_.Branchements.vider();
        f_.TabConst.vider();
        f_.SM_VérifFicADesassembler();
        if (texte::aUnNonBlanc(f_.MessageFenetre)) return;
        f_.allumerLampe(1);
        f_.rafraichir();
        if (!passe1()) return;
        f_.allumerLampe(2);
        f_.rafraichir();
        if (!passe2()) return;
        platform::ui().setHourglass(false);
        f_.allumerLampe(3);
        f_.rafraichir();
        platform::ui().messageBox(f_.MessageFenetre, f_.TitreFenetre, platform::StyleInformation);
    }

private:
    bool controlesDeDepart() {
        f_.eteindreLampes();
        f_.masquerDerniersCarLus();
        f_.DerniersCarLus.vider();
        f_.lbl_Affich_Ligne_Traitée.Caption.clear();
        QString& adresse = f_.txt_SaisieAdresseImplantation.Text;
        if (adresse.isEmpty()) {
            f_.afficherMessage(u"D051 : Veuillez entrer une adresse d'implantation de Départ !"_s,
                               platform::StyleCritique);
            return false;
        }
        if (adresse.size() < 4) {
            adresse = adresse.rightJustified(4, u'0');
            f_.rafraichir();
        }
        // Four hexadecimal digits: what the address column of every line shows and adds to.
        if (hexa::mot(adresse) < 0) {
            f_.afficherMessage(u"D056 : L'adresse d'implantation n'est pas HEXADECIMAL."_s,
                               platform::StyleCritique);
            return false;
        }
        texte::majusculesSurPlace(adresse);
        if (!texte::aUnNonBlanc(f_.lblChemFicADésassembler.Text)) {
            f_.afficherMessage(u"D054 : Veuillez sélectionner un fichier à désassembler !"_s,
                               platform::StyleCritique);
            return false;
        }
        return true;
    }

    void nommerResultat() {
        ModuleCommun& m = commun();
        f_.CheminFicEntree = f_.lblChemFicADésassembler.Text;
        horodatage_ = F_HorodatageAAMMJJ_HHMM();
        f_.CheminFicResultat = platform::outputPathBeside(
            f_.CheminFicEntree,
            u" ["_s + m.NumVersion + u"Desassemblage "_s + horodatage_ + u"].txt"_s);
        f_.NomFicResultat = f_.CheminFicResultat.mid(f_.CheminFicResultat.lastIndexOf(u'\\') + 1);
        f_.Horodatage = horodatage_;
        f_.DateLisible = F_HorodatageEnDateLisible(horodatage_);
    }

    void reinitialiser() {
        ModuleCommun& m = commun();
        m.MessageErreurEnCours.clear();
        oublierErreurs();
        f_.CompteurLignesDesass = 0;
        f_.Registres.blanchir();
        f_.AdresseDeDepart = f_.txt_SaisieAdresseImplantation.Text;
        f_.AdressesDesLignes.vider();
        f_.NbLignesRetour = 0;
        f_.EtiquettesNonPlacees = 0;
    }

    // The pass-1 listing, kept in memory for pass 2; false when the run ends there. The
    // result file is opened now, and takes the pass-1 listing only when that stays the
    // result, after a fatal stop: a run that fails later leaves the earlier result whole.
    // A listing too large for memory goes on in the result's temporary file, where pass 2
    // reads it back.
    bool passe1() {
        nommerResultat();
        const platform::FileError erreur = resultat_.open(f_.CheminFicResultat);
        if (erreur.failed()) return echecFichier(erreur, f_.CheminFicResultat);
        reinitialiser();
        // About fifty characters of listing for each byte of the program, two characters
        // of the input.
        listingPasse1_.emplace(f_.TexteEntree.size() * 26, resultat_);
        f_.NumFicPasse1 = &*listingPasse1_;
        Passe1Desassemblage passe(f_, *listingPasse1_,
                                  F_HexaEnValeur(f_.txt_SaisieAdresseImplantation.Text, QString()));
        const bool complete = passe.executer();
        // Read by pass 1 alone, the comment it may lend included: its memory is let go for
        // what pass 2 holds.
        f_.Commentaire.vider();
        f_.TexteEntree = QByteArray();
        listingPasse1_->terminer();
        if (!complete) {
            resultatPasse1();
            return false;
        }
        if (resultat_.writeError().failed())
            return echecFichier(resultat_.writeError(), resultat_.temporaryPath());
        return true;
    }

    // The pass-1 listing written whole into the result file, or the failure told.
    bool resultatPasse1() {
        listingPasse1_->deborder();
        listingPasse1_->terminer();
        const platform::FileError erreur = resultat_.close();
        return !erreur.failed() || echecFichier(erreur, f_.CheminFicResultat);
    }

    // Pass 2 and the end tables into the temporary file, which then replaces the result.
    // It is the result's own replacement, its name unique to the run: runs of one input at
    // once each end whole, the last leaving its listing. On a failure the earlier result
    // stays as it was, and the message names the file that failed.
    bool passe2() {
        // A pass-1 listing in the result's temporary file stays readable once the file is
        // let go.
        platform::BinaryReader debord;
        const QString cheminDebord = resultat_.temporaryPath();
        if (listingPasse1_->enFichier()) {
            const platform::FileError erreur = debord.open(cheminDebord);
            if (erreur.failed()) return echecFichier(erreur, cheminDebord);
        }
        const SourceLignes passe1{listingPasse1_->octets(),
                                  listingPasse1_->enFichier() ? &debord : nullptr};
        // From here on the pass-1 listing is never the result.
        resultat_.discard();
        platform::BinaryWriter fichier;
        platform::FileError erreur =
            fichier.open(f_.CheminFicResultat,
                         u"----Désassemblage Lect02 le "_s + F_HorodatageAAMMJJ_HHMM() + u".txt"_s);
        if (erreur.failed()) return echecFichier(erreur, f_.CheminFicResultat);
        f_.CheminFicLect02 = fichier.temporaryPath();
        ListingDesassemblage temporaire(fichier);
        f_.NumFicPasse2 = &temporaire;
        const platform::FileError lecture = Passe2Desassemblage(f_, temporaire, passe1).executer();
        if (lecture.failed()) {
            f_.NumFicPasse2 = nullptr;
            fichier.discard();
            return echecFichier(lecture, cheminDebord);
        }
        ecrireTablesFinListing(f_);
        f_.NumFicPasse2 = nullptr;
        temporaire.terminer();
        erreur = fichier.close();
        if (!erreur.failed()) return true;
        const bool temporaireEnEchec = fichier.writeError().failed();
        return echecFichier(erreur, temporaireEnEchec ? f_.CheminFicLect02 : f_.CheminFicResultat);
    }

    bool echecFichier(const platform::FileError& erreur, const QString& chemin) {
        f_.afficherMessage(F_TexteEchecFichier(u"D065"_s, erreur, chemin), platform::StyleCritique);
        return false;
    }

    frm_Affich_Désassembleur& f_;
    QString horodatage_;
    platform::BinaryWriter resultat_;
    std::optional<ListingDesassemblage> listingPasse1_;
};

} // namespace

void frm_Affich_Désassembleur::cmdLancementDésassemblage_Click() {
    if (DesassemblageEnCours) return;
    // The lists then show the listing beside the input.
    executerTraitement(false, [this] { Desassemblage(*this).executer(); });
}

} // namespace olbrask
