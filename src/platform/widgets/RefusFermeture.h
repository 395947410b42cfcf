#pragma once

namespace olbrask::platform {

// A window that may refuse to be closed for a while (an assembly running in it):
// whoever unloads windows on a close asks it first.
class RefusFermeture {
public:
    virtual ~RefusFermeture() = default;
    virtual bool fermetureRefusee() const = 0;
};

} // namespace olbrask::platform
