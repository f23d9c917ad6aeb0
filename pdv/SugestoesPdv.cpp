#include "SugestoesPdv.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

QString FMascaraSugestoes(db::Conexao &conexao)
{
    QString m;
    try {
        const db::Resultado r = conexao.consultar(QStringLiteral("SELECT MASCPRECO FROM PARATLM"));
        if (!r.vazio())
            m = r.primeira().texto(u"MASCPRECO").trimmed();
    } catch (const std::exception &) {
        m.clear();
    }
    return m.isEmpty() ? QStringLiteral("###,###,##0.000") : m;
}

std::vector<SugestaoProduto> FCarregaSugestoes(db::Conexao &conexao, const QString &codEmpresa,
                                               const QString &codProd, const QString &mascara)
{
    std::vector<SugestaoProduto> lista;
    const QString cod = codProd.trimmed().left(6);
    if (cod.isEmpty())
        return lista;
    const db::Resultado pares =
        conexao.consultar(QStringLiteral("SELECT CODPROD2 FROM SUGESTVENDAS WHERE CODPROD1 = :PCODPROD1"),
                          {{QStringLiteral("PCODPROD1"), cod}});
    for (const db::Linha &par : pares) {
        SugestaoProduto s;
        s.codProd = par.texto(u"CODPROD2").trimmed();
        const db::Resultado p = conexao.consultar(
            QStringLiteral("SELECT PRODUTO.CODPROD, PRODUTO.PRECO, PRODUTO.ATIVO, PRODUTO.DESCRICAO, "
                           "COMPPROD.ESTOQUE FROM PRODUTO LEFT JOIN COMPPROD ON COMPPROD.CODPROD = "
                           "PRODUTO.CODPROD WHERE PRODUTO.CODPROD = :PCODPROD AND COMPPROD.CODEMPRESA = "
                           ":PCODEMPRESA"),
            {{QStringLiteral("PCODPROD"), s.codProd}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
        if (!p.vazio()) {
            s.descricao = p.primeira().texto(u"DESCRICAO");
            s.estoque = p.primeira().decimal(u"ESTOQUE");
            s.preco = p.primeira().decimal(u"PRECO");
        }
        s.textoEstoque = shell::FFormataNumero(mascara, s.estoque).trimmed();
        s.textoPreco = shell::FFormataNumero(mascara, s.preco).trimmed();
        lista.push_back(s);
    }
    return lista;
}

} // namespace pdv
