#include <cstdio>

int main()
{
    std::puts("simgame: starting");
    return 0;
}
