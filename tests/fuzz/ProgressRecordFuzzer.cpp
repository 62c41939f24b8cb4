#include "match/data/Base64.h"
#include "match/data/nrbf/Format.h"
#include "match/data/nrbf/ProgressCodec.h"

#include <cstdlib>

/// Any bytes are either refused or give a record that survives being stored and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    Base64::Decode({reinterpret_cast<const char*>(data), size});

    PlayerModel model;
    try {
        model = nrbf::ReadProgress({data, size});
    } catch (const nrbf::FormatError&) {
        return 0;
    }
    const auto stored = Base64::Decode(Base64::Encode(nrbf::WriteProgress(model)));
    if (!stored || nrbf::ReadProgress(*stored) != model)
        std::abort();
    return 0;
}
