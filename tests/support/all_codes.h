#pragma once
// The codes a test plays with.

#include <string>
#include <vector>

#include "app/core/fixed_text.h"

namespace quorlendix::testing {

// The 1296 codes of four digits 1..6, "1111" first.
std::vector<Text> AllCodes();

// The shape of a code by its digit counts, largest first: "3+1", "2+1+1"...
std::string ShapeOf(TextView code);

}  // namespace quorlendix::testing
