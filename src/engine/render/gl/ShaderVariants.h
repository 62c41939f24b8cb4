#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace gloomers {

/// The programs that one pair of shader files gives under different options, each compiled when first needed.
/// `Program` is built from a text of #define lines.
template <class Program>
class ShaderVariants {
public:
    /// Callers name the same options in the same order every time.
    const Program& Get(std::initializer_list<std::pair<const char*, bool>> options) {
        unsigned key = 0;
        for (const auto& option : options)
            key = key * 2 + (option.second ? 1 : 0);
        if (const auto found = programs.find(key); found != programs.end())
            return found->second;
        std::string defines;
        for (const auto& [name, on] : options)
            if (on)
                defines += std::string("#define ") + name + "\n";
        return programs.try_emplace(key, defines).first->second;
    }

private:
    std::map<unsigned, Program> programs;
};

} // namespace gloomers
