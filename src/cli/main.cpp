#include <cstdio>
int main() { std::puts("tessera-cli"); return 0; }
