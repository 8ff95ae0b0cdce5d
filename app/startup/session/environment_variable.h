#pragma once
// A variable of the environment the game starts in; an unset one reads as
// empty, as the toolkit counts an empty one as not set.

#include <cstdlib>
#include <string>

namespace quorlendix {

inline std::string EnvironmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace quorlendix
