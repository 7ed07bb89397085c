/*
 * Defines the hook pointer, null until a tool sets it.
 */
#include "shell/pass_hook.h"
void (*passHook)(int point) = nullptr;
