// Does one thing C++ leaves undefined, named by its argument. In the sanitizer build the
// tests expect each of these to stop the program with a report, which shows that the
// suite's run under the sanitizers would catch the same fault in the program's own code.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    volatile double notANumber = std::nan("");
    volatile double zero = 0.0;
    volatile int zeroInt = 0;
    if (std::strcmp(argv[1], "nan-to-int") == 0) {
        const int value = static_cast<int>(notANumber);
        std::printf("%d\n", value);
    } else if (std::strcmp(argv[1], "float-divide-by-zero") == 0) {
        const double value = 1.0 / zero;
        std::printf("%f\n", value);
    } else if (std::strcmp(argv[1], "int-divide-by-zero") == 0) {
        const int value = 7 / zeroInt;
        std::printf("%d\n", value);
    } else if (std::strcmp(argv[1], "read-past-buffer") == 0) {
        std::vector<char> buffer(8, 'x');
        volatile int index = 8;
        std::printf("%c\n", buffer.data()[index]);
    } else {
        return 2;
    }
    return 0;
}
