// No scene uses these at present; this keeps them compiling.
#include "screens/frames/ui_tools.h"
