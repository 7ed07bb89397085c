// The program: the game over the SDL platform layer.
int RunGame();

int main() { return RunGame(); }
