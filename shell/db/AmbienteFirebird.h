#pragma once

namespace db {

// Settings the embedded engine reads from the environment, made before the client library is
// first used: its lock files go to a folder of the current user (the engine's default, shared
// /tmp/firebird, is created by whoever runs first and then refuses every other user).
void prepararAmbienteFirebird();

} // namespace db
