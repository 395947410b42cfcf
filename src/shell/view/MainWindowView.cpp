#include "MainWindowView.h"

#include "shell/frm_Principale_Ostrel_6809.h"

namespace olbrask {

MainWindowView::MainWindowView(frm_Principale_Ostrel_6809& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
    setFixedSize(1000, 720);
}

void MainWindowView::refresh() {
    setWindowTitle(form_.Caption);
    move(form_.Left, form_.Top);
}

} // namespace olbrask
