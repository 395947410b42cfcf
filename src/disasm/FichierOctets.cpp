#include "FichierOctets.h"

#include <QFile>

namespace olbrask {

FichierOctets::~FichierOctets() {
    replacement_.abandonWhenUnwinding(fd_);
    close();
}

platform::FileError FichierOctets::open(const QString& CheminLecteur,
                                        const QString& QueueTemporaire) {
    close();
    erreur_ = {};
    erreurRemplacement_ = {};
    chemin_ = CheminLecteur;
    QByteArray hote;
    erreur_ = platform::posix::hostPath(CheminLecteur, hote, platform::LastName::AsWritten);
    if (!erreur_.failed())
        erreur_ = replacement_.begin(hote, fd_, false, QFile::encodeName(QueueTemporaire));
    return erreur_;
}

void FichierOctets::write(QByteArrayView Octets) {
    if (fd_ < 0 || erreur_.failed()) return;
    erreur_ = platform::posix::writeAll(fd_, Octets.data(), Octets.size());
}

platform::FileError FichierOctets::close() {
    if (fd_ >= 0) {
        // The bytes are closed first: a failure there is the temporary file's.
        const platform::FileError fermeture = platform::posix::closeFd(fd_);
        if (!erreur_.failed()) erreur_ = fermeture;
        if (erreur_.failed())
            replacement_.abandon();
        else
            erreurRemplacement_ = replacement_.commit();
    }
    return erreur_.failed() ? erreur_ : erreurRemplacement_;
}

void FichierOctets::discard() {
    if (fd_ < 0) return;
    platform::posix::closeFd(fd_);
    replacement_.abandon();
}

QString FichierOctets::cheminTemporaire() const {
    return replacement_.temporaryDrivePath(chemin_);
}

} // namespace olbrask
