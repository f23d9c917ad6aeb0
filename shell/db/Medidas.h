#pragma once

#include "shell/db/Conexao.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// What the benchmarks and the round-trip tests read of a connection; the program never does.
namespace db {

// The requests the connection has sent the engine and waited on, since it was opened: through a
// server each is a round trip. Counted by the layer, one for each attach, transaction started,
// commit, rollback, prepare, run (a SELECT's first rows come with it) and count of changed rows
// asked, and two for each blob read or written; a statement's free goes with the next request.
std::uint64_t idasEVoltas(const Conexao &conexao);

// What a connection ran, for a benchmark that replays the same work through the client library
// alone: a statement's text with its markers as "?" and its values in order, and whether it ran in
// the explicit transaction; or that transaction's commit or rollback.
struct PassoGravado
{
    enum class Tipo
    {
        Comando,
        Confirmacao,
        Desfazimento
    };
    Tipo tipo = Tipo::Comando;
    QByteArray sql;
    std::vector<Valor> valores;
    bool consulta = false;    // a SELECT: its rows are fetched
    bool naTransacao = false; // else in a transaction of its own, or the read-only one for `leitura`
    bool leitura = false;
};

// While set, every statement the connection runs and every end of its explicit transaction is
// added to `passos` (nullptr stops).
void gravaPassos(Conexao &conexao, std::vector<PassoGravado> *passos);

} // namespace db
