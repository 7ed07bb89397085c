// Routines still to be written; each moves to its own file when it is built.
#include "shell/session.h"

int RunGame() { return 0; }
