// Compiled with the include paths of a library that must not see Qt; it must not build.
#include <QObject>
