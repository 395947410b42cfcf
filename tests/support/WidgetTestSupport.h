#pragma once

#include <QApplication>

namespace olbrask::test {

// The one application object of a view test program (offscreen in CTest). It is never
// destroyed: at the program's exit the toolkit's own statics are already gone.
inline QApplication& applicationGraphique() {
    static int argc = 1;
    static char nom[] = "olbrask_view_tests";
    static char* argv[] = {nom, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace olbrask::test
