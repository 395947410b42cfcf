#pragma once

#include <QWidget>

namespace olbrask {

class frm_Principale_Ostrel_6809;

// Draws the main window's state and forwards its events to the handlers.
class MainWindowView : public QWidget {
public:
    explicit MainWindowView(frm_Principale_Ostrel_6809& form, QWidget* parent = nullptr);

    // Brings the drawing in line with the state after a handler ran.
    void refresh();

private:
    frm_Principale_Ostrel_6809& form_;
};

} // namespace olbrask
