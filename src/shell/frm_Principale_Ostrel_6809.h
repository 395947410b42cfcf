#pragma once

#include "platform/Controls.h"

#include <QString>

namespace olbrask {

// The main window's state and handlers, apart from its view.
class frm_Principale_Ostrel_6809 {
public:
    void Form_Load();

    QString TitreFenetre;
    QString MessageFenetre;
    QString Caption;
    int Left = 0;
    int Top = 0;

    platform::Label lblAffichNumVersion;
    platform::TextBox txt_Saisie_Adress_A_Convertir;
};

} // namespace olbrask
