#pragma once

#include "shell/db/Resultado.h"

#include <optional>

namespace db {
class Conexao;
}

// The serial data the web integration reads: the serials' movements, opened only while the
// integration is on (PARAWEB.INTEGRAWEBRETAGUARDA "S").
namespace estoque {

class TFDmSerie
{
public:
    explicit TFDmSerie(db::Conexao &conexao);

    bool QUltimoMovAberto() const { return m_ultimoMov.has_value(); }
    // Every CONTSER row by product and serial, the latest serial first; empty while closed.
    const db::Resultado &QUltimoMov() const;

private:
    std::optional<db::Resultado> m_ultimoMov;
};

} // namespace estoque
