// Runs the fuzz target without libFuzzer, so that every build (GCC included) checks the corpus
// and a bounded batch of random inputs drawn from the characters that have broken such codes
// before: the escaped ones, spaces at the ends, controls, CJK, characters beyond the BMP.
//
// Usage: tavlo_fuzz_replay [--random N] [--seed S] [file-or-folder ...]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

char32_t RandomCharacter(std::mt19937& random) {
    static const char32_t kEscaped[] = {'\\', ';', ',', '"', ':', ' '};
    switch (random() % 6) {
        case 0: return kEscaped[random() % 6];
        case 1: return 1 + random() % 0x1F;                    // controls, tab and newline included
        case 2: return 0x21 + random() % 0x5E;                 // printable ASCII
        case 3: return 0x4E00 + random() % 0x5200;             // CJK
        case 4: return 0x10000 + random() % 0x100000;          // beyond the BMP, up to U+10FFFF
        default: {
            char32_t c = 0x80 + random() % (0xFFFF - 0x80);    // the rest of the BMP
            return (c >= 0xD800 && c <= 0xDFFF) ? c - 0x800 : c;
        }
    }
}

std::string RandomInput(std::mt19937& random) {
    std::string input(1, static_cast<char>(random() % 256));
    const int ssidLength = random() % 33;
    for (int i = 0; i < ssidLength; ++i) input += tavlo::fuzz::Utf8(std::u32string(1, RandomCharacter(random)));
    input += '\xFF';
    const int passwordLength = random() % 64;
    for (int i = 0; i < passwordLength; ++i) input += tavlo::fuzz::Utf8(std::u32string(1, RandomCharacter(random)));
    return input;
}

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

bool RunFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::fprintf(stderr, "%s\n", path.c_str());
    Run(std::string(std::istreambuf_iterator<char>(file), {}));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long randomCount = 0;
    unsigned long seed = 1;
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--random") == 0 && i + 1 < argc) randomCount = std::atol(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = std::strtoul(argv[++i], nullptr, 10);
        else paths.emplace_back(argv[i]);
    }
    size_t files = 0;
    for (const auto& path : paths) {
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> entries;
            for (const auto& entry : std::filesystem::directory_iterator(path)) entries.push_back(entry.path());
            std::sort(entries.begin(), entries.end());
            for (const auto& entry : entries) files += RunFile(entry) ? 1 : 0;
        } else if (RunFile(path)) {
            ++files;
        } else {
            return 1;
        }
    }
    std::mt19937 random(seed);
    for (long i = 0; i < randomCount; ++i) Run(RandomInput(random));
    std::printf("%zu corpus inputs and %ld random inputs (seed %lu) passed the target's checks\n", files, randomCount, seed);
    return 0;
}
