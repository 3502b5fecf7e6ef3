#pragma once
// The balance report: the simulation's figures drawn into one HTML page by the plotting script
// (scripts/sim_report.py, on matplotlib), run as a program of its own.
#include <string>

namespace velmora::sim {

// Runs the script on the figures file; false with the reason when it cannot be run or fails.
bool DrawReport(const std::string& dataFile, const std::string& htmlFile, std::string& error);

}  // namespace velmora::sim
