#include "FichierOctets.h"

namespace olbrask {

FichierOctets::~FichierOctets() {
    replacement_.abandonWhenUnwinding(fd_);
    close();
}

platform::FileError FichierOctets::open(const QString& CheminLecteur) {
    close();
    erreur_ = {};
    QByteArray hote;
    erreur_ = platform::posix::hostPath(CheminLecteur, hote, platform::LastName::AsWritten);
    if (!erreur_.failed()) erreur_ = replacement_.begin(hote, fd_);
    return erreur_;
}

void FichierOctets::write(QByteArrayView Octets) {
    if (fd_ < 0 || erreur_.failed()) return;
    erreur_ = platform::posix::writeAll(fd_, Octets.data(), Octets.size());
}

platform::FileError FichierOctets::close() {
    if (fd_ < 0) return erreur_;
    erreur_ = replacement_.finish(fd_, erreur_);
    return erreur_;
}

void FichierOctets::discard() {
    if (fd_ < 0) return;
    platform::posix::closeFd(fd_);
    replacement_.abandon();
}

} // namespace olbrask
