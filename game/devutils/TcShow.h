#pragma once
// Whether the developer console is up and taking log lines: set when it starts,
// cleared when it is taken down. Trace reaches the console through the hook the
// console installs (TraceConsole::show), which follows this flag.
namespace mirel {

inline bool TcShow = false;

}  // namespace mirel
