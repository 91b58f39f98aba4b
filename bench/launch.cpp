// Starts a program and first prints the CLOCK_MONOTONIC time of that moment, the clock the probe
// uses, so that the time to a program's first frame can be told from its output alone:
//
//   bench_launch PROGRAM [ARGUMENTS...]      prints "probe start NS", then becomes PROGRAM

#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("probe start %lld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
    std::fflush(stdout);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
