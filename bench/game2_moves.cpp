// Game 2's moves over every code and every minute plus second, as JSON for
// the benchmark table and the plot of their distribution.

#include <array>
#include <iostream>
#include <string>

#include "bench/game2_check.h"

namespace {

using quorlendix::testing::MoveTally;

struct ShapeName {
    const char* shape;  // as ShapeOf writes it
    const char* name;
};

// The shape strings are the keys main looks up in byShape, so each must match ShapeOf's spelling
// exactly. Their order is the order of the output.
constexpr std::array kShapes{
    ShapeName{"4", "four equal digits"}, ShapeName{"3+1", "three and one"},      ShapeName{"2+2", "two pairs"},
    ShapeName{"2+1+1", "one pair"},      ShapeName{"1+1+1+1", "four different"},
};

// Writes the members without the braces around them, so the caller can put its own members first
// and must close the object.
void PrintTally(std::ostream& out, const MoveTally& tally)
{
    out << "\"games\": " << tally.games << ", \"mean\": " << tally.mean() << ", \"worst\": " << tally.worst
        << ", \"gamesByMoves\": {";
    const char* comma = "";
    // JSON keys must be strings, so the move count is quoted and the number of games is not.
    for (const auto& [moves, games] : tally.gamesByMoves) {
        out << comma << '"' << moves << "\": " << games;
        comma = ", ";
    }
    out << '}';
}

}  // namespace

// The JSON is printed in full even when there are faults; the exit status then turns 1.
int main()
{
    const quorlendix::bench::HonestWalkResult walk = quorlendix::bench::CheckHonestGames();
    std::cout.precision(6);
    std::cout << "{\"faults\": " << walk.faults << ", ";
    PrintTally(std::cout, walk.overall);
    std::cout << ",\n \"shapes\": [";
    const char* comma = "";
    for (const ShapeName& shape : kShapes) {
        std::cout << comma << "\n  "
                  << R"({"shape": ")" << shape.shape << R"(", "name": ")" << shape.name << R"(", )";
        // at() throws if no game was tallied under this shape, rather than printing an empty
        // tally.
        PrintTally(std::cout, walk.byShape.at(shape.shape));
        std::cout << '}';
        comma = ",";
    }
    std::cout << "]}\n";
    return walk.faults == 0 ? 0 : 1;
}
