// No scene uses these at present; this keeps them compiling.
#include "creatures/enemies/idle_behaviours.h"
