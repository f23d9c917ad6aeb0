#pragma once

// The several-workstations benchmark starts copies of this program as its workstations: such a
// copy runs its writes instead of the benchmarks.
namespace bancada {

bool ehEstacaoConcorrente();
int rodaEstacaoConcorrente();

} // namespace bancada
