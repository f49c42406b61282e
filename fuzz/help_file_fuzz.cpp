// Fuzz target for the help file reader: any text either parses into a document
// whose links and look-ups stay inside it, or is refused. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/help/help_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = platform::help::HelpDocument::parse(text);
    if (!document) return 0;
    const auto& topics = document->topics();
    if (topics.empty()) std::abort();
    for (const auto& topic : topics) {
        const int found = document->find_id(topic.id);
        if (found < 0 || static_cast<size_t>(found) >= topics.size()) std::abort();
        for (const auto& block : topic.blocks)
            for (const auto& run : block.runs)
                if (!run.target.empty()) {
                    const int target = document->find_id(run.target);
                    if (target >= static_cast<int>(topics.size())) std::abort();
                }
    }
    platform::help::parse_runs(text);
    return 0;
}
