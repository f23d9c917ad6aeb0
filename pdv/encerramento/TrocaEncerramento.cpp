#include "pdv/encerramento/TrocaEncerramento.h"

#include "pdv/TrocaPdv.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"

namespace pdv {

namespace {

// Only rows written can be checked: without the save's stock the closing's sale moved none.
bool vendaMoveuEstoque(const ContextoPassoEncerramento &k)
{
    db::Conexao &c = k.escopo.conexao();
    if (k.pedido.gravacao.prontaEntrega ||
        !shell::FParametroSim(c, QStringLiteral("PARATLM"), QStringLiteral("BAIXAESTGRVPDV")))
        return false;
    const auto oper = cadastros::FOperacaoCadastrada(c, k.pedido.pedido.cabecalho.codOper);
    return oper && oper->atualEst.trimmed().toUpper() == u"S";
}

} // namespace

void registraTroca(ServicoEncerramento &servico)
{
    servico.registraPasso(PassoEncerramento::ConfereEstoque, [](const ContextoPassoEncerramento &k) {
        if (vendaMoveuEstoque(k))
            PConfereEstoqueVenda(k.escopo, k.sessao, k.chave.codEmpresa, k.chave.codPedido,
                                 k.chave.codCliente);
    });
    servico.registraPasso(PassoEncerramento::Troca, [](const ContextoPassoEncerramento &k) {
        const PedidoBalcao &p = k.pedido.pedido;
        if (!p.dadosTroca.vendaComTroca)
            return;
        EstadoTroca troca = p.dadosTroca;
        PGravaTroca(k.escopo, k.sessao, p, troca,
                    FDadosGravacaoTroca(k.escopo.conexao(), k.sessao, p, k.chave.codPedido, k.pedido.turno,
                                        p.cabecalho.dataEntrega.isValid()));
    });
}

} // namespace pdv
