#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/QueryBdeDbExpress.h"
#include "shell/db/Resultado.h"

namespace posto {

// The station data context: the shared query slots the station forms borrow. A caller closes a
// slot, sets its statement and parameters, opens it and reads it, and leaves it as it used it.
// Only the slots the system opens are here.
class TFDadosDbx
{
public:
    explicit TFDadosDbx(db::Conexao &conexao);

    db::Conexao &conexao() const { return m_conexao; }
    // The station's parameters are read through station/ParaPosto.h, not through a slot here.
    db::Resultado MvTurno; // filled by shell::FAbreMvTurno
    shell::TQueryBdeDbExpress MvLancTrocPgto;
    shell::TQueryBdeDbExpress Preterc;

private:
    db::Conexao &m_conexao;
};

// The program's instance, made on the first call with the main connection and kept to the end.
TFDadosDbx &FDadosDbx(db::Conexao &conexao);
// The instance when made, else nullptr.
TFDadosDbx *FDadosDbxAtual();

} // namespace posto
