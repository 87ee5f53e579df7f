// Reads raw signed 16-bit samples from standard input, as `parec --raw` writes
// them from a sink's monitor, and prints "loud MS" each time sound starts
// after silence and "quiet MS" when it stops, MS being the wall-clock time in
// milliseconds (as `date +%s%N` / 1e6) at which the block holding it came in.
//
//   soundwatch [THRESHOLD]    a sample beyond +-THRESHOLD is sound (300)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

int main(int argc, char* argv[])
{
    const int threshold = argc > 1 ? std::atoi(argv[1]) : 300;
    // Small reads: parec hands over a few milliseconds at a time.
    std::int16_t block[512];
    bool sounding = false;
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, block, sizeof block);
        if (got <= 0)
            return 0;
        const double ms = double(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count())
                          / 1000.0;
        bool loud = false;
        for (ssize_t i = 0; i < got / 2 && !loud; ++i)
            loud = std::abs(int(block[i])) > threshold;
        if (loud != sounding) {
            std::printf("%s %.1f\n", loud ? "loud" : "quiet", ms);
            std::fflush(stdout);
        }
        sounding = loud;
    }
}
