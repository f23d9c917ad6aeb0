#include "DevolucaoEntrada.h"

#include "purchases/entrada/ConsignacaoEntrada.h"
#include "purchases/entrada/DadosMostrados.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/DevolucaoReceber.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString clienteDoFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    const auto f = fornecedores::leFornecedor(conexao, codFornec);
    return f ? f->codCliente.trimmed() : QString();
}

CreditoDevolucao chaveCredito(const ChaveEntrada &k, const QString &codCliente)
{
    return {k.codEmpresa, k.numeroNf, codCliente, {}, {}};
}

} // namespace

std::optional<QString> PGravaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const EntradaProdutos &e, const ChaveEntrada &chave,
                                       CreditosDevolucao *creditos)
{
    shell::exigeTransacao(conexao, S("PGravaDevolucao"));
    const QString nfOrigem = e.texto(S("NFOrigem"));
    if (!e.campo(S("NFOrigem")).visivel || nfOrigem.isEmpty())
        return std::nullopt;
    const QString referencia = FDocOrigemDevolucao(conexao, chave.codEmpresa, nfOrigem);
    if (referencia.isEmpty() ||
        shell::FValorTitulosOrigem(conexao, chave.codEmpresa, referencia).sinal() <= 0)
        return std::nullopt;
    const QString codCliente = e.codClienteFornecedor.isEmpty()
                                   ? clienteDoFornecedor(conexao, chave.codFornec)
                                   : e.codClienteFornecedor;
    const QDate entrada = QDate::fromString(e.texto(S("Dt_Entrada")), S("dd/MM/yyyy"));
    const shell::DevolucaoReceber d{chave.codEmpresa,
                                    referencia,
                                    chave.numOrd,
                                    shell::FValorDigitado(e.texto(S("TotalNf"))),
                                    entrada,
                                    sessao.dataMovimento(),
                                    sessao.UsuarioAtual};
    if (shell::FAbateReceberOrigem(conexao, d)) {
        // Posted on the titles: a credit an earlier save of this return wrote goes.
        if (creditos)
            creditos->PExcluiCreditoDevolucao(conexao, sessao, chaveCredito(chave, codCliente));
        return std::nullopt;
    }
    if (!shell::FParametroSim(conexao, "PARAFAT", "USARCREDITO"))
        return S(kMsgDevolucaoNaoEstornada);
    if (!creditos)
        throw shell::ErroNegocio(S(kMsgCreditosNaoInstalados));
    shell::PEstornaBaixaDevolucao(conexao, chave.codEmpresa, referencia, chave.numOrd);
    CreditoDevolucao c = chaveCredito(chave, codCliente);
    c.data = entrada;
    c.valor = d.valor;
    creditos->PGravaCreditoDevolucao(conexao, sessao, c);
    return std::nullopt;
}

void PEstornaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao, const ChaveEntrada &chave,
                       const QString &codCliente, const QString &nfOrigem, CreditosDevolucao *creditos)
{
    shell::exigeTransacao(conexao, S("PEstornaDevolucao"));
    if (nfOrigem.trimmed().isEmpty())
        return;
    const QString referencia = FDocOrigemDevolucao(conexao, chave.codEmpresa, nfOrigem);
    if (!referencia.isEmpty())
        shell::PEstornaBaixaDevolucao(conexao, chave.codEmpresa, referencia, chave.numOrd);
    if (creditos)
        creditos->PExcluiCreditoDevolucao(conexao, sessao, chaveCredito(chave, codCliente));
    else if (shell::FParametroSim(conexao, "PARAFAT", "USARCREDITO"))
        throw shell::ErroNegocio(S(kMsgCreditosNaoInstalados));
}

Decimal FQtdeItemDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &nfOrigem,
                           const QString &codProd, const QString &numeroNf, const QString &codFornec)
{
    const QString origem = FCodigoPreenchido(nfOrigem, 8);
    const Decimal vendida =
        conexao
            .consultar(
                S("SELECT COALESCE(SUM(QUANTIDADE), 0) AS Q FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = "
                  ":N AND CODPROD = :P"),
                {{S("E"), codEmpresa}, {S("N"), origem}, {S("P"), codProd}})
            .primeira()
            .decimal(u"Q");
    const Decimal devolvida =
        conexao
            .consultar(
                S("SELECT COALESCE(SUM(I.QUANTIDADE), 0) AS Q FROM NFENTRI I JOIN NFENTRC C ON C.CODEMPRESA "
                  "= I.CODEMPRESA AND C.CODFORNEC = I.CODFORNEC AND C.NUMERONF = I.NUMERONF WHERE "
                  "C.NUMNFSAIDA = :N AND I.CODPROD = :P AND NOT (C.NUMERONF = :NF AND C.CODFORNEC = :F)"),
                {{S("N"), origem}, {S("P"), codProd}, {S("NF"), numeroNf}, {S("F"), codFornec}})
            .primeira()
            .decimal(u"Q");
    return vendida - devolvida;
}

bool FNotaComDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                       const QString &codCliente)
{
    return !conexao
                .consultar(
                    S("SELECT FIRST 1 1 AS N FROM PEDIDOC WHERE CODEMPRESA = :E AND CODPEDIDODEVOLUCAO = :N "
                      "AND TIPOPEDIDODEVOLUCAO = '01' AND CODCLIENTE = :C"),
                    {{S("E"), codEmpresa}, {S("N"), numeroNf}, {S("C"), codCliente}})
                .vazio();
}

Decimal FQtdePedidoDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                             const QString &codCliente, const QString &codProd, const QString &codGrade)
{
    QString sql =
        S("SELECT COALESCE(SUM(I.QUANTIDADE), 0) AS Q FROM PEDIDOI I JOIN PEDIDOC C ON C.CODEMPRESA = "
          "I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO WHERE C.CODEMPRESA = "
          ":E AND C.CODPEDIDODEVOLUCAO = :N AND C.TIPOPEDIDODEVOLUCAO = '01' AND C.CODCLIENTE = :C AND "
          "I.CODPROD = :P");
    if (!codGrade.isEmpty())
        sql += S(" AND I.CODGRADE = :G");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"E", codEmpresa).bind(u"N", numeroNf).bind(u"C", codCliente).bind(u"P", codProd);
    if (!codGrade.isEmpty())
        cmd.bind(u"G", codGrade);
    return cmd.executar().primeira().decimal(u"Q");
}

SaldosItemDevolucao FLeSaldosItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd,
                                  const QString &codGrade)
{
    SaldosItemDevolucao s;
    const QString empresa = e.sessao().CodEmpresaAtual;
    const QString fornec = e.texto(S("CodFornec"));
    const QString cliente =
        e.codClienteFornecedor.isEmpty() ? clienteDoFornecedor(conexao, fornec) : e.codClienteFornecedor;
    if (e.campo(S("NFOrigem")).visivel)
        s.nfOrigem = e.texto(S("NFOrigem"));
    if (const OperacaoEntrada *op = e.operacaoAtual()) {
        s.devConsig = op->sim("DEVCONSIG");
        s.saldoConsignado = FSaldoConsignacao(conexao, *op, {}, fornec, cliente, codProd, codGrade,
                                              FPedidoNotaOrigem(conexao, empresa, cliente, s.nfOrigem));
    }
    if (!s.nfOrigem.isEmpty())
        s.devolvivel =
            FQtdeItemDevolucao(conexao, empresa, s.nfOrigem, codProd, e.texto(S("NumeroNf")), fornec);
    if (!cliente.isEmpty())
        s.pedidoDevolucao =
            FQtdePedidoDevolucao(conexao, empresa, e.texto(S("NumeroNf")), cliente, codProd, codGrade);
    return s;
}

QuantidadeMinimaDevolucao FValidaQtdePedidoDevolucao(const QString &codProd, const QString &descricao,
                                                     const Decimal &quantidade, const Decimal &pedido)
{
    if (!pedido.sinal() || !(shell::FArredonda(2, quantidade) < shell::FArredonda(2, pedido)))
        return {};
    QuantidadeMinimaDevolucao r;
    r.recusa = shell::Recusa::de(S("A quantidade do Produto ") + codProd + S(" - ") + descricao +
                                     S(" não pode ser inferior a  ") +
                                     shell::formataMascara(S("###,##0.00"), pedido),
                                 S("Quantidade"), shell::TipoMensagem::Informacao);
    r.quantidade = pedido;
    return r;
}

namespace {

class ConsignacaoDevolucao : public IConsignacaoEntrada
{
public:
    explicit ConsignacaoDevolucao(std::unique_ptr<CreditosDevolucao> creditos)
        : m_creditos(std::move(creditos))
    {
    }

    std::optional<Decimal> PGravaConsignacaoItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                                 const EntradaProdutos &e, const ChaveEntrada &chave,
                                                 const QString &codProd, const QString &codGrade,
                                                 const Decimal &quantidade) override
    {
        const OperacaoEntrada *op = e.operacaoAtual();
        if (!op)
            return std::nullopt;
        ItemConsignacaoEntrada i = item(conexao, sessao, chave, codProd, codGrade, quantidade);
        if (!e.codClienteFornecedor.isEmpty())
            i.codCliente = e.codClienteFornecedor;
        const Decimal qtdeNota = shell::FValorDigitado(e.texto(S("Quantidade")));
        const Decimal liquido =
            shell::FValorDigitado(e.texto(S("PrecoNf"))) - shell::FValorDigitado(e.texto(S("DescVlr")));
        i.precoUnit = shell::FValorDigitado(e.texto(S("PrecoNf")));
        i.lotes = e.ListaLotes;
        i.mvLotes = e.MvLotesTmp;
        i.controlaLote = i.controlaLote && e.parametros().controleLote;
        if (e.campo(S("NFOrigem")).visivel)
            i.docOrigem = FPedidoNotaOrigem(conexao, chave.codEmpresa, i.codCliente, e.texto(S("NFOrigem")));
        if (!PGravaConsignacaoLinha(conexao, *op, i) || !quantidade.sinal())
            return std::nullopt;
        // The return's cost: the invoice's value of the line over its quantity in the stock unit.
        return liquido * qtdeNota / quantidade;
    }

    std::vector<shell::Aviso> PDesfazConsignacaoItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                                     const OperacaoEntrada &operacao,
                                                     const ChaveEntrada &chave, const QString &codProd,
                                                     const QString &codGrade, const Decimal &quantidade,
                                                     bool semCompProd) override
    {
        ItemConsignacaoEntrada i = item(conexao, sessao, chave, codProd, codGrade, quantidade);
        i.semCompProd = semCompProd;
        return PDesfazConsignacaoLinha(conexao, operacao, i);
    }

    bool FDevolucaoLiquidada(db::Conexao &conexao, const ChaveEntrada &chave,
                             const QString &nfOrigem) override
    {
        if (nfOrigem.trimmed().isEmpty())
            return false;
        const QString referencia = FDocOrigemDevolucao(conexao, chave.codEmpresa, nfOrigem);
        return !referencia.isEmpty() &&
               shell::FDevolucaoOrigemLiquidada(conexao, chave.codEmpresa, referencia);
    }

    void PEstornaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao, const ChaveEntrada &chave,
                           const QString &nfOrigem) override
    {
        compras::PEstornaDevolucao(conexao, sessao, chave, clienteDoFornecedor(conexao, chave.codFornec),
                                   nfOrigem, m_creditos.get());
    }

    void PGravaDevolucao(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaProdutos &e,
                         const ChaveEntrada &chave) override
    {
        m_aviso = compras::PGravaDevolucao(conexao, sessao, e, chave, m_creditos.get());
    }

    std::optional<QString> avisoDevolucao() override { return std::exchange(m_aviso, std::nullopt); }

    bool FNotaComDevolucao(db::Conexao &conexao, const ChaveEntrada &chave) override
    {
        const QString cliente = clienteDoFornecedor(conexao, chave.codFornec);
        return !cliente.isEmpty() &&
               compras::FNotaComDevolucao(conexao, chave.codEmpresa, chave.numeroNf, cliente);
    }

    bool FProdutoNoPedidoDevolucao(db::Conexao &conexao, const ChaveEntrada &chave,
                                   const QString &codProd) override
    {
        const QString cliente = clienteDoFornecedor(conexao, chave.codFornec);
        return !cliente.isEmpty() &&
               FQtdePedidoDevolucao(conexao, chave.codEmpresa, chave.numeroNf, cliente, codProd, {}).sinal() >
                   0;
    }

private:
    static ItemConsignacaoEntrada item(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const ChaveEntrada &chave, const QString &codProd,
                                       const QString &codGrade, const Decimal &quantidade)
    {
        ItemConsignacaoEntrada i;
        i.codEmpresa = chave.codEmpresa;
        i.codFornec = chave.codFornec;
        i.numeroNf = chave.numeroNf;
        if (const auto f = fornecedores::leFornecedor(conexao, chave.codFornec)) {
            i.codCliente = f->codCliente.trimmed();
            i.nomeFornec = f->nome.trimmed();
        }
        if (const auto p = FMontaSqlProd(conexao, codProd)) {
            i.descricaoProduto = p->texto(u"DESCRICAO").trimmed();
            i.controlaLote = p->texto(u"CONTROLELOTE").trimmed() == u"S";
        }
        i.codProd = codProd;
        i.codGrade = codGrade.isEmpty() ? S("0000") : codGrade;
        i.quantidade = quantidade;
        i.data = sessao.dataMovimento();
        return i;
    }

    std::unique_ptr<CreditosDevolucao> m_creditos;
    std::optional<QString> m_aviso;
};

} // namespace

std::unique_ptr<IConsignacaoEntrada> FNovaConsignacaoEntrada(std::unique_ptr<CreditosDevolucao> creditos)
{
    return std::make_unique<ConsignacaoDevolucao>(std::move(creditos));
}

void instalaConsignacaoEntrada(std::unique_ptr<CreditosDevolucao> creditos)
{
    static std::unique_ptr<IConsignacaoEntrada> instalada;
    instalada = FNovaConsignacaoEntrada(std::move(creditos));
    portasGravacao().consignacao = instalada.get();
}

} // namespace compras
