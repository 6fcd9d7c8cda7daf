#include <QApplication>
#include <QIcon>

#include "icon.h"
#include "qt_layout.h"
#include "shell.h"

int main(int /*argc*/, char* argv[])
{
    // The program takes no command line: the toolkit gets the program's name alone.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    QApplication::setApplicationName(toQString(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(KORVINEL_VERSION_TEXT));
    QApplication::setWindowIcon(QIcon(korvinelIcon()));

    Shell shell;
    shell.start();
    return QApplication::exec();
}
