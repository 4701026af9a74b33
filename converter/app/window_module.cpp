// The window module of vexAEROMATE: the Qt window, loaded by the program
// when it needs a window (see window_entry.h).
#include "menu_artwork_images.h"
#include "menu_window.h"
#include "window_entry.h"

#include <QGuiApplication>
#include <QString>

extern "C" int vexAEROMATE_RunWindow(const VexWindowStart* start)
{
    // A module left from another build of the program does not guess.
    if (!start || start->version != vex::kVexWindowStartVersion)
        return 1;
    vex::RegisterMenuArtworkImages();
    QGuiApplication::setDesktopFileName(QString::fromUtf8(start->desktopName));
    vex::Regional regional;
    regional.decimal = start->decimal;
    regional.group = start->group;
    return vex::RunWindow(start->argc, start->argv, regional, start->folder, start->startProblem);
}
