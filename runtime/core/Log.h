#pragma once
// The developer log: one plain line per call, to standard error and to a sink
// that tests and the control mode read.
#include <string>
#include <vector>

namespace rt {

void log(const std::string& line);
// Every line since the start (or the last clearLog()).
[[nodiscard]] const std::vector<std::string>& logLines();
// The lines written since the last call.
[[nodiscard]] std::vector<std::string> takeNewLog();
// Lets go of the lines takeNewLog() has returned: logLines() then holds only
// those not taken yet (a long run that reads its log keeps no more).
void forgetTakenLog();
void clearLog();
// Whether lines also go to standard error (on by default).
void setLogEcho(bool echo);

}  // namespace rt
