#include "stock/DmSerie.h"

#include "shell/db/Conexao.h"
#include "shell/db/Erros.h"

namespace estoque {

TFDmSerie::TFDmSerie(db::Conexao &conexao)
{
    try {
        const db::Resultado p = conexao.consultar(QStringLiteral("SELECT INTEGRAWEBRETAGUARDA FROM PARAWEB"));
        if (p.vazio() || p.primeira().texto(u"INTEGRAWEBRETAGUARDA") != QLatin1String("S"))
            return;
        m_ultimoMov =
            conexao.consultar(QStringLiteral("SELECT * FROM CONTSER ORDER BY CODPROD, NUMSERIE DESC"));
    } catch (const db::ErroBanco &) {
        // An older database without PARAWEB: the short list, whose error goes up.
        m_ultimoMov = conexao.consultar(QStringLiteral(
            "SELECT CODPROD, NUMSERIE, SEQUENCIA FROM CONTSER ORDER BY CODPROD, NUMSERIE, SEQUENCIA DESC"));
    }
}

const db::Resultado &TFDmSerie::QUltimoMov() const
{
    static const db::Resultado vazio;
    return m_ultimoMov ? *m_ultimoMov : vazio;
}

} // namespace estoque
