// Compiled with the include paths of the game's platform-free libraries; it must not build.
#include <QObject>
