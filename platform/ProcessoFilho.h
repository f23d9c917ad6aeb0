#pragma once

class QProcess;

namespace platform {

// A program started by this one begins with no signal blocked: the program holds SIGTERM and
// SIGINT back in all its threads (to end as closing its window does), and a child would
// otherwise inherit that and never end on them.
void preparaProcessoFilho(QProcess &processo);

} // namespace platform
