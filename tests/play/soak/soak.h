// `soak` plays the whole game for a long time, in several ways. Each way is a subcommand in a file of its
// own, which registers itself:
//
//     const SoakCommand monkey("monkey", "What it does", [](CLI::App& command) -> SoakCommand::Run { ... });
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace CLI {
class App;
}

// Printed as the last line. The program fails unless its "violations" is 0.
using SoakReport = nlohmann::ordered_json;

struct SoakCommand {
    using Run = std::function<SoakReport()>;
    // Declares the subcommand's options, and returns what runs once they are parsed.
    using Declare = std::function<Run(CLI::App&)>;

    SoakCommand(std::string name, std::string description, Declare declare);

    std::string name;
    std::string description;
    Declare declare;
};
