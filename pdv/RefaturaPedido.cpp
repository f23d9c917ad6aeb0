#include "RefaturaPedido.h"

#include "pdv/encerramento/PassagemEncerramento.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

Refaturamento FPreparaRefaturamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                    ICancelamentoFaturamento &cancelamento, const PedidoBalcao &pedido)
{
    Refaturamento r;
    const CabecalhoPedido &h = pedido.cabecalho;
    DadosEncerramento &d = r.dados;
    d.chave.codEmpresa = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    d.chave.codPedido = shell::FZeroEsquerda(h.codPedido.trimmed(), 8);
    d.chave.codCliente =
        h.codCliente.trimmed().isEmpty() ? QStringLiteral("00000000") : h.codCliente.trimmed();
    {
        // Only asked: whatever the check reads or locks is let go at once.
        db::TransacaoDona t(conexao, QStringLiteral("BtRefaturarClick"));
        r.recusa = cancelamento.FVerificaCancelamento(t.escopo(), d.chave);
        t.desfazer();
    }
    if (r.recusa.recusada())
        return r;

    const bool naoInsereFrete =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("NAOINSEREFRETE"))
            .trimmed()
            .toUpper() == u"S";
    const TotaisEncerramento t = FTotaisEncerramento(pedido, naoInsereFrete);
    d.totalVenda = t.totalVenda;
    d.totalGeral = t.totalGeral;
    d.desconto = t.descontoCalculado;
    d.codCliente = d.chave.codCliente;
    d.nomeCliente = h.nomeCliente;
    d.codPrazo = h.codPrazo;
    d.observacoes = h.observacoes;
    d.refatura = true;
    return r;
}

} // namespace pdv
