// The balance report in the Node build: a WebAssembly program there starts no other program, so
// the plotting script is not run; the figures file is written all the same, for the desktop's
// `python3 scripts/sim_report.py FIGURES PAGE` to draw.
#include "app/sim/ReportDrawing.h"

namespace velmora::sim {

bool DrawReport(const std::string& dataFile, const std::string&, std::string& error) {
    error = "the Node build starts no other program: draw " + dataFile +
            " with python3 scripts/sim_report.py";
    return false;
}

}  // namespace velmora::sim
