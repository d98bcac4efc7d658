// Runs a fuzz harness without libFuzzer: every seed file, then deterministic mutations of them
// (byte flips, cuts, splices). Usage: <harness> CORPUS_DIR [MUTATIONS]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reads the corpus into memory, passes each seed to the linked harness, then passes it edited
// copies. A harness that aborts ends the process, so the closing line is printed only when the
// whole run got through.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS]\n", argv[0]);
    return 2;
  }
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // An empty corpus still yields one empty input, and the modulo by seeds.size() below never
  // divides by zero.
  if (seeds.empty()) seeds.emplace_back();
  for (const auto& s : seeds) LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  long mutations = argc > 2 ? std::atol(argv[2]) : 1000;
  // The fixed start makes the number sequence repeat on each run. It must not be zero, because
  // these shifts and xors would then give zero forever.
  std::uint32_t state = 2463534242u;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  for (long i = 0; i < mutations; ++i) {
    std::string s = seeds[next() % seeds.size()];
    int edits = 1 + static_cast<int>(next() % 8);
    for (int e = 0; e < edits; ++e) {
      switch (next() % 4) {
        case 0:
          if (!s.empty()) s[next() % s.size()] = static_cast<char>(next());
          break;
        case 1:
          // Always shortens: 5 bytes become 0 to 4.
          if (!s.empty()) s.resize(next() % s.size());
          break;
        case 2:
          s.insert(s.begin() + static_cast<long>(s.empty() ? 0 : next() % s.size()), static_cast<char>(next() % 128));
          break;
        default: {
          const std::string& other = seeds[next() % seeds.size()];
          // Appends a non-empty tail of a seed, possibly the same one.
          if (!other.empty()) s += other.substr(next() % other.size());
        }
      }
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }
  std::printf("replayed %zu seeds and %ld mutations\n", seeds.size(), mutations);
  return 0;
}
