// Compiled as the core is: the build must refuse this widget header.
#include <QWidget>
