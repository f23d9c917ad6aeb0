#include "pdv/ComissaoItem.h"

#include "clients/AcessoCliente.h"
#include "pdv/PrecosPdv.h"
#include "shell/texto/Funcoes.h"
#include "stock/PrecosEspeciais.h"

namespace pdv {

ComissaoItemPdv::ComissaoItemPdv(db::Conexao &conexao, const QString &codEmpresa,
                                 const CabecalhoPedido &cabecalho)
    : m_conexao(conexao), m_cabecalho(cabecalho)
{
    const db::Resultado r = conexao.consultarLembrando(
        QStringLiteral("SELECT PRECOESPECIALCOMGRADE, COMISSAO1, COMISSAO2, COMISSAO3 FROM PARAMPDV WHERE "
                       "CODEMPRESA = :E"),
        {{QStringLiteral("E"), shell::FZeroEsquerda(codEmpresa.trimmed(), 2)}}, {QStringLiteral("PARAMPDV")});
    if (r.vazio())
        return;
    const db::Linha &l = r.primeira();
    m_ativa = l.texto(u"PRECOESPECIALCOMGRADE").trimmed().toUpper() == u"S";
    if (!m_ativa)
        return;
    const auto le = [&l](const char16_t *col) -> std::optional<Decimal> {
        if (l.nulo(col))
            return std::nullopt;
        return l.decimal(col);
    };
    m_parametros.comissao1 = le(u"COMISSAO1");
    m_parametros.comissao2 = le(u"COMISSAO2");
    m_parametros.comissao3 = le(u"COMISSAO3");
    if (!cabecalho.codCliente.trimmed().isEmpty()) {
        const db::Resultado c = clientes::registroCliente(conexao, cabecalho.codCliente.trimmed());
        if (!c.vazio())
            m_codClasseCliente = c.primeira().texto(u"CODCLASCLI").trimmed();
    }
}

Decimal ComissaoItemPdv::FComissaoItem(const QString &codProd, const QString &codGrade,
                                       const Decimal &precoProduto, const Decimal &preco4,
                                       const Decimal &vendido) const
{
    if (!m_ativa)
        return Decimal();
    estoque::ChavesPrecoEspecial k;
    k.codProd = codProd;
    k.codCliente = m_cabecalho.codCliente.trimmed();
    k.codClasseCliente = m_codClasseCliente;
    k.codTipoVenda = m_cabecalho.codTVenda.trimmed().isEmpty()
                         ? QString()
                         : shell::FZeroEsquerda(m_cabecalho.codTVenda.trimmed(), 4);
    k.codGrade = codGrade.trimmed().isEmpty() ? QStringLiteral("0000") : codGrade.left(4);
    k.data = m_cabecalho.dataPedido;
    const DadosProdutoPreco ref = FDadosPrecoEspecial(m_conexao, k, precoProduto, preco4);
    return FComissaoPorPreco(m_parametros, ref.preco, ref.menorPreco, vendido);
}

} // namespace pdv
