// The window module of vexAEROMATE: the Qt window, loaded by the program
// when it needs a window (see window_entry.h).
#include "menu_artwork_images.h"
#include "menu_window.h"
#include "window_entry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <memory>

extern "C" const char* vexAEROMATE_WindowVersion()
{
    return VEX_VERSION;
}

extern "C" void vexAEROMATE_ShowStartProblem(const char* text)
{
    // The program that asks has not opened the window: the application
    // object is made for this box alone.
    static char name[] = "vexAEROMATE";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    std::unique_ptr<QApplication> own;
    if (!QCoreApplication::instance())
        own = std::make_unique<QApplication>(argc, argv);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return; // no widgets in this process: standard error has said it
    QMessageBox box(QMessageBox::Critical, QStringLiteral("vexAEROMATE"), QString::fromUtf8(text ? text : ""),
                    QMessageBox::Ok);
    box.exec();
}

extern "C" int vexAEROMATE_RunWindow(const VexWindowStart* start)
{
    // A module left from another build of the program does not guess at
    // what it was given, and says why the window does not open.
    if (!start || start->version != vex::kVexWindowStartVersion) {
        const char* problem = "the window module belongs to another build of vexAEROMATE than the program that "
                              "started it";
        std::fprintf(stderr, "vexAEROMATE: %s\n", problem);
        std::fflush(stderr);
        vexAEROMATE_ShowStartProblem(problem);
        return 1;
    }
    vex::RegisterMenuArtworkImages();
    QGuiApplication::setDesktopFileName(QString::fromUtf8(start->desktopName));
    vex::Regional regional;
    regional.decimal = start->decimal;
    regional.group = start->group;
    return vex::RunWindow(start->argc, start->argv, regional, start->folder, start->startProblem);
}
