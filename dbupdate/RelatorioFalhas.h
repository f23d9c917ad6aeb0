#pragma once

#include "AtualizadorBanco.h"

#include <QStringList>

#include <vector>

namespace dbupdate {

// The report of failed steps, one entry per step: its heading "<step> TAB: <table> CAMP: <column>",
// when it failed (a kept failure), then Firebird's error line by line, indented and cut to `largura`
// columns, and a blank line. With no failure, one line that says so.
QStringList linhasRelatorioFalhas(const std::vector<FalhaPasso> &falhas, int largura);

} // namespace dbupdate
