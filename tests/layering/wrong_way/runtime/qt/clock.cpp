// A folder part without a line of its own.
#include <QObject>
