// The floor for a run without a window: the cost of loading the program's libraries.

int main() {}
