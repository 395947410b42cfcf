#pragma once

#include "platform/UserInterface.h"

namespace olbrask::platform {

// The toolkit's side of the user-interface services. Once the program has been
// asked to end, every service call that returns to the logic unwinds it too.
class QtUserInterface : public UserInterface {
public:
    ~QtUserInterface() override;
    void messageBox(const QString& text, const QString& title, int style) override;
    void beep() override;
    void setHourglass(bool on) override;
    void processEvents() override;

private:
    bool hourglass_ = false;
};

} // namespace olbrask::platform
