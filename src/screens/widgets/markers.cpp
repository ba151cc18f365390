// No scene uses these at present; this keeps them compiling.
#include "screens/widgets/markers.h"
