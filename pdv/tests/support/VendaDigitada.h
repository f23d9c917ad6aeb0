#pragma once

#include "pdv/CodigoProduto.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/ValidaGrid.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// A counter sale keyed as the clerk keys it through the order's grid rules: each code resolved as
// scanned (FProcCodProd, with its price), the quantity typed, the line's stock checked
// (FValidaLinhaGrid), and the whole order checked as F12 checks it before the closing.
namespace teste {

class DigitacaoVenda
{
public:
    DigitacaoVenda(db::Conexao &conexao, const QString &filial)
        : m_consulta(pdv::FConsultaProdutosBanco(conexao, filial, QStringLiteral("N"))),
          m_dados(conexao, filial), m_config(pdv::FCarregaConfigEstoquePdv(conexao))
    {
        m_contexto.validarEstoque = QStringLiteral("N");
    }

    // Keys the lines (code as scanned, quantity) into `pedido`; throws the first refusal.
    void digita(pdv::PedidoBalcao &pedido, const std::vector<std::pair<QString, Decimal>> &linhas)
    {
        pdv::ValidacaoGrid grade(m_dados, m_config, pedido);
        for (const auto &[codigo, quantidade] : linhas) {
            const pdv::ResolucaoCodigo r = pdv::FProcCodProd(*m_consulta, codigo, m_contexto);
            if (r.recusa.recusada() || !r.produto)
                throw shell::ErroNegocio(QStringLiteral("código recusado: ") + codigo + u' ' +
                                         r.recusa.texto);
            pdv::ItemPedido i;
            i.codProd = r.produto->codProd;
            i.descricao = r.produto->descricao;
            i.unidade = r.produto->unidade;
            i.codGrade = r.codGrade.isEmpty() ? QStringLiteral("0000") : r.codGrade;
            i.quantidade = quantidade;
            i.precoUnit = r.precoLinha.zero() ? r.preco : r.precoLinha;
            i.tipoPreco = QStringLiteral("1");
            pedido.itens.push_back(i);
            pedido.totalGeral += i.total();
            const shell::Recusa l = grade.FValidaLinhaGrid(int(pedido.itens.size()) - 1, false, false, false);
            if (l.recusada())
                throw shell::ErroNegocio(QStringLiteral("linha recusada: ") + l.texto);
        }
        const shell::Recusa f = grade.FValidaGrid(true, false);
        if (f.recusada())
            throw shell::ErroNegocio(QStringLiteral("pedido recusado: ") + f.texto);
    }

private:
    std::unique_ptr<pdv::IConsultaProdutos> m_consulta;
    pdv::DadosEstoquePdv m_dados;
    pdv::ConfigEstoquePdv m_config;
    pdv::ContextoCodigo m_contexto;
};

} // namespace teste
