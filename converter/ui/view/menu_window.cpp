#include "menu_window.h"

#include <QApplication>
#include <QLabel>

namespace vex {

int RunWindow(int argc, char** argv, const Regional&, const std::string&)
{
    QApplication app(argc, argv);
    QLabel label(" vexAEROMATE");
    label.show();
    return app.exec();
}

} // namespace vex
