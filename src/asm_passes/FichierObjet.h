#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// The object-code file while pass 3 writes it: one run of hexadecimal digits in
// program order, broken only by the header texts of the ORG lines. It counts the
// bytes of code it receives, so that pass 3 knows what each line sent.
class FichierObjet {
public:
    explicit FichierObjet(platform::TextWriter& Fichier) : fichier_(Fichier) {}

    // Code 0: the trimmed text without its blanks; code 1: the trimmed text as it
    // stands; any other code: nothing.
    void inserer(QStringView CodeHexaATraiter, std::int16_t code);

    // The header that opens a block of code loaded at an address (without option F).
    void ecrireEnTete(QStringView Adresse4);

    // Code that follows reserved room (RMB) must still load at its own address. The
    // next bytes received resume there: after FF bytes up to their address with
    // option F, under a header of their own without it. FinDuCode is the address
    // that follows the last byte written; an ORG cancels the resumption.
    void reprendreApresReservation(bool AvecContinuite, std::int32_t FinDuCode);
    void annulerReprise() { reprise_.reset(); }
    // With option F, the end of the code before the room while its resumption waits.
    std::optional<std::int32_t> finAvantRemplissage() const {
        if (reprise_ && reprise_->avecContinuite) return reprise_->finDuCode;
        return std::nullopt;
    }
    // The address of the line being assembled, where resumed code loads.
    void adresseLigne(std::int32_t Adresse) { adresseLigne_ = Adresse; }

    // Bytes of code received through inserer with code 0 (resumption fills apart).
    std::int64_t octetsRecus() const { return octets_; }

private:
    struct Reprise {
        bool avecContinuite = false;
        std::int32_t finDuCode = 0;
    };
    void reprendre();
    void envoyer(QStringView Chiffres);

    platform::TextWriter& fichier_;
    std::optional<Reprise> reprise_;
    std::int32_t adresseLigne_ = 0;
    std::int64_t octets_ = 0;
};

// The header that opens a block of code loaded at an address, on lines of its own.
QString F_EnTeteBlocObjet(QStringView Adresse4);

// "FF" repeated: the fill of n bytes.
QString remplissageFF(std::int32_t Octets);

} // namespace olbrask
