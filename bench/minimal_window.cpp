// The yardstick of the window start-up benchmark: a one-label Qt Widgets
// program, built the same way as the converter.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral(" vexAEROMATE"));
    label.show();
    return app.exec();
}
