// The ordering client. The application shell is started from here once it exists; until then
// the runtime's stage window is shown on its own.
#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    return 0;
}
